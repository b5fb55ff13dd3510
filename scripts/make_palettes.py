#!/usr/bin/env python3
"""Writes the free-mode palette pages and their pattern textures under assets/palettes/.

    scripts/make_palettes.py            regenerate assets/palettes/
    scripts/make_palettes.py --check    fail when the committed files differ from what this script makes

palettes.json holds four lists of pages (base, gradient, art, texture), each page a kind and its swatches:
a plain colour ("first" only), a two-colour gradient ("first" and "second") or a pattern ("textureName",
"texture", "preview"). Pattern names are stored in saved progress: they must stay unique and never change.
Textures are tileable RGBA PNGs; previews are the pattern as a swatch shows it. ui/ holds the round swatch
mask. Standard library only: the output is byte for byte reproducible.
"""

import argparse
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = "assets/palettes"
TEX = 64       # texture side in pixels; tiles seamlessly
PREVIEW = 96   # preview side in pixels
MASK = 128     # round swatch mask


def png_rgba(width, height, pixels):
    """pixels: list of rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw += bytes(p)

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def hex_rgba(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)] + [255]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


# ---- plain and gradient pages (17 swatches each) ---------------------------------------------------------

BASE = [
    ("Bright", ["#E63946", "#F3722C", "#F8961E", "#F9C74F", "#FFE45E", "#90BE6D", "#43AA8B", "#2A9D8F",
                "#4D908E", "#277DA1", "#1D4ED8", "#5A189A", "#9D4EDD", "#F15BB5", "#FF8FAB", "#6D4C41",
                "#212121"]),
    ("Pastel", ["#FFADAD", "#FFD6A5", "#FDFFB6", "#CAFFBF", "#9BF6FF", "#A0C4FF", "#BDB2FF", "#FFC6FF",
                "#FFE5EC", "#E2ECE9", "#BEE1E6", "#F0EFEB", "#DFE7FD", "#CDDAFD", "#FAD2E1", "#E9EDC9",
                "#FEFAE0"]),
    ("Earth", ["#582F0E", "#7F4F24", "#936639", "#A68A64", "#B6AD90", "#C2C5AA", "#A4AC86", "#656D4A",
               "#414833", "#333D29", "#BC6C25", "#DDA15E", "#FEFAE0", "#606C38", "#283618", "#8D6E63",
               "#D7CCC8"]),
    ("Greys", ["#000000", "#111111", "#222222", "#333333", "#444444", "#555555", "#666666", "#777777",
               "#888888", "#999999", "#AAAAAA", "#BBBBBB", "#CCCCCC", "#DDDDDD", "#EEEEEE", "#F7F7F7",
               "#FFFFFF"]),
]

ART = [
    ("Sunset", ["#03071E", "#370617", "#6A040F", "#9D0208", "#D00000", "#DC2F02", "#E85D04", "#F48C06",
                "#FAA307", "#FFBA08", "#FFD166", "#FFE8A3", "#F4ACB7", "#D8829D", "#9D8189", "#6B4E71",
                "#3A2E39"]),
    ("Ocean", ["#03045E", "#023E8A", "#0077B6", "#0096C7", "#00B4D8", "#48CAE4", "#90E0EF", "#ADE8F4",
               "#CAF0F8", "#E0FBFC", "#98C1D9", "#3D5A80", "#293241", "#2EC4B6", "#CBF3F0", "#006D77",
               "#83C5BE"]),
    ("Forest", ["#081C15", "#1B4332", "#2D6A4F", "#40916C", "#52B788", "#74C69D", "#95D5B2", "#B7E4C7",
                "#D8F3DC", "#386641", "#6A994E", "#A7C957", "#F2E8CF", "#BC4749", "#7F5539", "#B08968",
                "#DDB892"]),
    ("Candy", ["#FF0A54", "#FF477E", "#FF5C8A", "#FF7096", "#FF85A1", "#FF99AC", "#FBB1BD", "#F9BEC7",
               "#F7CAD0", "#CDB4DB", "#FFC8DD", "#BDE0FE", "#A2D2FF", "#8338EC", "#3A86FF", "#FFBE0B",
               "#FB5607"]),
    ("Vintage", ["#264653", "#287271", "#2A9D8F", "#8AB17D", "#BABB74", "#E9C46A", "#EFB366", "#F4A261",
                 "#EE8959", "#E76F51", "#9B2226", "#AE2012", "#BB3E03", "#CA6702", "#EE9B00", "#94D2BD",
                 "#005F73"]),
]

GRADIENT = [
    ("Warm", [("#FF5E62", "#FF9966"), ("#F12711", "#F5AF19"), ("#FDC830", "#F37335"), ("#EE0979", "#FF6A00"),
              ("#FF512F", "#DD2476"), ("#FFB347", "#FFCC33"), ("#F7971E", "#FFD200"), ("#ED4264", "#FFEDBC"),
              ("#FF8008", "#FFC837"), ("#E65C00", "#F9D423"), ("#FF4E50", "#F9D423"), ("#DA4453", "#89216B"),
              ("#F00000", "#DC281E"), ("#FC4A1A", "#F7B733"), ("#FF9A8B", "#FF6A88"), ("#F6D365", "#FDA085"),
              ("#FBAB7E", "#F7CE68")]),
    ("Cool", [("#00C6FF", "#0072FF"), ("#43CEA2", "#185A9D"), ("#4CA1AF", "#C4E0E5"), ("#36D1DC", "#5B86E5"),
              ("#11998E", "#38EF7D"), ("#56CCF2", "#2F80ED"), ("#A8EDEA", "#FED6E3"), ("#89F7FE", "#66A6FF"),
              ("#1FA2FF", "#A6FFCB"), ("#0F2027", "#2C5364"), ("#00B09B", "#96C93D"), ("#5EE7DF", "#B490CA"),
              ("#48C6EF", "#6F86D6"), ("#2193B0", "#6DD5ED"), ("#4776E6", "#8E54E9"), ("#00D2FF", "#3A7BD5"),
              ("#134E5E", "#71B280")]),
    ("Dream", [("#C471F5", "#FA71CD"), ("#A18CD1", "#FBC2EB"), ("#FF9A9E", "#FECFEF"), ("#667EEA", "#764BA2"),
               ("#E0C3FC", "#8EC5FC"), ("#F093FB", "#F5576C"), ("#FBC2EB", "#A6C1EE"), ("#D4FC79", "#96E6A1"),
               ("#84FAB0", "#8FD3F4"), ("#CFD9DF", "#E2EBF0"), ("#A1C4FD", "#C2E9FB"), ("#FDCBF1", "#E6DEE9"),
               ("#FCCB90", "#D57EEB"), ("#E9DEFA", "#FBFCDB"), ("#6A11CB", "#2575FC"), ("#B224EF", "#7579FF"),
               ("#EE9CA7", "#FFDDE1")]),
]


# ---- patterns ----------------------------------------------------------------------------------------------

def pattern(kind, a, b):
    """A TEX x TEX tileable pattern of two colours; returns a function (x, y) -> 0..1 coverage of b."""
    s = TEX

    def cov(fn):
        # 4x4 supersampling for soft edges; every shape is periodic in s, so the tile is seamless.
        def f(x, y):
            n = 0.0
            for j in range(4):
                for i in range(4):
                    n += fn((x + (i + 0.5) / 4) % s, (y + (j + 0.5) / 4) % s)
            return n / 16
        return f

    if kind == "stripes":
        return cov(lambda x, y: 1.0 if (x + y) % (s / 2) < s / 4 else 0.0)
    if kind == "hstripes":
        return cov(lambda x, y: 1.0 if y % (s / 4) < s / 8 else 0.0)
    if kind == "dots":
        def dot(x, y):
            best = min(math.hypot(x - cx, y - cy) for cx in (0, s / 2, s) for cy in (0, s / 2, s)
                       if (cx / (s / 2) + cy / (s / 2)) % 2 == 0)
            return 1.0 if best < s * 0.14 else 0.0
        return cov(dot)
    if kind == "checker":
        return cov(lambda x, y: 1.0 if (x < s / 2) != (y < s / 2) else 0.0)
    if kind == "grid":
        return cov(lambda x, y: 1.0 if x % (s / 4) < 2 or y % (s / 4) < 2 else 0.0)
    if kind == "waves":
        return cov(lambda x, y: 1.0 if (y + s / 8 * math.sin(2 * math.pi * x / s)) % (s / 4) < s / 10 else 0.0)
    if kind == "zigzag":
        return cov(lambda x, y: 1.0 if (y + abs((x % (s / 4)) - s / 8)) % (s / 4) < s / 10 else 0.0)
    if kind == "scales":
        def scale(x, y):
            r = s / 4
            for cx, cy in ((0, 0), (s / 2, 0), (s, 0), (s / 4, s / 4), (3 * s / 4, s / 4), (0, s / 2),
                           (s / 2, s / 2), (s, s / 2), (s / 4, 3 * s / 4), (3 * s / 4, 3 * s / 4), (0, s),
                           (s / 2, s), (s, s)):
                d = math.hypot(x - cx, y - cy)
                if r - 2.5 < d < r:
                    return 1.0
            return 0.0
        return cov(scale)
    if kind == "stars":
        def star(x, y):
            for cx, cy in ((s / 4, s / 4), (3 * s / 4, 3 * s / 4)):
                dx, dy = x - cx, y - cy
                d = math.hypot(dx, dy)
                ang = math.atan2(dy, dx)
                r = s * 0.12 * (0.55 + 0.45 * math.cos(5 * ang))
                if d < r:
                    return 1.0
            return 0.0
        return cov(star)
    raise SystemExit("unknown pattern " + kind)


TEXTURES = [
    ("Patterns", [
        ("tex_stripes_mint", "stripes", "#FFFFFF", "#52B788"),
        ("tex_dots_coral", "dots", "#FFF3B0", "#E76F51"),
        ("tex_checker_navy", "checker", "#E0FBFC", "#3D5A80"),
        ("tex_waves_sea", "waves", "#CAF0F8", "#0077B6"),
        ("tex_zigzag_sun", "zigzag", "#FFE8A3", "#F48C06"),
        ("tex_grid_ink", "grid", "#FFFFFF", "#293241"),
        ("tex_scales_jade", "scales", "#D8F3DC", "#2D6A4F"),
        ("tex_stars_night", "stars", "#1B263B", "#FFD166"),
        ("tex_hstripes_rose", "hstripes", "#FFE5EC", "#FF5C8A"),
    ]),
    ("Festive", [
        ("tex_dots_berry", "dots", "#FFC8DD", "#8338EC"),
        ("tex_stripes_candy", "stripes", "#FFFFFF", "#E63946"),
        ("tex_checker_lime", "checker", "#F1FAEE", "#A7C957"),
        ("tex_stars_gold", "stars", "#9D0208", "#FFBA08"),
        ("tex_waves_lilac", "waves", "#F3E8FF", "#9D4EDD"),
        ("tex_scales_sky", "scales", "#E0F2FE", "#277DA1"),
        ("tex_zigzag_teal", "zigzag", "#E0FBFC", "#2A9D8F"),
        ("tex_grid_peach", "grid", "#FFF1E6", "#F4A261"),
        ("tex_hstripes_cocoa", "hstripes", "#EDE0D4", "#7F5539"),
    ]),
]


def texture_png(kind, a, b):
    f = pattern(kind, a, b)
    ca, cb = hex_rgba(a), hex_rgba(b)
    rows = [[mix(ca, cb, f(x, y)) for x in range(TEX)] for y in range(TEX)]
    return png_rgba(TEX, TEX, rows), rows


def preview_png(rows):
    # The pattern at one and a half tiles across the swatch, point-sampled from the tile.
    out = []
    for y in range(PREVIEW):
        v = int(y * TEX * 1.5 / PREVIEW) % TEX
        out.append([rows[v][int(x * TEX * 1.5 / PREVIEW) % TEX] for x in range(PREVIEW)])
    return png_rgba(PREVIEW, PREVIEW, out)


def mask_png():
    # White disc with a soft one-pixel edge; only its alpha matters.
    r = MASK / 2.0
    rows = []
    for y in range(MASK):
        row = []
        for x in range(MASK):
            n = 0
            for j in range(4):
                for i in range(4):
                    if math.hypot(x + (i + 0.5) / 4 - r, y + (j + 0.5) / 4 - r) <= r - 0.5:
                        n += 1
            row.append((255, 255, 255, int(round(255 * n / 16))))
        rows.append(row)
    return png_rgba(MASK, MASK, rows)


def build():
    files = {}
    doc = {"comment": "Free-mode palette pages; made by scripts/make_palettes.py. textureName values are "
                      "stored in saved progress: keep them unique and unchanged.",
           "version": 1}

    def plain(pages, kind):
        return [{"type": kind, "name": name, "colors": [{"first": hex_rgba(c)} for c in cols]}
                for name, cols in pages]

    doc["basePalettes"] = plain(BASE, 1)
    doc["gradientPalettes"] = [{"type": 2, "name": name,
                                "colors": [{"first": hex_rgba(a), "second": hex_rgba(b)} for a, b in cols]}
                               for name, cols in GRADIENT]
    doc["artPalettes"] = plain(ART, 3)
    pages = []
    seen = set()
    for name, entries in TEXTURES:
        cols = []
        for tex_name, kind, a, b in entries:
            if tex_name in seen:
                raise SystemExit("texture name used twice: " + tex_name)
            seen.add(tex_name)
            png, rows = texture_png(kind, a, b)
            files["%s/textures/%s.png" % (OUT, tex_name)] = png
            files["%s/textures/%s_preview.png" % (OUT, tex_name)] = preview_png(rows)
            cols.append({"textureName": tex_name, "texture": "textures/%s.png" % tex_name,
                         "preview": "textures/%s_preview.png" % tex_name})
        pages.append({"type": 4, "name": name, "colors": cols})
    doc["texturePalettes"] = pages
    files["%s/palettes.json" % OUT] = (json.dumps(doc, indent=1) + "\n").encode()
    files["%s/ui/swatch_mask.png" % OUT] = mask_png()
    return files


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    args = ap.parse_args()
    files = build()
    stale = []
    for path, data in sorted(files.items()):
        full = os.path.join(ROOT, path)
        old = open(full, "rb").read() if os.path.exists(full) else None
        if old == data:
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full + ".tmp", "wb") as f:
                f.write(data)
            os.replace(full + ".tmp", full)
    extra = []
    for dirpath, _, names in os.walk(os.path.join(ROOT, OUT)):
        for nm in names:
            rel = os.path.relpath(os.path.join(dirpath, nm), ROOT)
            if rel not in files:
                extra.append(rel)
    if args.check:
        for p in sorted(extra):
            print("not made by this script: " + p)
        for p in stale:
            print("differs: " + p)
        return 1 if stale or extra else 0
    for p in extra:
        os.remove(os.path.join(ROOT, p))
    print("%d files written, %d unchanged" % (len(stale), len(files) - len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
