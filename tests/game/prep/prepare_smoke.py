#!/usr/bin/env python3
"""Runs `velmodorsel-prepare prepare` on a four-region picture in a fresh folder whose catalogue already
lists another picture, then checks the four files it writes: the numbers and palette JSON, the preview PNG
(RGB, 512 x 512) and the catalogue XML with the new picture at the top and the other one kept.

    prepare_smoke.py TOOL FIXTURE OUT
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib


def png_rgb_size(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    w, h, depth, colour = header[:4]
    assert (depth, colour) == (8, 2), "expected 8-bit RGB, got depth %d colour type %d" % (depth, colour)
    assert len(zlib.decompress(idat)) == h * (1 + 3 * w), "pixel data does not match the size"
    return w, h


def main():
    tool, fixture, out = sys.argv[1:4]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    pic = os.path.join(out, os.path.basename(fixture))
    shutil.copy(fixture, pic)
    name = os.path.splitext(os.path.basename(fixture))[0]
    catalogue = os.path.join(out, "data", "my_data.xml")
    os.makedirs(os.path.dirname(catalogue))
    with open(catalogue, "w") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<data>\n  <picture name="older" category="3" type="Ads" '
                'offline="true" new="false"><tags><tag name="animals" order="4"/></tags></picture>\n</data>\n')
    before = open(catalogue).read()
    run = subprocess.run([tool, "prepare", "--picture", pic, "--collection", "3 Animals", "--items-file",
                          catalogue, "--prefs", os.path.join(out, "prefs", "prefs.json")],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("prepare failed (%d):\n%s\n%s" % (run.returncode, run.stdout, run.stderr))

    numbers = json.load(open(os.path.join(out, name + ".numbers.json")))
    assert len(numbers["data"]) == 4, numbers
    palette = json.load(open(os.path.join(out, name + ".palette.json")))
    assert len(palette["colors"]) == 3, palette
    assert png_rgb_size(os.path.join(out, "Previews", "3", name + ".png")) == (512, 512)
    pictures = ET.parse(catalogue).getroot().findall("picture")
    assert [p.get("name") for p in pictures] == [name, "older"], [p.attrib for p in pictures]
    top = pictures[0]
    assert (top.get("category"), top.get("type"), top.get("offline"), top.get("new")) == ("3", "Free", "false", "false")
    assert [(t.get("name"), t.get("order")) for t in top.find("tags")] == [("all", "0"), ("animals", "0")]
    assert pictures[1].get("type") == "Ads" and pictures[1].find("tags")[0].get("order") == "4"
    assert open(catalogue + ".bak").read() == before, "the replaced catalogue was not kept"

    # A catalogue that does not parse is refused with exit code 2 and left as it was.
    with open(catalogue, "w") as f:
        f.write("<data><picture name=")
    run = subprocess.run([tool, "catalogue", "--picture", pic, "--collection", "3 Animals", "--items-file",
                          catalogue, "--prefs", os.path.join(out, "prefs", "prefs.json")],
                         capture_output=True, text=True)
    assert run.returncode == 2, (run.returncode, run.stderr)
    assert open(catalogue).read() == "<data><picture name=", "a broken catalogue was written over"
    # A preview that cannot be written is a write failure, exit code 3.
    blocker = os.path.join(out, "blocker")
    open(blocker, "w").close()
    run = subprocess.run([tool, "preview", "--picture", pic, "--collection", "3 Animals", "--preview-out",
                          os.path.join(blocker, "p.png"), "--prefs", os.path.join(out, "prefs", "prefs.json")],
                         capture_output=True, text=True)
    assert run.returncode == 3, (run.returncode, run.stderr)

    # Usage faults are refused with exit code 1 before anything is read or written.
    prefs = ["--prefs", os.path.join(out, "prefs", "prefs.json")]
    for args in (["prepare", "--picture", pic, "--items-file", catalogue],
                 ["catalogue", "--picture", pic, "--collection", "3 Animals"],
                 ["preview", "--picture", pic, "--collection", "3 Animals", "--preview-size", "0x10"],
                 ["preview", "--picture", pic, "--collection", "3 Animals", "--preview-ortho", "-1"],
                 ["catalogue", "--picture", pic, "--collection", "3 Animals", "--items-file", catalogue, "--white"]):
        run = subprocess.run([tool] + args + prefs, capture_output=True, text=True)
        assert run.returncode == 1, (args, run.returncode, run.stderr)
    print("ok")


if __name__ == "__main__":
    main()
