#!/usr/bin/env python3
"""Writes the lab shell's artwork (shell_*.json beside this file): the five navigation
bars with their command icons, the score bar with one frame per point, and the keypads.
Run it after editing:
    python3 assets/kit/shell_generer.py
"""

import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(ICI))
from artwork import APPUI, BLANC, BOUTON, GRIS, ORANGE, VERT, ecrire_symboles  # noqa: E402

ENCRE = "#1f2a44"
BLEU_PALE = "#dcebfb"
ROUGE = "#c23a2b"
VIOLET = "#6b4fb8"
PAPIER = "#f4f7fb"


def fichier(nom, symboles):
    ecrire_symboles(os.path.join(ICI, nom), symboles)


def field(name, box, size, colour=ENCRE, align="left", **kw):
    f = {"name": name, "box": box, "size": size, "colour": colour, "align": align}
    f.update(kw)
    return f


# ---- navigation bar ------------------------------------------------------------------------------
# Icons are drawn on a 64 x 64 disc centred on the registration point and placed at half
# scale, so that the hovered button (twice the rest scale) shows them at their drawn size.

def disque(couleur):
    return [{"circle": [0, 0, 30], "fill": couleur, "stroke": BLANC, "width": 3}]


def trait(d, w=5):
    return {"path": d, "stroke": BLANC, "width": w}


def plein(d):
    return {"path": d, "fill": BLANC}


ICONES = {
    # a house: back to the index
    "btIndex": (BOUTON, [plein("M -16 -2 L 0 -17 L 16 -2 Z"), {"rect": [-11, -3, 22, 17], "fill": BLANC},
                       {"rect": [-4, 4, 8, 10], "fill": BOUTON}]),
    # a pencil: put the right answer in place
    "btCorrige": (VIOLET, [plein("M -14 14 L -11 3 L 7 -15 L 15 -7 L -3 11 Z"),
                           {"path": "M -14 14 L -11 3 L -3 11 Z", "fill": "#f2c14e"}]),
    # an arrow to the right: go on
    "btSuite": (BOUTON, [plein("M -15 -5 L 2 -5 L 2 -14 L 17 0 L 2 14 L 2 5 L -15 5 Z")]),
    # a tick: verify the answers
    "btVerif": (VERT, [trait("M -14 1 L -4 11 L 15 -11", 7)]),
    # a finishing flag: the final note
    "btFin": (ROUGE, [{"rect": [-13, -16, 3, 32], "fill": BLANC},
                      plein("M -10 -16 L 15 -16 L 9 -8 L 15 0 L -10 0 Z")]),
    # a lit bulb: explain
    "btExplique": (ORANGE, [{"circle": [0, -4, 10], "fill": BLANC}, {"rect": [-5, 6, 10, 4], "fill": BLANC},
                            {"rect": [-4, 11, 8, 3], "fill": BLANC}]),
    # a speech bubble with a question mark: the questions
    "btQuestions": (APPUI, [plein("M -15 -13 L 15 -13 L 15 7 L -2 7 L -9 14 L -8 7 L -15 7 Z"),
                                 {"path": "M -4 -6 Q -4 -10 0 -10 Q 4 -10 4 -6 Q 4 -3 0 -1 L 0 1",
                                  "stroke": APPUI, "width": 3},
                                 {"circle": [0, 4, 1.6], "fill": APPUI}]),
    # a circular arrow: start the experiment again
    "btReset": (ORANGE, [trait("M 12 -6 A 13 13 0 1 0 13 4", 5), plein("M 6 -12 L 17 -13 L 15 -2 Z")]),
    # axes and a rising curve: the graph
    "btGraph": (VERT, [trait("M -14 -14 L -14 13 L 15 13", 3), trait("M -12 9 Q -2 8 2 -2 Q 6 -12 14 -12", 4)]),
    # a grid: the table
    "btTableau": (APPUI, [{"rect": [-15, -12, 30, 24], "stroke": BLANC, "width": 3},
                               trait("M -15 -4 L 15 -4 M -15 4 L 15 4 M -5 -12 L -5 12 M 5 -12 L 5 12", 2)]),
}

