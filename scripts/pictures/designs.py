"""The built-in pictures. Names are "<n>_color", n unique over all collections."""

import math
import random

from geom import (TAU, Blend, Bumps, EllipseCurve, arc_points, dist_to_boundary, fits, point_in, slit, Circle, Petals, Polar, RectCurve, Scallop, Wave, circle_points, clip_convex,
                  clip_halfplane, ellipse_points, polyline_between, rect_points, split_line, voronoi_cells)
from mandala import Bands
from picture import Picture

GAP = 6.0
M = 12.0  # frame margin: the plate shows as a border around every picture


class Entry:
    def __init__(self, number, collection, title, fn, type="Free", offline=False, new=False):
        self.number = number
        self.collection = collection
        self.name = "%d_color" % number
        self.title = title
        self.fn = fn
        self.type = type
        self.offline = offline
        self.new = new

    def make(self):
        pic = Picture(self.collection, self.name, self.title, gap=GAP)
        self.fn(pic)
        return pic


def frame(pic):
    return (M, M, pic.W - M, pic.H - M)


# ---------------------------------------------------------------- mandalas

def mandala_simple(pic):
    c = pic.W / 2
    pic.group(c, c)
    b = Bands(pic, c, c)
    b.disc(55)
    b.sectors(115, 8, TAU / 16)
    b.petals(250, 8, 0.0, wfrac=0.85, hfrac=0.86, kind="round")
    b.sectors(300, 16)
    b.petals(440, 16, TAU / 32, wfrac=0.8, hfrac=0.85, kind="pointed")
    b.background(*frame(pic), n=8, phase=TAU / 8)
    pic.end_group()


def mandala_waves(pic):
    c = pic.W / 2
    pic.group(c, c)
    b = Bands(pic, c, c)
    b.disc(40)
    b.petals(110, 6, 0.0, wfrac=0.9, hfrac=0.85, kind="pointed")
    b.dots(150, 12, 0.0)
    b.sectors(Wave(200, 8, 12, 0.0), 12, TAU / 24)
    b.petals(300, 12, 0.0, wfrac=0.8, hfrac=0.82, kind="heart", nested=0.55)
    b.sectors(Scallop(350, 14, 24, TAU / 48), 24, 0.0)
    b.petals(445, 24, TAU / 48, wfrac=0.75, hfrac=0.8, kind="pointed")
    b.background(*frame(pic), n=8, phase=0.0)
    pic.end_group()


def mandala_dense(pic):
    c = pic.W / 2
    pic.group(c, c)
    b = Bands(pic, c, c)
    b.disc(32)
    b.sectors(72, 8, 0.0)
    b.petals(135, 8, TAU / 16, wfrac=0.85, hfrac=0.85, kind="pointed")
    b.dots(175, 16, 0.0)
    b.sectors(Wave(215, 6, 16, 0.0), 16, TAU / 32)
    b.petals(305, 16, 0.0, wfrac=0.8, hfrac=0.84, kind="round", halves=True)
    b.sectors(Scallop(345, 10, 32, 0.0), 32, TAU / 64)
    b.petals(430, 32, TAU / 64, wfrac=0.78, hfrac=0.82, kind="pointed")
    b.ring(462)
    b.background(*frame(pic), n=8, phase=TAU / 16)
    pic.end_group()


def mandala_star(pic):
    c = pic.W / 2
    pic.group(c, c)
    b = Bands(pic, c, c)
    b.sectors(60, 10, 0.0)
    b.petals(170, 10, TAU / 20, wfrac=0.95, hfrac=0.9, kind="pointed", nested=0.5)
    b.sectors(205, 20, 0.0)
    b.sectors(245, 20, TAU / 40)
    b.petals(Scallop(370, 16, 20, 0.0), 20, 0.0, wfrac=0.9, hfrac=0.8, kind="pointed")
    b.petals(455, 20, TAU / 40, wfrac=0.6, hfrac=0.75, kind="soft")
    b.background(*frame(pic), n=4, phase=TAU / 8)
    pic.end_group()


# ---------------------------------------------------------------- flowers

