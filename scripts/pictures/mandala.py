"""Concentric band layouts (mandalas, flower heads, suns) around one centre."""

import math

from geom import TAU, Circle, Petals, Polar, RectCurve


def sector_angles(n, phase):
    return [phase + TAU * k / n for k in range(n + 1)]


class Bands:
    """Adds regions band by band outwards; each band lies between the previous outer curve and its own."""

    def __init__(self, pic, cx, cy, tol=0.15):
        self.pic = pic
        self.polar = Polar(cx, cy, tol)
        self.cx, self.cy = cx, cy
        self.inner = None  # the current outer boundary, None = the centre point

    def disc(self, R):
        self.pic.circle(self.cx, self.cy, R)
        self.inner = Circle(R)
        return self

    def ring(self, R):
        assert isinstance(self.inner, Circle)
        self.pic.ring(self.cx, self.cy, self.inner.R, R)
        self.inner = Circle(R)
        return self

    def sectors(self, outer, n, phase=0.0):
        if isinstance(outer, (int, float)):
            outer = Circle(outer)
        a = sector_angles(n, phase)
        for k in range(n):
            self.pic.poly(self.polar.region(self.inner, outer, a[k], a[k + 1]), where="sector")
        self.inner = outer
        return self

    def dots(self, R, n, phase=0.0, dot=None):
        """Sectors of a circular band, each with a round dot of its own in the middle."""
        assert isinstance(self.inner, Circle)
        r0 = self.inner.R
        rm = 0.5 * (r0 + R)
        if dot is None:
            dot = min(0.3 * (R - r0), 0.3 * rm * TAU / n)
        outer = Circle(R)
        a = sector_angles(n, phase)
        for k in range(n):
            t = 0.5 * (a[k] + a[k + 1])
            x, y = self.cx + rm * math.cos(t), self.cy + rm * math.sin(t)
            self.pic.poly(self.polar.region(self.inner, outer, a[k], a[k + 1]),
                          holes=[("circle", x, y, dot)], where="dot sector")
            self.pic.circle(x, y, dot)
        self.inner = outer
        return self

    def petals(self, outer, n, phase=0.0, wfrac=0.8, hfrac=0.8, kind="round", nested=0.0, split=True,
               halves=False):
        """Petals standing on the inner boundary; the space between them is cut at every petal tip.

        nested > 0 draws a smaller petal of that relative size inside each petal."""
        if isinstance(outer, (int, float)):
            outer = Circle(outer)
        base = self.inner
        H = hfrac * (outer.r(phase) - base.r(phase))
        P = Petals(base, n, phase, wfrac, H, kind)
        pitch = TAU / n
        w = P.w
        for k in range(n):
            c = phase + pitch * k
            if nested > 0:
                Q = Petals(base, n, phase, wfrac * nested, H * nested, kind)
                self.pic.poly(self.polar.region(base, Q, c - Q.w, c + Q.w), where="inner petal")
                self.pic.poly(self.polar.region(Q, P, c - w, c + w), where="petal rim")
            elif halves:
                self.pic.poly(self.polar.region(base, P, c - w, c), where="petal half")
                self.pic.poly(self.polar.region(base, P, c, c + w), where="petal half")
            else:
                self.pic.poly(self.polar.region(base, P, c - w, c + w), where="petal")
        if split:
            for k in range(n):
                c = phase + pitch * k
                self.pic.poly(self.polar.region(P, outer, c, c + pitch), where="between petals")
        else:
            self.pic.poly(self.polar.closed(outer), holes=[self.polar.closed(P)], where="around petals")
        self.inner = outer
        return self

    def flower(self, n, H, phase=0.0, kind="round", floor=0.2, halves=False):
        """A flower outline of touching petals around the inner boundary; returns the outline curve."""
        base = self.inner
        P = Petals(base, n, phase, 1.0, H, kind, floor)
        pitch = TAU / n
        for k in range(n):
            a = phase - pitch / 2 + pitch * k
            if halves:
                self.pic.poly(self.polar.region(base, P, a, a + pitch / 2), where="petal half")
                self.pic.poly(self.polar.region(base, P, a + pitch / 2, a + pitch), where="petal half")
            else:
                self.pic.poly(self.polar.region(base, P, a, a + pitch), where="flower petal")
        self.inner = P
        return P

    def background(self, x0, y0, x1, y1, n=8, phase=0.0):
        """The rest of a rectangle around the bands, cut into n pieces by rays from the centre."""
        rc = RectCurve(self.cx, self.cy, x0, y0, x1, y1)
        a = sector_angles(n, phase)
        for k in range(n):
            self.pic.poly(self.polar.region(self.inner, rc, a[k], a[k + 1]), where="background")
        return self
