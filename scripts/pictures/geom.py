"""Plane geometry for the picture generator: polygons, polar curves and the inset that opens the gaps."""

import math

TAU = 2.0 * math.pi


class GeomError(Exception):
    pass


def signed_area(p):
    a = 0.0
    n = len(p)
    for i in range(n):
        x0, y0 = p[i]
        x1, y1 = p[(i + 1) % n]
        a += x0 * y1 - x1 * y0
    return a * 0.5


def dedupe(p, eps=0.05):
    out = []
    for q in p:
        if not out or math.hypot(q[0] - out[-1][0], q[1] - out[-1][1]) > eps:
            out.append(q)
    while len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) <= eps:
        out.pop()
    # Drop spikes: a vertex whose edges fold back onto each other.
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            a, b, c = out[i - 1], out[i], out[(i + 1) % len(out)]
            ux, uy = b[0] - a[0], b[1] - a[1]
            vx, vy = c[0] - b[0], c[1] - b[1]
            cr = ux * vy - uy * vx
            dt = ux * vx + uy * vy
            if abs(cr) < 1e-9 * (math.hypot(ux, uy) * math.hypot(vx, vy) + 1e-12) and dt < 0:
                del out[i]
                changed = True
                break
    return out


def _line_hit(l1, l2):
    px, py, ux, uy = l1[:4]
    qx, qy, vx, vy = l2[:4]
    cr = ux * vy - uy * vx
    if abs(cr) < 1e-9:
        return None
    t = ((qx - px) * vy - (qy - py) * vx) / cr
    return (px + ux * t, py + uy * t)


def offset(poly, d, bevel=2.5):
    """Moves every edge of a closed polygon by d into it (d < 0 grows it).

    Edges that the move folds over are dropped, so tips and dense curves stay clean. Corners that open away
    from the move are bevelled instead of spiking, which only ever widens the gap there."""
    p = dedupe(poly)
    if len(p) < 3:
        raise GeomError("degenerate polygon")
    s = 1.0 if signed_area(p) > 0 else -1.0
    n = len(p)
    lines = []
    for i in range(n):
        ax, ay = p[i]
        bx, by = p[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy)
        ux, uy = dx / ln, dy / ln
        nx, ny = -uy * s, ux * s
        lines.append((ax + nx * d, ay + ny * d, ux, uy, nx, ny, i))
    idx = list(range(n))

    def vertex(k):
        l1 = lines[idx[k - 1]]
        l2 = lines[idx[k]]
        hit = _line_hit(l1, l2)
        if hit is None:
            # Parallel neighbours: keep the shifted original vertex.
            ox, oy = p[l2[6]]
            return (ox + l2[4] * d, oy + l2[5] * d)
        return hit

    for _ in range(4 * n):
        if len(idx) < 3:
            raise GeomError("polygon vanished under inset %.2f" % d)
        pts = [vertex(k) for k in range(len(idx))]
        bad = None
        worst = 0.0
        m = len(idx)
        for k in range(m):
            a = pts[k]
            b = pts[(k + 1) % m]
            ln = lines[idx[k]]
            dt = (b[0] - a[0]) * ln[2] + (b[1] - a[1]) * ln[3]
            if dt < worst:
                worst = dt
                bad = k
        if bad is None:
            break
        del idx[bad]
    else:
        raise GeomError("inset did not settle")

    out = []
    m = len(idx)
    for k in range(m):
        v = pts[k]
        l1 = lines[idx[k - 1]]
        l2 = lines[idx[k]]
        if (l1[6] + 1) % n == l2[6] and bevel:
            ox, oy = p[l2[6]]
            ex, ey = v[0] - ox, v[1] - oy
            if math.hypot(ex, ey) > bevel * abs(d):
                # Does the corner open away from the move direction?
                cr = (l1[2] * l2[3] - l1[3] * l2[2]) * s
                opens = (cr > 0) != (d > 0)
                if opens:
                    sd = 1.0 if d > 0 else -1.0
                    n1 = (l1[4] * sd, l1[5] * sd)
                    n2 = (l2[4] * sd, l2[5] * sd)
                    bx, by = n1[0] + n2[0], n1[1] + n2[1]
                    bl = math.hypot(bx, by)
                    if bl > 1e-9:
                        bx, by = bx / bl, by / bl
                        ad = abs(d)
                        ok = True
                        pair = []
                        for (nn, ll) in ((n1, l1), (n2, l2)):
                            ub = ll[2] * bx + ll[3] * by
                            if abs(ub) < 1e-6:
                                ok = False
                                break
                            t = ad * (1.0 - (nn[0] * bx + nn[1] * by)) / ub
                            pair.append((ox + nn[0] * ad + ll[2] * t, oy + nn[1] * ad + ll[3] * t))
                        if ok:
                            out.extend(pair)
                            continue
        out.append(v)
    out = dedupe(out)
    if len(out) < 3 or signed_area(out) * s <= 0:
        raise GeomError("inset flipped the polygon")
    return out