# a lifebuoy: the TC509 bar's help button
AIDE = (VIOLET, [{"circle": [0, 0, 15], "stroke": BLANC, "width": 8},
                 trait("M -11 -11 L -6 -6 M 11 -11 L 6 -6 M -11 11 L -6 6 M 11 11 L 6 6", 4)])

# A hovered button is drawn at twice its rest size: the end ones and the row's height keep
# it whole on the stage when the bar stands at the bottom (y 550).
Y_BOUTONS = 18
X_BOUTONS = {"btIndex": 32, "btGraph": 395, "btTableau": 395, "btReset": 450, "btCorrige": 505,
             "btExplique": 560, "btQuestions": 615, "btVerif": 670, "btSuite": 725, "btFin": 768}
HUIT = ["btIndex", "btCorrige", "btSuite", "btVerif", "btFin", "btExplique", "btQuestions", "btReset"]
VARIANTES = {
    "barreNavigation": HUIT,
    "barreNavigationTC311": HUIT + ["btGraph"],
    "barreNavigationTC406": HUIT + ["btTableau"],
    "barreNavigationTC509": HUIT,
    "barreNavigationTP505": HUIT[:-1],
}


def bouton_nav(nom, icone):
    couleur, formes = icone
    return {"placements": [{"draw": disque(couleur) + formes}]}


def barres():
    symboles = {}
    for nom, icone in ICONES.items():
        symboles["icone_" + nom] = bouton_nav(nom, icone)
    symboles["icone_btAide"] = bouton_nav("btAide", AIDE)
    for variante, boutons in VARIANTES.items():
        pl = [
            {"draw": [{"rect": [0, 0, 800, 50], "fill": PAPIER},
                      {"line": [0, 0.5, 800, 0.5], "stroke": "#c8d3e0", "width": 1}]},
            {"name": "barre", "draw": [{"rrect": [62, 9, 300, 32, 16], "fill": ENCRE}]},
            {"field": field("etiquette", [62, 15, 300, 22], 15, BLANC, "centre", bold=True), "mouse": False},
        ]
        for b in sorted(boutons, key=lambda n: X_BOUTONS[n]):
            icone = "icone_btAide" if variante == "barreNavigationTC509" and b == "btCorrige" else "icone_" + b
            pl.append({"symbol": icone, "name": b, "x": X_BOUTONS[b], "y": Y_BOUTONS, "scale": 0.5, "hand": True})
        symboles[variante] = {"class": variante, "placements": pl}
    fichier("shell_barre.json", symboles)


# ---- score bar -----------------------------------------------------------------------------------
# Up to 32 points as one row of dots: `carre` rings the points at stake, `rond` fills the points
# earned, each with its number beside the dots. The dots of a frame are its drawing `points`,
# drawn at the pitch that fits 16 in the bar; the code narrows both rows alike for a larger
# maximum (kit::afficherScore), so that the row always fits.

POINTS = 32
R, PAS, X0, Y0 = 3.5, 9, 12, 10


def points(n, plein):
    """One path of n dots from the origin along the row, so that a frame is one shape."""
    d = []
    for i in range(n):
        x = PAS * i
        d.append(f"M {x} 0 a {R} {R} 0 1 0 {2 * R} 0 a {R} {R} 0 1 0 {-2 * R} 0 Z")
    forme = {"path": " ".join(d)}
    forme.update({"fill": VERT} if plein else {"fill": BLANC, "stroke": GRIS, "width": 1.2})
    return {"frames": n, "name": "points", "x": X0 - R, "y": Y0, "draw": [forme]}


