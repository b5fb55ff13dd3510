"""The built-in pictures. Names are "<n>_color", n unique over all collections."""

import math
import random

from geom import (TAU, Circle, Petals, Polar, RectCurve, Scallop, Wave, circle_points, clip_convex,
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


ENTRIES = [
    Entry(1, 1, "Simple mandala", mandala_simple, "Free", offline=True),
    Entry(2, 1, "Wave mandala", mandala_waves, "Free", offline=True),
]
