#!/usr/bin/env python3
"""Writes the artwork of the voltage lab (the *.json files beside this script).

The drawings are repetitive (dial positions, thirteen converter columns, eight circuits),
so they are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import json
import math
import os

ICI = os.path.dirname(os.path.abspath(__file__))

NOIR, BLANC = "#000000", "#ffffff"
FIL = "#2b2b2b"
ROUGE = "#d42020"
BLEU = "#1f5fa8"
GRIS = "#8a8f96"
FOND = "#eef3f7"


# --- shapes -------------------------------------------------------------------------------
def rect(x, y, w, h, fill=None, stroke=None, width=1):
    return paint({"rect": [x, y, w, h]}, fill, stroke, width)


def rrect(x, y, w, h, r, fill=None, stroke=None, width=1):
    return paint({"rrect": [x, y, w, h, r]}, fill, stroke, width)


def circle(cx, cy, r, fill=None, stroke=None, width=1):
    return paint({"circle": [cx, cy, r]}, fill, stroke, width)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=1):
    return paint({"ellipse": [cx, cy, rx, ry]}, fill, stroke, width)


def line(x1, y1, x2, y2, stroke=FIL, width=2):
    return paint({"line": [x1, y1, x2, y2]}, None, stroke, width)


def polyline(pts, stroke=FIL, width=2):
    return paint({"polyline": [c for p in pts for c in p]}, None, stroke, width)


def polygon(pts, fill=None, stroke=None, width=1):
    return paint({"polygon": [c for p in pts for c in p]}, fill, stroke, width)


def path(d, fill=None, stroke=None, width=1):
    return paint({"path": d}, fill, stroke, width)


def paint(shape, fill, stroke, width):
    if fill:
        shape["fill"] = fill
    if stroke:
        shape["stroke"] = stroke
        shape["width"] = width
    return shape


# --- placements -----------------------------------------------------------------------------
def span(p, frames):
    if frames is not None:
        p["frames"] = frames
    return p


def draw(shapes, frames=None, **kw):
    return span(dict({"draw": shapes}, **kw), frames)


def text(t, x, y, size=12, colour=NOIR, frames=None, w=None, align=None, bold=False):
    p = {"text": t, "size": size, "colour": colour}
    if w is None:
        p.update({"x": x, "y": y})
    else:
        p["box"] = [x, y, w, size + 8]
    if align:
        p["align"] = align
    if bold:
        p["bold"] = True
    return span(p, frames)


def field(name, box, size=12, colour=NOIR, frames=None, **kw):
    f = {"name": name, "box": box, "size": size, "colour": colour}
    f.update(kw)
    p = {"field": f}
    if not kw.get("editable"):
        p["mouse"] = False
    return span(p, frames)


def inst(symbol, name, x=0, y=0, frames=None, **kw):
    p = {"symbol": symbol, "x": x, "y": y}
    if name:
        p["name"] = name
    p.update(kw)
    return span(p, frames)


def liste(name, x, y, width, frames=None, rows=8):
    return span({"list": {"name": name, "x": x, "y": y, "width": width, "rows": rows}}, frames)


SYMBOLES = {}


def symbole(nom, placements, frames=1, cls=None, labels=None):
    s = {"frames": frames, "placements": placements}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLES[nom] = s


def ecrire(fichier, noms):
    contenu = {"symbols": {n: SYMBOLES[n] for n in noms}}
    with open(os.path.join(ICI, fichier), "w", encoding="utf-8") as f:
        json.dump(contenu, f, ensure_ascii=False, indent=1)
        f.write("\n")