def score():
    carre, rond = [], []
    for n in range(1, POINTS + 1):
        carre.append(points(n, False))
        carre.append({"frames": n, "text": f"/ {n}", "box": [118, 25, 50, 19], "size": 13, "colour": ENCRE,
                      "bold": True})
        rond.append(points(n, True))
        rond.append({"frames": n, "text": str(n), "box": [62, 25, 52, 19], "size": 13, "colour": VERT,
                     "bold": True, "align": "right"})
    symboles = {
        "scoreCarre": {"frames": POINTS, "placements": carre},
        "scoreRond": {"frames": POINTS, "placements": rond},
        "score": {"class": "score", "placements": [
            {"draw": [{"rrect": [0, 0, 162, 46, 8], "fill": "#ffffffe6", "stroke": "#c8d3e0", "width": 1}]},
            {"text": "Score", "box": [8, 26, 60, 18], "size": 12, "colour": GRIS, "bold": True},
            {"symbol": "scoreCarre", "name": "carre"},
            {"symbol": "scoreRond", "name": "rond"},
            # shown in the place of the earned number while `rond` is hidden, at no point
            {"field": {"name": "zero", "box": [62, 25, 52, 19], "size": 13, "colour": VERT, "bold": True,
                       "align": "right", "value": "0"}, "mouse": False},
        ]},
    }
    fichier("shell_score.json", symboles)


# ---- keypads -------------------------------------------------------------------------------------
# Keys of 44 stage pixels, a finger's width on a tablet; the open key stays at the origin, where
# the labs place the keypad. The keys unfold beside the open key, never below it, so that an
# open keypad placed as low as y 370 still ends above the navigation bar (y 550). The open
# panel takes in the column under the open key: the pupil moves the keypad by that frame (its
# grip drawn there), and the numeric keypad's sign key sits in it, shown for signed answers.

T, P = 44, 50  # key size, pitch
TL, PL = 40, 46  # the letter keys: three rows that stay clear of the molecules drawn below them
MARGE = 6        # the panel around the keys

def touche(dessin=None, libelle=None, t=T):
    """A key of t x t: frame 1 at rest, frame 2 under the pointer."""
    pl = [
        {"frames": 1, "draw": [{"rrect": [0, 0, t, t, 8], "fill": BLANC, "stroke": "#9fb2c8", "width": 1.5}]},
        {"frames": 2, "draw": [{"rrect": [0, 0, t, t, 8], "fill": BLEU_PALE, "stroke": BOUTON, "width": 2.5}]},
    ]
    if dessin:
        pl.append({"draw": dessin})
    if libelle is not None:
        pl.append({"field": field("etiquette", [0, (t - 26) / 2, t, 26], 20, ENCRE, "centre", bold=True),
                   "mouse": False})
    return {"frames": 2, "placements": pl}


def effacer(t):
    """The clear key's drawing, centred on a key of t x t."""
    d = (t - T) / 2
    return [{"path": "M {} {} L {} {} L {} {} L {} {} L {} {} Z".format(12 + d, 22 + d, 19 + d, 14 + d, 34 + d, 14 + d,
                                                                      34 + d, 30 + d, 19 + d, 30 + d), "fill": ROUGE},
            {"path": "M {} {} L {} {} M {} {} L {} {}".format(22 + d, 18 + d, 29 + d, 26 + d, 29 + d, 18 + d, 22 + d,
                                                               26 + d), "stroke": BLANC, "width": 2.5}]


def touches():
    return {
        "toucheClavier": touche(libelle=True),
        "toucheLettre": touche(libelle=True, t=TL),
        "toucheEffacerLettres": touche(effacer(TL), t=TL),
        "toucheVirgule": touche([{"circle": [22, 30, 3.5], "fill": ENCRE}]),
        "toucheMoins": touche([{"rect": [13, 20, 18, 4], "fill": ENCRE}]),
        "toucheEffacer": touche(effacer(T)),
        "toucheOuvrir": touche([{"rect": [9, 11, 26, 20], "stroke": APPUI, "width": 2}]
                               + [{"rect": [12 + 7 * c, 14 + 6 * r, 5, 4], "fill": APPUI}
                                  for r in range(3) for c in range(3)]),
        "toucheCasse": {"frames": 1, "placements": [
            {"draw": [{"rrect": [0, 0, TL + PL, TL, 8], "fill": "#eef3f9", "stroke": "#9fb2c8", "width": 1.5}]}]},
        "toucheMinuscules": {"placements": [{"symbol": "toucheCasse"},
                                            {"text": "abc", "box": [0, 9, TL + PL, 22], "size": 17,
                                             "colour": ENCRE, "align": "centre"}]},
        "toucheMajuscules": {"placements": [{"symbol": "toucheCasse"},
                                            {"text": "ABC", "box": [0, 9, TL + PL, 22], "size": 17,
                                             "colour": ENCRE, "align": "centre", "bold": True}]},
    }