# ----- curves -----

def circle_points(cx, cy, r, tol=0.15, start=0.0):
    n = max(12, int(math.ceil(math.pi / math.acos(max(-1.0, 1.0 - tol / r)))))
    return [(cx + r * math.cos(start + TAU * i / n), cy + r * math.sin(start + TAU * i / n)) for i in range(n)]


def ellipse_points(cx, cy, rx, ry, tol=0.15):
    r = max(rx, ry)
    n = max(16, int(math.ceil(math.pi / math.acos(max(-1.0, 1.0 - tol / r)))))
    return [(cx + rx * math.cos(TAU * i / n), cy + ry * math.sin(TAU * i / n)) for i in range(n)]


class Curve:
    """A polar curve r(theta) around a centre, with the angles where it has corners."""

    def r(self, t):
        raise NotImplementedError

    def kinks(self):
        return []


class Circle(Curve):
    def __init__(self, R):
        self.R = R

    def r(self, t):
        return self.R


class Wave(Curve):
    def __init__(self, R, A, n, phase=0.0):
        self.R, self.A, self.n, self.phase = R, A, n, phase

    def r(self, t):
        return self.R + self.A * math.cos(self.n * (t - self.phase))


class Scallop(Curve):
    """Outward bumps with notches between them; bump centres at phase + k*TAU/n."""

    def __init__(self, R, A, n, phase=0.0):
        self.R, self.A, self.n, self.phase = R, A, n, phase

    def r(self, t):
        return self.R - self.A + self.A * abs(math.cos(self.n * (t - self.phase) / 2.0))

    def kinks(self):
        return [self.phase + (math.pi + TAU * k) / self.n for k in range(self.n)]


def petal_profile(kind, t):
    t = min(1.0, max(0.0, t))
    if kind == "pointed":
        return (1.0 - abs(2.0 * t - 1.0)) ** 0.65
    if kind == "round":
        return math.sin(math.pi * t) ** 0.55
    if kind == "soft":
        return math.sin(math.pi * t)
    if kind == "heart":
        # Two lobes with a notch in the middle.
        return (0.7 + 0.3 * abs(math.sin(TAU * t)) ** 0.6) * math.sin(math.pi * t) ** 0.5
    raise ValueError(kind)


class Petals(Curve):
    """Petals of height H standing on a base curve; petal k spans centre_k +- w with centre_k = phase + k*TAU/n.

    floor keeps the curve off the base between petals (for flower outlines whose petals touch)."""

    def __init__(self, base, n, phase, wfrac, H, kind="round", floor=0.0):
        self.base, self.n, self.phase, self.H, self.kind, self.floor = base, n, phase, H, kind, floor
        self.w = wfrac * math.pi / n

    def centre(self, k):
        return self.phase + TAU * k / self.n

    def r(self, t):
        pitch = TAU / self.n
        u = (t - self.phase) / pitch
        k = math.floor(u + 0.5)
        off = (u - k) * pitch
        f = 0.0
        if abs(off) < self.w:
            f = petal_profile(self.kind, (off + self.w) / (2.0 * self.w))
        return self.base.r(t) + self.H * (self.floor + (1.0 - self.floor) * f)

    def kinks(self):
        ks = list(self.base.kinks())
        for k in range(self.n):
            c = self.centre(k)
            if self.w < math.pi / self.n - 1e-9 or self.floor > 0:
                ks += [c - self.w, c + self.w]
            else:
                ks += [c - self.w]
            if self.kind in ("pointed", "heart"):
                ks.append(c)
        return ks


