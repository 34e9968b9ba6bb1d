#!/usr/bin/env python3
"""Writes the artwork of the musical scale lab (the *.json files beside this script).

The signals are drawn from their pattern counts, so they are generated; run
`python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
sys.path.insert(0, ICI)
from artwork import (BLANC, BLEU, ENCRE, afficheNote_TP, affichage, bouton_option, circle, draw, clip_du_lab, entete,
                     fond_feuille, inst, line, marque, no_TP, panneau_notes, polyline, rect, rrect, generer, symbole,
                     text, widgets_kit, boutons_index)
from art_acquisition import acquisition
from art_etapes import feuilles, panneaux
from art_piano import piano, solfege


def marques():
    # wider than the kit's button: "Comment connaître la fréquence ?" on one line
    bouton_option(304, 54, [4, 9, 296, 40], 13)
    marque()
    no_TP()
    afficheNote_TP()


# --- signals: a sine of `motifs` periods across `largeur` pixels ------------------------------
def signal(x, y, largeur, amplitude, motifs, couleur="#1a7f37"):
    n = max(int(24 * motifs), 60)
    pts = [(round(x + largeur * i / n, 1), round(y - amplitude * math.sin(2 * math.pi * motifs * i / n), 1))
           for i in range(n + 1)]
    return polyline(pts, couleur, 2)


def bruit(x, y, largeur, amplitude):
    # a fixed pseudo-random walk: the same drawing at every run
    pts, v = [], 0.0
    for i in range(121):
        v = math.sin(i * 12.9898) * 43758.5453
        v = (v - math.floor(v)) * 2 - 1
        pts.append((round(x + largeur * i / 120, 1), round(y - amplitude * v, 1)))
    return polyline(pts, "#b3261e", 1.5)


def axes(x, y, largeur, hauteur, legende):
    return [rect(x, y - hauteur / 2, largeur, hauteur, "#0e1a12"),
            line(x, y, x + largeur, y, "#2f5a3a", 1),
            text(legende, x, y + hauteur / 2 + 2, 10, "#c8e6c9", w=largeur, align="centre")]


def exemple_frequence(y, numero, motifs):
    """One second of a signal of `motifs` patterns, under its title and over its time axis."""
    return [text(f"Exemple {numero} : {motifs} motifs en 1 s", 10, y + 1, 11, ENCRE, w=256, align="centre"),
            line(10, y + 42, 266, y + 42, "#888", 1), signal(10, y + 42, 256, 20, motifs, BLEU),
            line(10, y + 66, 266, y + 66, ENCRE, 1), line(10, y + 63, 10, y + 69, ENCRE, 1),
            line(266, y + 63, 266, y + 69, ENCRE, 1),
            text("0", 4, y + 68, 10, ENCRE, w=12, align="centre"), text("1 s", 248, y + 68, 10, ENCRE, w=24, align="centre")]


def ordi():
    # drawn around a point near its centre, so that its scale keeps it where it stands
    ecran = [rrect(-150, -80, 300, 210, 12, "#3b4048", "#23272d", 2), rect(-138, -68, 276, 170, "#10161c"),
             rect(-20, 130, 40, 20, "#3b4048"), rrect(-60, 148, 120, 10, 4, "#2a2e33")]
    # read on the computer shown at 0.7 of its size
    symbole("accueilProgramme", [
        draw([rect(0, 0, 276, 170, "#e8eef5"), rect(0, 0, 276, 28, BLEU)]),
        text("Acquisition audio", 6, 2, 18, BLANC, bold=True),
        text("Appuie sur une touche\ndu clavier pour lancer\nle programme", 0, 52, 18, ENCRE, w=276, h=80,
             align="centre", multiline=True),
    ])
    courbes = []
    for nom, y, motifs in (("courbeH", 45, 0), ("courbeB", 125, 8)):
        pl = []
        for f in range(1, 13):
            largeur = 256 * (f - 1) / 11
            if f > 1:
                pl.append(draw([bruit(10, y, largeur, 28) if motifs == 0 else signal(10, y, largeur, 28, motifs * (f - 1) / 11)], f))
        symbole(nom, pl, frames=12)
        courbes.append(nom)
    g = [draw(axes(10, 45, 256, 70, "") + axes(10, 125, 256, 70, ""), 1),
         inst("courbeH", "courbeH", 0, 0, 1), inst("courbeB", "courbeB", 0, 0, 1),
         # the sources only: which signal is periodic is the question the pupil answers
         draw(axes(10, 45, 256, 70, "Signal de la perceuse") + [bruit(10, 45, 256, 28)]
              + axes(10, 125, 256, 70, "Signal de la flûte") + [signal(10, 125, 256, 28, 8)], 2),
         draw([rect(0, 0, 276, 170, "#ffffff")] + exemple_frequence(0, 1, 3) + exemple_frequence(82, 2, 6), 3),
         draw(axes(10, 42, 256, 64, "Acquisition 1 : durée 0,1 s") + [signal(10, 42, 256, 24, 6)]
              + axes(10, 125, 256, 64, "Acquisition 2 : durée 0,1 s") + [signal(10, 125, 256, 24, 15)], 4)]
    symbole("graphique", g, frames=4)
    symbole("ordi", [draw(ecran), inst("graphique", "graphique", -138, -68),
                     inst("accueilProgramme", "accueil", -138, -68)])
    return ["accueilProgramme", "graphique", "ordi"] + courbes


def scene_met1():
    main = []
    for f in range(1, 13):
        dy = 0 if f == 1 or f == 12 else (6 if f % 2 else 0)
        main.append(draw([rrect(0, dy, 60, 30, 12, "#f1c9a5", "#b07a50", 1.5),
                          rect(10, 24 + dy, 8, 10, "#f1c9a5")], f))
    symbole("mainClavier", [draw([rrect(-20, 30, 120, 24, 4, "#2a2e33")])] + main, frames=12)
    symbole("mandrin", [draw([rect(0, 0, 10, 20, "#9aa0a6", "#555", 1), line(0, 10 * (f % 2), 10, 20 - 10 * (f % 2), "#444", 1)], f)
                        for f in (1, 2)], frames=2)
    perc = []
    for f in range(1, 11):
        perc.append(draw([rrect(0, 30 - 3 * f, 90, 36, 8, "#2e7dd7", "#1b5fa8", 1.5),
                          rect(20, 66 - 3 * f, 22, 40, "#1b1b1b")], f))
    symbole("perceuse", perc + [inst("mandrin", "mandrin", 90, 38)], frames=10)
    symbole("bruitPerceuse", [draw([text("Bzzzz", 0, 0, 12, "#b3261e", bold=True)], [20, 70])], frames=70)
    flute = []
    for f in range(1, 9):
        flute.append(draw([circle(30, 16, 14, "#f1c9a5", "#b07a50", 1.5), rrect(8, 32, 56, 60, 10, "#7b4ea3"),
                           line(40, 22, 90, 10 if f > 1 else 22, "#5a4300", 4)], f))
    symbole("flutiste", flute, frames=8)
    symbole("btZoom", [draw([circle(18, 18, 14, "#ffffff", ENCRE, 3), line(28, 28, 42, 42, ENCRE, 5),
                             line(12, 18, 24, 18, ENCRE, 2), line(18, 12, 18, 24, ENCRE, 2)])])
    return ["mainClavier", "mandrin", "perceuse", "bruitPerceuse", "flutiste", "btZoom"]


def feuille_met3():
    symbole("questionMet3", [
        draw(fond_feuille(290, 110)),
        text("Fréquences des deux signaux", 10, 10, 12, ENCRE, bold=True),
        inst("blocReponse2", "reponse1", 8, 34),
        inst("marque", "smiley1", 262, 38),
        inst("blocReponse2", "reponse2", 8, 72),
        inst("marque", "smiley2", 262, 76),
    ])
    return ["questionMet3"]


def ordi_piano():
    symbole("ordiPiano", [
        draw([rrect(300, 196, 334, 230, 12, "#3b4048", "#23272d", 2), rect(310, 206, 314, 210, "#10161c"),
               rrect(10, 176, 288, 98, 8, "#ffffff", "#8aa4bf", 1.5)]),
        inst("solfege", "solfege", 22, 182),
        inst("pianoVirtuel", "pianoVirt", 326, 226),
    ])
    noms = ["Do", "Ré", "Mi", "Fa", "Sol", "La", "Si", "Do"]
    # 28 wide, for "Sol" at 12 px, about its old 22 px middle: on its target, 29 px from the next,
    # a label overlaps its own key only
    symbole("pastille", [draw([rrect(-3, 0, 28, 20, 5, "#fff6d6", "#c9a227", 1)]),
                         ] + [text(n, -3, 1, 12, ENCRE, k + 1, w=28, h=19, align="centre", bold=True)
                         for k, n in enumerate(noms)], frames=8)
    symbole("cible", [draw([rrect(-3, 0, 28, 20, 5, None, "#2e7dd7", 1)])])
    return ["ordiPiano", "pastille", "cible"]


CAPTIONS = [("La gamme de musique", 1), ("Méthode 1 : différence entre bruit et son", 2),
            ("Méthode 2 : qu'est-ce que la fréquence ?", 3), ("Méthode 3 : comment connaître la fréquence ?", 4),
            ("La gamme de musique", [10, 17]), ("Bilan des travaux pratiques", 18)]
LIGNES_BILAN = ["La gamme et le nom des notes", "Fréquences des Do", "Fréquences des notes blanches",
                "Tons et demi-tons", "Au Clair de la Lune", "Fréquences des touches noires",
                "La gamme chromatique", "La mélodie transposée"]


def clavier_decor(x, y):
    d = []
    for k in range(14):
        d.append(rect(x + 22 * k, y, 22, 90, "#ffffff", "#333", 1))
    for k in range(13):
        if k % 7 not in (2, 6):
            d.append(rect(x + 22 * k + 15, y, 14, 56, "#111", "#000", 1))
    return d


def principal():
    pl = entete(CAPTIONS)

    # index
    pl += boutons_index(10, (150, 220, 290), 450)
    pl += [draw([rrect(330, 160, 460, 160, 14, "#ffffff", "#8aa4bf", 1.5),
                 rrect(400, 360, 340, 130, 14, "#ffffff", "#8aa4bf", 1.5)] + clavier_decor(416, 380), 1)]

    # Méthode screens
    pl += [
        inst("ordi", "ordi", 500, 280, [2, 4]),
        inst("mainClavier", "mainClavier", 560, 470, 2),
        inst("perceuse", "perceuse", 90, 300, 2),
        inst("bruitPerceuse", "bruit", 120, 260, 2),
        inst("flutiste", "flutiste", 250, 300, 2),
        inst("btZoom", "Bt_Zoom", 420, 200, 2),
        inst("questionMet3", "questionTP", 20, 180, 4),  # above the computer it may touch
    ]

    # step 1: the scale on the piano
    pl.append(inst("ordiPiano", "ordi", 0, 0, 10))
    pl += [inst("cible", f"cib{k}", 0, 0, 10, mouse=False) for k in range(1, 9)]
    pl += [inst("pastille", f"pastille{k}", 0, 0, 10, hand=True) for k in range(1, 9)]
    pl.append(inst("marque", "smiley", 230, 300, 10))

    # steps 2, 3 and 6: the acquisition beside the piano, a fresh one on each screen
    # step 2 has fewer lines; raised, its time scale stays clear of the open keypad at (290, 345)
    for f, feuille, y, dy in ((11, "questionTP2", 90, -60), (12, "questionTP3", 110, 0), (15, "questionTP6", 110, 0)):
        pl.append(inst("ordiAcquisition", "ordi2", 0, dy, f))
        pl.append(inst(feuille, "questionTP", 8, y, f, visible=False))
    # steps 4 and 7: the tone panels
    pl.append(inst("ExplicTon1", "tonDemiTon", 0, 0, 13))
    pl.append(inst("ExplicTon2", "tonDemiTon", 0, 0, 16))
    # steps 5 and 8: the tune strip over the piano
    for f, feuille, y in ((14, "questionTP5", 430), (17, "questionTP8", 450)):
        pl.append(inst("ordiPiano", "ordi", 0, 0, f))
        pl.append(inst("clairLune", "clairLune", 347, 270, f, mouse=False))
        pl.append(inst(feuille, "questionTP", 8, y, f, visible=False))

    # final note
    pl += panneau_notes(18, [180, 70, 440, 420], [f"TP {k} : {ligne}" for k, ligne in enumerate(LIGNES_BILAN, 1)],
                        104, 398, x_texte=210, champ=(480, 100), size=14)

    # the shell's texts and widgets, above the screens; the instructions' boxes: the whole width (the
    # Méthodes, the bilan), beside the note panel above the TP steps' benches, and, eight lines at most,
    # above the staff of steps 5 and 8
    large, a_cote, sur_portee = [20, 48, 660, 126], [20, 48, 460, 172], [20, 48, 460, 126]
    pl += [
        affichage([330, 170, 440, 140], 14, 1),
        affichage(large, 13, [2, 10]),
        affichage(a_cote, 13, [11, 13]),
        affichage(sur_portee, 12, 14),
        affichage(a_cote, 13, [15, 16]),
        affichage(sur_portee, 12, 17),
        affichage(large, 13, 18),
        # the keypad last: open at (90, 370) its last row reaches over the bar
        *widgets_kit([10, 17], "no_TP afficheNote_TP bulleExplic barreScore barreMenu clavier",
                     no_TP=(650, 110), afficheNote_TP=(490, 70),
                     bulleExplic={"frames": ([4, 4], [10, 17]), "overlay": False}),
    ]
    clip_du_lab("TP310", pl, 18)


if __name__ == "__main__":
    # ordi(), piano() and the others return the names of what they draw
    generer(ICI, "TP310", [marques, principal], {
        "piano.json": piano() + solfege() + ordi_piano(),
        "index.json": ["Bt_Couleur"],
        "marques.json": ["marque", "no_TP", "afficheNote_TP"],
        "ordi.json": ordi(),
        "methodes.json": scene_met1() + feuille_met3(),
        "acquisition.json": acquisition(),
        "etapes.json": feuilles() + panneaux(),
    })
