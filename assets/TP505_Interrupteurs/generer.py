#!/usr/bin/env python3
"""Writes the artwork of the switches lab (the *.json files beside this script).

Five circuits are drawn three times (office, question block, schematic), so they are
generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, ENCRE, FIL, NOIR, affichage, afficheNote_TP, bouton_option, circle, draw,
                     entete, field, fond_feuille, inst, line, liste, marque, no_TP, polygon, polyline, rect, rrect,
                     symbole, text, widgets_kit, clip_du_lab, generer, boutons_index)


JAUNE = "#ffe066"
MUR, SOL, BOIS = "#f4ead2", "#c9b28a", "#9a6b3f"


# --- shared small pieces ------------------------------------------------------------------------
def marques():
    # wider than the kit's button, so that the Méthode 2 title fits on one line
    bouton_option(304, 54, [4, 9, 296, 40], 13)
    marque()
    no_TP(textes=((8, 28), (70, 10)))
    afficheNote_TP(textes=((6, 56), (96, 10)))
    symbole("faceBouton", [draw([rrect(-20, -12, 40, 24, 6, "#2e7dd71a", "#5aa0f0", 1.5)])])
    symbole("zoneClic", [draw([rect(-22, -22, 44, 44)])])


def bouton_plat(nom, legende, largeur=200):
    symbole(nom, [
        draw([rrect(0, 0, largeur, 36, 8, "#2e7dd7", "#1b5fa8", 1)]),
        text(legende, 0, 8, 15, BLANC, w=largeur, align="centre", bold=True),
    ])


def boutons_exemples():
    for k in (1, 2):
        bouton_plat(f"btExemple{k}", f"Exemple {k}")


# --- office picture ----------------------------------------------------------------------------
L1, L2, L_SEULE = (95, 52), (235, 52), (165, 52)
K1, K2 = (40, 150), (290, 150)


def pieces_bureau():
    symbole("lampeBureau", [
        draw([line(0, -30, 0, -12, "#555", 2), polygon([(-22, 0), (-12, -14), (12, -14), (22, 0)], "#6d7b8a", "#3d4650", 1.5),
              circle(0, 4, 8, "#e8e8e8", "#999", 1)], 1),
        draw([circle(0, 10, 46, "#ffe06655"), line(0, -30, 0, -12, "#555", 2),
              polygon([(-22, 0), (-12, -14), (12, -14), (22, 0)], "#6d7b8a", "#3d4650", 1.5),
              circle(0, 4, 8, JAUNE, "#c9a227", 1)], 2),
    ], frames=2)
    plaque = rrect(-14, -20, 28, 40, 4, "#fbfbfb", "#8a8a8a", 1.5)
    symbole("interBureau", [
        draw([plaque, rect(-6, -12, 12, 24, "#dddddd", "#777"), rect(-6, 0, 12, 12, "#9a9a9a")], 1),
        draw([plaque, rect(-6, -12, 12, 24, "#dddddd", "#777"), rect(-6, -12, 12, 12, "#2e9d48")], 2),
    ], frames=2)
    symbole("vaVientBureau", [
        draw([plaque, rect(-8, -12, 16, 24, "#dddddd", "#777"), polygon([(-8, -12), (8, -12), (8, 0)], "#1f5fa8")], 1),
        draw([plaque, rect(-8, -12, 16, 24, "#dddddd", "#777"), polygon([(-8, 12), (8, 12), (-8, 0)], "#1f5fa8")], 2),
    ], frames=2)
    symbole("nuitBureau", [draw([rect(0, 0, 330, 280, "#0b1433d0")])])


def bureau():
    fond = [rect(0, 0, 330, 280, MUR, "#8aa4bf", 1.5), rect(0, 215, 330, 65, SOL),
            rect(125, 95, 80, 60, "#cfe6f7", "#7a8a99", 2), line(165, 95, 165, 155, "#7a8a99", 2),
            rect(95, 180, 140, 10, BOIS), rect(105, 190, 8, 45, BOIS), rect(217, 190, 8, 45, BOIS),
            rect(135, 150, 50, 30, "#3d4650"), rect(140, 154, 40, 20, "#9fc6e8"),
            rect(40, 205, 40, 40, "#5c7c4f"), rect(250, 185, 40, 60, "#8a6a4a")]
    pl = [draw(fond)]
    # cables along the wall, from the switches to the lamps, none crossing another: a two-way switch
    # sends one cable to each of its two ways, K2 of circuit 4 takes L1's line to L2 on a cable of
    # its own above L2's, and circuit 5's two two-way switches are joined by their two cables, the lamp fed
    # along the ceiling from K2's side
    cables = {1: [[K1, (40, 20), (L2[0], 20), L2], [(L1[0], 20), L1]],
              2: [[(44, K1[1]), (44, 20), (L1[0], 20), L1], [(36, K1[1]), (36, 12), (L2[0], 12), L2]],
              3: [[K1, (40, 20), (L1[0], 20), L1], [K2, (290, 20), (L2[0], 20), L2]],
              4: [[K1, (40, 20), (L1[0], 20), L1], [(L1[0], 20), (L1[0], 12), (294, 12), (294, K2[1])],
                  [(286, K2[1]), (286, 30), (L2[0], 30), L2]],
              5: [[(44, K1[1]), (44, 78), (286, 78), (286, K2[1])], [(36, K1[1]), (36, 70), (294, 70), (294, K2[1])],
                  [(302, K2[1]), (302, 12), (L_SEULE[0], 12), L_SEULE]]}
    for f, traits in cables.items():
        pl.append(draw([polyline(t, "#b9a98a", 2) for t in traits], f))
    pl += [
        inst("lampeBureau", "lampe1", L1[0], L1[1], [1, 4]),
        inst("lampeBureau", "lampe1", L_SEULE[0], L_SEULE[1], 5),
        inst("lampeBureau", "lampe2", L2[0], L2[1], [1, 4]),
        inst("interBureau", "inter1", K1[0], K1[1], 1),
        inst("vaVientBureau", "inter1", K1[0], K1[1], 2),
        inst("interBureau", "inter1", K1[0], K1[1], [3, 4]),
        inst("vaVientBureau", "inter1", K1[0], K1[1], 5),
        inst("interBureau", "inter2", K2[0], K2[1], [3, 4]),
        inst("vaVientBureau", "inter2", K2[0], K2[1], 5),
        inst("nuitBureau", "nuit", 0, 0),
        inst("zoneClic", "bt1", K1[0], K1[1], hand=True),
        inst("zoneClic", "bt2", K2[0], K2[1], [3, 5], hand=True),
    ]
    # above the night mask, on a light plate: the names stay readable in the dark room
    for nom, (x, y), frames in (("L1", L1, [1, 4]), ("L1", L_SEULE, 5), ("L2", L2, [1, 4]),
                                ("K1", (K1[0], K1[1] + 10), None), ("K2", (K2[0], K2[1] + 10), [3, 5])):
        pl.append(draw([rrect(x - 13, y + 13, 26, 18, 4, "#fbfbfb", "#8a8a8a", 1)], frames))
        pl.append(text(nom, x - 13, y + 14, 12, ENCRE, frames, w=26, align="centre", bold=True))
    symbole("animBureau", pl, frames=5, cls="animBureau")


# --- question block ----------------------------------------------------------------------------
TITRES = {1: "Un interrupteur, deux lampes", 2: "Un interrupteur va-et-vient, deux lampes",
          3: "Deux interrupteurs, deux lampes", 4: "Deux interrupteurs, deux lampes",
          5: "Deux interrupteurs va-et-vient, une lampe"}


def bloc_texte():
    pl = [draw(fond_feuille(420, 185, 28, "#e3ecf6"))]
    for f, t in TITRES.items():
        # the longest title holds on the header's one line
        pl.append(text(f"Circuit {f} : {t}", 6, 6, 12, ENCRE, f, w=410, bold=True))
    pl += [
        liste("cb1", 10, 40, 370, rows=5, size=13),
        inst("marque", "smiley", 388, 42),
        field("etiquetteBas", [10, 80, 400, 100], 13, "#10233a", multiline=True, wrap=True),
    ]
    symbole("blocTexte", pl, frames=5, cls="blocTexte")


# --- schematic ---------------------------------------------------------------------------------
def pieces_schema():
    # Frames 1 and 2: a simple switch, open and closed. Frames 3 and 4: a two-way switch in its two
    # positions, its common lead on the left and its two contacts on the right, where the wires of
    # the two-way spots arrive once it is turned a quarter.
    deux_voies = lambda y: [line(-18, 0, -8, 0, NOIR, 2), circle(-8, 0, 2, NOIR, NOIR), line(-8, 0, 8, y, NOIR, 2),
                            circle(10, -10, 2, NOIR, NOIR), circle(10, 10, 2, NOIR, NOIR),
                            line(10, -10, 10, -19, NOIR, 2), line(10, 10, 10, 19, NOIR, 2)]
    # A white strip under the simple switch: the wire it is dropped on stops at its terminals.
    symbole("interShema", [
        draw([rect(-9, -3, 18, 6, "#ffffff"), line(-18, 0, -10, 0, NOIR, 2), circle(-10, 0, 2, NOIR, NOIR), line(-10, 0, 8, -9, NOIR, 2),
              line(10, 0, 18, 0, NOIR, 2)], 1),
        draw([line(-18, 0, 18, 0, NOIR, 2), circle(-10, 0, 2, NOIR, NOIR), circle(10, 0, 2, NOIR, NOIR)], 2),
        draw(deux_voies(-10), 3),
        draw(deux_voies(10), 4),
        inst("faceBouton", "bouton", 0, 0, [1, 4]),
    ], frames=4)
    symbole("pileShema", [
        draw([rect(-12, -14, 24, 28, "#ffffff"), line(-20, 0, -4, 0, NOIR, 2), line(4, 0, 20, 0, NOIR, 2),
              line(-4, -13, -4, 13, NOIR, 2), line(4, -7, 4, 7, NOIR, 5)]),
        text("+", -20, -20, 12, "#d42020", w=14, bold=True),
        inst("faceBouton", "bouton", 0, 0),
    ])


def fils_schema():
    fils = {
        1: [[(39, 235), (39, 67), (218, 67), (218, 235), (39, 235)], [(180, 67), (180, 235)]],
        3: [[(39, 235), (39, 67), (218, 67), (218, 235), (39, 235)], [(180, 67), (180, 235)]],
        4: [[(39, 235), (39, 67), (218, 67), (218, 235), (39, 235)], [(180, 67), (180, 235)]],
        2: [[(200, 80), (200, 67), (39, 67), (39, 235), (218, 235), (218, 110)], [(180, 110), (180, 235)],
            [(180, 110), (180, 105)], [(218, 110), (218, 105)]],
        5: [[(200, 80), (200, 67), (39, 67), (39, 235), (200, 235), (200, 215)],
            [(180, 105), (180, 190)], [(218, 105), (218, 190)]],
    }
    return fils


def schema():
    # the tray ends above the top spot's switch box (y 55), its caption over the schematic
    pl = [draw([rrect(0, 0, 250, 255, 10, "#ffffff", "#8aa4bf", 1.5), rect(6, 6, 238, 46, "#eef3f7")]),
          text("Dipôles à placer", 4, -20, 12, "#5a6474", w=200, h=18)]
    for f, traits in fils_schema().items():
        pl.append(draw([polyline(t, FIL, 2) for t in traits], f))
    pl += [
        inst("pileShema", "pile", 115, 235),
        inst("interShema", "drag0", 30, 30, hand=True),
        inst("interShema", "drag1", 95, 30, hand=True),
        inst("lampeShema_TP505", "drag2", 160, 30, scale=0.6, hand=True),
        inst("lampeShema_TP505", "drag3", 220, 30, scale=0.6, hand=True),
    ]
    symbole("SchemaDragDrop", pl, frames=5, cls="SchemaDragDrop")


# --- Méthode sheets ----------------------------------------------------------------------------
def feuilles_methode():
    lampe = lambda: [circle(0, 0, 12, "#ffffff", NOIR, 2), line(-8, -8, 8, 8, NOIR, 2), line(-8, 8, 8, -8, NOIR, 2)]
    symbole("lampeMethode", [
        draw(lampe(), 1),
        draw([circle(0, 0, 18, "#ffe06688")] + lampe(), 2),
        inst("faceBouton", "bouton", 0, 0, [1, 2], scale=0.8),
    ], frames=2)
    symbole("flecheCourant", [draw([line(-14, 0, 10, 0, "#d42020", 2), polygon([(10, -5), (18, 0), (10, 5)], "#d42020")])])
    symbole("interSimple", [
        draw([rect(-30, -20, 60, 40), line(-25, 0, -10, 0, NOIR, 3), circle(-10, 0, 3, NOIR, NOIR),
              line(-10, 0, 12, -14, NOIR, 3), line(12, 0, 25, 0, NOIR, 3)], 1),
        draw([rect(-30, -20, 60, 40), line(-25, 0, 25, 0, NOIR, 3), circle(-10, 0, 3, NOIR, NOIR),
              circle(12, 0, 3, NOIR, NOIR)], 2),
    ], frames=2)
    # position 1 towards the lower contact, which feeds lamp 1 on example 2
    symbole("interDouble", [
        draw([rect(-30, -24, 60, 48), line(-25, 0, -10, 0, NOIR, 3), circle(-10, 0, 3, NOIR, NOIR),
              line(-10, 0, 14, 12, NOIR, 3), line(14, -12, 25, -12, NOIR, 3), line(14, 12, 25, 12, NOIR, 3)], 1),
        draw([rect(-30, -24, 60, 48), line(-25, 0, -10, 0, NOIR, 3), circle(-10, 0, 3, NOIR, NOIR),
              line(-10, 0, 14, -12, NOIR, 3), line(14, -12, 25, -12, NOIR, 3), line(14, 12, 25, 12, NOIR, 3)], 2),
    ], frames=2)
    pl = [draw([rrect(0, 0, 500, 260, 10, "#ffffff", "#8aa4bf", 1.5)])]
    pl += [text("Interrupteur 1", 60, 40, 13, ENCRE, 1, w=140, align="centre", bold=True),
           text("Interrupteur 2", 300, 40, 13, ENCRE, 1, w=140, align="centre", bold=True)]
    # The wires end at the switches' terminals; a dot marks each junction. On example 2 the lower
    # contact feeds lamp 1 and the upper one runs above it to lamp 2, so that no wire crosses another.
    noeud = lambda x, y: circle(x, y, 3, FIL, FIL)
    circ2 = [polyline([(105, 130), (60, 130), (60, 220), (440, 220), (440, 130), (155, 130)], FIL, 2),
             line(300, 130, 300, 220, FIL, 2), noeud(300, 130), noeud(300, 220)]
    circ3 = [polyline([(115, 130), (60, 130), (60, 220), (440, 220), (440, 118), (165, 118)], FIL, 2),
             polyline([(165, 142), (300, 142), (300, 220)], FIL, 2), noeud(300, 220)]
    pl += [draw(circ2, 2), draw(circ3, 3),
           inst("pileShema", "dipole0", 60, 175, [2, 3], rotation=90)]
    pl += [inst("interSimple", "int1", 130, 130, [1, 2], hand=True),
           inst("interDouble", "int2", 370, 130, 1, hand=True),
           inst("interDouble", "int2", 140, 130, [2, 3], hand=True),
           inst("lampeMethode", "dipole1", 300, 175, [2, 3]),
           inst("lampeMethode", "dipole2", 440, 175, [2, 3]),
           # The current arrows run just above the wire that carries the current.
           inst("flecheCourant", "flech1", 230, 122, 2),
           inst("flecheCourant", "flech2", 370, 212, 2, rotation=180),
           inst("flecheCourant", "flech1", 230, 134, 3),
           inst("flecheCourant", "flech2", 230, 110, 3),
           field("etiquette", [50, 200, 400, 30], 16, "#b3261e", None, bold=True, align="centre")]
    symbole("schemasInterurpteurs", pl, frames=3, cls="schemasInterurpteurs")


SYMBOLES_DIPOLES = ["symbolePile", "symboleInter", None, "symboleMoteur", "symboleResistance"]
NOMS_DIPOLES = ["Le générateur (pile)", "L'interrupteur", "La lampe", "Le moteur", "La résistance"]


def elements_methode2():
    symbole("pileReelle", [draw([rrect(-40, -25, 80, 50, 6, "#2b4f9e", "#1a3266", 2), rect(-40, -25, 25, 50, "#f2b705"),
                                  rect(40, -8, 6, 16, "#777")]), text("4,5 V", -10, -8, 13, BLANC, w=44, bold=True)])
    symbole("interReel", [
        draw([rrect(-25, -30, 50, 60, 6, "#fbfbfb", "#777", 2), rect(-9, -18, 18, 36, "#ddd", "#777"),
              rect(-9, 0, 18, 18, "#999")], 1),
        draw([rrect(-25, -30, 50, 60, 6, "#fbfbfb", "#777", 2), rect(-9, -18, 18, 36, "#ddd", "#777"),
              rect(-9, -18, 18, 18, "#2e9d48")], 2),
    ], frames=2)
    symbole("ampouleReelle", [
        draw([circle(0, -14, 18, "#eeeeee", "#999", 1.5)], 1),
        draw([circle(0, -14, 34, "#ffe06677"), circle(0, -14, 18, JAUNE, "#c9a227", 1.5)], 2),
    ], frames=2)
    symbole("douilleReelle", [draw([rect(-16, 4, 32, 22, "#8a8a8a", "#555", 1.5)]), inst("ampouleReelle", "ampoule", 0, 0)])
    moteur = []
    for k in range(8):
        a = math.radians(45 * k)
        moteur.append(draw([circle(0, 0, 26, "#c0c8d0", "#555", 2), circle(0, 0, 5, "#555"),
                            line(-22 * math.cos(a), -22 * math.sin(a), 22 * math.cos(a), 22 * math.sin(a), "#d42020", 4)],
                           k + 1))
    symbole("moteurReel", moteur, frames=8)
    symbole("resistanceReelle", [draw([line(-35, 0, -18, 0, "#777", 2), line(18, 0, 35, 0, "#777", 2),
                                       rrect(-18, -7, 36, 14, 6, "#d8c39a", "#8a6a4a", 1), rect(-8, -7, 4, 14, "#d42020"),
                                       rect(0, -7, 4, 14, "#6b3f1f"), rect(8, -7, 4, 14, "#f2b705")])])
    symbole("zoneElement", [draw([rect(-45, -40, 90, 80)])])
    face = lambda: inst("faceBouton", "bouton", 0, 0, visible=False)
    symbole("symbolePile", [draw([line(-30, 0, -5, 0, NOIR, 3), line(5, 0, 30, 0, NOIR, 3), line(-5, -20, -5, 20, NOIR, 3),
                                  line(5, -10, 5, 10, NOIR, 7)]), face()])
    symbole("symboleInter", [
        draw([line(-30, 0, -12, 0, NOIR, 3), circle(-12, 0, 3, NOIR, NOIR), line(-12, 0, 12, -16, NOIR, 3),
              line(14, 0, 30, 0, NOIR, 3)], 1),
        draw([line(-30, 0, 30, 0, NOIR, 3), circle(-12, 0, 3, NOIR, NOIR), circle(12, 0, 3, NOIR, NOIR)], 2),
        inst("faceBouton", "bouton", 0, 0, [1, 2], visible=False),
    ], frames=2)
    symbole("symboleMoteur", [draw([line(-40, 0, -20, 0, NOIR, 3), circle(0, 0, 20, "#ffffff", NOIR, 3),
                                    line(20, 0, 40, 0, NOIR, 3)]), text("M", -10, -10, 16, NOIR, w=20, align="centre", bold=True),
                              face()])
    symbole("symboleResistance", [draw([line(-30, 0, -12, 0, NOIR, 3), rect(-12, -7, 24, 14, "#ffffff", NOIR, 3),
                                        line(12, 0, 30, 0, NOIR, 3)]), face()])
    symbole("symboleLampe", [
        draw([line(-30, 0, -14, 0, NOIR, 3), circle(0, 0, 14, "#ffffff", NOIR, 3), line(-10, -10, 10, 10, NOIR, 3),
              line(-10, 10, 10, -10, NOIR, 3), line(14, 0, 30, 0, NOIR, 3)]),
        inst("faceBouton", "bouton", 0, 0, visible=False),
    ])
    pl = [draw([rrect(0, 0, 220, 150, 10, "#fffdf3", "#c9a227", 1.5)])]
    for k, nom in enumerate(NOMS_DIPOLES):
        pl.append(text(nom, 0, 12, 15, ENCRE, k + 1, w=220, align="centre", bold=True))
        if k == 2:
            pl.append(inst("symboleLampe", "schemL", 110, 90, 3))
        else:
            pl.append(inst(SYMBOLES_DIPOLES[k], "schemDip", 110, 90, k + 1))
    pl.append(text("Symbole normalisé", 0, 127, 12, "#8a94a6", w=220, align="centre"))
    symbole("schemasDipoles", pl, frames=5, cls="schemasDipoles")


# --- main clip ---------------------------------------------------------------------------------
CAPTIONS = [("Les interrupteurs", 1), ("Méthode 1 : Les 2 types d'interrupteurs", 2),
            ("Méthode 2 : Les éléments d'un circuit électrique", 3), ("Travaux pratiques : les interrupteurs", 4),
            ("TP : comment fonctionnent les lampes ?", [5, 5]), ("TP : le schéma du montage", [6, 6]),
            ("Bilan de la série", 15)]
for f in (7, 9, 11, 13):
    CAPTIONS.append(("TP : comment fonctionnent les lampes ?", f))
for f in (8, 10, 12, 14):
    CAPTIONS.append(("TP : le schéma du montage", f))

ELEMENTS = [("pileReelle", 110, 300), ("interReel", 250, 230), ("douilleReelle", 390, 230), ("moteurReel", 390, 380),
            ("resistanceReelle", 250, 420)]


def principal():
    pl = entete(CAPTIONS, largeur=640)

    # index
    pl += boutons_index(20, (180, 260), 380, nom_tp="bt_TP")
    pl.append(inst("animBureau", "bureau", 400, 170, 1))

    # Méthode 1
    pl += [inst("schemasInterurpteurs", "schema2", 150, 185, 2),
           inst("btExemple1", "btEx1", 150, 460, 2, hand=True),
           inst("btExemple2", "btEx2", 450, 460, 2, hand=True)]

    # Méthode 2
    fils = [polyline([(110, 300), (110, 230), (250, 230)], FIL, 3), polyline([(250, 230), (390, 230)], FIL, 3),
            polyline([(390, 230), (460, 230), (460, 380), (390, 380)], FIL, 3),
            polyline([(390, 380), (390, 420), (250, 420)], FIL, 3), polyline([(250, 420), (110, 420), (110, 300)], FIL, 3)]
    pl.append(draw([rrect(50, 160, 450, 320, 12, "#ffffff", "#8aa4bf", 1.5)] + fils, 3))
    for k, (sym, x, y) in enumerate(ELEMENTS):
        pl.append(inst(sym, f"dipole{k}", x, y, 3))
    for k, (sym, x, y) in enumerate(ELEMENTS):
        pl.append(inst("zoneElement", f"bt{k}", x, y, 3, hand=True))
    pl.append(inst("schemasDipoles", "schemaDipole", 540, 220, 3))

    # TP introduction
    pl += [inst("animBureau", "bureauG", 40, 170, 4), inst("animBureau", "bureauD", 420, 170, 4),
           text("Exemple : circuit à deux lampes", 40, 455, 13, ENCRE, 4, w=330, align="centre", bold=True),
           text("Exemple : circuit à une lampe", 420, 455, 13, ENCRE, 4, w=330, align="centre", bold=True)]

    # TP screens
    pl += [inst("animBureau", "bureau5", 20, 150, [5, 14]),
           inst("blocTexte", "clipQuestions", 360, 150, [5, 14]),
           inst("SchemaDragDrop", "clipDrag", 420, 150, [5, 14], visible=False),
           inst("no_TP", "no_TP", 600, 100, [5, 14]),
           inst("afficheNote_TP", "afficheNote_TP", 461, 340, [5, 14], visible=False)]

    # final note
    pl.append(draw([rrect(200, 120, 400, 330, 14, "#ffffff", "#8aa4bf", 1.5),
                    line(230, 380, 570, 380, "#1f5fa8", 2)], 15))
    pl.append(text("Tes résultats", 200, 134, 18, ENCRE, 15, w=400, align="centre", bold=True))
    for k, (titre, nom, y) in enumerate((("Score", "afficheScore", 190), ("Note sur les T.P. faits", "afficheRelative", 240),
                                         ("T.P. réalisés", "afficheRealises", 290), ("Note finale", "afficheFinale", 395))):
        couleur = "#b3261e" if nom == "afficheFinale" else ENCRE
        pl.append(text(titre, 230, y, 16, couleur, 15, w=200, bold=(nom == "afficheFinale")))
        pl.append(field(nom, [420, y - 2, 150, 26], 18, couleur, 15, bold=True, align="right"))

    # the shell's texts and widgets
    pl += [
        affichage([20, 50, 570, 100], 14, 1),
        # Méthode 1 writes up to eight lines above its circuits.
        affichage([20, 46, 660, 140], 13, 2),
        affichage([20, 50, 660, 100], 13, [3, 15]),
        etiquette_etape(764, 583, 34),
        *widgets_kit(None, "barreScore barreMenu", barreScore={"x": 600, "y": 490, "frames": [4, 15]},
                     barreMenu={"symbol": "barreNavigationTP505"}),
    ]
    clip_du_lab("TP505", pl, 15, exo1=5, exo2=7, exo3=9, exo4=11, exo5=13)


if __name__ == "__main__":
    generer(ICI, "TP505", [marques, boutons_exemples, pieces_bureau, bureau, bloc_texte, pieces_schema, schema,
                           feuilles_methode, elements_methode2, principal], {
        "bureau.json": ["animBureau", "lampeBureau", "interBureau", "vaVientBureau", "nuitBureau", "zoneClic"],
        "index.json": ["Bt_Couleur"],
        "questions.json": ["blocTexte", "marque", "no_TP", "afficheNote_TP"],
        "schema.json": ["SchemaDragDrop", "interShema", "pileShema", "faceBouton"],
        "methodes.json": ["schemasInterurpteurs", "lampeMethode", "flecheCourant", "interSimple", "interDouble",
                          "btExemple1", "btExemple2", "schemasDipoles", "symbolePile", "symboleInter", "symboleMoteur",
                          "symboleResistance", "symboleLampe",
                          "pileReelle", "interReel", "ampouleReelle", "douilleReelle", "moteurReel",
                          "resistanceReelle", "zoneElement"],
    })