class RectCurve(Curve):
    """The boundary of an axis-aligned rectangle seen from a centre inside it."""

    def __init__(self, cx, cy, x0, y0, x1, y1):
        self.cx, self.cy, self.x0, self.y0, self.x1, self.y1 = cx, cy, x0, y0, x1, y1

    def r(self, t):
        c, s = math.cos(t), math.sin(t)
        best = 1e18
        if c > 1e-12:
            best = min(best, (self.x1 - self.cx) / c)
        if c < -1e-12:
            best = min(best, (self.x0 - self.cx) / c)
        if s > 1e-12:
            best = min(best, (self.y1 - self.cy) / s)
        if s < -1e-12:
            best = min(best, (self.y0 - self.cy) / s)
        return best

    def kinks(self):
        return [math.atan2(y - self.cy, x - self.cx) for (x, y) in
                ((self.x1, self.y1), (self.x0, self.y1), (self.x0, self.y0), (self.x1, self.y0))]


class Polar:
    """Samples polar curves around one centre."""

    def __init__(self, cx, cy, tol=0.15):
        self.cx, self.cy, self.tol = cx, cy, tol

    def pt(self, curve, t):
        r = curve.r(t)
        return (self.cx + r * math.cos(t), self.cy + r * math.sin(t))

    def sample(self, curve, a, b):
        """Points of the curve from angle a to b (both included); b may be below a."""
        rev = b < a
        lo, hi = (b, a) if rev else (a, b)
        brk = [lo, hi]
        for k in curve.kinks():
            m = math.ceil((lo - k) / TAU)
            kk = k + m * TAU
            while kk < hi:
                if kk > lo + 1e-9 and kk < hi - 1e-9:
                    brk.append(kk)
                kk += TAU
        brk.sort()
        pts = [self.pt(curve, brk[0])]
        for i in range(len(brk) - 1):
            t0, t1 = brk[i], brk[i + 1]
            parts = max(1, int(math.ceil((t1 - t0) / (math.pi / 32))))
            for j in range(parts):
                s0 = t0 + (t1 - t0) * j / parts
                s1 = t0 + (t1 - t0) * (j + 1) / parts
                self._refine(curve, s0, self.pt(curve, s0), s1, self.pt(curve, s1), pts, 0)
        if rev:
            pts.reverse()
        return pts

    def _refine(self, curve, t0, p0, t1, p1, out, depth):
        tm = 0.5 * (t0 + t1)
        pm = self.pt(curve, tm)
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(dx, dy)
        if ln < 1e-9:
            dev = math.hypot(pm[0] - p0[0], pm[1] - p0[1])
        else:
            dev = abs((pm[0] - p0[0]) * dy - (pm[1] - p0[1]) * dx) / ln
        if depth < 12 and (dev > self.tol or ln > 40.0):
            self._refine(curve, t0, p0, tm, pm, out, depth + 1)
            self._refine(curve, tm, pm, t1, p1, out, depth + 1)
        else:
            out.append(p1)

    def region(self, inner, outer, a, b):
        """The closed boundary between two curves over [a, b]; inner None means the centre."""
        pts = self.sample(outer, a, b)
        if inner is None:
            pts.append((self.cx, self.cy))
        else:
            pts += self.sample(inner, b, a)
        return pts

    def closed(self, curve, start=0.0):
        pts = self.sample(curve, start, start + TAU)
        return pts[:-1]


# ----- straight-line tools -----

def clip_halfplane(poly, px, py, nx, ny):
    """Keeps the part of a polygon where (q - p) . n >= 0 (Sutherland-Hodgman, one edge)."""
    out = []
    n = len(poly)
    for i in range(n):
        a = poly[i]
        b = poly[(i + 1) % n]
        da = (a[0] - px) * nx + (a[1] - py) * ny
        db = (b[0] - px) * nx + (b[1] - py) * ny
        if da >= 0:
            out.append(a)
        if (da >= 0) != (db >= 0):
            t = da / (da - db)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def split_line(poly, x0, y0, x1, y1):
    """Both sides of a polygon cut by the line through two points: (left, right)."""
    dx, dy = x1 - x0, y1 - y0
    return clip_halfplane(poly, x0, y0, -dy, dx), clip_halfplane(poly, x0, y0, dy, -dx)


