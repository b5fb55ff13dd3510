#!/usr/bin/env python3
"""Writes the built-in colouring pictures, their previews, their region counts and the built-in catalogue.

    scripts/make_pictures.py            regenerate everything under assets/
    scripts/make_pictures.py --check    fail when the committed files differ from what this script makes
    scripts/make_pictures.py --only 3   regenerate only the pictures whose name starts with "3_"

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
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "pictures"))

import catalogue  # noqa: E402
import designs  # noqa: E402
import raster  # noqa: E402
from picture import FILL, PLATE  # noqa: E402

ROOT = os.path.dirname(HERE)
PREVIEW = 512
MIN_REGIONS, MAX_REGIONS = 20, 400
MIN_AREA = 60.0  # square canvas units: smaller regions are too fiddly to tap


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def build(entry):
    pic = entry.make()
    n = len(pic.regions)
    if not MIN_REGIONS <= n <= MAX_REGIONS:
        raise SystemExit("%s/%s has %d regions, outside %d..%d" % (pic.collection, pic.name, n, MIN_REGIONS,
                                                                 MAX_REGIONS))
    scale = 2.0 * PREVIEW / min(pic.W, pic.H)
    labels, gw, gh = raster.check(pic, scale, MIN_AREA)
    rows = raster.preview_rgb(labels, gw, gh, PREVIEW, hex_rgb(PLATE), hex_rgb(FILL))
    return pic, pic.svg().encode(), raster.png_bytes(PREVIEW, PREVIEW, rows)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    ap.add_argument("--only", help="build only pictures with this number")
    args = ap.parse_args()

    # Brush strokes are kept per picture name, whatever the collection: a name may appear once only.
    names = [entry.name for entry in designs.ENTRIES]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        raise SystemExit("picture names used in more than one place: " + ", ".join(twice))

    files = {}
    counts = []
    for entry in designs.ENTRIES:
        if args.only and str(entry.number) != args.only:
            continue
        t0 = time.time()
        pic, svg, png = build(entry)
        files["assets/content/%d/%s.svg" % (pic.collection, pic.name)] = svg
        files["assets/content/Previews/%d/%s.png" % (pic.collection, pic.name)] = png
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
        for path, text in catalogue.files(designs.ENTRIES).items():
            files[path] = text.encode()

    stale = []
    for path, data in sorted(files.items()):
        full = os.path.join(ROOT, path)
        old = None
        if os.path.exists(full):
            with open(full, "rb") as f:
                old = f.read()
        if old == data:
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
