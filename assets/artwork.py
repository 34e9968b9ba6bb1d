"""Helpers shared by the labs' artwork generators (assets/<lab>/generer.py).

Shapes, placements, the symbol table and the JSON writing; each lab keeps its own drawings,
and its own variant of a helper where its artwork needs one.
"""
import json
import math
import os
import wave

NOIR, BLANC = "#000000", "#ffffff"
FIL = "#2b2b2b"
ROUGE = "#d42020"
BLEU = "#1f5fa8"
ENCRE = "#16324f"
FOND = "#eef3f7"
TEXTE = "#10233a"
OR = "#f2b705"
BORD = "#8aa4bf"
NOTE = "#b3261e"
VERT, ORANGE, GRIS = "#2e9d4a", "#e07b00", "#8a94a6"
# a button's face at rest, under the pointer and pressed
BOUTON, SURVOL, APPUI = "#2e7dd7", "#5aa0f0", "#1b5fa8"

# A line of text takes 1.17 times its font size (the bundled font's ascent and descent);
# the program paints it 2 px under its box's top.
LIGNE, MARGE_HAUT = 1.17, 2


def hauteur_texte(size, lignes=1, leading=0):
    """The height a box needs to show `lignes` lines of `size` px text whole."""
    return math.ceil(MARGE_HAUT + lignes * (LIGNE * size + leading))


# --- shapes -------------------------------------------------------------------------------
def melange(couleur, autre, part):
    """The colour `part` of the way from `couleur` to `autre` (both "#rrggbb")."""
    a = [int(couleur[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(autre[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * part):02x}" for x, y in zip(a, b))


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


def coordonnees(pts):
    """Points as (x, y) pairs or already as one flat list of numbers."""
    return [c for p in pts for c in (p if isinstance(p, (tuple, list)) else (p,))]


def polyline(pts, stroke=FIL, width=2):
    return paint({"polyline": coordonnees(pts)}, None, stroke, width)


def polygon(pts, fill=None, stroke=None, width=1):
    return paint({"polygon": coordonnees(pts)}, fill, stroke, width)


def path(d, fill=None, stroke=None, width=1):
    return paint({"path": d}, fill, stroke, width)


def aire_polygone(pts):
    """The area of a polygon given as (x, y) pairs (the shoelace formula)."""
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]))) / 2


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


# A charge or an index is written as its own text beside the symbol: the font draws the
# superscript and subscript signs at under half the size of their text.
INDICES = {"²⁺": ("2+", True), "³⁺": ("3+", True), "⁺": ("+", True), "⁻": ("−", True), "₂": ("2", False)}


def formule(f, cx, y, size, colour, frames=None, petit=12):
    """The formula `f` centred on x `cx`, its symbol `size` px high from `y`, its charge or index
    at `petit` px."""
    for signe, (indice, haut) in INDICES.items():
        if f.endswith(signe):
            base = f[:-len(signe)]
            break
    else:
        w = largeur_texte(f, size)
        return [text(f, cx - w / 2, y, size, colour, frames, w=w, h=hauteur_texte(size), align="centre", bold=True)]
    # the two parts meet at their widths' balance point (the font's advances, roughly); their boxes
    # overlap by their margins only
    jonction = round(cx + (len(base) * 0.68 * size - len(indice) * 0.68 * petit) / 2, 1)
    wb, wi = largeur_texte(base, size), largeur_texte(indice, petit)
    dy = round(-size * 0.3 if haut else size * 0.45, 1)
    return [text(base, jonction + 2 - wb, y, size, colour, frames, w=wb, h=hauteur_texte(size), align="right", bold=True),
            text(indice, jonction - 2, y + dy, petit, colour, frames, w=wi, h=hauteur_texte(petit), bold=True)]


def field(name, box, size=12, colour=NOIR, frames=None, **kw):
    f = {"name": name, "box": box, "size": size, "colour": colour}
    f.update(kw)
    p = {"field": f}
    if not kw.get("editable"):
        p["mouse"] = False
    return span(p, frames)


def inst(symbol, name=None, x=0, y=0, frames=None, **kw):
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


# --- what every lab's screens draw alike ------------------------------------------------------
def entete(titres, largeur=None):
    """The screen's background, its title bar and the (title, frames) pairs written on it;
    `largeur` gives every title one box width instead of its measured one."""
    pl = [draw([rect(0, 0, 800, 600, FOND), rect(0, 0, 800, 40, BLEU), rect(0, 40, 800, 3, OR)])]
    return pl + [text(t, 16, 9, 17, BLANC, f, w=largeur, bold=True) for t, f in titres]


def etiquette_etape(x, y, w, **kw):
    """The step read-out `etiquetEtape`, in grey at the smallest readable size."""
    return field("etiquetEtape", [x, y, w, 17], 12, "#9aa8b6", **kw)


def fond_feuille(w, h, bande=6, couleur=BLEU):
    """A question sheet's paper: white, rounded, a band of `couleur` along its top."""
    return [rrect(0, 0, w, h, 10, BLANC, BORD, 1.5), rect(0, 0, w, bande, couleur)]