def daisy(pic):
    c = pic.W / 2
    b = Bands(pic, c, c)
    b.disc(40)
    b.dots(120, 10, 0.0)
    b.sectors(Scallop(150, 8, 20, 0.0), 20, TAU / 40)
    b.flower(14, 300, 0.0, kind="round", floor=0.12, halves=True)
    b.background(*frame(pic), n=8, phase=TAU / 16)


def sunflower(pic):
    c = pic.W / 2
    b = Bands(pic, c, c)
    b.disc(30)
    r = 30
    for k, (dr, n) in enumerate(((28, 8), (30, 12), (30, 16), (32, 20), (34, 24))):
        r += dr
        b.sectors(r, n, (k % 2) * math.pi / n)
    b.ring(r + 22)
    P = b.flower(20, 150, 0.0, kind="pointed", floor=0.08)
    b.flower(20, 110, TAU / 40, kind="pointed", floor=0.25)
    b.background(*frame(pic), n=8, phase=TAU / 16)


def flower_quilt(pic):
    x0, y0, x1, y1 = frame(pic)
    cells = 3
    w = (x1 - x0) / cells
    styles = [
        dict(n=6, kind="round", core=40),
        dict(n=8, kind="pointed", core=34),
        dict(n=5, kind="heart", core=38),
        dict(n=12, kind="soft", core=44),
        dict(n=7, kind="round", core=50),
        dict(n=10, kind="pointed", core=30),
        dict(n=5, kind="round", core=34),
        dict(n=9, kind="heart", core=40),
        dict(n=6, kind="pointed", core=44),
    ]
    for j in range(cells):
        for i in range(cells):
            st = styles[j * cells + i]
            cx, cy = x0 + (i + 0.5) * w, y0 + (j + 0.5) * w
            b = Bands(pic, cx, cy)
            b.disc(st["core"] * 0.55)
            b.ring(st["core"])
            b.flower(st["n"], w * 0.42 - st["core"], TAU / 4, kind=st["kind"], floor=0.15,
                     halves=st["n"] <= 6)
            b.background(x0 + i * w, y0 + j * w, x0 + (i + 1) * w, y0 + (j + 1) * w, n=4, phase=TAU / 8)


# ---------------------------------------------------------------- animals

def background_rays(pic, polar, outline, angles, bubbles=(), bubble_margin=10.0):
    """The rest of the frame around an outline, cut by rays; bubbles go into whichever piece holds them."""
    x0, y0, x1, y1 = frame(pic)
    rc = RectCurve(polar.cx, polar.cy, x0, y0, x1, y1)
    angles = sorted(angles)
    pieces = []
    for k in range(len(angles)):
        a = angles[k]
        b = angles[(k + 1) % len(angles)]
        if b <= a:
            b += TAU
        pieces.append(polar.region(outline, rc, a, b))
    holes = [[] for _ in pieces]
    kept = []
    for group in bubbles:
        if isinstance(group[0], (int, float)):
            group = [group]
        for i, p in enumerate(pieces):
            if all(fits(p, x, y, r, bubble_margin) and all(math.hypot(x - u, y - v) > r + w + bubble_margin
                                                           for (u, v, w) in kept) for (x, y, r) in group):
                for (x, y, r) in group:
                    holes[i].append(("circle", x, y, r))
                    kept.append((x, y, r))
                break
    for p, h in zip(pieces, holes):
        pic.poly(p, holes=h, where="background")
    for (x, y, r) in kept:
        pic.circle(x, y, r)


def split_by_lines_x(poly, xs):
    """Vertical strips of a polygon, left to right."""
    out = []
    rest = poly
    for x in xs:
        left = clip_halfplane(rest, x, 0, -1, 0)
        rest = clip_halfplane(rest, x, 0, 1, 0)
        out.append(left)
    out.append(rest)
    return out