def clip_convex(poly, convex):
    """poly cut to a convex polygon."""
    s = 1.0 if signed_area(convex) > 0 else -1.0
    out = poly
    n = len(convex)
    for i in range(n):
        a = convex[i]
        b = convex[(i + 1) % n]
        dx, dy = b[0] - a[0], b[1] - a[1]
        out = clip_halfplane(out, a[0], a[1], -dy * s, dx * s)
        if len(out) < 3:
            return []
    return out


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def polyline_between(f, x0, x1, step=6.0):
    """Samples y = f(x) from x0 to x1 (x1 may be below x0)."""
    n = max(1, int(math.ceil(abs(x1 - x0) / step)))
    return [(x0 + (x1 - x0) * i / n, f(x0 + (x1 - x0) * i / n)) for i in range(n + 1)]


def voronoi_cells(seeds, bounds):
    """Voronoi cells of seeds, each clipped to a convex bounding polygon (plain half-plane clipping)."""
    cells = []
    for i, (sx, sy) in enumerate(seeds):
        cell = list(bounds)
        for j, (tx, ty) in enumerate(seeds):
            if i == j:
                continue
            mx, my = 0.5 * (sx + tx), 0.5 * (sy + ty)
            cell = clip_halfplane(cell, mx, my, sx - tx, sy - ty)
            if len(cell) < 3:
                break
        cells.append(cell)
    return cells


class EllipseCurve(Curve):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def r(self, t):
        return self.a * self.b / math.hypot(self.b * math.cos(t), self.a * math.sin(t))


class Bumps(Curve):
    """A base curve with bumps: (centre angle, half width, height, profile kind)."""

    def __init__(self, base, bumps):
        self.base = base
        self.bumps = bumps

    def bump_at(self, t):
        for (c, w, h, kind) in self.bumps:
            off = (t - c + math.pi) % TAU - math.pi
            if abs(off) < w:
                return h * petal_profile(kind, (off + w) / (2.0 * w))
        return 0.0

    def r(self, t):
        return self.base.r(t) + self.bump_at(t)

    def kinks(self):
        ks = list(self.base.kinks())
        for (c, w, h, kind) in self.bumps:
            ks += [c - w, c + w]
            if kind in ("pointed", "heart"):
                ks.append(c)
        return ks


class Blend(Curve):
    """The curve a fraction s of the way from curve a to curve b."""

    def __init__(self, a, b, s):
        self.a, self.b, self.s = a, b, s

    def r(self, t):
        ra = self.a.r(t)
        return ra + self.s * (self.b.r(t) - ra)

    def kinks(self):
        return list(self.a.kinks()) + list(self.b.kinks())


def point_in(poly, x, y):
    inside = False
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def dist_to_boundary(poly, x, y):
    best = 1e18
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        L2 = dx * dx + dy * dy
        t = 0.0 if L2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / L2))
        best = min(best, math.hypot(x - x0 - t * dx, y - y0 - t * dy))
    return best


def fits(poly, x, y, r, margin):
    """A disc of radius r lies inside poly with at least margin to spare."""
    return point_in(poly, x, y) and dist_to_boundary(poly, x, y) >= r + margin


def slit(points, width=0.6):
    """A hair-thin polygon along a polyline; as a hole it leaves a dark line one gap wide."""
    h = width / 2.0
    left, right = [], []
    n = len(points)
    for i in range(n):
        if i == 0:
            dx, dy = points[1][0] - points[0][0], points[1][1] - points[0][1]
        elif i == n - 1:
            dx, dy = points[-1][0] - points[-2][0], points[-1][1] - points[-2][1]
        else:
            dx, dy = points[i + 1][0] - points[i - 1][0], points[i + 1][1] - points[i - 1][1]
        L = math.hypot(dx, dy)
        nx, ny = -dy / L * h, dx / L * h
        left.append((points[i][0] + nx, points[i][1] + ny))
        right.append((points[i][0] - nx, points[i][1] - ny))
    return left + right[::-1]


def arc_points(cx, cy, r, a0, a1, step=0.12):
    n = max(2, int(math.ceil(abs(a1 - a0) / step)))
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]
