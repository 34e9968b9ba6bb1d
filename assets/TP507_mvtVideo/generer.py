#!/usr/bin/env python3
"""Writes the artwork of the motion video-analysis lab (the *.json files beside this script).

The four analysis tablets share one drawing and differ by their video; the videos are
images computed from the recorded positions, so they are generated; run `python3 generer.py`
after a change and keep both in the tree.
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, ENCRE, afficheNote_TP, affichage, bouton_option, circle, draw, entete, field,
                     fond_feuille, inst, line, liste, marque, no_TP, panneau_notes, polygon, rect, rrect, symbole,
                     text, widgets_kit, clip_du_lab, generer, boutons_index)
import art_exemples
import art_filmage
import art_visite
from art_tablette import sheet, tablette, tablette_commune


# Recorded positions of the moving objects, in tablet coordinates (marker k takes entry k): the
# sheets' rows at the filmed rulers' 5 px to the centimetre from each axes origin, so that the
# ruler reads on the picture what the sheet lists; the positions past the sheets go on the motion.
X1, Y1 = 110, [30, 31.5, 34, 38, 44, 50, 58.5, 70, 82.5, 96.5]
TP2 = [(29, 110.75), (45.5, 104.5), (61.5, 99.5), (75.5, 95.75), (89, 90.75), (101.5, 88.25), (111.5, 88.25),
       (120, 87), (128, 87), (137, 87), (151.5, 96), (171.5, 108.5), (193.5, 124.5), (204, 127), (214, 127)]
Y3, X3 = 127, [49, 68.5, 85, 97.5, 108.5, 118, 125, 130.5, 135, 139, 142, 144.5, 146.5, 148, 149, 149.5]
TP4 = [(142, 89), (141, 80), (137, 71), (129, 67), (120, 66), (111, 67), (103, 71), (97, 80), (95, 89),
       (97, 97), (103, 104), (111, 110), (120, 112), (129, 110), (137, 104), (141, 97)]


# --- marks, counter, note panel, buttons -----------------------------------------------------
def communs():
    marque(8, 2.5)
    no_TP()
    afficheNote_TP()
    bouton_option(304, 54, [4, 8, 296, 40], 14)
    symbole("Pointage", [draw([circle(0, 0, 2.5, None, "#e01b1b", 1.2), line(-4, 0, 4, 0, "#e01b1b", 0.8),
                               line(0, -4, 0, 4, "#e01b1b", 0.8)])])


def tablettes():
    # TP 1: a falling ball, filmed against a vertical ruler
    images = [draw([rect(-3, -10, 6, 130, "#ecf0f1")])]
    images += [inst("balleVideo", "balle", 0, y - 20, k) for k, y in enumerate(Y1 + [112.5], 1)]
    symbole("chuteBalle", images, frames=11)
    symbole("balleVideo", [draw([circle(0, 0, 4, "#e67e22", "#a04000", 1)])])
    tablette("ordiTabletteTP1", [inst("chuteBalle", "main", X1, 20)], (60, 18, 90), symbole_regle="regleVideoCourte",
             axe_y="flecheVBas")

    # TP 2: the cannon ball; the clip stands at the first position
    ouvrages = [draw([rect(-22, 6, 26, 8, "#6e4b2a"), circle(-14, 16, 5, "#4d3319", "#2b1c0e", 1)])]
    fr = []
    for k in range(1, 17):
        x, y = TP2[min(k, 15) - 1]
        fr.append(inst("bouletVideo", "boulet", x - 29, y - 112, k))
    symbole("bouletVideo", [draw([circle(0, 0, 3.5, "#2c3e50", "#000000", 1)])])
    symbole("canonVideo", [draw([polygon([(-18, 8), (-2, -6), (3, 0), (-12, 12)], "#7b7d7d", "#424949", 1)])])
    symbole("canon2", ouvrages + [inst("canonVideo", "canon0", 0, 0)] + fr, frames=16, cls="canon2")
    tablette("ordiTabletteTP2", [draw([rect(12, 120, 212, 24, "#d5f5e3")]), inst("canon2", "canon", 29, 112)],
             (24, 26, 0), axe_y="flecheVBas")

    # TP 3: a marble on sandpaper; the marble rides on the bench's images
    pl = [draw([rect(-290, 31, 200, 10, "#c8a96e", "#8d6e3f", 1)])]
    pl += [inst("billeImages", "bille", x - 300, 27, k) for k, x in enumerate(X3 + [149.5], 1)]
    symbole("papierVerre", pl, frames=17)
    symbole("billeImages", [draw([circle(0, 0, 4, "#5dade2", "#1b4f72", 1)])], frames=17)
    tablette("ordiTabletteTP3", [inst("papierVerre", "paillasse", 300, 100)], (24, 20, 0))

    # TP 4: the magnet's red part turning near a coil
    fr = []
    for k, (x, y) in enumerate(TP4, 1):
        dx, dy = x - 118, y - 89
        fr.append(draw([line(-dx, -dy, 0, 0, "#5d6d7e", 5), line(0, 0, dx, dy, "#e74c3c", 5)], k))
    symbole("aimantVideo", [draw([circle(0, 0, 3, "#17202a")])] + fr, frames=16)
    symbole("bobineVideo", [draw([rect(0, 0, 30, 40, "#d68910", "#7e5109", 1)] +
                                 [line(0, 4 + 4 * k, 30, 4 + 4 * k, "#7e5109", 0.6) for k in range(9)])])
    tablette("ordiTabletteTP4", [inst("aimantVideo", "aimant", 118, 89)], (24, 130, 0),
             [inst("bobineVideo", "bobine", 175, 70)], axe_y="flecheVBas")


def questions():
    pl = [draw(fond_feuille(250, 400, 5), [2, 4])]
    for k in range(4):
        y = 8 + 76 * k
        pl.append(field(f"etiquette{k + 1}", [8, y, 210, 46], 12, ENCRE, [2, 4], multiline=True, wrap=True, bold=True))
        pl.append(liste(f"cb{k + 1}", 8, y + 46, 210, [2, 4], rows=6, prompt="Choisir", size=12))
        pl.append(inst("marque", f"smiley{k + 1}", 222, y + 48, [2, 4]))
    pl.append(text("Tablette :", 8, 314, 12, ENCRE, [2, 4], bold=True))
    # the tablet's four marks in two rows, each named in full at 12 px
    for k, (legende, n) in enumerate((("Pointage", 5), ("Échelle", 6), ("Repère", 7), ("Longueur", 8))):
        x, y = 8 + 120 * (k % 2), 336 + 30 * (k // 2)
        pl.append(text(legende, x, y + 3, 12, ENCRE, [2, 4], w=68, h=18))
        pl.append(inst("marque", f"smiley{n}", x + 72, y, [2, 4]))
    symbole("qestionsTP1", pl, frames=4, cls="qestionsTP1")


def principal():
    titres = [("Étude de mouvements par vidéo-analyse", 1), ("Méthode 1 : comment utiliser le logiciel", [2, 3]),
              ("Méthode 2 : la trajectoire", 4), ("Méthode 3 : les différents types de mouvement", 5),
              ("TP : études de mouvements", [10, 13]), ("Bilan", 14)]
    pl = entete(titres)
    pl += boutons_index(10, (170, 245, 320), 430)
    pl.append(draw([rrect(330, 160, 440, 180, 14, "#ffffff", "#8aa4bf", 1.5)], 1))
    pl.append(draw([rrect(430, 370, 250, 160, 12, "#2c3e50", "#17202a", 2), rect(442, 382, 212, 118, "#fdfefe")] +
                   [circle(470 + 18 * k, 470 - 9 * k + 0.9 * k * k, 4, "#e67e22") for k in range(10)] +
                   [rrect(660, 386 + 15 * k, 14, 12, 3, "#34495e") for k in range(9)], 1))

    # Méthode screens
    pl.append(draw([rrect(200, 130, 400, 300, 14, "#ffffff", "#8aa4bf", 1.5)], [4, 5]))
    pl += [draw([rect(250, 376, 540, 8, "#a9b7c6"), rect(250, 384, 540, 60, "#dfe6ee")], 2),
           inst("planIncurve", "planIncurve", 318, 200, 2),
           inst("regleM1", "regle", 440, 398, 2),
           inst("mainPousse", "mainG", 280, 234, 2, overlay=True),
           inst("ordiTablette1", "tablette", 220, 350, 2, scale=0.7),
           # the instructions beside the tablet, clear of it also when magnified
           *[affichage([10, 48, 155, 450], 12, f, "affichage2") for f in (3, [10, 13])],
           inst("ordiTablette2", "tablette2", 260, 105, 3, scale=1.5)]
    pl.append(inst("ecranMethode", "tablette3", 220, 150, [4, 5]))
    pl += [inst("Bt_NumeroBleu", f"btAvis{k}", 120, 170 + 70 * (k - 1), [4, 5]) for k in range(1, 4)]

    # TP screens
    for f, cls in zip(range(10, 14), ("ordiTabletteTP1", "ordiTabletteTP2", "ordiTabletteTP3", "ordiTabletteTP4")):
        pl.append(inst(cls, "tablette3", 260, 105, f, scale=1.5))
    pl += [inst("qestionsTP1", "aniQuestions", 3, 100, [10, 13]),
           *widgets_kit([10, 13], "no_TP afficheNote_TP", no_TP=(660, 110), afficheNote_TP=(270, 327)),
           field("affichage3", [20, 505, 520, 20], 13, "#b3261e", [10, 13], bold=True)]

    pl += panneau_notes(14, [200, 90, 400, 400], [f"Étape {k}" for k in range(1, 5)], 138, 330, pas=40)

    pl += [affichage([345, 175, 410, 150], 14, 1),
           affichage([20, 48, 660, 80], 13, [2, 14]),
           affichage([20, 41, 660, 89], 12, [4, 5], "affichage2"),
           etiquette_etape(764, 583, 34),
           *widgets_kit([10, 13], "bulleExplic barreScore clavier barreMenu", bulleExplic={"y": 125},
                        clavier=(540, 380), barreMenu={"symbol": "barreNavigationTP505"})]
    clip_du_lab("TP507", pl, 14)


if __name__ == "__main__":
    generer(ICI, "TP507", [communs, tablette_commune, sheet, tablettes, questions, art_exemples.exemples,
                           art_filmage.banc, art_visite.tablette_visite, principal], {
        "tp507.json": ["Bt_Couleur", "marque", "no_TP", "afficheNote_TP", "qestionsTP1"],
        "tablettes.json": ["ordiTabletteTP1", "ordiTabletteTP2", "ordiTabletteTP3", "ordiTabletteTP4", "Pointage",
                           "curseurVideo", "flecheH", "flecheV", "flecheVBas", "loupe", "regleVideo", "regleVideoCourte", "regleBanc", "pointRegle", "traitRegle",
                           "feuilleTableur"] + [f"outil{k}" for k in range(1, 10)],
        "videos.json": ["chuteBalle", "balleVideo", "canon2", "bouletVideo", "canonVideo", "papierVerre",
                        "billeImages", "aimantVideo", "bobineVideo"],
        "methodes.json": art_exemples.NOMS,
        "filmage.json": art_filmage.NOMS,
        "visite.json": art_visite.NOMS,
    })
