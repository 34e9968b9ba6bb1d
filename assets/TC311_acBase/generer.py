#!/usr/bin/env python3
"""Writes the artwork of the acid and base lab (the *.json files beside this script).

The drawings are repetitive (ion tokens, a 460-frame burette, hand and glass animations),
so they are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, ENCRE, affichage, afficheNote_TP, aire_polygone, bouton_option, circle, formule,
                     hauteur_texte,
                     draw, entete, field, inst, line, liste, marque, no_TP, panneau_notes, path, polygon, polyline,
                     rect, rrect, symbole, text, widgets_kit, clip_du_lab, generer, boutons_index)


ACIDE, SOUDE, MELANGE = "#f08a7e", "#8fb8ea", "#b9e0a5"
VERRE = "#4d6b88"


def rot(pts, a, cx=0, cy=0):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [(round(cx + (x - cx) * c - (y - cy) * s, 2), round(cy + (x - cx) * s + (y - cy) * c, 2)) for x, y in pts]


# --- shared pieces ---------------------------------------------------------------------------
def marques():
    # wide enough for "Peut-on mélanger un acide et une base ?" on one line
    bouton_option(300, 54, [4, 9, 292, 40], 12)
    marque()
    no_TP()
    afficheNote_TP()
    symbole("loupe", [draw([circle(22, 22, 20, "#ffffff", ENCRE, 3), circle(22, 22, 14, "#dff1ff", None),
                            line(36, 36, 54, 54, ENCRE, 6), text("+", 14, 10, 20, ENCRE, bold=True)])])
    symbole("fleche", [draw([polygon([(0, -6), (60, -6), (60, -14), (80, 0), (60, 14), (60, 6), (0, 6)],
                                     "#f2b705", "#a07800", 1.5)])])


def ph_metres():
    corps = [rrect(0, 0, 110, 150, 12, "#2f3b4c", "#1b2430", 2), rrect(12, 14, 86, 40, 6, "#c8d6b9", "#1b2430", 1),
             text("pH-mètre", 0, 62, 18, BLANC, w=110, h=24, align="centre", bold=True),
             circle(35, 105, 12, "#5a6b80", "#1b2430"), circle(75, 105, 12, "#5a6b80", "#1b2430")]
    symbole("phMetreBanc", [draw(corps),
                            field("etiquette", [14, 20, 82, 30], 22, "#10233a", 2, bold=True, align="right")], frames=2)
    # the small meter of the Méthode beakers, drawn smaller so that the beaker's scale enlarges it
    petit = [rrect(0, 0, 30, 40, 4, "#2f3b4c", "#1b2430", 1), rrect(3, 4, 24, 12, 2, "#c8d6b9", None)]
    symbole("phMetreSonde", [draw(petit + [polyline([(15, 0), (15, -6), (-9, -6), (-9, 56)], "#1b2430", 1.5)]),
                             field("etiquette", [3, 4, 24, 12], 8, "#10233a", 2, bold=True, align="centre")],
            frames=2)
    tenu = [rrect(-75, -110, 60, 85, 8, "#2f3b4c", "#1b2430", 2), rrect(-69, -102, 48, 24, 4, "#c8d6b9", None),
            path("M -45 -25 C -45 20 -203 -60 -203 -10", None, "#1b2430", 2), rect(-206, -10, 6, 80, "#c9d2dc", "#1b2430")]
    symbole("phMetreSupport", [draw(tenu + [rect(-210, 70, 14, 6, "#8a8f96")])])
    symbole("affichePH", [field("etiquette", [-69, -100, 46, 20], 13, "#10233a", 2, bold=True, align="right")],
            frames=2)
    gouttes = {4: [circle(-203, 80, 3, "#5aa0f0")], 5: [circle(-203, 92, 3, "#5aa0f0"), circle(-200, 80, 2, "#5aa0f0")]}
    pl = [draw(tenu)]
    for f, g in gouttes.items():
        pl.append(draw(g, f))
    pl.append(inst("affichePH", "pHmetre", 0, 0))
    symbole("mainPip", pl, frames=5)


# --- Méthode 1: ion tokens ---------------------------------------------------------------------
def ions():
    symbole("ionJeton", [
        draw([circle(0, 0, 17, "#e4572e", "#9b2f14", 1.5)], 1), *formule("H⁺", 0, -9, 14, BLANC, 1),
        draw([circle(0, 0, 17, "#2f6fce", "#1b4582", 1.5)], 2), *formule("HO⁻", 0, -9, 12, BLANC, 2),
    ], frames=2)
    pl = [draw([rrect(0, 0, 250, 250, 16, "#e7f2fb", VERRE, 2)], name="fond"),
          draw([path("M 20 40 L 20 230 Q 20 240 30 240 L 220 240 Q 230 240 230 230 L 230 40", "#eaf4ff", VERRE, 3)])]
    for k in range(16):
        pl.append(inst("ionJeton", f"at{k + 1}", 50 + 50 * (k % 4), 75 + 48 * (k // 4)))
    symbole("animIons2", pl)


# --- Méthode 2: beakers, ruler, water ------------------------------------------------------------
# Ions sit on a grid in the liquid, each label inside its own disc, so none covers another. The
# mixed beaker holds both solutions: its liquid stands higher, with a row more, so that every ion
# of beakers 1 and 2 is drawn in it.
GRILLE_IONS = [(x, y) for y in (-10, 1, 12, 23) for x in (-15, 0, 15)]
GRILLE_MELANGE = [(x, y) for y in (-21, -10, 1, 12, 23) for x in (-15, 0, 15)]
COULEUR_ION = {"H": "#e4572e", "OH": "#2f6fce", "Na": "#8e5bd0", "Cl": "#2e9d48"}
LIBELLE_ION = {"H": "H⁺", "OH": "HO⁻", "Na": "Na⁺", "Cl": "Cl⁻", "E": "H₂O"}
OXYGENE, HYDROGENE = "#d63a2f", "#ffffff"


def molecule_eau(x, y, r):
    """A water model as in the model kits: a red oxygen atom bearing two white hydrogen atoms."""
    return [circle(x - 0.75 * r, y - 0.6 * r, 0.45 * r, HYDROGENE, "#555555", 0.4),
            circle(x + 0.75 * r, y - 0.6 * r, 0.45 * r, HYDROGENE, "#555555", 0.4),
            circle(x, y, r, OXYGENE, "#7a1c15", 0.4)]


def petits_ions(sortes, grille, r):
    d = []
    for (x, y), sorte in zip(grille, sortes):
        if sorte is None:
            continue
        d += molecule_eau(x, y, 0.85 * r) if sorte == "E" else [circle(x, y, r, COULEUR_ION[sorte], "#333333", 0.4)]
        libelle = LIBELLE_ION[sorte]
        d += formule(libelle, x, y - 4.5, 6, BLANC, petit=6)  # painted at 12 px: the beakers are shown twice as large
    return d


# What each beaker holds: the mix holds every ion of beakers 1 and 2, and after the reaction each
# H⁺ + HO⁻ pair has become one water molecule while Na⁺ and Cl⁻ stay.
ACIDE_IONS = ["H", "Cl", "H", "Cl", "H", "Cl", "OH"]
SOUDE_IONS = ["OH", "Na", "OH", "Na", "OH", "Na", "H"]
MELANGE_IONS = ["H", "Cl", "OH", "Na", "OH", "H", "Cl", "H", "Na", "OH", "Na", "OH", "H", "Cl"]


def apres_reaction(ions):
    """Each H⁺ becomes a water molecule where it stood, and one HO⁻ goes with it."""
    reste = list(ions)
    while "H" in reste and "OH" in reste:
        reste[reste.index("H")] = "E"
        reste[reste.index("OH")] = None
    return reste


# The beaker is drawn below its origin, so that enlarged four times at y 250 its mixed liquid
# stays under the instruction lines.
BECHER_BAS = 8


def becher_md2():
    assert sorted(MELANGE_IONS) == sorted(ACIDE_IONS + SOUDE_IONS)
    contour = [path("M -26 -30 L -24 26 Q -24 30 -20 30 L 20 30 Q 24 30 24 26 L 26 -30", None, VERRE, 1.5)]
    contenus = {1: (ACIDE, -14, ACIDE_IONS, GRILLE_IONS, 7), 2: (SOUDE, -14, SOUDE_IONS, GRILLE_IONS, 7),
                3: ("#c9a6e8", -28, MELANGE_IONS, GRILLE_MELANGE, 7),
                4: ("#cfe8ff", -28, apres_reaction(MELANGE_IONS), GRILLE_MELANGE, 7)}
    pl = []
    for f, (couleur, niveau, ions, grille, r) in contenus.items():
        bord = round(26 - 2 * (niveau + 30) / 56, 2)  # the wall's x at the liquid's surface
        pl.append(draw([path(f"M {-bord} {niveau + BECHER_BAS} L -24 {26 + BECHER_BAS} Q -24 {30 + BECHER_BAS} -20 "
                             f"{30 + BECHER_BAS} L 20 {30 + BECHER_BAS} Q 24 {30 + BECHER_BAS} 24 {26 + BECHER_BAS} "
                             f"L {bord} {niveau + BECHER_BAS} Z", couleur, None)]
                       + petits_ions(ions, [(x, y + BECHER_BAS) for x, y in grille], r), f))
    pl.append(draw(contour, y=BECHER_BAS))
    # The meter stands beside the beaker, its probe over the rim and down along the wall, clear of
    # the ions: enlarged, nothing of it rises above the beaker's rim into the instructions.
    pl.append(inst("phMetreSonde", "phMetre", 30, BECHER_BAS - 26, scale=0.75))
    pl.append(field("etiquette", [-29, BECHER_BAS + 32, 58, 12], 9, ENCRE, bold=True, align="centre"))
    symbole("becherMD2", pl, frames=5)


def regle_md2():
    pl = [draw([rrect(0, 0, 60, 260, 10, "#ffffff", "#8aa4bf", 1.5)]),
          text("Étapes", 0, 6, 12, ENCRE, w=60, align="centre", bold=True)]
    for k in range(5):
        pl.append(draw([rrect(24, 45 + 44 * k, 40, 40, 10, "#f2b705")], k + 1))
    for k in range(5):
        pl.append(inst("bt_regle_TC311", f"btRegle{k}", 30, 50 + 44 * k))
    symbole("regleTC311", pl, frames=5)


def eau():
    pl = [draw([rrect(0, 0, 260, 110, 12, "#ffffff", "#8aa4bf", 1.5)]),
          text("H⁺  +  HO⁻  →  H₂O", 0, 84, 14, ENCRE, w=260, align="centre", bold=True)]
    # the hydrogen ion joins the hydroxide ion on the free side of its oxygen: the atoms drawn before
    # are the atoms of the water molecule after
    for f in range(1, 21):
        t = min(1.0, (f - 1) / 12)
        if f <= 13:
            hx, ox = 40 + 71 * t, 220 - 90 * t
            pl.append(draw([circle(hx, 33, 13, HYDROGENE, "#555555", 1)] + molecule_eau(ox, 46, 24)[1:], f))
            pl += formule("H⁺", hx, 24, 13, ENCRE, f) + formule("HO⁻", ox, 42, 13, BLANC, f)
        else:
            pl.append(draw(molecule_eau(130, 46, 24), f))
            pl.append(text("H₂O", 100, 40, 14, BLANC, f, w=60, align="centre", bold=True))
    symbole("explicEau", pl, frames=20)


# --- TP 1: the neutralisation bench --------------------------------------------------------------
VERRE_PTS = [(-30, -80), (-26, 0), (26, 0), (30, -80)]  # the glass, its origin at the bottom centre


def verre_dessin(niveau, couleur, angle=0, surligne=False):
    h = 78 * niveau
    liquide = [(-26 - 4 * niveau, -h), (-26, 0), (26, 0), (26 + 4 * niveau, -h)]
    d = []
    if niveau > 0:
        d.append(polygon(rot(liquide, angle), couleur))
    d.append(polyline(rot(VERRE_PTS, angle), "#f2b705" if surligne else VERRE, 4 if surligne else 2))
    return d


def sous_niveau(pts, niveau):
    """The part of a polygon below the horizontal line y = niveau (y grows downward)."""
    garde = []
    for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
        if y1 >= niveau:
            garde.append((x1, y1))
        if (y1 >= niveau) != (y2 >= niveau):
            garde.append((x1 + (x2 - x1) * (niveau - y1) / (y2 - y1), niveau))
    return garde


def liquide_niveau(interieur, volume, bec_y):
    """The liquid of a tilted glass: its surface level, never above the spout, where it pours out."""
    haut, bas = min(y for _, y in interieur), max(y for _, y in interieur)
    for _ in range(40):
        milieu = (haut + bas) / 2
        haut, bas = (milieu, bas) if aire_polygone(sous_niveau(interieur, milieu)) > volume else (haut, milieu)
    niveau = max(bas, bec_y)
    return [(round(x, 2), round(y, 2)) for x, y in sous_niveau(interieur, niveau)], niveau == bec_y


# The soda glass tips about its spout, which it holds above the acid glass's mouth (stage x 268,
# y 196 once the glass is put at 230, 220): it pours from above, clear of the acid glass.
BEC, BEC_FIN = (30, -80), (38, -24)


# tipped slowly until the liquid reaches the spout (frame 10), when the acid glass starts filling;
# it pours until frame 17
ANGLES_VERSE = [0, 8, 16, 24, 32, 40, 46, 52, 58, 64, 70, 78, 86, 95, 105, 60, 20]  # frames 3 to 19


def verre_penche(f):
    angle = ANGLES_VERSE[f - 3]
    part = angle / 105
    dx, dy = (BEC_FIN[0] - BEC[0]) * part, (BEC_FIN[1] - BEC[1]) * part
    return [(x + BEC[0] + dx, y + BEC[1] + dy) for x, y in rot([(px - BEC[0], py - BEC[1]) for px, py in VERRE_PTS], angle)]


def verres():
    # soda: rest, grabbed, tipping and pouring into the acid glass (frames 3 to 17), back upright
    # (18, 19), then home empty
    pl = [draw(verre_dessin(0.6, SOUDE), 1), draw(verre_dessin(0.6, SOUDE, surligne=True), 2)]
    volume = aire_polygone([(-26 - 2.4, -78 * 0.6), (-26, 0), (26, 0), (26 + 2.4, -78 * 0.6)])
    for f in range(3, 20):
        verre = verre_penche(f)
        bec = verre[-1]
        d = []
        if f < 18:
            liquide, verse = liquide_niveau(verre, volume, bec[1])
            volume = aire_polygone(liquide)
            d.append(polygon(liquide, SOUDE))
            if verse and volume > 20:
                d.append(line(round(bec[0], 2), round(bec[1], 2), round(bec[0], 2) + 2, 70, SOUDE, 5))
        d.append(polyline([(round(x, 2), round(y, 2)) for x, y in verre], VERRE, 2))
        pl.append(draw(d, f))
    pl.append(draw(verre_dessin(0, SOUDE), 20))
    pl.append(text("Soude", -30, 4, 12, ENCRE, w=60, align="centre", bold=True))
    symbole("verreSoude", pl, frames=20)
    # the acid glass fills while the soda pours (its first ten frames), then the mixture settles
    pl = []
    for f in range(1, 21):
        t = min(1.0, (f - 1) / 9)
        couleur = ACIDE if f < 8 else MELANGE
        pl.append(draw(verre_dessin(0.4 + 0.45 * t, couleur), f))
    pl.append(text("Acide", -30, 4, 12, ENCRE, w=60, align="centre", bold=True))
    symbole("verreAcide", pl, frames=20)


SONDE_FIN = 140  # from the soda glass to the acid glass


def sonde():
    pl = []
    for f in range(1, 16):
        if f <= 2:
            x, y = 0, 0
        else:
            t = (f - 2) / 13
            x, y = SONDE_FIN * t, -90 * math.sin(math.pi * t)
        d = [path(f"M {x} {y - 100} C {x} {y - 150} -40 -150 -30 -130", None, "#333333", 2),
             rect(x - 3, y - 100, 6, 100, "#c9d2dc", "#555555", 1), rect(x - 3, y - 10, 6, 10, "#b3261e")]
        if f == 2:
            d.insert(0, rrect(x - 9, y - 106, 18, 112, 8, "#fff1b8", "#f2b705", 2))
        pl.append(draw(d, f))
    symbole("sonde", pl, frames=15)
    symbole("thermometre", [draw([rrect(0, 0, 110, 62, 8, "#3a3f47", "#1b2430", 2), rrect(8, 8, 94, 30, 5, "#c8d6b9")]),
                            field("etiquette", [10, 10, 66, 26], 20, "#10233a", bold=True, align="right"),
                            text("°C", 78, 14, 15, "#10233a", bold=True),
                            text("Thermomètre", 0, 41, 12, BLANC, w=110, h=hauteur_texte(12), align="centre")])


# the hand's offset from its home on each frame: empty to the right, grabs the meter (7), rinses the
# probe under the jet (15 to 25), comes back holding it (36)
MAIN_CLES = [{"f": 1, "x": 40, "y": 60}, {"f": 7, "x": 0, "y": 0}, {"f": 15, "x": -30, "y": -60},
             {"f": 25, "x": -30, "y": -60}, {"f": 36, "x": 0, "y": 0}]


def main_tp1():
    main = [path("M -22 -96 Q -10 -112 10 -100 L 40 -80 L 60 -40 L 30 -30 L 0 -40 Q -24 -50 -22 -96 Z",
                 "#f1c9a5", "#a0714f", 1.5),
            path("M -22 -96 Q -40 -90 -30 -76 M -22 -80 Q -40 -72 -28 -60", None, "#a0714f", 1.5)]
    pl = [draw(main, x=40, y=60, keys=MAIN_CLES),
          inst("mainPip", "mainPip", 0, 0, [7, 36], keys=[k for k in MAIN_CLES if k["f"] >= 7])]
    symbole("mainEnDeplacement", pl, frames=36, cls="mainEnDeplacement")
    symbole("filetEau", [draw([line(0, 0, 0, 50, "#5aa0f0", 4)])])
    symbole("pissette", [draw([path("M -14 0 L -16 -50 Q -16 -58 -8 -58 L 8 -58 Q 16 -58 16 -50 L 14 0 Z",
                                    "#e8f4ff", VERRE, 1.5),
                               polyline([(0, -58), (0, -70), (-14, -76), (-22, -70)], VERRE, 3)])])


# --- TP 2: burette and graph ---------------------------------------------------------------------
BURETTE_FRAMES = 460
COLONNE = 380  # from the 0 mL graduation (y 10) to 250 mL (y 390)


def volume_de(f):
    # frames 1 to 20 are the first drop; then 0.5 mL a frame
    return max(0.0, (f - 20) / 2)


def burette():
    pl = [draw([rect(-9, 0, 18, 400, "#f4f8fc", VERRE, 1.5)])]
    bas = 10 + COLONNE
    fin = 1 - (10 + volume_de(BURETTE_FRAMES) * COLONNE / 250 - 10) / COLONNE
    pl.append(draw([rect(-8, -COLONNE, 16, COLONNE, ACIDE)], y=bas,
                   keys=[{"f": 20, "scaleY": 1}, {"f": BURETTE_FRAMES, "scaleY": round(fin, 4)}]))
    grad = []
    for v in range(0, 251, 10):
        y = 10 + v * COLONNE / 250
        grad.append(line(-9, y, -9 + (8 if v % 50 == 0 else 4), y, ENCRE, 1))
    pl.append(draw(grad))
    for v in range(0, 251, 50):
        pl.append(text(str(v), -60, 10 + v * COLONNE / 250 - 13, 20, ENCRE, w=48, h=hauteur_texte(20), align="right"))
    pl.append(draw([rect(-4, 400, 8, 22, "#f4f8fc", VERRE, 1.5)]))
    pl.append(inst("robinet", "robinet", 0, 408))
    symbole("burette200", pl, frames=BURETTE_FRAMES, cls="burette200")
    symbole("robinet", [
        draw([rrect(-22, -5, 44, 10, 4, "#b3261e", "#6d1712", 1)], 1),
        draw([rrect(-5, -22, 10, 44, 4, "#2e9d48", "#1d6b30", 1)], 2),
        draw([circle(0, 0, 5, "#333333")]),
        draw([path("M 26 -6 Q 40 -20 54 -8 L 60 10 Q 44 22 30 10 Z", "#f1c9a5", "#a0714f", 1.5)],
             name="main", visible=False),
    ], frames=2)
    pl = []
    for f in range(1, 7):
        pl.append(draw([line(0, 0, 0, 60, "#f4b0a8", 3), circle(0, 12 + 8 * f, 3, "#e4572e")], f))
    symbole("coule", pl, frames=6)
    becher = [path("M -50 -110 L -48 -4 Q -48 0 -44 0 L 44 0 Q 48 0 48 -4 L 50 -110", None, VERRE, 2)]
    pl = [draw([rect(-47, -40, 94, 40, SOUDE)], keys=[{"f": 1, "scaleY": 1}, {"f": BURETTE_FRAMES, "scaleY": 2.3}]),
          draw(becher), draw([rect(40, -150, 6, 130, "#c9d2dc", "#555555", 1)]),
          text("40 mL de soude", -60, 18, 12, ENCRE, w=120, align="centre")]
    symbole("becherTitrage", pl, frames=BURETTE_FRAMES)
    symbole("potence", [draw([rect(-70, 0, 150, 14, "#6b4f3a"), rect(60, -420, 8, 420, "#8a8f96"),
                              rect(-6, -330, 72, 8, "#8a8f96"), rect(2, -336, 14, 20, "#555555")])])


GRAPH_X0, GRAPH_MLPX, GRAPH_PHPX = 30, 1.0, 25
MESURES = [(0, 13.0), (50, 12.9), (100, 11.7), (110, 7.0), (120, 2.2), (150, 1.7), (200, 1.0)]


def gx(v):
    return GRAPH_X0 + v * GRAPH_MLPX


def gy(ph):
    return -ph * GRAPH_PHPX


def axes(titre_x, vmax, pas_v, echelle_v):
    d = [rect(-10, -380, 270 if vmax > 0 else 0, 422, "#ffffff", "#8aa4bf", 1.5)]
    for ph in range(0, 15):
        d.append(line(GRAPH_X0, gy(ph), GRAPH_X0 + vmax * echelle_v, gy(ph), "#e3ebf3", 1))
    for v in range(0, vmax + 1, pas_v):
        d.append(line(GRAPH_X0 + v * echelle_v, 0, GRAPH_X0 + v * echelle_v, gy(14), "#e3ebf3", 1))
    d += [line(GRAPH_X0, 0, GRAPH_X0 + vmax * echelle_v + 6, 0, ENCRE, 2), line(GRAPH_X0, 0, GRAPH_X0, gy(14) - 6, ENCRE, 2)]
    pl = [draw(d)]
    for ph in range(0, 15, 2):
        pl.append(text(str(ph), -4, gy(ph) - 9, 12, ENCRE, w=30, h=hauteur_texte(12), align="right"))
    for v in range(0, vmax + 1, pas_v * (5 if vmax > 100 else 2)):
        pl.append(text(str(v), GRAPH_X0 + v * echelle_v - 15, 4, 12, ENCRE, w=30, h=hauteur_texte(12), align="centre"))
    pl.append(text("pH", GRAPH_X0 + 4, gy(14) - 4, 12, ENCRE, bold=True))
    pl.append(text(titre_x, GRAPH_X0 + vmax * echelle_v - 195, 21, 12, ENCRE, w=200, h=hauteur_texte(12), align="right"))
    return pl


def pointilles(x1, y1, x2, y2, colour, width, tiret=4, pas=8):
    """A dashed segment, drawn as short lines every `pas` pixels."""
    n = max(1, int(math.hypot(x2 - x1, y2 - y1) // pas))
    dx, dy = (x2 - x1) / n, (y2 - y1) / n
    f = tiret / pas
    return [line(round(x1 + dx * k, 2), round(y1 + dy * k, 2), round(x1 + dx * (k + f), 2), round(y1 + dy * (k + f), 2),
                 colour, width) for k in range(n)]


def graphique_tp2():
    symbole("pointGraph", [draw([circle(0, 0, 4, "#1f5fa8", "#0d2f57", 1)])])
    symbole("cibleGraph", [draw([circle(0, 0, 6, "#2e9d48", "#1d6b30", 1)])])
    symbole("gommeTip", [draw([rect(-5, -5, 10, 10, "#f7d7e3", "#a05070", 1)])])
    symbole("crayonOutil", [
        draw([polygon([(0, 0), (6, -14), (40, -48), (48, -40), (14, -6)], "#f2b705", "#7a5a00", 1),
              polygon([(0, 0), (6, -14), (14, -6)], "#333333"), circle(0, 0, 6)], 1),
        draw([rrect(-6, -30, 30, 26, 4, "#f7d7e3", "#a05070", 1.5)], 2),
        inst("gommeTip", "gomme", 0, 0, 2),
    ], frames=2)
    symbole("curseurGraph", [inst("crayonOutil", "crayon", 0, 0)])
    outils = {1: ("Crayon", "#2e7dd7"), 2: ("Gomme", "#a05070"), 3: ("Corbeille", "#6b7785")}
    for k, (nom, c) in outils.items():
        pl = []
        for f in range(1, 4):
            pl.append(draw([rrect(0, 0, 70, 30, 6, c if f == k else "#dfe6ee", "#55606e", 1)], f))
            pl.append(text(nom, 0, 6, 12, BLANC if f == k else ENCRE, f, w=70, h=hauteur_texte(12), align="centre", bold=True))
        symbole(f"btOutil{k}", pl, frames=3)
    pl = axes("Volume d'acide versé (mL)", 220, 10, GRAPH_MLPX)
    pl.append(draw([polyline([(gx(v), gy(p)) for v, p in MESURES], "#2e9d48", 1)], [2, 3]))
    pl.append(draw(pointilles(gx(110), 0, gx(110), gy(7), "#b3261e", 1.5)
                   + pointilles(GRAPH_X0, gy(7), gx(110), gy(7), "#b3261e", 1.5), 3))
    for j, (v, p) in enumerate(MESURES, 1):
        pl.append(inst("cibleGraph", f"cib{j}", gx(v), gy(p)))
    for k in range(1, 8):
        pl.append(inst("pointGraph", f"point{k}", 15, 130, visible=False))
    for k in range(1, 4):
        pl.append(inst(f"btOutil{k}", f"bt{k}", 190, -370 + 36 * (k - 1), [1, 1], hand=True))
    pl += [field("nbPt", [-6, -377, 30, 17], 12, ENCRE, bold=True),
           text("points", 20, -377, 12, ENCRE),
           field("consignes", [66, -377, 124, 17], 12, "#b3261e"),
           inst("marque", "smiley", 230, -30),
           # the tool follows the pointer over the graph
           inst("curseurGraph", "curseur", 0, 0, [1, 1], visible=False, overlay=True)]
    symbole("pointsAPlacer1", pl, frames=3, cls="pointsAPlacer1")


# --- TP 4 and TP 5: neutralisation curves ----------------------------------------------------------
def courbe(nom, debut, fin, equivalence, vmax):
    echelle = 200 / vmax
    pts = []
    for i in range(0, 101):
        v = vmax * i / 100
        ph = debut + (fin - debut) / (1 + math.exp(-(v - equivalence) * 1.6))
        pts.append((round(GRAPH_X0 + v * echelle, 2), round(gy(ph), 2)))
    pl = axes("Volume versé (mL)", vmax, 2, echelle)
    pl.append(draw([polyline(pts, "#b3261e", 2.5)]))
    xe = GRAPH_X0 + equivalence * echelle
    reperes = pointilles(xe, 0, xe, gy(7), "#1f5fa8", 1.5) + pointilles(GRAPH_X0, gy(7), xe, gy(7), "#1f5fa8", 1.5)
    for ph in (debut, fin):
        reperes += pointilles(GRAPH_X0, gy(ph), GRAPH_X0 + 200, gy(ph), "#2e9d48", 1.5)
    pl.append(draw(reperes, 2))
    symbole(nom, pl, frames=2)


def courbes():
    courbe("courbeTP4", 2, 13, 22, 40)
    courbe("courbeTP5", 10, 5, 18, 40)


def explications():
    symbole("phmetExplic", [draw([rrect(0, 0, 70, 90, 8, "#2f3b4c", "#1b2430", 2), rrect(8, 8, 54, 28, 4, "#c8d6b9")]),
                            field("valeur", [10, 10, 50, 24], 18, "#10233a", bold=True, align="right"),
                            text("pH-mètre", 0, 46, 12, BLANC, w=70, h=hauteur_texte(12), align="centre")])
    pl = [draw([rrect(0, 0, 120, 140, 10, "#ffffff", "#8aa4bf", 1.5)])]
    for f, titre in ((1, "au début"), (2, "à la fin"), (3, "neutralité")):
        pl.append(text(titre, 0, 8, 13, ENCRE, f, w=120, align="centre", bold=True))
    pl.append(inst("phmetExplic", "phmet", 25, 36))
    symbole("vueMetre", pl, frames=3)
    # drawn below the symbol's origin, so that the bubble above leaves the meters' titles in view
    for nom in ("Explication1", "Explication2"):
        pl = [draw([rrect(0, 36, 410, 160, 14, "#f6fbff", "#1f5fa8", 2)])]
        for k in range(1, 4):
            pl.append(inst("vueMetre", f"explic{k}", 10 + 133 * (k - 1), 46))
        symbole(nom, pl, cls=nom)


# --- question sheet ----------------------------------------------------------------------------------
def feuille():
    invite = "choisir…"
    pl = [draw([rrect(0, 0, 440, 470, 14, "#ffffff", "#8aa4bf", 1.5)], 1),
          draw([rrect(0, 0, 320, 420, 14, "#ffffff", "#8aa4bf", 1.5)], [2, 3])]
    q1 = [("1. Comment la température a-t-elle varié ?", 12), ("2. Quelle forme d'énergie a été libérée ?", 82),
          ("3. pH de la soude :", 152), ("    pH de l'acide :", 186), ("4. pH du mélange :", 236),
          ("5. Qu'est-il arrivé à l'acide et à la soude ?", 292)]
    for t, y in q1:
        pl.append(text(t, 14, y, 13, ENCRE, 1, bold=True))
    saisie = dict(editable=True, border=True, background="#ffffff", noSoftKeyboard=True)
    pl += [liste("cb1", 27, 36, 250, [1, 2], prompt=invite), liste("cb2", 27, 106, 250, [1, 2], prompt=invite),
           liste("cb4", 27, 316, 330, 1, prompt=invite),
           field("reponse31", [180, 150, 70, 24], 14, ENCRE, 1, **saisie),
           field("reponse32", [180, 184, 70, 24], 14, ENCRE, 1, **saisie),
           field("reponse33", [180, 234, 70, 24], 14, ENCRE, 1, **saisie)]
    for k, (x, y) in enumerate(((290, 36), (290, 106), (262, 167), (262, 234), (370, 316)), 1):
        pl.append(inst("marque", f"smiley{k}", x, y, 1))
    q2 = [("1. Au début, la solution du bécher :", 24), ("2. À la fin, la solution du bécher :", 97),
          ("3. Volume d'acide versé à la neutralité :", 320)]
    for t, y in q2:
        pl.append(text(t, 14, y, 13, ENCRE, 2, bold=True))
    q3 = [("1. pH au début :", 14), ("   pH à la fin :", 46), ("2. Solution dans le bécher :", 100),
          ("   Solution dans la burette :", 152), ("3. Volume versé à la neutralité :", 320)]
    for t, y in q3:
        pl.append(text(t, 14, y, 13, ENCRE, 3, bold=True))
    pl += [liste("cb11", 150, 12, 90, 3, prompt=invite), liste("cb12", 150, 44, 90, 3, prompt=invite),
           liste("cb21", 27, 122, 200, 3, prompt=invite), liste("cb22", 27, 174, 200, 3, prompt=invite),
           inst("blocReponse2", "reponse3", 30, 348, [2, 3])]
    for k, (x, y) in enumerate(((290, 47), (290, 120), (290, 350)), 1):
        pl.append(inst("marque", f"smiley{k}", x, y, 2))
    for k, (x, y) in enumerate(((250, 28), (240, 148), (290, 350)), 1):
        pl.append(inst("marque", f"smiley{k}", x, y, 3))
    symbole("questTP2", pl, frames=3, cls="questTP2")


# --- the main clip ---------------------------------------------------------------------------------
TITRES = [("Réactions acides-bases", 1), ("Méthode 1 : l'échelle des pH", 2),
          ("Méthode 2 : peut-on mélanger un acide et une base ?", 3), ("Réactions acides-bases", [10, 13]),
          ("Bilan des travaux pratiques", 14)]


def principal():
    pl = entete(TITRES)

    # index
    pl += boutons_index(10, (180, 260), 450)
    pl += [draw([rrect(360, 190, 400, 330, 14, "#ffffff", "#8aa4bf", 1.5)], 1),
           inst("becherMD2", None, 480, 400, 1, scale=2, mouseChildren=False),
           inst("phMetreBanc", None, 600, 300, 1, mouseChildren=False)]

    # Méthode 1
    pl += [draw([rrect(30, 190, 300, 300, 14, "#ffffff", "#8aa4bf", 1.5)], 2),
           inst("animIons2", "animIons2", 55, 215, 2),
           inst("phMetreBanc", "phMetre", 360, 355, 2, scale=0.7),
           inst("echel_pH1", "echelle", 590, 480, 2)]

    # Méthode 2
    # the arrows lie under the beakers, so that an enlarged beaker shows all its ions
    pl += [inst("regleTC311", "regle", 20, 170, 3),
           inst("fleche", "fleche1", 270, 360, 3),
           inst("fleche", "fleche2", 540, 360, 3, rotation=180),
           inst("becherMD2", "becher1", 210, 330, 3, scale=2),
           inst("becherMD2", "becher2", 580, 330, 3, scale=2),
           inst("becherMD2", "becher3", 400, 330, 3, scale=2),
           inst("loupe", "bt_Loupe", 210, 460, 3, hand=True),
           inst("explicEau", "explicEau", 525, 300, 3)]

    # TP 1
    meuble = [rect(0, 320, 800, 14, "#c2a47c"), rect(0, 334, 800, 6, "#8f7350"), rect(20, 340, 760, 200, "#d9c6a5")]
    for x in (40, 300, 560):
        meuble += [rrect(x, 360, 200, 70, 6, "#e6d6b8", "#a88f6a", 1.5), rrect(x + 80, 390, 40, 8, 3, "#8f7350"),
                   rrect(x, 445, 200, 80, 6, "#e6d6b8", "#a88f6a", 1.5), rrect(x + 80, 480, 40, 8, 3, "#8f7350")]
    pl += [draw(meuble, 10),
           inst("thermometre", "thermometre", 0, 140, 10),
           inst("verreAcide", "verre2", 280, 320, 10),
           inst("sonde", "sonde", 140, 300, 10, hand=True),
           inst("pissette", "pissette", 461, 285, 10),
           inst("filetEau", "filetEau", 439, 215, 10, visible=False),
           inst("phMetreSupport", "phMetre", 672, 260, 10),
           inst("verreSoude", "verre1", 140, 320, 10, hand=True),
           inst("mainEnDeplacement", "mainD", 672, 260, 10, hand=True)]

    # TP 2 and TP 3
    pl += [draw([rect(480, 500, 320, 14, "#c2a47c"),
                 path("M 538 495 C 540 530 760 520 760 420 L 743 352", None, "#1b2430", 2)], 11),
           inst("potence", "potence", 690, 500, 11),
           inst("becherTitrage", "becher", 700, 500, 11),
           inst("coule", "coule", 700, 370, 11, visible=False),
           inst("burette200", "burette", 700, 110, 11, scale=0.6),
           inst("phMetreBanc", "phMetre", 500, 390, 11, scale=0.7),
           inst("loupe", "bt_Loupe", 590, 310, 11, hand=True),
           # opened over the bench to draw on; its axis names end above the hovered bar buttons
           inst("pointsAPlacer1", "graphique", 360, 500, 11, overlay=True)]

    # TP 4 and TP 5
    pl += [inst("courbeTP4", "graphique", 370, 480, 12),
           inst("courbeTP5", "graphique", 370, 480, 13)]

    # final note
    pl += panneau_notes(14, [200, 90, 400, 400], ("TP 1", "TP 2 et TP 3", "TP 4", "TP 5"), 150, 340, pas=44,
                        x_texte=250, champ=(420, 130), size=16)

    # texts and shared widgets, above the benches
    pl += [
        # one field on the index and the Méthode screens, so that the hover text stays on entering them
        affichage([20, 50, 640, 120], 14, [1, 3]),
        affichage([350, 150, 440, 200], 13, 2, "affichage2"),
        affichage([20, 46, 560, 116], 12, 10),
        affichage([20, 48, 310, 300], 13, 10, "affichage2"),
        affichage([20, 48, 316, 460], 13, 11),
        affichage([20, 48, 560, 60], 13, [12, 14]),
        # beside the curve, tall enough for the seven lines that end on "Questions"
        affichage([20, 48, 340, 230], 13, [12, 13], "affichage2"),
        *widgets_kit([10, 13], "no_TP afficheNote_TP", no_TP=(270, 5), afficheNote_TP=(140, 160)),
        # brought up over the bench once the measurements are done
        inst("questTP2", "questionTP", 340, 75, [10, 13], overlay=True),
        # the explanation's meters are read over the sheet, while the bubble is open
        inst("Explication1", "explication", 160, 180, 12, overlay=True),
        inst("Explication2", "explication", 160, 180, 13, overlay=True),
        *widgets_kit([10, 13], "bulleExplic barreScore clavier barreMenu", barreMenu={"symbol": "barreNavigationTC311"}),
        # on the bar, under its caption: clear of every button a hover grows
        etiquette_etape(64, 583, 70),
    ]
    clip_du_lab("TC311", pl, 14)


if __name__ == "__main__":
    generer(ICI, "TC311", [marques, ph_metres, ions, becher_md2, regle_md2, eau, verres, sonde, main_tp1, burette,
                           graphique_tp2, courbes, explications, feuille, principal], {
        "communs.json": ["Bt_Couleur", "marque", "no_TP", "afficheNote_TP", "loupe", "fleche", "phMetreBanc", "phMetreSonde"],
        "methodes.json": ["ionJeton", "animIons2", "becherMD2", "regleTC311", "explicEau"],
        "banc.json": ["verreSoude", "verreAcide", "sonde", "thermometre", "mainEnDeplacement", "mainPip",
                      "affichePH", "phMetreSupport", "filetEau", "pissette"],
        "titrage.json": ["burette200", "robinet", "coule", "becherTitrage", "potence", "pointGraph", "cibleGraph",
                         "gommeTip", "crayonOutil", "curseurGraph", "btOutil1", "btOutil2", "btOutil3",
                         "pointsAPlacer1"],
        "courbes.json": ["courbeTP4", "courbeTP5", "phmetExplic", "vueMetre", "Explication1", "Explication2"],
        "questions.json": ["questTP2"],
    })
