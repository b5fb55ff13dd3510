"""A colouring picture: light regions inset from each other by half the gap. The picture holds the regions
only; the game draws the dark plate behind them, whose colour the previews show as the line art."""

import math

from geom import GeomError, circle_points, ellipse_points, offset, signed_area

FILL = "#ffffff"


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Region:
    def __init__(self, svg, rings, kind, area=None):
        self.svg = svg  # builds the element text given the group offset
        self.rings = rings  # flattened boundaries in canvas coordinates, even-odd
        self.kind = kind
        # Exact area of the written element (holes are nested and disjoint, so even-odd subtracts them).
        if area is None:
            area = abs(signed_area(rings[0])) - sum(abs(signed_area(r)) for r in rings[1:])
        self.area = area


class Picture:
    def __init__(self, collection, name, title, width=1000, height=1000, gap=6.0):
        self.collection = collection
        self.name = name
        self.title = title
        self.W, self.H = width, height
        self.gap = gap
        self.d = gap / 2.0
        self.regions = []
        self.groups = []  # (first region index, tx, ty)

    # ----- grouping -----

    def group(self, tx, ty):
        """Regions added until end_group() go into a <g> translated by (tx, ty)."""
        self.groups.append([len(self.regions), None, tx, ty])

    def end_group(self):
        self.groups[-1][1] = len(self.regions)

    # ----- regions -----

    def poly(self, outer, holes=(), where=""):
        """A region bounded by an outer polygon with optional holes; holes may be polygons or
        ("circle", cx, cy, r) / ("ellipse", cx, cy, rx, ry) tuples (grown exactly)."""
        d = self.d
        try:
            rings = [offset(outer, d)]
        except GeomError as e:
            raise GeomError("%s/%s %s: %s" % (self.collection, self.name, where, e))
        for h in holes:
            if isinstance(h, tuple) and h and h[0] == "circle":
                rings.append(circle_points(h[1], h[2], h[3] + d))
            elif isinstance(h, tuple) and h and h[0] == "ellipse":
                rings.append(ellipse_points(h[1], h[2], h[3] + d, h[4] + d))
            else:
                try:
                    rings.append(offset(h, -d))
                except GeomError as e:
                    raise GeomError("%s/%s %s hole: %s" % (self.collection, self.name, where, e))
        rs = [list(r) for r in rings]

        def svg(tx, ty):
            parts = []
            for ring in rs:
                pts = ["%s %s" % (fmt(x - tx), fmt(y - ty)) for (x, y) in ring]
                parts.append("M" + " L".join(pts) + "Z")
            rule = ' fill-rule="evenodd"' if len(rs) > 1 else ""
            return '<path%s fill="%s" d="%s"/>' % (rule, FILL, " ".join(parts))

        self.regions.append(Region(svg, rs, "path"))

    def polygon(self, outer, where=""):
        """A hole-free region written as <polygon>."""
        try:
            ring = offset(outer, self.d)
        except GeomError as e:
            raise GeomError("%s/%s %s: %s" % (self.collection, self.name, where, e))

        def svg(tx, ty):
            pts = " ".join("%s,%s" % (fmt(x - tx), fmt(y - ty)) for (x, y) in ring)
            return '<polygon fill="%s" points="%s"/>' % (FILL, pts)

        self.regions.append(Region(svg, [ring], "polygon"))

    def circle(self, cx, cy, r):
        rr = r - self.d
        assert rr > 2.0, "circle too small"

        def svg(tx, ty):
            return '<circle fill="%s" cx="%s" cy="%s" r="%s"/>' % (FILL, fmt(cx - tx), fmt(cy - ty), fmt(rr))

        self.regions.append(Region(svg, [circle_points(cx, cy, rr, 0.05)], "circle", math.pi * rr * rr))

    def ellipse(self, cx, cy, rx, ry):
        ax, ay = rx - self.d, ry - self.d

        def svg(tx, ty):
            return '<ellipse fill="%s" cx="%s" cy="%s" rx="%s" ry="%s"/>' % (
                FILL, fmt(cx - tx), fmt(cy - ty), fmt(ax), fmt(ay))

        self.regions.append(Region(svg, [ellipse_points(cx, cy, ax, ay, 0.05)], "ellipse", math.pi * ax * ay))

    def rect(self, x0, y0, x1, y1):
        d = self.d
        a, b, c, e = x0 + d, y0 + d, x1 - d, y1 - d
        assert c > a and e > b

        def svg(tx, ty):
            return '<rect fill="%s" x="%s" y="%s" width="%s" height="%s"/>' % (
                FILL, fmt(a - tx), fmt(b - ty), fmt(c - a), fmt(e - b))

        self.regions.append(Region(svg, [[(a, b), (c, b), (c, e), (a, e)]], "rect"))

    def ring(self, cx, cy, r1, r2):
        """An annulus, written as two arcs per circle with the even-odd rule."""
        a, b = r1 + self.d, r2 - self.d
        assert b > a + 1.0

        def svg(tx, ty):
            x, y = cx - tx, cy - ty
            parts = []
            for r in (b, a):
                parts.append("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %sZ" % (
                    fmt(x + r), fmt(y), fmt(r), fmt(r), fmt(x - r), fmt(y), fmt(r), fmt(r), fmt(x + r), fmt(y)))
            return '<path fill-rule="evenodd" fill="%s" d="%s"/>' % (FILL, " ".join(parts))

        self.regions.append(Region(svg, [circle_points(cx, cy, b, 0.05), circle_points(cx, cy, a, 0.05)], "ring",
                                   math.pi * (b * b - a * a)))

    # ----- output -----

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">' % (
            self.W, self.H, self.W, self.H)]
        starts = {}
        for g in self.groups:
            if g[1] is None:
                g[1] = len(self.regions)
            starts[g[0]] = g
        i = 0
        while i < len(self.regions):
            g = starts.get(i)
            if g and g[1] > i:
                out.append('<g transform="translate(%s %s)">' % (fmt(g[2]), fmt(g[3])))
                for j in range(i, g[1]):
                    out.append(self.regions[j].svg(g[2], g[3]))
                out.append("</g>")
                i = g[1]
            else:
                out.append(self.regions[i].svg(0.0, 0.0))
                i += 1
        out.append("</svg>")
        return "\n".join(out) + "\n"
