"""Scanline rasteriser: checks that regions never overlap or touch (the previews are the preparation tool's)."""

import math
from array import array


class RasterError(Exception):
    pass


def label_map(pic, scale):
    """Region index per sample (-1 on the plate); sample (i, j) sits at ((i + .5) / scale, (j + .5) / scale)."""
    gw = int(math.ceil(pic.W * scale))
    gh = int(math.ceil(pic.H * scale))
    labels = array("h", [-1]) * (gw * gh)
    counts = []
    for idx, reg in enumerate(pic.regions):
        rows = {}
        for ring in reg.rings:
            n = len(ring)
            for k in range(n):
                x0, y0 = ring[k]
                x1, y1 = ring[(k + 1) % n]
                y0 *= scale
                y1 *= scale
                if y0 == y1:
                    continue
                lo, hi = (y0, y1) if y0 < y1 else (y1, y0)
                j0 = max(0, int(math.ceil(lo - 0.5)))
                j1 = min(gh, int(math.ceil(hi - 0.5)))
                if j1 <= j0:
                    continue
                sx0, sx1 = x0 * scale, x1 * scale
                inv = (sx1 - sx0) / (y1 - y0)
                for j in range(j0, j1):
                    rows.setdefault(j, []).append(sx0 + (j + 0.5 - y0) * inv)
        total = 0
        for j, xs in rows.items():
            xs.sort()
            base = j * gw
            for q in range(0, len(xs) - 1, 2):
                i0 = max(0, int(math.ceil(xs[q] - 0.5)))
                i1 = min(gw, int(math.ceil(xs[q + 1] - 0.5)))
                if i1 <= i0:
                    continue
                seg = labels[base + i0:base + i1]
                if seg.count(-1) != i1 - i0:
                    other = next(v for v in seg if v != -1)
                    raise RasterError("%s/%s: region %d overlaps region %d near (%.1f, %.1f)" % (
                        pic.collection, pic.name, idx, other, (i0 + 0.5) / scale, (j + 0.5) / scale))
                labels[base + i0:base + i1] = array("h", [idx]) * (i1 - i0)
                total += i1 - i0
        counts.append(total)
    return labels, gw, gh, counts


def check(pic, scale, min_area):
    labels, gw, gh, counts = label_map(pic, scale)
    for idx, c in enumerate(counts):
        if c / (scale * scale) < min_area:
            raise RasterError("%s/%s: region %d is too small (%.0f units)" % (
                pic.collection, pic.name, idx, c / (scale * scale)))
    # Different regions must never be neighbouring samples: the plate shows between them.
    for j in range(gh):
        row = labels[j * gw:(j + 1) * gw]
        for i in range(gw - 1):
            a, b = row[i], row[i + 1]
            if a != b and a != -1 and b != -1:
                raise RasterError("%s/%s: regions %d and %d touch near (%.1f, %.1f)" % (
                    pic.collection, pic.name, a, b, (i + 0.5) / scale, (j + 0.5) / scale))
        if j + 1 < gh:
            nxt = labels[(j + 1) * gw:(j + 2) * gw]
            for i in range(gw):
                a, b = row[i], nxt[i]
                if a != b and a != -1 and b != -1:
                    raise RasterError("%s/%s: regions %d and %d touch near (%.1f, %.1f)" % (
                        pic.collection, pic.name, a, b, (i + 0.5) / scale, (j + 0.5) / scale))
    return labels, gw, gh
