#!/usr/bin/env python3
"""Writes the artwork of the changes of state lab (the *.json files beside this script).

Curves, progressive acquisitions and freezing tubes are drawn from the liquids' data, so they
are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLEU, ENCRE, NOIR, affichage, afficheNote_TP, circle, draw, entete, field, hauteur_texte, inst,
                     line, liste, marque, melange, no_TP, panneau_notes, polygon, polyline, rect, rrect, symbole,
                     text, widgets_kit, clip_du_lab, generer, boutons_index)


CADRE = "#8aa4bf"
ROUGE = "#b3261e"
ETATS = ["Solide", "Liquide", "Gazeux", "Solide et liquide", "Liquide et gazeux"]


def marques():
    marque()
    no_TP(textes=((8, 28), (70, 10)))
    afficheNote_TP(textes=((6, 56), (96, 10)), couleur=ROUGE)


# --- curves ---------------------------------------------------------------------------------------
def axes(x0, y0, w, h, legende_x, legende_y, graduations):
    formes = [rect(x0, y0 - h, w, h, "#ffffff"), line(x0, y0, x0 + w + 8, y0, NOIR, 1.5),
              line(x0, y0, x0, y0 - h - 8, NOIR, 1.5),
              polygon([(x0 + w + 12, y0), (x0 + w + 4, y0 - 4), (x0 + w + 4, y0 + 4)], NOIR),
              polygon([(x0, y0 - h - 12), (x0 - 4, y0 - h - 4), (x0 + 4, y0 - h - 4)], NOIR)]
    for gx, gy in graduations:
        if gx is not None:
            formes.append(line(gx, y0 - h, gx, y0, "#e3e9f0", 1))
        if gy is not None:
            formes.append(line(x0, gy, x0 + w, gy, "#e3e9f0", 1))
    # The time legend sits under the tick labels, so it never covers the last one.
    return [draw(formes), text(legende_x, x0 + w - 80, y0 + 18, 12, ENCRE, w=90, align="right", bold=True),
            text(legende_y, x0 + 4, y0 - h - 23, 12, ENCRE, w=110, bold=True)]


# Méthode 1: five curves on a 260 x 180 box; each is (before, during, after) as point lists
COURBES_MET1 = {
    1: [[(20, 40), (80, 110)], [(80, 110), (170, 110)], [(170, 110), (240, 170)]],
    2: [[(20, 170), (80, 110)], [(80, 110), (170, 110)], [(170, 110), (240, 40)]],
    3: [[(20, 170), (110, 60)], [(110, 60), (240, 60)], []],
    4: [[(20, 50), (90, 120)], [(90, 120), (180, 120)], [(180, 120), (240, 165)]],
    5: [[(20, 160), (90, 90)], [(90, 90), (240, 90)], []],
}
TITRES_MET1 = {1: "Refroidissement de l'eau", 2: "Chauffage de la glace", 3: "Chauffage de l'eau",
               4: "Refroidissement de l'étain liquide", 5: "Chauffage de l'alcool"}


def enveloppe(p):
    p["wrap"] = True
    return p


def graphique_met1():
    pl = [draw([rrect(0, 0, 300, 272, 10, "#ffffff", CADRE, 1.5)])]
    pl += axes(20, 215, 260, 180, "temps", "température", [(20 + 26 * k, None) for k in range(1, 10)])
    # the example's name under the time legend
    for k, parts in COURBES_MET1.items():
        pl.append(text(TITRES_MET1[k], 10, 251, 12, ENCRE, k, w=280, h=hauteur_texte(12), align="centre", bold=True))
        for seg in parts:
            if seg:
                pl.append(draw([polyline([(x + 10, y + 20) for x, y in seg], ROUGE, 3)], k))
    # the parts' names in their order, apart from one another and inside the axes, over no curve's start
    pl += [inst("etiqEtat", "etiq1", 22, 36), inst("etiqEtat", "etiq2", 160, 36), inst("etiqEtat", "etiq3", 150, 190)]
    symbole("graphicMeth1", pl, frames=5, cls="graphicMeth1")
    # as wide as its longest state, "Liquide et gazeux"
    symbole("etiqEtat", [draw([rrect(0, 0, 132, 22, 5, "#e8f3ff", "#2e7dd7", 1)])]
            + [text(e, 0, 2, 12, BLEU, k + 1, w=132, h=hauteur_texte(12), align="centre", bold=True)
               for k, e in enumerate(ETATS)],
            frames=5)


def fleche(x1, y1, x2, y2, couleur, largeur):
    """A straight arrow from (x1, y1) with its head at (x2, y2)."""
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    bx, by = x2 - 11 * ux, y2 - 11 * uy
    return [line(x1, y1, bx, by, couleur, largeur),
            polygon([(x2, y2), (bx - 5 * uy, by + 5 * ux), (bx + 5 * uy, by - 5 * ux)], couleur)]


def animation_met11():
    boite = lambda x, y, t: [draw([rrect(x, y, 110, 40, 10, "#e8f3ff", "#2e7dd7", 2)]),
                             text(t, x, y + 10, 15, BLEU, w=110, align="centre", bold=True)]
    pl = [draw([rrect(0, 0, 480, 300, 12, "#ffffff", CADRE, 1.5)]),
          text("Les changements d'état", 0, 10, 16, ENCRE, w=480, align="centre", bold=True)]
    pl += boite(185, 40, "GAZ") + boite(30, 235, "SOLIDE") + boite(340, 235, "LIQUIDE")
    # Each name stands beside its own arrow: the outer arrows' names outside the triangle, the
    # inner arrows' names inside it, each at a different height.
    fleches = [((140, 248), (340, 248), "fusion", 190, 228, "centre"),
               ((340, 266), (140, 266), "solidification", 170, 272, "centre"),
               ((420, 235), (285, 80), "vaporisation", 354, 142, None),
               ((245, 80), (380, 235), "liquéfaction", 159, 143, "right"),
               ((60, 235), (195, 80), "sublimation", -14, 142, "right"),
               ((235, 80), (100, 235), "condensation", 137, 196, None)]
    for (x1, y1), (x2, y2), nom, tx, ty, align in fleches:
        pl.append(draw(fleche(x1, y1, x2, y2, ROUGE, 2.5)))
        pl.append(text(nom, tx, ty, 15, ROUGE, w=140, align=align, bold=True))  # also read at 0.82 on the index
    symbole("animMet11", pl)


def question_met1():
    pl = [draw([rrect(0, 0, 200, 250, 10, "#ffffff", CADRE, 1.5), rect(0, 0, 200, 6, BLEU)])]
    for f in range(1, 6):
        pl.append(text(f"Exemple {f}", 10, 12, 14, ROUGE, f, w=180, bold=True))
    titre = lambda t, y, frames=None: enveloppe(text(t, 10, y, 12, ENCRE, frames, w=185, h=31, bold=True,
                                                     multiline=True))
    pl += [titre("Avant le changement d'état :", 34),
           liste("cb1", 10, 66, 150, prompt="Choisir…"), inst("marque", "smiley1", 166, 66),
           titre("Pendant le changement d'état :", 96),
           liste("cb2", 10, 128, 150, prompt="Choisir…"), inst("marque", "smiley2", 166, 128),
           titre("Après le changement d'état :", 158, [1, 2]),
           titre("Après le changement d'état :", 158, 4),
           liste("cb3", 10, 190, 150, [1, 2], prompt="Choisir…"), inst("marque", "smiley3", 166, 190, [1, 2]),
           liste("cb3", 10, 190, 150, 4, prompt="Choisir…"), inst("marque", "smiley3", 166, 190, 4)]
    symbole("QuestMethod", pl, frames=5, cls="QuestMethod")


def regle():
    pl = [draw([rrect(0, 0, 190, 90, 10, "#ffffff", CADRE, 1.5)]),
          text("Exemples", 0, 8, 13, ENCRE, w=190, align="centre", bold=True)]
    for f in range(2, 7):
        x = 12 + 36 * (f - 2)
        pl.append(draw([circle(x + 16, 48, 19, None, "#f2b705", 3)], f))
    for k in range(1, 6):
        pl.append(inst("bt_regle_TC311", f"btRegle{k}", 12 + 36 * (k - 1), 32))
    symbole("regleTC504", pl, frames=6)


# Méthodes 2 and 3: the tin heating (0 to 20 min, 20 to 300 °C) and the lemonade cooling
def courbes_met23():
    # the axis stops short of the title, so that "T (°C)" stands under it
    x0, y0, w, h = 40, 260, 300, 200
    pl = [draw([rrect(0, 0, 380, 300, 10, "#ffffff", CADRE, 1.5)])]
    pl += axes(x0, y0, w, h, "t (mn)", "T (°C)", [(x0 + 15 * k, None) for k in range(1, 21)])
    tx = lambda t: x0 + 15 * t
    etain = [(tx(0), y0 - 30), (tx(10), y0 - 150), (tx(16), y0 - 150), (tx(20), y0 - 200)]
    citron = [(tx(0), y0 - 190), (tx(3), y0 - 120), (tx(5.5), y0 - 108), (tx(8), y0 - 90), (tx(12), y0 - 20)]
    for f, pts in ((1, etain), (2, etain), (3, citron), (4, citron)):
        pl.append(draw([polyline(pts, ROUGE, 3)], f))
    for t in (0, 5, 10, 15, 20):
        pl.append(text(str(t), tx(t) - 12, y0 + 3, 12, ENCRE, w=24, h=hauteur_texte(12), align="centre"))
    pl += [text("Fusion de l'étain", 0, 8, 14, ENCRE, [1, 2], w=380, align="centre", bold=True),
           text("232", 0, y0 - 159, 12, ENCRE, [1, 2], w=38, h=hauteur_texte(12), align="right"),
           text("Congélation de la citronade", 0, 8, 14, ENCRE, [3, 4], w=380, align="centre", bold=True),
           text("0", 0, y0 - 129, 12, ENCRE, [3, 4], w=38, h=hauteur_texte(12), align="right"),
           text("-5", 0, y0 - 99, 12, ENCRE, [3, 4], w=38, h=hauteur_texte(12), align="right"),
           draw([line(tx(10), y0, tx(10), y0 - 150, "#2e7dd7", 1.5), line(tx(16), y0, tx(16), y0 - 150, "#2e7dd7", 1.5),
                 rect(tx(10), y0 - 156, 90, 12, "#2e7dd740")], 2),
           text("palier à 232 °C", tx(10), y0 - 177, 12, BLEU, 2, w=120, h=hauteur_texte(12), bold=True),
           draw([line(tx(3), y0, tx(3), y0 - 120, "#2e7dd7", 1.5), line(tx(8), y0, tx(8), y0 - 90, "#2e7dd7", 1.5)], 4),
           text("pas de palier", tx(4), y0 - 151, 12, BLEU, 4, w=120, h=hauteur_texte(12), bold=True)]
    symbole("courbesMeth", pl, frames=4)


def question_met23():
    pl = [draw([rrect(0, 0, 352, 330, 10, "#ffffff", CADRE, 1.5), rect(0, 0, 352, 6, BLEU)])]
    for f, quoi in ((1, "temps"), (2, "température")):
        pl.append(text(f"Début du changement d'état ({quoi}) :", 10, 14, 12, ENCRE, f, w=320, bold=True))
        pl.append(text(f"Fin du changement d'état ({quoi}) :", 10, 74, 12, ENCRE, f, w=320, bold=True))
    pl += [inst("blocReponse3", "reponse1", 14, 36), inst("marque", "smiley1", 206, 40),
           inst("blocReponse3", "reponse2", 14, 96), inst("marque", "smiley2", 206, 100),
           text("Ce corps est :", 10, 140, 12, ENCRE, w=320, bold=True),
           liste("cb3", 10, 160, 200, prompt="Choisir…"), inst("marque", "smiley3", 216, 160),
           text("Pendant le changement d'état, sa température :", 10, 196, 12, ENCRE, w=334, bold=True),
           liste("cb4", 10, 216, 200, prompt="Choisir…"), inst("marque", "smiley4", 216, 216),
           text("Ce changement d'état est :", 10, 252, 12, ENCRE, w=320, bold=True),
           liste("cb5", 10, 272, 260, prompt="Choisir…"), inst("marque", "smiley5", 276, 272)]
    symbole("questMeth", pl, frames=2, cls="questMeth")


# --- the four liquids: (time in minutes, temperature in °C) -------------------------------------------
LIQUIDES = {
    1: [(0, 20), (3, 5), (7, 5), (10, -12)],
    2: [(0, 18), (4, 0), (7, 0), (10, -14)],
    # Salt water cools smoothly toward the bath through 0 °C (negative from 3 min) and starts to freeze
    # at 4 min, at -3 °C.
    3: [(t / 2, round(-12.5 + 28.5 * 0.76 ** (t / 2), 2)) for t in range(9)] + [(8, -8), (10, -16)],
    4: [(0, 15), (4, -5), (8, -5), (10, -16)],
}
COULEURS = {1: "#e8f4ff", 2: "#a8d8ff", 3: "#9fd9c2", 4: "#f3df6a"}
NOMS = {1: "A", 2: "B", 3: "C", 4: "D"}
IMAGES_COURBE = 160


def interpoler(pts, t):
    for (t1, v1), (t2, v2) in zip(pts, pts[1:]):
        if t1 <= t <= t2:
            return v1 + (v2 - v1) * (t - t1) / (t2 - t1)
    return pts[-1][1]


def echantillons(pts, pas=0.25):
    n = int(10 / pas)
    return [(k * pas, interpoler(pts, k * pas)) for k in range(n + 1)]


def ecran_ordi():
    # the acquisition screen: t 0..10 min over x 32..184, T -20..25 °C over y 130..20
    px = lambda t: 32 + 15.2 * t
    py = lambda v: 130 - (v + 20) * 110 / 45
    for k, pts in LIQUIDES.items():
        ech = echantillons(pts)
        pl = []
        morceaux = 16
        for m in range(morceaux):
            debut = 2 + m * ((IMAGES_COURBE - 2) // morceaux)
            seg = ech[m * (len(ech) - 1) // morceaux: (m + 1) * (len(ech) - 1) // morceaux + 1]
            pl.append(draw([polyline([(px(t), py(v)) for t, v in seg], "#ff5252", 2)], [debut, IMAGES_COURBE]))
        symbole(f"courbe{NOMS[k]}", pl, frames=IMAGES_COURBE)
    fond = [rrect(0, 0, 210, 170, 8, "#2b3340", "#1a1f27", 2), rect(8, 8, 194, 150, "#0f1620"),
            line(32, 130, 190, 130, "#9fb3c8", 1), line(32, 130, 32, 16, "#9fb3c8", 1),
            line(32, py(0), 190, py(0), "#52606f", 1)]
    pl = [draw(fond + [line(29, py(v), 32, py(v), "#9fb3c8", 1) for v in range(-20, 26, 5)]),
          text("T (°C)", 35, 9, 12, "#9fb3c8", w=50, h=hauteur_texte(12)),
          text("t (mn)", 144, 135, 12, "#9fb3c8", w=48, h=hauteur_texte(12))]
    pl += [text(str(v), 4, py(v) - 9, 12, "#9fb3c8", w=26, h=hauteur_texte(12), align="right") for v in range(-20, 21, 10)]
    for k in LIQUIDES:
        pl.append(text(f"Liquide {NOMS[k]}", 100, 9, 12, "#ffd54f", k, w=92, h=hauteur_texte(12), align="right", bold=True))
        pl.append(inst(f"courbe{NOMS[k]}", "courbe", 0, 0, k))
    pl += [draw([rect(32, py(5) - 3, 152, 6, "#ffd54f30")], None, name="palier"),
           draw([polygon([(60, 170), (150, 170), (160, 186), (50, 186)], "#4b5563", "#1f2937", 1)]),
           inst("clavierOrdi", "clavier", 40, 186, hand=True), inst("cableUsb", "usb", -60, 120)]
    symbole("ordiAcquisition", pl, frames=4)
    touches = []
    for r in range(3):
        for c in range(10):
            touches.append(rect(8 + 12 * c, 6 + 10 * r, 10, 8, "#cfd6dc", "#8a939c", 0.5))
    clavier = [draw([rrect(0, 0, 130, 40, 4, "#e5e7eb", "#6b7280", 1)] + touches)]
    for f in range(2, 9):
        clavier.append(draw([rrect(34, 26, 60, 10, 2, "#2e7dd7" if f < 8 else "#2e9d48")], f))
    clavier.append(text("Entrée : lancer l'acquisition", -50, 42, 12, ENCRE, w=230, align="centre", bold=True))
    symbole("clavierOrdi", clavier, frames=8)
    symbole("cableUsb", [draw([polyline([(0, 0), (20, 10), (58, 10)], "#111", 3)], 1),
                         draw([polyline([(60, 10), (20, 10), (-40, -20), (-100, -20)], "#111", 3), rect(56, 5, 8, 10, "#555"),
                               circle(-100, -20, 4, "#555")], 2)],
            frames=2)


def contenu(couleur, gele):
    """A tube's content, 78 px high, whose lowest `gele` px are frozen: the liquid shows its surface,
    the solid is opaque, outlined and grained with crystals."""
    formes = [rrect(-9, 30, 18, 78, 8, couleur), line(-9, 31, 9, 31, "#5f86ad", 1.5)]
    if gele:
        haut = 108 - gele
        formes.append(rrect(-9, haut, 18, gele, min(8, gele / 2), melange(couleur, "#ffffff", 0.5), "#5f7a94", 1.5))
        for k, y in enumerate(range(haut + 8, 104, 9)):
            x = -3 if k % 2 else 3
            formes += [line(x - 3, y - 3, x + 3, y + 3, "#7d95ab", 1.2), line(x - 3, y + 3, x + 3, y - 3, "#7d95ab", 1.2)]
    return formes


def tubes():
    # a test tube 22 x 110 from its top centre; the frames run from liquid to frozen
    verre = [rrect(-11, 0, 22, 110, 10, "#ffffff60", "#6b7f95", 1.5), rect(-13, -2, 26, 5, "#c8d3df", "#6b7f95", 1)]
    gel = 10
    for k in range(1, 5):
        pl = [draw(verre)]
        for f in range(1, gel + 1):
            pl.append(draw(contenu(COULEURS[k], (78 * (f - 1)) // (gel - 1)), f))
        pl += [text(NOMS[k], -11, -24, 13, ENCRE, w=22, align="centre", bold=True),
               inst("prise", "tube0", 0, 0), inst("sondeTube", "sonde", 0, 0, visible=False)]
        symbole(f"tubeEssai{NOMS[k]}", pl, frames=gel)
    symbole("prise", [draw([rect(-14, -4, 28, 120)], 1),
                      draw([rect(-14, -4, 28, 120), rrect(-15, -5, 30, 122, 12, None, "#f2b705", 2)], 2)], frames=2)
    symbole("sondeTube", [draw([rect(-2, -30, 4, 120, "#9aa3ad", "#4b5563", 1)])])
    pl = [draw(verre)]
    for f in range(1, 11):
        pl.append(draw(contenu("#c9e6ff", (78 * (f - 1)) // 9), f))
    pl += [inst("prise", "tube0", 0, 0), inst("sondeTube", "sonde", 0, 0)]
    symbole("tubeBecher", pl, frames=10)
    symbole("supportTubes", [
        draw([rect(0, 60, 160, 12, "#a0744a", "#6e4d2d", 1), rect(0, 116, 160, 10, "#a0744a", "#6e4d2d", 1),
              rect(4, 72, 8, 54, "#8a6238"), rect(148, 72, 8, 54, "#8a6238")]),
        field("etiquette", [-60, 132, 280, 22], 12, ROUGE, bold=True, align="centre"),
    ])
    pl = [draw([rect(0, 40, 140, 150, "#cfe8ff80"), rect(0, 100, 140, 90, "#dff1ff"),
                polyline([(0, 30), (0, 190), (140, 190), (140, 30)], "#6b7f95", 3)]),
          text("glace + sel", 0, 168, 12, ENCRE, w=140, align="centre", bold=True),
          inst("tubeBecher", "tube", 70, 20, 1, visible=False),
          inst("tubeBecher", "tube", 70, 20, [2, 3]),
          draw([circle(45, 130, 6, "#ffffffaa"), circle(98, 150, 8, "#ffffffaa"), circle(22, 148, 5, "#ffffffaa")])]
    symbole("becherTubeSonde", pl, frames=3, cls="becherTubeSonde")
    # the sensor's probe goes up out of its stand and down into the beaker's tube
    symbole("capteur", [draw([rect(-3, 0, 6, 90, "#9aa3ad", "#4b5563", 1), rrect(-10, -30, 20, 32, 4, "#374151")],
                             keys=[{"f": 1, "x": 0, "y": 0}, {"f": 10, "x": -40, "y": -60}, {"f": 20, "x": -40, "y": 40}]),
                        # above its head: the beaker is set before it
                        text("capteur", -35, -48, 12, ENCRE, 1, w=70, h=hauteur_texte(12), align="centre", bold=True)], frames=20)


def tablette():
    # panel coordinates: t in minutes at x 360 + 20 t (the marks snap to whole minutes), T (°C) at
    # y 125 - 3.8 T: the tick labels end above the marks' rail, the top line under the legends
    px = lambda t: 360 + 20 * t
    py = lambda v: 125 - 3.8 * v
    pl = [draw([rrect(330, 30, 268, 186, 8, "#ffffff", CADRE, 1.5)])]
    # The temperature axis is graduated every 5 °C, so each plateau can be read off the curve.
    graduations = range(-15, 21, 5)
    pl += [draw([line(px(0), py(v), px(10), py(v), "#9fb3c8" if v == 0 else "#e3e9f0", 1) for v in graduations]
                + [line(px(0), py(-17), px(10), py(-17), NOIR, 1.5), line(px(0), py(-17), px(0), py(20), NOIR, 1.5)]
                + [line(px(0) - 4, py(v), px(0), py(v), NOIR, 1) for v in graduations]
                + [line(px(t), py(-17), px(t), py(-17) + 4, NOIR, 1) for t in range(11)]),
           text("T (°C)", 362, 30, 12, ENCRE, w=50, h=hauteur_texte(12)),
           # left of the last tick label: the panel ends at it
           text("t (mn)", px(10) - 64, py(-17) + 3, 12, ENCRE, w=52, h=hauteur_texte(12), align="right")]
    pl += [text(str(v), 328, py(v) - 9, 12, ENCRE, w=28, h=hauteur_texte(12), align="right") for v in graduations]
    for t in (0, 5, 10):
        pl.append(text(str(t), px(t) - 12, py(-17) + 3, 12, ENCRE, w=24, h=hauteur_texte(12), align="centre"))
    paliers = {1: (3, 7, 5), 2: (4, 7, 0), 3: (4, 8, None), 4: (4, 8, -5)}
    for k, pts in LIQUIDES.items():
        pl.append(draw([polyline([(px(t), py(v)) for t, v in echantillons(pts)], ROUGE, 2.5)], k))
        pl.append(text(f"Liquide {NOMS[k]}", 480, 31, 12, ENCRE, k, w=96, h=hauteur_texte(12), align="right", bold=True))
    pl.append(inst("palierTablette", "palier", 0, 0))
    symbole("tablette", pl, frames=4, cls="tablette")
    formes = {}
    for k, (a, b, v) in paliers.items():
        formes[k] = [rect(px(a), py(20), px(b) - px(a), py(-17) - py(20), "#2e7dd726"),
                     line(px(a), py(-17), px(a), py(20), "#2e7dd7", 1.5), line(px(b), py(-17), px(b), py(20), "#2e7dd7", 1.5)]
    symbole("palierTablette", [draw(formes[k], k) for k in formes], frames=4)
    for nom, coul in (("repereDebut", "#2e9d48"), ("repereFin", ROUGE)):
        symbole(nom, [draw([polygon([(0, -8), (-9, 10), (9, 10)], coul, "#222", 1)], 1),
                      draw([polygon([(0, -8), (-9, 10), (9, 10)], coul + "99", "#222", 1)], 2),
                      text("début" if nom == "repereDebut" else "fin", -22, 11, 12, coul, w=44, align="centre",
                           bold=True)], frames=2)


QUESTIONS_TP = {1: "Quelle est la température de congélation du liquide A ?",
                2: "Quelle est la température du liquide B au bout de 5 min ?",
                3: "Au bout de combien de temps la température du liquide C devient-elle négative ?",
                4: "Quelle est la durée de la congélation du liquide D ?"}


def question_tp():
    pl = [draw([rrect(0, 0, 600, 390, 10, "#ffffff", CADRE, 1.5), rect(0, 0, 600, 6, BLEU)]),
          field("titre", [12, 10, 400, 24], 15, ROUGE, bold=True),
          inst("tablette", "ordi", 0, 0),
          inst("repereDebut", "drag1", 360, 220, hand=True), inst("repereFin", "drag2", 560, 220, hand=True),
          draw([line(360, 220, 560, 220, "#c8d3df", 1)]),
          enveloppe(text("1) Place les repères sous la courbe : début et fin du changement d'état.", 12, 42, 12,
                         ENCRE, w=288, h=36, bold=True, multiline=True)),
          inst("marque", "smiley1", 302, 46)]
    for k, q in QUESTIONS_TP.items():
        pl.append(enveloppe(text("2) " + q, 12, 82, 12, ENCRE, k, w=300, h=48, bold=True, multiline=True)))
    pl += [inst("blocReponse2", "reponse1", 16, 132), inst("marque", "smiley2", 276, 136),
           text("3) Ce liquide est", 12, 180, 12, ENCRE, w=300, bold=True),
           liste("cb2", 12, 200, 160, prompt="Choisir…"),
           text("et sa température", 12, 232, 12, ENCRE, w=300, bold=True),
           liste("cb3", 12, 252, 296, prompt="Choisir…"), inst("marque", "smiley3", 314, 252),
           text("4) Ce liquide est", 12, 294, 12, ENCRE, w=300, bold=True),
           liste("cb4", 12, 314, 160, prompt="Choisir…"), inst("marque", "smiley4", 180, 314)]
    symbole("questTP", pl, frames=4, cls="questTP")


# --- the main clip ------------------------------------------------------------------------------------
CAPTIONS = [("Changements d'état", 1), ("Méthode 1 : déterminer l'état d'un corps", 2),
            ("Méthode 2 : reconnaître un corps pur", 3), ("Méthode 3 : reconnaître un mélange", 4),
            ("Congélation de quatre liquides", 10), ("Identification des liquides", [11, 14]),
            ("Bilan des travaux pratiques", 15)]


def principal():
    pl = entete(CAPTIONS, largeur=600)

    # index
    pl += boutons_index(40, (170, 240, 310), 420)
    pl += [draw([rrect(320, 150, 460, 116, 14, "#ffffff", CADRE, 1.5),
                 rrect(320, 274, 460, 260, 14, "#ffffff", CADRE, 1.5)], 1),
           inst("animMet11", "schemaIndex", 353, 281, 1, scale=0.82, mouseChildren=False)]

    # Méthodes
    pl += [inst("animMet11", "animMet11", 90, 170, 2),
           inst("graphicMeth1", "graphMethod", 275, 170, 2),
           inst("QuestMethod", "questionTP", 70, 170, 2),
           inst("regleTC504", "regle", 590, 170, 2),
           inst("questMeth", "questionTP", 20, 170, [3, 4]),
           inst("courbesMeth", "graphMethod", 380, 170, [3, 4])]

    # bench
    pl += [inst("supportTubes", "supportG", 83, 330, 10, mouse=False, mouseChildren=False),
           inst("becherTubeSonde", "becher", 330, 300, 10),
           inst("capteur", "capteur", 440, 250, 10),
           inst("ordiAcquisition", "ordi", 560, 190, 10)]
    pl += [inst(f"tubeEssai{NOMS[k]}", f"tub{k}", 75 + 35 * k, 325, 10) for k in range(1, 5)]

    # questions
    pl.append(inst("questTP", "questionTP", 20, 150, [11, 14]))

    # final note
    pl += panneau_notes(15, (220, 130, 360, 350), [f"TP {k} - liquide {NOMS[k]}" for k in range(1, 5)], 214, 414,
                        pas=44, x_texte=260, champ=(420, 120), total=False)

    # the shell's texts and widgets, above the screens; the Méthodes' instructions box serves the TP and
    # the bilan
    methodes = [20, 48, 560, 118]
    pl += [
        affichage([330, 158, 440, 104], 14, 1),
        affichage(methodes, 13, [2, 4]),
        affichage([20, 46, 530, 176], 12, 10),
        affichage(methodes, 13, [11, 15]),
        *widgets_kit([10, 14], "no_TP afficheNote_TP barreScore clavier bulleExplic", no_TP=(600, 80),
                     afficheNote_TP=(475, 115), clavier=(290, 65), bulleExplic={"frames": [2, 14]}),
        # above the bar, which stays on top, and above where a hovered button grows (y 538)
        etiquette_etape(700, 520, 96),
        *widgets_kit(None, "barreMenu"),
        # above the bar: the warning is answered before anything else is pressed, so it covers the bench
        inst("Avertissement_TC504", "avertissement", 40, 198, 10, visible=False, overlay=True),
    ]
    clip_du_lab("TC504", pl, 15)


if __name__ == "__main__":
    generer(ICI, "TC504", [marques, graphique_met1, animation_met11, question_met1, regle, courbes_met23,
                           question_met23, ecran_ordi, tubes, tablette, question_tp, principal], {
        "methodes.json": ["graphicMeth1", "etiqEtat", "animMet11", "QuestMethod", "regleTC504", "courbesMeth",
                          "questMeth"],
        "banc.json": ["ordiAcquisition", "clavierOrdi", "cableUsb", "courbeA", "courbeB", "courbeC", "courbeD",
                      "tubeEssaiA", "tubeEssaiB", "tubeEssaiC", "tubeEssaiD", "prise", "sondeTube", "tubeBecher",
                      "supportTubes", "becherTubeSonde", "capteur"],
        "questions.json": ["questTP", "tablette", "palierTablette", "repereDebut", "repereFin", "marque", "no_TP",
                           "afficheNote_TP"],
    })
