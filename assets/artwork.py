"""Helpers shared by the labs' artwork generators (assets/<lab>/generer.py).

Shapes, placements, the symbol table and the JSON writing; each lab keeps its own drawings,
and its own variant of a helper where its artwork needs one.
"""
import json
import math
import os

NOIR, BLANC = "#000000", "#ffffff"
FIL = "#2b2b2b"
ROUGE = "#d42020"
BLEU = "#1f5fa8"
ENCRE = "#16324f"
FOND = "#eef3f7"

# A line of text takes 1.17 times its font size (the bundled font's ascent and descent);
# the program paints it 2 px under its box's top.
LIGNE, MARGE_HAUT = 1.17, 2


def hauteur_texte(size, lignes=1, leading=0):
    """The height a box needs to show `lignes` lines of `size` px text whole."""
    return math.ceil(MARGE_HAUT + lignes * (LIGNE * size + leading))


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


def largeur_texte(t, size):
    """A generous width for the longest line of `t` at `size` px (the font's widest advances)."""
    return math.ceil(max(len(ligne) for ligne in t.split("\n")) * size * 0.72) + 6


def text(t, x, y, size=12, colour=NOIR, frames=None, w=None, h=None, align=None, bold=False, multiline=False):
    p = {"text": t, "size": size, "colour": colour}
    if w is None and not align:
        # left-aligned: a box as wide as its line, as high as its lines
        p["box"] = [x, y, largeur_texte(t, size), hauteur_texte(size, t.count("\n") + 1)]
    elif w is None:
        p.update({"x": x, "y": y})
    else:
        p["box"] = [x, y, w, h if h else size + 8]
    if align:
        p["align"] = align
    if bold:
        p["bold"] = True
    if multiline:
        p["multiline"] = True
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


def liste(name, x, y, width, frames=None, rows=8, prompt=None, size=None):
    l = {"name": name, "x": x, "y": y, "width": width, "rows": rows}
    if size:
        l["size"] = size
    if prompt:
        l["prompt"] = prompt
    return span({"list": l}, frames)


SYMBOLES = {}


def couleur_longue(v):
    if isinstance(v, str) and len(v) == 4 and v.startswith("#"):
        return "#" + "".join(c * 2 for c in v[1:])
    return v


def normaliser(o):
    if isinstance(o, dict):
        return {k: normaliser(couleur_longue(v)) for k, v in o.items()}
    if isinstance(o, list):
        return [normaliser(v) for v in o]
    return o


def separer_textes(placements):
    # texts written among a drawing's shapes become placements of their own, on the same frames
    sortie = []
    for p in placements:
        if "draw" in p and any("text" in s for s in p["draw"]):
            formes = [s for s in p["draw"] if "text" not in s]
            reste = {k: v for k, v in p.items() if k != "draw"}
            sortie.append(dict(reste, draw=formes))
            for t in p["draw"]:
                if "text" in t:
                    if "frames" in p and "frames" not in t:
                        t = dict(t, frames=p["frames"])
                    sortie.append(t)
        else:
            sortie.append(p)
    return sortie


def symbole(nom, placements, frames=1, cls=None, labels=None):
    s = {"frames": frames, "placements": normaliser(separer_textes(placements))}
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    SYMBOLES[nom] = s


def ecrire_dans(dossier, fichier, noms):
    contenu = {"symbols": {n: SYMBOLES[n] for n in noms}}
    with open(os.path.join(dossier, fichier), "w", encoding="utf-8") as f:
        json.dump(contenu, f, ensure_ascii=False, indent=1)
        f.write("\n")