def panneau(x, y, w, h, yprise):
    """The open keypad's frame, and its grip `poignee` on the key-sized square at (0, yprise)."""
    return [{"frames": 3, "draw": [{"rrect": [x, y, w, h, 12], "fill": "#f7faffee", "stroke": BOUTON, "width": 2}]},
            {"frames": 3, "name": "poignee", "y": yprise,
             "draw": [{"circle": [14 + 8 * c, 14 + 8 * r, 2.2], "fill": "#9fb2c8"} for r in range(3) for c in range(3)]}]


def clavier_num(nom, legende):
    """Three rows of four keys to the right of the open key: 256 x 156 once open."""
    ox = P  # the grid, beside the open key
    grille = [["7", "8", "9", "0"], ["4", "5", "6", "V"], ["1", "2", "3", "R"]]
    pl = panneau(-MARGE, -MARGE, ox + 3 * P + T + 2 * MARGE, 2 * P + T + 2 * MARGE, 2 * P)
    for r, rang in enumerate(grille):
        for c, k in enumerate(rang):
            sym = {"V": "toucheVirgule", "R": "toucheEffacer"}.get(k, "toucheClavier")
            pl.append({"frames": 3, "symbol": sym, "name": "touche" + k, "x": ox + P * c, "y": P * r,
                       "hand": True})
    pl.append({"frames": 3, "symbol": "toucheMoins", "name": "toucheMoins", "y": P, "hand": True, "visible": False})
    pl.append({"symbol": "toucheOuvrir", "name": "toucheOpen", "hand": True})
    if legende:
        # Beside the closed key, where the keys unfold: a screen places its keypad where the open
        # keys hide nothing, so the name hides nothing either; opening empties it.
        # Its 15 px stay readable on a keypad a crowded screen shows smaller.
        pl.append({"field": field("etiquette", [ox, (T - 20) / 2, 150, 20], 15, APPUI),
                   "mouse": False})
    return {"class": nom, "frames": 3, "placements": pl}


def clavier_alpha():
    """Three rows of ten keys to the left of the open key: 516 x 144 once open."""
    colonnes, lignes = 10, 3
    ox = -colonnes * PL  # the grid, beside the open key
    pl = panneau(ox - MARGE, -MARGE, -ox + T + 2 * MARGE, (lignes - 1) * PL + TL + 2 * MARGE, P)
    for i in range(26):
        r, c = divmod(i, colonnes)
        pl.append({"frames": 3, "symbol": "toucheLettre", "name": f"touche{10 + i}", "x": ox + PL * c,
                   "y": PL * r, "hand": True})
    ybas = PL * (lignes - 1)  # the last row: the last letters, then the case key and the clear key
    xcasse = ox + PL * (26 - colonnes * (lignes - 1) + 1)
    pl += [
        {"frames": 3, "symbol": "toucheMinuscules", "name": "toucheMin", "x": xcasse, "y": ybas, "hand": True},
        {"frames": 3, "symbol": "toucheMajuscules", "name": "toucheMaj", "x": xcasse, "y": ybas, "hand": True,
         "visible": False},
        {"frames": 3, "symbol": "toucheEffacerLettres", "name": "toucheR", "x": ox + PL * (colonnes - 1),
         "y": ybas, "hand": True},
        {"symbol": "toucheOuvrir", "name": "toucheOpen", "hand": True},
    ]
    return {"class": "clavierAlphaVirtuel", "frames": 3, "placements": pl}


def claviers():
    symboles = touches()
    symboles["clavierNumVirtuel2"] = clavier_num("clavierNumVirtuel2", True)
    symboles["clavierNumVirtuelTC406"] = clavier_num("clavierNumVirtuelTC406", False)
    symboles["clavierNumVirtuelTP403"] = clavier_num("clavierNumVirtuelTP403", False)
    symboles["clavierAlphaVirtuel"] = clavier_alpha()
    fichier("shell_claviers.json", symboles)


if __name__ == "__main__":
    barres()
    score()
    claviers()
