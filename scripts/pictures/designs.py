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
]
