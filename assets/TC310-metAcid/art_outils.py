"""The metals and acid lab's own placements: texts, fields and lists given their whole box."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artwork import (circle, draw, ecrire_symboles, ellipse, etiquette_etape, hauteur_texte, inst, largeur_texte, line, path,  # noqa: F401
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


# A charge or an index is written as its own 12 px text beside the symbol: the font draws the
# superscript and subscript signs at under half the size of their text.
INDICES = {"²⁺": ("2+", True), "³⁺": ("3+", True), "⁺": ("+", True), "⁻": ("−", True), "₂": ("2", False)}

def formule(f, cx, y, size, colour, frames=None):
    """The formula `f` centred on x `cx`, its symbol `size` px high from `y`, its charge or index at 12 px."""
    for signe, (indice, haut) in INDICES.items():
        if f.endswith(signe):
            base = f[:-len(signe)]
            break
    else:
        w = largeur_texte(f, size)
        return [text(f, cx - w / 2, y, w, 0, size=size, colour=colour, bold=True, align="centre", frames=frames)]
    # the two parts meet at their widths' balance point (the font's advances, roughly)
    jonction = round(cx + (len(base) * 0.68 * size - len(indice) * 0.68 * 12) / 2, 1)
    wb, wi = largeur_texte(base, size), largeur_texte(indice, 12)
    dy = round(-size * 0.3 if haut else size * 0.45, 1)
    return [text(base, jonction + 2 - wb, y, wb, 0, size=size, colour=colour, bold=True, align="right", frames=frames),
            text(indice, jonction - 2, y + dy, wi, 0, size=12, colour=colour, bold=True, frames=frames)]