def fish(pic):
    cx, cy = 520, 500
    P = Polar(cx, cy)
    body = EllipseCurve(290, 165)
    tail = (math.pi, 0.40, 230, "heart")
    dorsal = (-math.pi / 2 - 0.3, 0.5, 115, "soft")
    ventral = (math.pi / 2 + 0.45, 0.28, 75, "round")
    outline = Bumps(body, [tail, dorsal, ventral])
    shape = P.closed(body)
    strips = split_by_lines_x(shape, [cx - 190, cx - 110, cx - 30, cx + 50, cx + 150])
    ex, ey, er = cx + 205, cy - 40, 30
    for i, s in enumerate(strips):
        holes = []
        if i == len(strips) - 1:
            holes = [("circle", ex, ey, er), slit([(cx + 250, cy + 40), (cx + 225, cy + 52), (cx + 195, cy + 50)])]
        elif i in (1, 3):
            for (dx, dy, r) in ((0, -70, 16), (-5, 0, 20), (0, 70, 16)):
                x = (max(p[0] for p in s) + min(p[0] for p in s)) / 2 + dx
                if fits(s, x, cy + dy, r, 8):
                    holes.append(("circle", x, cy + dy, r))
        pic.poly(s, holes=holes, where="fish strip")
        for h in holes:
            if h[0] == "circle":
                if i == len(strips) - 1:
                    pic.poly(circle_points(ex, ey, er), holes=[("circle", ex + 6, ey - 2, 12)], where="eye")
                    pic.circle(ex + 6, ey - 2, 12)
                else:
                    pic.circle(h[1], h[2], h[3])
    # Tail lobes and fins, cut along their rays.
    c, w = tail[0], tail[1]
    for a0, a1 in ((c - w, c - w / 2), (c - w / 2, c), (c, c + w / 2), (c + w / 2, c + w)):
        pic.poly(P.region(body, outline, a0, a1), where="tail")
    for (c, w, _, _), parts in ((dorsal, 4), (ventral, 2)):
        for k in range(parts):
            pic.poly(P.region(body, outline, c - w + 2 * w * k / parts, c - w + 2 * w * (k + 1) / parts), where="fin")
    bubbles = [(cx + 330, cy - 150, 22), (cx + 380, cy - 260, 30), (cx + 320, cy - 360, 18), (cx + 400, cy - 410, 24),
               (cx - 400, cy + 330, 26), (cx - 300, cy + 400, 16), (cx + 300, cy + 330, 36), (cx - 380, cy - 330, 34),
               (cx + 120, cy + 360, 20), (cx - 120, cy - 360, 24)]
    background_rays(pic, P, outline, [-0.25, -1.2, -2.5, 2.5, 1.45, 0.5], bubbles)


def turtle(pic):
    cx, cy = 500, 520
    b = Bands(pic, cx, cy)
    b.sectors(65, 6, -math.pi / 2)
    b.sectors(150, 6, -math.pi / 2 + math.pi / 6)
    b.sectors(230, 12, -math.pi / 2)
    b.sectors(262, 24, -math.pi / 2 + math.pi / 24)
    shell = Circle(262)
    head = (-math.pi / 2, 0.30, 140, "round")
    legs = [(-math.pi / 2 + a, 0.22, 110, "round") for a in (-1.05, 1.05)] + \
           [(math.pi / 2 + a, 0.2, 95, "round") for a in (-1.05, 1.05)]
    tailb = (math.pi / 2, 0.1, 60, "pointed")
    outline = Bumps(shell, [head] + legs + [tailb])
    P = b.polar
    c, w = head[0], head[1]
    hx = cx + (262 + 95) * math.cos(c)
    hy = cy + (262 + 95) * math.sin(c)
    eyes = [("circle", hx - 40, hy - 10, 15), ("circle", hx + 40, hy - 10, 15)]
    pic.poly(P.region(shell, outline, c - w, c + w), holes=eyes + [slit([(hx - 25, hy + 35), (hx, hy + 45), (hx + 25, hy + 35)])],
             where="head")
    for e in eyes:
        pic.circle(e[1], e[2], e[3])
    for (c, w, _, _) in legs:
        pic.poly(P.region(shell, outline, c - w, c), where="leg")
        pic.poly(P.region(shell, outline, c, c + w), where="leg")
    pic.poly(P.region(shell, outline, tailb[0] - tailb[1], tailb[0] + tailb[1]), where="tail")
    pebbles = [(120, 130, 40), (880, 140, 34), (140, 880, 46), (870, 870, 38), (820, 400, 22), (180, 430, 26),
               (300, 120, 20), (700, 910, 24), (260, 930, 18), (930, 640, 20)]
    background_rays(pic, P, outline, [-math.pi / 2 + 0.52, -math.pi / 2 - 0.52, 0.0, math.pi, math.pi / 2 + 0.5,
                                      math.pi / 2 - 0.5], pebbles)


