import json, math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artwork import hauteur_texte

def colour(c):
    if c and len(c) == 4:
        return "#" + "".join(ch * 2 for ch in c[1:])
    return c

def paint(d, fill=None, stroke=None, width=None):
    if fill: d["fill"] = colour(fill)
    if stroke: d["stroke"] = colour(stroke)
    if width is not None: d["width"] = width
    return d

def rect(x, y, w, h, fill=None, stroke=None, width=None):
    return paint({"rect": [x, y, w, h]}, fill, stroke, width)

def rrect(x, y, w, h, r, fill=None, stroke=None, width=None):
    return paint({"rrect": [x, y, w, h, r]}, fill, stroke, width)

def ell(cx, cy, rx, ry, fill=None, stroke=None, width=None):
    return paint({"ellipse": [cx, cy, rx, ry]}, fill, stroke, width)

def circ(cx, cy, r, fill=None, stroke=None, width=None):
    return paint({"circle": [cx, cy, r]}, fill, stroke, width)

def line(x1, y1, x2, y2, stroke="#000000", width=1):
    return {"line": [x1, y1, x2, y2], "stroke": colour(stroke), "width": width}

def poly(pts, fill=None, stroke=None, width=None):
    return paint({"polygon": pts}, fill, stroke, width)

def pline(pts, stroke="#000000", width=1):
    return {"polyline": pts, "stroke": colour(stroke), "width": width}

def path(d, fill=None, stroke=None, width=None):
    return paint({"path": d}, fill, stroke, width)

def draw(shapes, frames=None, name=None, **kw):
    p = {}
    if frames is not None: p["frames"] = frames
    if name: p["name"] = name
    p["draw"] = shapes
    p.update(kw)
    return p

def inst(symbol, name, x=0, y=0, frames=None, **kw):
    p = {}
    if frames is not None: p["frames"] = frames
    p["symbol"] = symbol
    p["name"] = name
    p["x"] = x
    p["y"] = y
    p.update(kw)
    return p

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

def write(path_, symbols):
    with open(path_, "w", encoding="utf-8") as f:
        json.dump({"symbols": symbols}, f, ensure_ascii=False, indent=1)
        f.write("\n")
