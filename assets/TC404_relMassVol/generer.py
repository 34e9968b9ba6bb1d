#!/usr/bin/env python3
"""Writes the artwork of the mass and volume lab (the *.json files beside this script).

The drawings are repetitive (the cylinder's eighty-two levels, seven objects, three sheets),
so they are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (BLANC, afficheNote_TP, aire_polygone, affichage, bouton_option, circle, draw, ellipse, entete, hauteur_texte,
                     field, inst, line, liste, marque, no_TP, panneau_notes, polygon, rect, rrect, span, symbole,
                     text, widgets_kit, clip_du_lab, generer, boutons_index)


# --- widgets of the TP screens ---------------------------------------------------------------
def bouton_et_marques():
    # the longest caption ("Appliquer la relation entre masse et volume") wraps onto a third line
    bouton_option(300, 54, [4, 4, 292, 48], 12, wrap=True)
    marque()
    no_TP("Série", 150, ((10, None), (92, None)), (56, 104))
    afficheNote_TP()


# The graduated cylinder of the bench, drawn right of its origin and with its 0 mark ZERO_Y below
# it: on the bench (scale 1, origin at stage y 316) it stands on the worktop; magnified three times
# about its origin it reaches from under the instructions (its 250 mark at y 145) to above the
# navigation bar (its foot at y 547), its levels read in place.
PX_CM3 = 0.5
DEMI = 21  # half the glass's width: the widest object, the ball, fits inside
ZERO_Y = 68
RUNS = [(1, 10, 150, 170), (11, 21, 100, 190), (22, 31, 130, 200), (32, 41, 100, 115),
        (42, 51, 100, 100), (52, 61, 110, 160), (62, 62, 100, 100), (63, 72, 100, 130), (73, 82, 140, 210)]
SERIE_DU_RUN = [1, 2, 3, 4, None, 5, None, 6, 7]


def niveau_de(frame):
    for f0, f1, l0, l1 in RUNS:
        if f0 <= frame <= f1:
            return l0 if f1 == f0 else l0 + (l1 - l0) * (frame - f0) / (f1 - f0)
    return 100


def y_eprouv(l):
    return ZERO_Y - l * PX_CM3


def verre(haut, bas, demi):
    return [rect(-demi, haut, 2 * demi, bas - haut, "#f4fbffcc", "#6f8aa3", 1.5),
            ellipse(0, bas + 4, demi + 12, 5, "#9fb3c8", "#6f8aa3", 1)]


def eprouvette():
    haut, bas = y_eprouv(250), y_eprouv(0)
    interieur = DEMI - 1
    # an object let go just above the mouth drops in: the cylinder's hit box reaches up past the
    # cylinder spot (stage y 150), unpainted
    dessus = 140 - EPROUV_Y
    pl = [draw([rect(-DEMI, dessus, 2 * DEMI, haut - dessus)]), draw(verre(haut, bas, DEMI))]
    for f in range(1, 83):
        y = y_eprouv(niveau_de(f))
        pl.append(draw([rect(-interieur, y, 2 * interieur, bas - y, "#7fc4ee"),
                        line(-interieur, y, interieur, y, "#2f7fb5", 1.5)], f))
    # the object seen inside the liquid, drawn as on the bench: each series' run of levels holds its own
    for (f0, f1, _, _), serie in zip(RUNS, SERIE_DU_RUN):
        pl.append(draw(dessin_objet(serie, bas) if serie else [], [f0, f1], name="metal"))
    grad = []
    for l in range(0, 251, 10):
        y = y_eprouv(l)
        grad.append(line(-DEMI, y, -DEMI + (9 if l % 50 == 0 else 5), y, "#23425f", 1 if l % 50 else 1.5))
    pl.append(draw(grad))
    for l in range(50, 251, 50):
        pl.append(text(str(l), -DEMI - 33, y_eprouv(l) - 9, 12, "#23425f", w=30, h=hauteur_texte(12), align="right"))
    pl.append(text("cm3", DEMI + 3, haut - 4, 12, "#23425f"))
    for p in pl:
        p["x"] = EPROUV_DX
    symbole("eprouvetteTP", pl, frames=82)


EPROUV_DX, EPROUV_Y = 60, 316


# Each object is drawn at its size: its area is the area of the liquid it displaces in the cylinder
# (its volume times PX_CM3 times the cylinder's inner width), so a bigger volume is a bigger object.
# Outlines are given with y upward from the object's bottom, then scaled to that area.
SOLIDES = {
    1: (20, "#c58b3c", "#7a4f14", [(-10, 0), (10, 0), (10, 23), (-10, 23)]),  # bronze cylinder
    2: (90, "#d4a72c", "#7d5c06", [(-15, 0), (15, 0), (15, 10), (10, 10), (9, 40), (14, 46), (12, 52), (5, 54),
                                   (6, 58), (8, 64), (6, 70), (0, 72), (-6, 70), (-8, 64), (-6, 58), (-5, 54),
                                   (-12, 52), (-14, 46), (-9, 40), (-10, 10), (-15, 10)]),  # brass statuette
    3: (70, "#f5f5f0", "#9e9e8e", [(-18, 0), (18, 0), (18, 42), (15, 45), (-15, 45), (-18, 42)]),  # chalk block
    4: (15, "#fff8e1", "#a1887f", [(-9, 0), (9, 0), (9, 4), (6, 5), (7, 12), (9, 18), (8, 24), (3, 28),
                                   (-2, 27), (-7, 22), (-9, 18), (-4, 16), (-5, 10), (-7, 5), (-9, 4)]),  # knight
    5: (50, "#cfd8dc", "#78909c", None),  # aluminium ball
    6: (30, "#c7672e", "#7a3510", [(-15, 0), (14, 0), (16, 8), (12, 18), (4, 24), (-6, 22), (-13, 15),
                                   (-16, 6)]),  # copper piece
    7: (70, "#90a4ae", "#455a64", [(-9, 0), (9, 0), (9, 68), (18, 68), (18, 79), (-18, 79), (-18, 68),
                                   (-9, 68)]),  # steel bolt, head up
}


def aire_deplacee(volume):
    return volume * PX_CM3 * 2 * (DEMI - 1)


def contour_objet(serie):
    volume, _, _, pts = SOLIDES[serie]
    k = math.sqrt(aire_deplacee(volume) / aire_polygone(pts))
    return [(round(x * k, 2), round(y * k, 2)) for x, y in pts]


def rayon_boule(serie):
    return round(math.sqrt(aire_deplacee(SOLIDES[serie][0]) / math.pi), 2)


def hauteur_objet(serie):
    return 2 * rayon_boule(serie) if SOLIDES[serie][3] is None else max(y for _, y in contour_objet(serie))


def dessin_objet(serie, bas):
    """The object standing with its bottom at y = bas."""
    _, fond, trait, pts = SOLIDES[serie]
    if pts is None:
        r = rayon_boule(serie)
        return [circle(0, bas - r, r, fond, trait, 1.5), circle(-r * 0.35, bas - r * 1.35, r * 0.25, "#eceff1")]
    d = [polygon([(x, round(bas - y, 2)) for x, y in contour_objet(serie)], fond, trait, 1.5)]
    if serie == 1:
        d.append(ellipse(0, round(bas - hauteur_objet(1), 2), 10, 3, "#e0a95a", trait, 1))
    if serie == 7:
        d += [line(-8, round(bas - y, 2), 8, round(bas - y - 2, 2), trait, 1) for y in range(6, 60, 7)]
    return d


def balance():
    pl = [draw([rect(20, 4, 100, 6, "#b0bec5", "#607d8b", 1), rect(60, 10, 20, 12, "#78909c"),
                rrect(0, 22, 140, 33, 6, "#eceff1", "#607d8b", 1.5)])]
    pl.append(draw([rrect(30, 28, 74, 20, 3, "#37474f")], 1))
    pl.append(draw([rrect(30, 28, 74, 20, 3, "#c5e1a5", "#558b2f", 1)], 2))
    pl += [field("etiquette1", [30, 29, 55, 18], 13, "#1b3a0b", bold=True, align="right"),
           field("etiquette2", [86, 30, 16, 16], 12, "#1b3a0b", bold=True, value="g"),
           inst("btOnOff", "bt_OnOff", 112, 30, hand=True)]
    symbole("balance", pl, frames=2, cls="balance")
    symbole("btOnOff", [draw([circle(8, 8, 8, "#e53935", "#8e2420", 1.5), line(8, 3, 8, 9, BLANC, 2)])])


def loupe():
    symbole("btLoupe", [
        draw([rrect(0, 0, 74, 30, 8, "#fff3c4", "#c9a227", 1.5), circle(16, 14, 7, None, "#3c4b5c", 2.5),
              line(21, 19, 27, 25, "#3c4b5c", 3)]),
        text("Loupe", 29, 6, 12, "#3c4b5c", bold=True),
    ])


def main_dessinee(x, y):
    return [rrect(x, y, 22, 14, 6, "#f2c9a0", "#8a5a3c", 1), rrect(x + 2, y - 7, 5, 10, 2, "#f2c9a0", "#8a5a3c", 1)]


def objets():
    # the object's bottom at y 34 on its spot (bench, pan); the hand takes it by its top. Series 7's
    # pan spot stands 10 px higher than the others: its bolt reaches 10 px lower, to stand on the pan.
    for k in SOLIDES:
        bas = 44 if k == 7 else 34
        haut = round(bas - hauteur_objet(k), 2)
        pl = [draw(dessin_objet(k, bas), [1, 3]),
              draw(main_dessinee(-2, haut - 6), 2),
              draw([ellipse(3, 38, 16, 3, "#00000033")], 3),
              draw(main_dessinee(-10, haut - 14), 3),
              draw([rect(-10, 10, 20, 24)], 4)]  # in the cylinder: only its copy there shows
        symbole(f"objet{k}", pl, frames=4)


MATIERES = [("Aluminium", 2700), ("Acier", 7850), ("Bronze", 8800), ("Chêne", 700), ("Craie", 1250),
            ("Cuivre", 8900), ("Fer", 7870), ("Ivoire", 1900), ("Laiton", 8000), ("Plomb", 11300),
            ("Polystyrène", 1050)]


def table_masse_volumique():
    lignes = ["Masses volumiques (g/dm3)"] + [f"{m} : {ro}" for m, ro in MATIERES]
    symbole("tableMassVol", [
        draw([rrect(0, 0, 300, 134, 8, "#ffffff", "#8aa4bf", 1.5)]),
        field("lesMois", [10, 6, 262, 122], 13, "#10233a", multiline=True, value="\n".join(lignes)),
        span({"scrollbar": {"name": "barre", "target": "lesMois", "x": 280, "y": 6, "height": 122}}, None),
    ])


def feuille():
    pl = [draw([rrect(0, 0, 330, 196, 10, "#ffffff", "#8aa4bf", 1.5)]),
          text("Questions", 10, 4, 14, "#1f5fa8", bold=True)]
    # frame: (y of M, y of V, y of ρ), material first on the series' own sheets
    places = {1: (28, 64, 100), 2: (80, 152, 116), 3: (152, 116, 80)}
    for f, ys in places.items():
        for k, y in enumerate(ys, 1):
            pl.append(inst("blocReponse2", f"reponse{k}", 12, y, f))
            pl.append(inst("marque", f"smiley{k}", 278, y + 4, f))
        pl.append(text("Matière :", 12, 142 if f == 1 else 28, 13, "#1f2a44", f, bold=True))
        pl.append(inst("marque", "smiley4", 278, 140 if f == 1 else 45, f))
    pl.append(liste("reponse4", 88, 140, 150, rows=11, prompt="matière"))
    symbole("questTP2", pl, frames=3, cls="questTP2")


# --- Méthode screens ---------------------------------------------------------------------------
def regle():
    pl = [draw([rrect(0, 0, 190, 300, 10, "#ffffff", "#8aa4bf", 1.5)]),
          text("Étapes", 12, 8, 14, "#1f5fa8", bold=True)]
    for k in range(1, 7):
        y = 40 + 42 * (k - 1)
        pl.append(draw([rrect(6, y - 4, 178, 40, 8, "#e3eefb", "#2e7dd7", 1.5)], k + 1))
        pl.append(inst("bt_regle_TC406", f"btRegle{k}", 14, y))
        pl.append(text(ETAPES_MV[k - 1], 54, y + 8, 12, "#1f2a44"))
    symbole("regleMV", pl, frames=7)


ETAPES_MV = ["Le cube de 1 dm", "Le litre", "La relation", "Les unités (kg)", "Les unités (g/cm3)",
             "Les unités (g/dm3)"]


def cube(x, y, a, face="#cfe3f7", bord="#1f5fa8"):
    d = a * 0.4
    return [polygon([(x, y), (x + a, y), (x + a, y + a), (x, y + a)], face, bord, 2),
            polygon([(x, y), (x + d, y - d), (x + a + d, y - d), (x + a, y)], "#e6f0fb", bord, 2),
            polygon([(x + a, y), (x + a + d, y - d), (x + a + d, y + a - d), (x + a, y + a)], "#b5d0ee", bord, 2)]


def anim_mv():
    pl = [draw([rrect(0, 0, 520, 300, 12, "#ffffff", "#8aa4bf", 1.5)])]
    pl.append(draw(cube(60, 90, 150), [1, 2]))
    pl.append(text("Masse volumique ρ", 290, 120, 20, "#1f5fa8", 1, bold=True))
    pl += [draw([line(60, 258, 210, 258, "#b3261e", 2)], 2),
           text("1 dm", 110, 262, 13, "#b3261e", 2, bold=True),
           text("V = 1 dm3", 290, 110, 20, "#1f2a44", 2, bold=True),
           text("ρ = masse de 1 dm3", 290, 150, 18, "#1f5fa8", 2, bold=True)]
    pl += [draw(cube(60, 90, 150, "#7fc4ee") + [line(60, 120, 210, 120, "#2f7fb5", 2)], 3),
           text("1 dm3 = 1 L", 290, 110, 20, "#1f2a44", 3, bold=True),
           text("ρ = masse de 1 L", 290, 150, 18, "#1f5fa8", 3, bold=True)]
    unites = {4: ("M en kg", "V en dm3", "ρ en kg/dm3"), 5: ("M en g", "V en cm3", "ρ en g/cm3"),
              6: ("M en g", "V en dm3", "ρ en g/dm3")}
    pl += [text("ρ = M / V", 60, 60, 34, "#1f2a44", [4, 7], bold=True),
           text("ρ : masse volumique", 60, 120, 15, "#1f2a44", 4),
           text("M : masse", 60, 145, 15, "#1f2a44", 4),
           text("V : volume", 60, 170, 15, "#1f2a44", 4)]
    for f, (m, v, r) in unites.items():
        for i, t in enumerate((m, v, r)):
            pl.append(text(t, 60 + 150 * i, 140, 18, "#b3261e" if i == 2 else "#1f2a44", f + 1, bold=True))
    pl.append(text("Exemple : l'eau, ρ = 1 kg/dm3 = 1 g/cm3 = 1000 g/dm3", 60, 210, 14, "#1f5fa8", 7))
    symbole("animMV", pl, frames=7)


def ani_calcul():
    pl = [draw([rrect(0, 0, 320, 150, 10, "#ffffff", "#8aa4bf", 1.5)])]
    calculs = {1: ("M = ρ × V", "Exemple : ρ = 2,7 g/cm3 et V = 10 cm3", "M = 2,7 × 10 = 27 g"),
               2: ("ρ = M / V", "Exemple : M = 27 g et V = 10 cm3", "ρ = 27 / 10 = 2,7 g/cm3"),
               3: ("V = M / ρ", "Exemple : M = 27 g et ρ = 2,7 g/cm3", "V = 27 / 2,7 = 10 cm3")}
    for f, (rel, ex, res) in calculs.items():
        pl += [text(rel, 10, 12, 26, "#b3261e", f, w=300, align="centre", bold=True),
               text(ex, 10, 64, 13, "#1f2a44", f, w=300, align="centre"),
               text(res, 10, 98, 17, "#1f5fa8", f, w=300, align="centre", bold=True)]
    symbole("aniCalcul", pl, frames=3)


EXEMPLES = {2: ("3", "8", "4", "(4 × 8) / 3 = 10,66"), 3: ("6", "9", "4", "(4 × 9) / 6 = 6"),
            4: ("2", "7", "5", "(5 × 7) / 2 = 17,5"), 5: ("5", "8", "3", "(3 × 8) / 5 = 4,8")}


def ani_proportion():
    pl = [draw([rrect(0, 0, 480, 270, 12, "#ffffff", "#8aa4bf", 1.5)]),
          text("Choisis un exemple avec les boutons numérotés.", 20, 120, 15, "#1f2a44", 1, w=440, align="centre")]
    grille = [rect(110, 60, 260, 120, "#f4f8fd", "#1f5fa8", 2), line(110, 120, 370, 120, "#1f5fa8", 2),
              line(240, 60, 240, 180, "#1f5fa8", 2)]
    pl.append(draw(grille, [2, 5]))
    pl.append(text("a × d = c × b", 110, 26, 16, "#1f5fa8", [2, 5], w=260, align="centre", bold=True))
    for f, (a, c, b, _) in EXEMPLES.items():
        pl += [text(a, 110, 78, 22, "#1f2a44", f, w=130, align="centre", bold=True),
               text(c, 240, 78, 22, "#1f2a44", f, w=130, align="centre", bold=True),
               text(b, 110, 138, 22, "#1f2a44", f, w=130, align="centre", bold=True),
               text("x", 240, 138, 22, "#b3261e", f, w=130, align="centre", bold=True)]
    pl += [inst("caseProp", "btProp", 242, 122, [2, 5], hand=True),
           inst("croixProp", "croix", 290, 132, [2, 5], mouse=False, overlay=True),  # rings the unknown
           inst("repProp", "repProp", 20, 196, [2, 5], mouse=False)]
    symbole("aniProportion", pl, frames=5, cls="aniProportion")
    symbole("caseProp", [draw([rect(0, 0, 126, 56)])])
    symbole("croixProp", [draw([circle(14, 14, 16, None, "#b3261e", 3)])])
    rep = []
    for f, (_, _, _, calcul) in EXEMPLES.items():
        rep.append(text("x = " + calcul, 0, 8, 20, "#b3261e", f, w=440, align="centre", bold=True))
    symbole("repProp", rep, frames=5)


def eprouvette8():
    def y(l):
        return 50 - l
    pl = [draw(verre(y(100), y(0), 12))]
    for f in range(1, 21):
        niveau = 60 if f == 1 else 60 + 20 * (f - 1) / 19
        pl.append(draw([rect(-11, y(niveau), 22, y(0) - y(niveau), "#7fc4ee"),
                        line(-11, y(niveau), 11, y(niveau), "#2f7fb5", 1)], f))
        if f > 1:
            bas = min(-60 + 11 * (f - 2), 34)
            pl.append(draw([rect(-5, bas, 10, 16, "#8d6e63", "#4e342e", 0.8)], f))
    pl.append(draw([line(-12, y(l), -12 + (6 if l % 20 == 0 else 3), y(l), "#23425f", 0.8) for l in range(0, 101, 10)]))
    for l in range(20, 101, 20):
        pl.append(text(str(l), -30, y(l) - 4, 6, "#23425f", w=16, align="right"))
    for p in pl:
        p["y"] = EPROUV8_DY
    symbole("eprouvette8", pl, frames=20)


# Its origin at the 90 cm3 mark: magnified about it (the magnifier), the cylinder stays under
# the instructions and above the navigation bar, the levels read in place.
EPROUV8_DY = 40


def main_cube():
    solide = [rect(-10, -2, 20, 32, "#8d6e63", "#4e342e", 1.5)]
    pl = [draw(solide, [1, 3]),
          draw(main_dessinee(-12, -14), [1, 2]),
          draw([rrect(-16, -10, 32, 46, 6, None, "#f2b705", 2)], 2),
          draw(main_dessinee(-12, -10), 3),
          draw([rrect(-14, -22, 24, 14, 6, "#f2c9a0", "#8a5a3c", 1)], 4)]
    symbole("mainCube", pl, frames=4)


def methodes_volume():
    pl = [draw([rrect(0, 0, 350, 150, 10, "#ffffff", "#8aa4bf", 1.5)]),
          text("1re méthode : la lecture des niveaux", 12, 8, 14, "#1f5fa8", bold=True),
          text("Avant : V1 = 60 cm3", 12, 42, 15, "#1f2a44")]
    pl += [text("Après : V2 = 80 cm3", 12, 70, 15, "#1f2a44", [2, 3]),
           text("V = V2 − V1 = 80 − 60 = 20 cm3", 12, 104, 16, "#b3261e", [2, 3], bold=True),
           text("✓", 318, 8, 18, "#2e9d48", 3, bold=True)]
    symbole("methode1", pl, frames=3)
    symbole("methode2", [
        draw([rrect(0, 0, 350, 130, 10, "#ffffff", "#8aa4bf", 1.5)]),
        text("2e méthode : le calcul", 12, 8, 14, "#1f5fa8", bold=True),
        text("Le solide est un pavé de 5 cm × 2 cm × 2 cm.", 12, 40, 14, "#1f2a44"),
        text("V = L × l × h = 5 × 2 × 2 = 20 cm3", 12, 80, 16, "#b3261e", bold=True),
    ])


# --- main clip -----------------------------------------------------------------------------------
CAPTIONS = [("Masse et volume", 1), ("Méthode 1 : Comment calculer la masse volumique ?", 2),
            ("Méthode 2 : Appliquer la relation entre masse et volume", 3),
            ("Méthode 3 : Tableau de proportionnalité", 4), ("Méthode 4 : Comment mesurer le volume d'un solide ?", 5),
            ("Travaux pratiques : masse et volume", [10, 17]), ("Bilan", 18)]


def principal():
    pl = entete(CAPTIONS)

    # index
    pl += boutons_index(10, (90, 155, 220, 285), 460)
    pl += [draw([rrect(320, 160, 460, 170, 14, "#ffffff", "#8aa4bf", 1.5),
                 rrect(380, 350, 340, 180, 14, "#ffffff", "#8aa4bf", 1.5)] + cube(420, 410, 80), 1),
           text("ρ = M / V", 540, 385, 26, "#1f5fa8", 1, bold=True),
           text("M = ρ × V", 540, 430, 22, "#1f2a44", 1, bold=True),
           text("V = M / ρ", 540, 470, 22, "#1f2a44", 1, bold=True)]

    # Méthodes
    pl += [inst("regleMV", "regle", 20, 180, 2), inst("animMV", "animMV", 230, 180, 2),
           inst("equaTriangle_TC404", "triangle", 90, 220, 3),
           inst("calculVitesse_TC404", "clipExplication", 740, 180, 3),
           inst("aniCalcul", "aniCalcul", 30, 380, 3)]
    pl += [inst("Bt_NumeroBleu", f"btAvis{k}", 50, 190 + 60 * (k - 1), 4) for k in range(1, 5)]
    pl += [inst("aniProportion", "aniMet3", 120, 180, 4),
           draw([rrect(180, 126, 170, 330, 10, "#ffffff", "#8aa4bf", 1.5)], 5),
           inst("eprouvette8", "eprouvette8", 265, 240 - 2 * EPROUV8_DY, 5, scale=2),
           inst("btLoupe", "bt_Loupe", 60, 440, 5, hand=True),
           inst("methode1", "methode1", 420, 150, 5),
           inst("methode2", "methode2", 420, 330, 5),
           inst("bt_Boucle", "btCalculer", 330, 370, 5, hand=True),
           inst("mainCube", "mainCube", 450, 350, 5)]

    # the bench of the TP screens
    pl += [draw([rect(0, 395, 440, 14, "#c9a978", "#8d6e47", 1.5), rect(10, 409, 10, 120, "#8d6e47"),
                 rect(420, 409, 10, 120, "#8d6e47")], [10, 17]),
           inst("eprouvetteTP", "eprouvette", 105 - EPROUV_DX, EPROUV_Y, [10, 17]),
           inst("balance", "balance", 190, 340, [10, 17])]
    pl += [inst("objet1", "objet", 400, 360, [10, 11])]
    pl += [inst(f"objet{k}", "objet", 400, 360, 10 + k) for k in range(2, 8)]
    pl += [inst("tableMassVol", "tableauMV", 475, 210, [10, 17]),
           inst("questTP2", "questionTP", 455, 348, [10, 17]),
           inst("btLoupe", "bt_loupe", 20, 420, [10, 17], hand=True)]

    pl += panneau_notes(18, [200, 70, 400, 420], [f"Série {k}" for k in range(1, 8)], 102, 340)

    # the shell's texts and widgets, above the benches
    pl += [
        affichage([330, 170, 440, 150], 14, 1),
        affichage([20, 48, 650, 124], 13, [2, 5]),
        # the introduction, before the series' badge shows, takes the width right of the cylinder
        affichage([134, 46, 646, 132], 12, 10),
        affichage([16, 46, 420, 124], 12, [11, 17]),
        affichage([20, 48, 560, 20], 13, 18),
        *widgets_kit([10, 17], "no_TP afficheNote_TP bulleExplic barreScore clavier barreMenu",
                     no_TP=(470, 62), afficheNote_TP=(490, 120), barreScore=(440, 2)),
    ]
    clip_du_lab("TC404", pl, 18)


if __name__ == "__main__":
    generer(ICI, "TC404", [bouton_et_marques, eprouvette, balance, loupe, objets, table_masse_volumique, feuille,
                           regle, anim_mv, ani_calcul, ani_proportion, eprouvette8, main_cube, methodes_volume,
                           principal], {
        "banc.json": ["eprouvetteTP", "balance", "btOnOff", "btLoupe", "tableMassVol"]
                     + [f"objet{k}" for k in range(1, 8)],
        "index.json": ["Bt_Couleur"],
        "questions.json": ["questTP2", "marque", "no_TP", "afficheNote_TP"],
        "methodes.json": ["regleMV", "animMV", "aniCalcul", "aniProportion", "caseProp", "croixProp", "repProp",
                          "eprouvette8", "mainCube", "methode1", "methode2"],
    })