def cat_face(pic):
    cx, cy = 500, 560
    P = Polar(cx, cy)
    head = Circle(300)
    ears = [(-math.pi / 2 + a, 0.42, 210, "pointed") for a in (-0.72, 0.72)]
    outline = Bumps(head, ears)
    face = P.closed(head)
    eye_l, eye_r = (cx - 115, cy - 50), (cx + 115, cy - 50)
    holes = [("ellipse", eye_l[0], eye_l[1], 62, 46), ("ellipse", eye_r[0], eye_r[1], 62, 46),
             [(cx - 34, cy + 60), (cx + 34, cy + 60), (cx, cy + 100)],
             slit([(cx, cy + 112), (cx, cy + 135), (cx - 30, cy + 160), (cx - 62, cy + 150)]),
             slit([(cx + 2, cy + 136), (cx + 30, cy + 160), (cx + 62, cy + 150)])]
    for side in (-1, 1):
        for k, dy in enumerate((80, 110, 140)):
            holes.append(slit([(cx + side * 95, cy + dy), (cx + side * 170, cy + dy - 8 + 12 * k),
                               (cx + side * 225, cy + dy - 22 + 26 * k)]))
    for k in (-1, 0, 1):
        holes.append(slit([(cx + 50 * k, cy - 270 + abs(k) * 12), (cx + 46 * k, cy - 200 + abs(k) * 8),
                           (cx + 40 * k, cy - 150 + abs(k) * 20)]))
    pic.poly(face, holes=holes, where="face")
    for (ex, ey) in (eye_l, eye_r):
        pic.poly(ellipse_points(ex, ey, 62, 46), holes=[("ellipse", ex, ey, 16, 38)], where="eye")
        pic.ellipse(ex, ey, 16, 38)
    pic.polygon([(cx - 34, cy + 60), (cx + 34, cy + 60), (cx, cy + 100)], where="nose")
    for (c, w, h, kind) in ears:
        inner = Blend(head, outline, 0.62)
        pic.poly(P.region(head, inner, c - w * 0.55, c + w * 0.55), where="inner ear")
        rim = P.sample(outline, c - w, c + w) + P.sample(head, c + w, c + w * 0.55) + \
            P.sample(inner, c + w * 0.55, c - w * 0.55) + P.sample(head, c - w * 0.55, c - w)
        pic.poly(rim, where="ear rim")
    paws = []
    for (px, py, s) in ((130, 150, 1.4), (860, 200, 1.2), (120, 880, 1.3), (880, 870, 1.4), (100, 560, 1.1),
                        (905, 560, 1.1), (320, 925, 1.1), (690, 925, 1.1)):
        paws.append([(px, py + 10 * s, 22 * s)] + [(px + dx * s, py + dy * s, 8 * s)
                                                   for (dx, dy) in ((-34, -22), (-13, -46), (13, -46), (34, -22))])
    background_rays(pic, P, outline, [0.25, math.pi - 0.25, -math.pi / 2, math.pi / 2 - 0.75, math.pi / 2 + 0.75], paws,
                    bubble_margin=6.0)


