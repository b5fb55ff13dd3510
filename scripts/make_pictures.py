#!/usr/bin/env python3
"""Writes the built-in colouring pictures, their previews, their region counts and the built-in catalogue.

    scripts/make_pictures.py            regenerate everything under assets/
    scripts/make_pictures.py --check    fail when the committed files differ from what this script makes
    scripts/make_pictures.py --only 3   regenerate only the pictures whose name starts with "3_"
    scripts/make_pictures.py --tool P   the preparation tool to use (default build/velmodorsel-prepare)

The previews and the catalogue entries are the preparation tool's: for every picture the script runs
`velmodorsel-prepare prepare`, which renders the preview (the picture white on the plate, as a player first
sees it) and writes the picture's entry at the top of the catalogue. The script seeds the catalogue with what
an author sets by hand (type, offline and new flags, each picture's tags and orders) and keeps them with
--keep-flags; the pictures go through the tool last to first, so the catalogue lists them in their order.

Every picture is one light filled element per region, nothing else: the game draws a dark plate behind the
picture. Regions never overlap: each is inset by half the gap from the boundary it shares with its
neighbours, so the plate shows through as the line art (the previews draw it in the plate's colour).
assets/content/regions.json gives per picture the number of regions ("regions"), which is also the number
of layers an importer makes of it.
Standard library only, no randomness beyond fixed seeds: the output is byte for byte reproducible.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time
import zlib
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "pictures"))

import catalogue  # noqa: E402
import designs  # noqa: E402
import raster  # noqa: E402

ROOT = os.path.dirname(HERE)
PREVIEW = 512
MIN_REGIONS, MAX_REGIONS = 20, 400
MIN_AREA = 60.0  # square canvas units: smaller regions are too fiddly to tap


def build(entry):
    pic = entry.make()
    n = len(pic.regions)
    if not MIN_REGIONS <= n <= MAX_REGIONS:
        raise SystemExit("%s/%s has %d regions, outside %d..%d" % (pic.collection, pic.name, n, MIN_REGIONS,
                                                                 MAX_REGIONS))
    scale = 2.0 * PREVIEW / min(pic.W, pic.H)
    raster.check(pic, scale, MIN_AREA)
    return pic, pic.svg().encode()


def run_tool(tool, command, tmp, pic, svg_path, items_file=None, preview=None):
    args = [tool, command, "--picture", svg_path, "--prefs", os.path.join(tmp, "prefs", "prefs.json"),
            "--collection", "%d %s" % (pic.collection, catalogue.collection_title(pic.collection))]
    if items_file:
        args += ["--items-file", items_file, "--keep-flags"]
    if preview:
        args += ["--preview-out", preview, "--preview-size", "%dx%d" % (PREVIEW, PREVIEW), "--white",
                 "--no-fronts"]
    run = subprocess.run(args, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("%s failed for %d/%s (exit %d):\n%s%s" % (command, pic.collection, pic.name,
                                                                   run.returncode, run.stdout, run.stderr))


# A preview is the renderer's output: a renderer change may move anti-aliased edge pixels by up to one step of
# its 16-sample coverage, so --check compares previews pixel by pixel within that step, interiors exact.
EDGE_TOLERANCE = 16
MAX_EDGE_SHARE = 0.02


def png_pixels(data):
    """(width, height, channels, rows) of an 8-bit, non-interlaced grey/RGB/RGBA PNG; None if not one."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, idat, head = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if head is None or head[2] != 8 or head[6] != 0 or head[3] not in (0, 2, 6):
        return None
    w, h = head[0], head[1]
    ch = {0: 1, 2: 3, 6: 4}[head[3]]
    raw = zlib.decompress(idat)
    stride = w * ch
    rows, prev = [], bytearray(stride)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - ch] if i >= ch else 0
            b = prev[i]
            c = prev[i - ch] if i >= ch else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, ch, rows