def bouton_option(largeur, hauteur, boite, size, wrap=False):
    """`Bt_Couleur`, the index's option button; each lab sizes it to its longest caption, or lets
    the caption `wrap` where it holds two lines."""
    pl = [draw([rrect(0, 0, largeur, hauteur, 10, fond, APPUI, 1)], f)
          for f, fond in ((1, BOUTON), (2, SURVOL), (3, APPUI))]
    texte = {"align": "centre", "multiline": True}
    if wrap:
        texte["wrap"] = True
    pl.append(field("texteOption", boite, size, BLANC, [1, 3], **texte, bold=True))
    symbole("Bt_Couleur", pl, frames=3, cls="Bt_Couleur")


def boutons_index(x, methodes, y_tp, x_tp=None, nom_tp="bt_TP1"):
    """The index's option buttons, in a column at `x`: `bt_MD1`… at the heights `methodes`, then
    the TP's (at `x_tp` where it stands apart)."""
    noms = [(f"bt_MD{k}", x, y) for k, y in enumerate(methodes, 1)] + [(nom_tp, x if x_tp is None else x_tp, y_tp)]
    return [inst("Bt_Couleur", n, xb, yb, 1) for n, xb, yb in noms]


def marque(r=10, trait=3):
    """The answer mark `smiley…`: a tick on green (frame 1), a cross on red (frame 2)."""
    c, k = r + 1, r / 10

    def p(dx, dy):
        return tuple(int(v) if v == int(v) else v for v in (round(c + dx * k, 1), round(c + dy * k, 1)))

    coche = polyline([p(-5, 0), p(-1, 4), p(6, -4)], BLANC, trait)
    croix = [line(*p(-4, -4), *p(4, 4), BLANC, trait), line(*p(4, -4), *p(-4, 4), BLANC, trait)]
    symbole("marque", [
        draw([circle(c, c, r, "#2e9d48", "#1d6b30", 1.5), coche], 1),
        draw([circle(c, c, r, "#d63b2f", "#952218", 1.5)] + croix, 2),
    ], frames=2)


def no_TP(libelle="TP", largeur=120, textes=((10, None), (70, None)), champs=(36, 80)):
    """The TP counter: `libelle` n / last; `textes` are the (x, width) of the label and the slash."""
    (xl, wl), (xs, ws) = textes
    symbole("no_TP", [
        draw([rrect(0, 0, largeur, 30, 8, BLEU, "#16457a", 1.5)]),
        text(libelle, xl, 5, 15, BLANC, w=wl, bold=True),
        field("etiqNo", [champs[0], 5, 30, 22], 15, BLANC, bold=True, align="right"),
        text("/", xs, 5, 15, BLANC, w=ws, bold=True),
        field("etiqDer", [champs[1], 5, 34, 22], 15, BLANC, bold=True),
    ])


def afficheNote_TP(textes=((10, None), (96, None)), couleur=NOTE):
    """The TP's note: "Note :" n / max; `textes` are the (x, width) of the label and the slash."""
    (xl, wl), (xs, ws) = textes
    brun = "#5a4300"
    symbole("afficheNote_TP", [
        draw([rrect(0, 0, 150, 34, 8, "#fff6d6", "#c9a227", 1.5)]),
        text("Note :", xl, 7, 15, brun, w=wl, bold=True),
        field("etiquetteNote", [62, 7, 30, 22], 15, couleur, bold=True, align="right"),
        text("/", xs, 7, 15, brun, w=ws, bold=True),
        field("etiquetteMax", [106, 7, 36, 22], 15, brun, bold=True),
    ])


def panneau_notes(frames, cadre, libelles, y_lignes, y_total, pas=34, x_texte=None, champ=None, size=15,
                  total=True):
    """The bilan's table: a line per TP step (`notAffiche1`…), the total and the note out of 20
    (`total` False: the note out of 20 alone, just under the rule).

    `cadre` is the panel's [x, y, w, h]; `champ` the (x, width) of the notes' fields, whose right
    edge the total and the final note share."""
    x, y, w, h = cadre
    x_texte = x + 50 if x_texte is None else x_texte
    xc, wc = champ or (x + 220, 130)
    droite = xc + wc
    table = [rrect(x, y, w, h, 14, BLANC, BORD, 1.5)]
    table += [line(x + 30, y_lignes + 24 + pas * k, x + w - 30, y_lignes + 24 + pas * k, "#dbe4ee", 1)
              for k in range(len(libelles))]
    table.append(line(x + 30, y_total, x + w - 30, y_total, BLEU, 2))
    pl = [draw(table, frames), text("Tes notes", x, y + 12, 18, ENCRE, frames, w=w, align="centre", bold=True)]
    for k, libelle in enumerate(libelles, start=1):
        yk = y_lignes + pas * (k - 1)
        pl.append(text(libelle, x_texte, yk, size, ENCRE, frames))
        pl.append(field(f"notAffiche{k}", [xc, yk - 2, wc, 24], 16, NOIR, frames, bold=True, align="right"))
    y_note = y_total + 56
    if total:
        pl += [text("Total", x_texte, y_total + 14, 16, ENCRE, frames, bold=True),
               field("afficheTotal", [droite - 150, y_total + 11, 150, 26], 17, ENCRE, frames, bold=True,
                     align="right")]
    else:
        y_note = y_total + 24
    return pl + [
        text("Note sur 20", x_texte, y_note, 18, NOTE, frames, bold=True),
        field("afficheFinal", [droite - 150, y_note - 4, 150, 30], 20, NOTE, frames, bold=True, align="right"),
    ]