def butterfly(pic):
    cx, cy = 500, 530
    P = Polar(cx, cy)
    body = EllipseCurve(30, 250)
    wings = [(-0.55, 0.62, 420, "round"), (math.pi + 0.55, 0.62, 420, "round"),
             (0.66, 0.46, 300, "round"), (math.pi - 0.66, 0.46, 300, "round")]
    outline = Bumps(body, wings)
    shape = P.closed(body)
    for part in (clip_halfplane(shape, 0, cy - 170, 0, -1),
                 clip_convex(shape, rect_points(0, cy - 170, 1000, cy - 50)),
                 clip_halfplane(shape, 0, cy - 50, 0, 1)):
        pic.poly(part, where="body")
    for (c, w, h, kind) in wings:
        b1 = Blend(body, outline, 0.38)
        b2 = Blend(body, outline, 0.68)
        for k in range(2):
            pic.poly(P.region(body, b1, c - w + w * k, c + w * k), where="wing base")
        for k in range(3):
            pic.poly(P.region(b1, b2, c - w + 2 * w * k / 3, c - w + 2 * w * (k + 1) / 3), where="wing middle")
        rim = P.sample(outline, c - w, c + w) + P.sample(b2, c + w, c - w)
        spots = []
        for k in range(7):
            t = c - w * 0.75 + 1.5 * w * k / 6
            rr = 0.5 * (b2.r(t) + outline.r(t))
            x, y = cx + rr * math.cos(t), cy + rr * math.sin(t)
            r = 0.2 * (outline.r(t) - b2.r(t))
            if r > 9 and fits(rim, x, y, r, 8) and all(math.hypot(x - q[1], y - q[2]) > r + q[3] + 10 for q in spots):
                spots.append(("circle", x, y, r))
        pic.poly(rim, holes=spots, where="wing rim")
        for q in spots:
            pic.circle(q[1], q[2], q[3])
    x0, y0, x1, y1 = frame(pic)
    rc = RectCurve(cx, cy, x0, y0, x1, y1)
    angles = [-math.pi / 2, 0.0, math.pi / 2, math.pi]
    for k in range(4):
        a0, a1 = angles[k], angles[k] + math.pi / 2
        piece = P.region(outline, rc, a0, a1)
        holes = []
        knobs = []
        side = 1 if k in (0, 1) else -1
        if k in (0, 3):
            sx = 1 if k == 0 else -1
            line = [(cx + sx * (12 + 60 * t), cy - 262 - 140 * t - 30 * t * t) for t in [i / 8 for i in range(9)]]
            holes.append(slit(line))
            kx, ky = line[-1][0] + sx * 18, line[-1][1] - 26
            holes.append(("circle", kx, ky, 16))
            knobs.append((kx, ky, 16))
        for (x, y, r) in ((130, 880, 46), (870, 880, 46), (130, 140, 30), (870, 140, 30), (330, 930, 22),
                          (670, 930, 22), (930, 500, 20), (70, 500, 20)):
            if fits(piece, x, y, r, 10):
                holes.append(("circle", x, y, r))
                knobs.append((x, y, r))
        pic.poly(piece, holes=holes, where="sky")
        for (x, y, r) in knobs:
            pic.circle(x, y, r)
        del side


# ---------------------------------------------------------------- patterns

def hex_points(cx, cy, R, rot=0.0):
    return [(cx + R * math.cos(rot + TAU * k / 6), cy + R * math.sin(rot + TAU * k / 6)) for k in range(6)]


def honeycomb(pic):
    x0, y0, x1, y1 = frame(pic)
    box = rect_points(x0, y0, x1, y1)
    R = 78.0
    dx, dy = 1.5 * R, math.sqrt(3) * R
    col = 0
    x = x0 - R * 0.3
    while x < x1 + R:
        y = y0 + (dy / 2 if col % 2 else 0) - dy * 0.2
        row = 0
        while y < y1 + dy:
            hexp = hex_points(x, y, R)
            inside = all(x0 < px < x1 and y0 < py < y1 for (px, py) in hexp)
            if inside:
                if (col + row) % 3 == 0:
                    pic.poly(hexp, holes=[("circle", x, y, R * 0.5)], where="hex")
                    pic.ring(x, y, R * 0.25, R * 0.5)
                    pic.circle(x, y, R * 0.25)
                else:
                    inner = hex_points(x, y, R * 0.55)
                    pic.poly(hexp, holes=[inner], where="hex")
                    pic.polygon(inner, where="inner hex")
            else:
                cut = clip_convex(hexp, box)
                if len(cut) >= 3 and abs(sum(px * qy - qx * py for (px, py), (qx, qy) in zip(cut, cut[1:] + cut[:1]))) / 2 > 400:
                    pic.polygon(cut, where="edge hex")
            y += dy
            row += 1
        x += dx
        col += 1