def same_picture(old, new):
    """True when two PNGs show the same picture: equal sizes, pixels equal but for a small share of edge pixels
    within EDGE_TOLERANCE."""
    a, b = png_pixels(old), png_pixels(new)
    if a is None or b is None or a[:3] != b[:3]:
        return False
    w, h, ch, _ = a
    differing = 0
    for ra, rb in zip(a[3], b[3]):
        if ra == rb:
            continue
        for x in range(w):
            pa, pb = ra[x * ch:(x + 1) * ch], rb[x * ch:(x + 1) * ch]
            if pa != pb:
                if max(abs(u - v) for u, v in zip(pa, pb)) > EDGE_TOLERANCE:
                    return False
                differing += 1
    return differing <= MAX_EDGE_SHARE * w * h


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    ap.add_argument("--only", help="build only pictures with this number")
    ap.add_argument("--tool", default=os.path.join(ROOT, "build", "velmodorsel-prepare"),
                    help="the preparation tool (default: build/velmodorsel-prepare)")
    args = ap.parse_args()
    if not os.access(args.tool, os.X_OK):
        raise SystemExit("no preparation tool at %s: build it first (cmake --build build --target "
                         "velmodorsel-prepare) or pass --tool" % args.tool)

    # Brush strokes are kept per picture name, whatever the collection: a name may appear once only.
    names = [entry.name for entry in designs.ENTRIES]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        raise SystemExit("picture names used in more than one place: " + ", ".join(twice))

    files = {}
    counts = []
    built = []
    for entry in designs.ENTRIES:
        if args.only and str(entry.number) != args.only:
            continue
        t0 = time.time()
        pic, svg = build(entry)
        built.append((entry, pic, svg))
        files["assets/content/%d/%s.svg" % (pic.collection, pic.name)] = svg
        counts.append({"collectionId": pic.collection, "name": pic.name, "title": pic.title,
                       "width": pic.W, "height": pic.H, "regions": len(pic.regions),
                       "regionArea": round(sum(r.area for r in pic.regions), 1)})
        print("%d/%s %-28s %3d regions  %.1fs" % (pic.collection, pic.name, pic.title, len(pic.regions),
                                                 time.time() - t0))
    if not args.only:
        doc = {"comment": "regions: filled elements, one layer each; regionArea: their summed area in square "
                          "canvas units",
               "gap": designs.GAP, "pictures": counts}
        files["assets/content/regions.json"] = (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode()

    with tempfile.TemporaryDirectory(prefix="make_pictures_") as tmp:
        seeds = {} if args.only else catalogue.files(designs.ENTRIES)
        for path, text in seeds.items():
            if "my_data" in path:
                os.makedirs(os.path.dirname(os.path.join(tmp, path)), exist_ok=True)
                with open(os.path.join(tmp, path), "w") as f:
                    f.write(text)
            else:
                files[path] = text.encode()
        tests = set(catalogue.test_names(designs.ENTRIES))
        for entry, pic, svg in reversed(built):
            svg_path = os.path.join(tmp, "content", str(pic.collection), pic.name + ".svg")
            os.makedirs(os.path.dirname(svg_path), exist_ok=True)
            with open(svg_path, "wb") as f:
                f.write(svg)
            preview = os.path.join(tmp, "Previews", str(pic.collection), pic.name + ".png")
            if args.only:
                run_tool(args.tool, "preview", tmp, pic, svg_path, preview=preview)
            else:
                run_tool(args.tool, "prepare", tmp, pic, svg_path,
                         items_file=os.path.join(tmp, "assets/data/my_data_android.xml"), preview=preview)
                if pic.name in tests:
                    run_tool(args.tool, "catalogue", tmp, pic, svg_path,
                             items_file=os.path.join(tmp, "assets/data/my_data_test.xml"))
            files["assets/content/Previews/%d/%s.png" % (pic.collection, pic.name)] = read(preview)
        for path in seeds:
            if "my_data" in path:
                files[path] = read(os.path.join(tmp, path))

    stale = []
    for path, data in sorted(files.items()):
        full = os.path.join(ROOT, path)
        old = None
        if os.path.exists(full):
            with open(full, "rb") as f:
                old = f.read()
        if old == data:
            continue
        if args.check and old is not None and path.endswith(".png") and same_picture(old, data):
            continue
        stale.append(path)
        if not args.check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full + ".tmp", "wb") as f:
                f.write(data)
            os.replace(full + ".tmp", full)
    extra = []
    if not args.only:
        for sub in ("assets/content",):
            for dirpath, _, names in os.walk(os.path.join(ROOT, sub)):
                for nm in names:
                    rel = os.path.relpath(os.path.join(dirpath, nm), ROOT)
                    if nm.endswith((".svg", ".png")) and rel not in files:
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
