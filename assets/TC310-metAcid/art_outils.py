"""The metals and acid lab's own placements: texts, fields and lists given their whole box."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artwork import (circle, draw, ecrire_symboles, ellipse, etiquette_etape, formule, hauteur_texte, inst, line, path,  # noqa: F401
                     polygon, polyline, rect, rrect, widgets_kit)

def text(t, x, y, w, h, size=12, colour="#000000", frames=None, **kw):
    p = {}
    if frames is not None: p["frames"] = frames
    p["text"] = t
    if not kw.get("multiline"): h = max(h, hauteur_texte(size))
    p["box"] = [x, y, w, h]
    p["size"] = size
    p["colour"] = colour
    for k in ("bold", "italic", "align", "multiline", "wrap", "leading"):
        if k in kw: p[k] = kw.pop(k)
    p.update(kw)
    return p

def field(name, x, y, w, h, size=12, colour="#000000", frames=None, mouse=None, visible=None, **kw):
    p = {}
    if frames is not None: p["frames"] = frames
    f = {"name": name, "box": [x, y, w, h], "size": size, "colour": colour}
    f.update(kw)
    p["field"] = f
    if mouse is not None: p["mouse"] = mouse
    if visible is not None: p["visible"] = visible
    return p

def lst(name, x, y, width, items=(), prompt="choisir...", rows=8, frames=None, size=12):
    p = {}
    if frames is not None: p["frames"] = frames
    p["list"] = {"name": name, "x": x, "y": y, "width": width, "prompt": prompt,
                 "items": list(items), "rows": rows, "size": size}
    return p

def sym(frames=1, placements=(), cls=None, labels=None, autoplay=False):
    s = {}
    if cls: s["class"] = cls
    s["frames"] = frames
    if labels: s["labels"] = labels
    if autoplay: s["autoplay"] = True
    s["placements"] = list(placements)
    return s