def stained_glass(pic):
    x0, y0, x1, y1 = frame(pic)
    rnd = random.Random(1312)
    n = 11
    step = (x1 - x0) / n
    seeds = []
    for j in range(n):
        for i in range(n):
            seeds.append((x0 + (i + 0.5 + rnd.uniform(-0.33, 0.33)) * step,
                          y0 + (j + 0.5 + rnd.uniform(-0.33, 0.33)) * step))
    cells = voronoi_cells(seeds, rect_points(x0, y0, x1, y1))
    for k, cell in enumerate(cells):
        sx, sy = seeds[k]
        r = dist_to_boundary(cell, sx, sy) - 14 if point_in(cell, sx, sy) else 0
        if k % 4 == 0 and r > 14:
            r = min(r, 26)
            pic.poly(cell, holes=[("circle", sx, sy, r)], where="glass")
            pic.circle(sx, sy, r)
        else:
            pic.polygon(cell, where="glass")


def waves(pic):
    x0, y0, x1, y1 = frame(pic)
    nb = 12
    h = (y1 - y0) / nb
    amp = 22.0

    def curve(k):
        if k == 0:
            return lambda x: y0
        if k == nb:
            return lambda x: y1
        ph = 0.55 * k
        return lambda x: y0 + k * h + amp * math.sin(TAU * (x - x0) / 330.0 + ph)

    for k in range(nb):
        top = curve(k)
        bot = curve(k + 1)
        band = polyline_between(top, x0, x1, 5.0) + polyline_between(bot, x1, x0, 5.0)
        cuts = [x0 + 160 * (i + 0.5 * (k % 2)) + 40 for i in range(7)]
        cuts = [c for c in cuts if x0 + 60 < c < x1 - 60]
        rest = band
        for c in cuts:
            lean = 30 if k % 2 else -30
            left, rest = split_line(rest, c - lean, 0, c + lean, 1000)
            pic.poly(left, where="wave")
        pic.poly(rest, where="wave")


def kaleidoscope(pic):
    c = pic.W / 2
    x0, y0, x1, y1 = frame(pic)
    n = 16
    big = 2000.0
    # Nested squares, alternately upright and turned; r is the inradius.
    squares = [(52, False), (90, True), (143, False), (218, True), (325, False)]

    def sq(r, turned):
        if turned:
            return [(c + r * math.sqrt(2) * math.cos(a), c + r * math.sqrt(2) * math.sin(a))
                    for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)]
        return rect_points(c - r, c - r, c + r, c + r)

    pic.polygon(sq(*squares[0]), where="centre")
    for k in range(n):
        a0 = TAU * k / n
        a1 = TAU * (k + 1) / n
        wedge = [(c, c), (c + big * math.cos(a0), c + big * math.sin(a0)), (c + big * math.cos(a1), c + big * math.sin(a1))]
        wedge = clip_convex(wedge, rect_points(x0, y0, x1, y1))
        mid = 0.5 * (a0 + a1)
        for i in range(len(squares)):
            pr, pt = squares[i]
            # Outside square i: the half-plane of its edge that faces this wedge.
            if pt:
                edge_a = math.pi / 4 + math.pi / 2 * math.floor((mid - math.pi / 4) / (math.pi / 2) + 0.5)
            else:
                edge_a = math.pi / 2 * math.floor(mid / (math.pi / 2) + 0.5)
            nx, ny = math.cos(edge_a), math.sin(edge_a)
            piece = clip_halfplane(wedge, c + nx * pr, c + ny * pr, nx, ny)
            if i + 1 < len(squares):
                piece = clip_convex(piece, sq(*squares[i + 1]))
            if len(piece) >= 3:
                pic.polygon(piece, where="kaleidoscope")


# ---------------------------------------------------------------- landscapes