def affichage(box, size, frames, nom="affichage"):
    """The shell's instructions field, on the frames of the screens it serves."""
    return field(nom, box, size, TEXTE, frames, multiline=True, wrap=True)


def cadre_vide(x, y, w, h):
    """An empty drop frame set on a wire: outlined only, to lie under the wire, so that the wire
    runs through it whole and a circuit is drawn closed until a symbol is put there."""
    return rrect(x, y, w, h, 6, None, "#b0bec5", 1)


# The kit's on-screen widgets by the instance names the labs' code reads: their symbol and the keys
# they are placed with unless a lab says otherwise; the first three stand on the TP screens.
WIDGETS_KIT = {
    "no_TP": ("no_TP", {}),
    "afficheNote_TP": ("afficheNote_TP", {}),
    # it lies over the screen it explains
    "bulleExplic": ("bulleExplique", {"x": 25, "y": 50, "overlay": True}),
    "barreScore": ("score", {"x": 515, "y": 0}),
    "clavier": ("clavierNumVirtuel2", {"x": 90, "y": 370}),
    "clavierA": ("clavierAlphaVirtuel", {}),
    "clavierN": ("clavierNumVirtuelTC406", {}),
    "barreMenu": ("barreNavigation", {"x": 0, "y": 550}),
}
SUR_LES_TP = ("no_TP", "afficheNote_TP", "bulleExplic")


def widgets_kit(tp, noms, **reglages):
    """The kit's widgets named in `noms` (instance names, bottom first), those of SUR_LES_TP on the
    frames `tp`. `reglages` gives a widget its place `(x, y)` or a dict of keys: `symbol`, `x`, `y`,
    `frames` (a tuple of spans places it once a span), and placement keys (`overlay` False drops it)."""
    inconnus = (set(noms.split()) - set(WIDGETS_KIT)) | (set(reglages) - set(noms.split()))
    if inconnus:
        raise ValueError(f"widgets_kit: no such widget placed: {sorted(inconnus)}")
    pl = []
    for nom in noms.split():
        symbole_kit, defauts = WIDGETS_KIT[nom]
        r = reglages.get(nom, {})
        if isinstance(r, tuple):
            r = {"x": r[0], "y": r[1]}
        cles = dict(r, **{k: v for k, v in defauts.items() if k not in r})
        if not {"x", "y"} <= cles.keys():
            raise ValueError(f"widgets_kit: '{nom}' has no usual place: give it its x and y")
        symbole_kit = cles.pop("symbol", symbole_kit)
        x, y = cles.pop("x"), cles.pop("y")
        spans = cles.pop("frames", tp if nom in SUR_LES_TP else None)
        if cles.get("overlay") is False:
            del cles["overlay"]
        for f in spans if isinstance(spans, tuple) else (spans,):
            pl.append(inst(symbole_kit, nom, x, y, f, **cles))
    return pl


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


def ecrire_symboles(chemin, symboles):
    """One artwork file holding `symboles` (name: symbol), colours written in full."""
    with open(chemin, "w", encoding="utf-8") as f:
        json.dump({"symbols": normaliser(symboles)}, f, ensure_ascii=False, indent=1)
        f.write("\n")


def ecrire_son(chemin, duree, echantillon, taux=8000):
    """A WAV file of 8-bit mono sound at `taux` Hz: `duree` seconds of `echantillon(t, p)`, from -1
    to 1 at the time t (s) when the part p of the sound has played."""
    with wave.open(chemin, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(taux)
        n = int(duree * taux)
        w.writeframes(bytes(max(0, min(255, int(128 + 120 * echantillon(i / taux, i / n)))) for i in range(n)))


def ecrire_dans(dossier, fichier, noms):
    ecrire_symboles(os.path.join(dossier, fichier), {n: SYMBOLES[n] for n in noms})


def clip_du_lab(nom, placements, frames, **labels):
    """The lab's main clip `nom`, bound to the class of that name, its bilan on its last frame."""
    symbole(nom, placements, frames=frames, cls=nom, labels=dict(labels, bilan=frames))


def generer(dossier, clip, dessins, fichiers):
    """A lab's artwork: each function of `dessins` draws its symbols, in turn; then each file of
    `fichiers` (its name: the symbols it holds) is written in `dossier`, and the lab's main clip
    `clip` first in `<clip in lower case>.json`."""
    for dessiner in dessins:
        dessiner()
    principal = f"{clip.lower()}.json"
    for fichier, noms in dict({principal: []}, **fichiers).items():
        ecrire_dans(dossier, fichier, [clip] + noms if fichier == principal else noms)