def tree(tx, ty, R, tw, trunk, scallops=9):
    """A round tree: (outline for the hole it leaves, crown polygon, trunk polygon)."""
    P = Polar(tx, ty)
    crown = Scallop(R, R * 0.1, scallops, -math.pi / 2)
    # Where the trunk's sides meet the crown, near its bottom.
    def side_angle(sign):
        lo, hi = math.pi / 2, math.pi / 2 - sign * 1.2
        for _ in range(60):
            mid = 0.5 * (lo + hi)
            x = tx + crown.r(mid) * math.cos(mid)
            if (x - tx) * sign < tw:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)
    ar, al = side_angle(1), side_angle(-1)
    yb = ty + R + trunk
    arc = P.sample(crown, ar, al)
    trunk_poly = [(tx + tw, yb), (tx + tw, arc[0][1])] + arc[1:-1] + [(tx - tw, arc[-1][1]), (tx - tw, yb)]
    top = P.sample(crown, ar, al - TAU)
    outline = top + [(tx - tw, yb), (tx + tw, yb)]
    return outline, P.closed(crown), trunk_poly


def band(top, bottom, x0, x1):
    return polyline_between(top, x0, x1, 5.0) + polyline_between(bottom, x1, x0, 5.0)


def cut_band(pic, poly, cuts, holes_for=lambda piece: [], where="field"):
    rest = poly
    pieces = []
    for (xa, xb) in cuts:
        left, rest = split_line(rest, xa, 0, xb, 1000)
        pieces.append(left)
    pieces.append(rest)
    for p in pieces:
        pic.poly(p, holes=holes_for(p), where=where)


def hills(pic):
    x0, y0, x1, y1 = frame(pic)
    h1 = lambda x: 520 + 60 * math.sin((x - 80) / 160.0) + 25 * math.sin(x / 61.0)
    h2 = lambda x: 640 + 45 * math.sin((x + 300) / 120.0)
    h3 = lambda x: 780 + 35 * math.sin((x + 40) / 95.0)
    # Sky with the sun and two clouds as holes, cut in two between them.
    sun = Bands(pic, 760, 210)
    sun.disc(62)
    sun.sectors(85, 12, 0.0)
    rays = sun.flower(16, 70, 0.0, kind="pointed", floor=0.0)
    sun_outline = sun.polar.closed(rays)
    clouds = []
    for (cx, cy, R, n) in ((230, 160, 70, 7), (470, 300, 52, 6)):
        cp = Polar(cx, cy)
        sc = Scallop(R, R * 0.22, n, -math.pi / 2)
        shape = [(x, cy + (y - cy) * 0.62) for (x, y) in cp.closed(sc)]
        clouds.append(shape)
        pic.poly(shape, where="cloud")
    sky = band(lambda x: y0, h1, x0, x1)
    left, right = split_line(sky, 600, 0, 610, 1000)
    pic.poly(left, holes=clouds, where="sky")
    pic.poly(right, holes=[sun_outline], where="sky")
    trees = [tree(150, 700, 40, 9, 30), tree(860, 690, 36, 8, 28), tree(420, 870, 42, 10, 32),
             tree(560, 880, 34, 8, 28), tree(90, 880, 36, 8, 30)]
    pieces = []
    for (poly, cuts) in ((band(h1, h2, x0, x1), [(330, 360), (690, 660)]),
                         (band(h2, h3, x0, x1), [(240, 270), (520, 500), (760, 790)]),
                         (band(h3, lambda x: y1, x0, x1), [(260, 240), (700, 730)])):
        rest = poly
        for (xa, xb) in cuts:
            left, rest = split_line(rest, xa, 0, xb, 1000)
            pieces.append([left, []])
        pieces.append([rest, []])
    for t in trees:
        for piece in pieces:
            if all(point_in(piece[0], x, y) and dist_to_boundary(piece[0], x, y) > 10 for (x, y) in t[0][::5]):
                piece[1].append(t)
                break
    for poly, ts in pieces:
        pic.poly(poly, holes=[t[0] for t in ts], where="hill")
        for (_, crown, trunk) in ts:
            pic.poly(crown, where="crown")
            pic.poly(trunk, where="trunk")


def mountains(pic):
    x0, y0, x1, y1 = frame(pic)
    peaks = [(x0, 420), (140, 250), (260, 400), (400, 170), (560, 380), (700, 230), (850, 360), (x1, 280)]
    ridge = lambda x: next(py0 + (py1 - py0) * (x - px0) / (px1 - px0)
                           for (px0, py0), (px1, py1) in zip(peaks, peaks[1:]) if px0 <= x <= px1)
    lake_top = 640.0
    # Sky: sun (disc and ring) and birds as slits.
    birds = []
    for (bx, by, s) in ((180, 110, 1.0), (250, 150, 0.7), (560, 90, 0.9), (630, 130, 0.6)):
        birds.append(slit([(bx - 26 * s, by - 6 * s), (bx - 12 * s, by - 10 * s), (bx, by),
                           (bx + 12 * s, by - 10 * s), (bx + 26 * s, by - 6 * s)]))
    sky = [(x0, y0), (x1, y0)] + [(x, y) for (x, y) in peaks[::-1]]
    left, right = split_line(sky, 480, 0, 480, 1000)
    pic.poly(left, holes=birds[:2], where="sky")
    pic.poly(right, holes=birds[2:] + [("circle", 860, 130, 60)], where="sky")
    pic.circle(860, 130, 40)
    pic.ring(860, 130, 40, 60)
    # Mountains from valley to valley, each split into a lit and a shaded face, snow on the high ones.
    base = 520.0
    foot_y = base + 40
    for (i0, ip, i1) in ((0, 1, 2), (2, 3, 4), (4, 5, 6)):
        (lx, ly), (px, py), (rx, ry) = peaks[i0], peaks[ip], peaks[i1]
        mount = [(lx, ly), (px, py), (rx, ry), (rx, foot_y), (lx, foot_y)]
        foot = px + (40 if ip % 4 == 1 else -40)
        faces = split_line(mount, px, py, foot, foot_y)
        for face in faces:
            if py < 260:
                sl = py + 80
                pic.polygon(clip_halfplane(face, 0, sl, 0, -1), where="snow")
                pic.polygon(clip_halfplane(face, 0, sl, 0, 1), where="slope")
            else:
                pic.polygon(face, where="slope")
    pic.polygon([peaks[6], peaks[7], (x1, foot_y), (peaks[6][0], foot_y)], where="slope")
    # Between the faces' feet and the lake: a strip of forest, cut in pieces.
    cut_band(pic, band(lambda x: base + 40, lambda x: lake_top, x0, x1),
             [(160, 160), (330, 330), (500, 500), (680, 680), (840, 840)], where="forest")
    # Lake with ripples.
    ripples = [slit([(x, y), (x + 40, y - 4), (x + 80, y)]) for (x, y) in
               ((80, 700), (200, 760), (700, 700), (820, 770), (120, 880), (300, 920), (680, 900), (840, 930))]
    lake = rect_points(x0, lake_top, x1, y1)
    left, right = split_line(lake, 500, 0, 500, 1000)
    pic.poly(left, holes=ripples[:2] + ripples[4:6], where="lake")
    pic.poly(right, holes=ripples[2:4] + ripples[6:], where="lake")


ENTRIES = [
    Entry(1, 1, "Simple mandala", mandala_simple, "Free", offline=True),
    Entry(2, 1, "Wave mandala", mandala_waves, "Free", offline=True),
    Entry(3, 1, "Lace mandala", mandala_dense, "Ads"),
    Entry(4, 1, "Star mandala", mandala_star, "Ads", new=True),
    Entry(5, 2, "Daisy", daisy, "Free", offline=True),
    Entry(6, 2, "Sunflower", sunflower, "Free"),
    Entry(7, 2, "Flower quilt", flower_quilt, "Ads", new=True),
    Entry(8, 3, "Fish", fish, "Free", offline=True),
    Entry(9, 3, "Turtle", turtle, "Free"),
    Entry(10, 3, "Cat", cat_face, "Ads", offline=True),
    Entry(11, 3, "Butterfly", butterfly, "Ads", new=True),
    Entry(12, 4, "Honeycomb", honeycomb, "Free", offline=True),
    Entry(13, 4, "Stained glass", stained_glass, "Free"),
    Entry(14, 4, "Waves", waves, "Ads"),
    Entry(15, 4, "Kaleidoscope", kaleidoscope, "Ads", new=True),
    Entry(16, 5, "Hills", hills, "Free", offline=True),
    Entry(17, 5, "Mountains", mountains, "Free", new=True),
]
