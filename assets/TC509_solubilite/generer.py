#!/usr/bin/env python3
"""Writes the artwork of the solubility lab (the *.json files beside this script).

Glasses, beakers and the bench come in several frames and several screens, so they are
generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, BLEU, ENCRE, affichage, afficheNote_TP, bouton_option, circle, draw,
                     ellipse, entete, field, inst, line, melange, no_TP, panneau_notes, polygon, polyline, rect,
                     rrect, symbole, text, widgets_kit, clip_du_lab, generer, boutons_index)


EAU = "#9fd3f0"
VERRE = "#5f7f99"
SUCRE = "#fbfbf4"
CADRE = "#8aa4bf"
PRISE = "#ffffff01"  # an unseen fill, so that hollow glassware takes the pointer


# --- marks, counter, note panel, labels ---------------------------------------------------
def marques():
    # 12 px, so that "Dissoudre un solide dans de l'eau" holds on one line
    bouton_option(240, 50, [4, 7, 232, 38], 12)
    symbole("smileyTC509", [
        draw([circle(11, 11, 10, "#2e9d48", "#1d6b30", 1.5),
              polyline([(6, 11), (10, 15), (17, 7)], BLANC, 3)], 1),
        draw([circle(11, 11, 10, "#d63b2f", "#952218", 1.5),
              line(7, 7, 15, 15, BLANC, 3), line(15, 7, 7, 15, BLANC, 3)], 2),
    ], frames=2)
    no_TP()
    afficheNote_TP()
    # a sign: a press anywhere on it reaches the sign, not its text
    symbole("texteChangetat", [
        draw([rrect(0, 0, 130, 24, 6, "#fff3c4", "#b58a00", 1.5)]),
        field("etiquette", [4, 3, 122, 18], 12, ENCRE, align="centre", bold=True),
    ])
    symbole("pancarteEtape", [
        draw([rrect(0, 0, 400, 18, 5, "#fff3c4", "#b58a00", 1.2)]),
        field("etiquette", [6, 0, 388, 18], 12, ENCRE, bold=True),
    ])
    # as wide as a label, its mark beside it: a dropped label never hides it
    symbole("cibleTC509", [
        draw([rrect(0, 0, 130, 26, 6, "#ffffff80", "#1f5fa8", 1.5)]),
        inst("smileyTC509", "smiley", 134, 2),
    ])
    symbole("emplacementEtape", [
        draw([rrect(0, 0, 400, 18, 5, "#ffffff", "#9fb4c8", 1)]),
        field("etiquette", [-24, -1, 18, 16], 12, BLEU, bold=True, align="right"),
        inst("smileyTC509", "smiley", 406, -2, scale=0.9),
    ])
    symbole("aideTC509", [
        draw([rrect(0, 0, 420, 150, 12, "#eaf4ff", BLEU, 2)]),
        text("Aide : les étapes de la mesure", 14, 10, 14, BLEU, bold=True),
        text("1 - Mesurer le volume d'eau (bouton « Loupe »).\n2 - Poser le bécher sur la balance et tarer.\n"
             "3 - Verser le soluté à la spatule, une portion à la fois.\n4 - Laisser agiter, puis observer le bécher.\n"
             "5 - Recommencer jusqu'à la saturation.", 14, 36, 12, ENCRE, w=396, h=110, multiline=True),
    ])


def echelle(nom, marques, tous, unite):
    """A beaker's scale on its left side, a mark at each (volume, y), longer every `tous` mL: returns
    the marks and writes their numbers as the symbol `nom`, which the lab shows (as `chiffres`) only
    while the magnifier enlarges the beaker, since at rest they are too small to read."""
    haut = marques[-1][0]
    symbole(nom, [text(f"{v} {unite}" if v == haut else str(v), 17, y - 4.5, 5, ENCRE, w=30, h=9, bold=True)
                  for v, y in marques if v % tous == 0])
    return [line(2, y, 12 if v % tous else 16, y, VERRE, 1) for v, y in marques]


# --- glasses of Méthode 1 -----------------------------------------------------------------
def verres():
    # the cloud: clear on frame 1, thicker frame after frame
    pl = []
    for f in range(1, 31):
        a = int(f * 200 / 30)
        pl.append(draw([polygon([(6, 40), (74, 40), (66, 96), (14, 96)], f"#ffffff{a:02x}")], f))
    symbole("nuageSucre", pl, frames=30)
    pl = []
    for f in range(1, 11):
        y = 8 + f * 8
        pl.append(draw([rect(26, y, 12, 10, SUCRE, "#9b9b8a", 1), rect(40, y + 4, 12, 10, SUCRE, "#9b9b8a", 1)], f))
    symbole("sucreVerre", pl, frames=10)
    symbole("verrePied", [
        draw([polygon([(0, 0), (80, 0), (66, 100), (14, 100)], PRISE), polygon([(4, 30), (76, 30), (66, 100), (14, 100)], EAU),
              polyline([(0, 0), (14, 100), (66, 100), (80, 0)], VERRE, 2.5),
              line(40, 100, 40, 140, VERRE, 4), ellipse(40, 144, 28, 5, "#cfe0ec", VERRE, 2)]),
        inst("sucreVerre", "sucre", 0, 0),
        inst("nuageSucre", "trouble", 0, 0),
        # beside the stem: the labelling targets lie under the feet
        field("etiquette", [-14, 104, 48, 18], 13, ENCRE, align="right", bold=True),
    ])
    symbole("sucrier", [
        draw([ellipse(45, 40, 45, 28, "#f3e6c8", "#9b7b3a", 2), ellipse(45, 18, 40, 8, "#fff8e8", "#9b7b3a", 1.5)]),
        draw([rect(20, 8, 14, 12, SUCRE, "#9b9b8a", 1), rect(38, 6, 14, 12, SUCRE, "#9b9b8a", 1),
              rect(56, 9, 14, 12, SUCRE, "#9b9b8a", 1)], 1),
        draw([rect(38, 8, 14, 12, SUCRE, "#9b9b8a", 1)], 2),
        text("Sucre", 0, 48, 12, "#6b5220", w=90, align="centre", bold=True),
    ], frames=3)
    pl = [draw([rect(2, 2, 12, 10, SUCRE, "#9b9b8a", 1), rect(16, 4, 12, 10, SUCRE, "#9b9b8a", 1)], [1, 2])]
    for f in range(3, 13):
        dy = (f - 2) * 9
        pl.append(draw([rect(2, 2 + dy, 12, 10, SUCRE, "#9b9b8a", 1), rect(16, 4 + dy, 12, 10, SUCRE, "#9b9b8a", 1)], f))
    symbole("morceauxSucre", pl, frames=12)
    main = [ellipse(30, 30, 26, 18, "#f2c9a0", "#b07a4a", 1.5), rect(46, 22, 40, 16, "#f2c9a0", "#b07a4a", 1.5)]
    pl = []
    for f in range(1, 11):
        dy = [0, 4, 8, 12, 8, 4, 2, 0, 0, 0][f - 1]
        pl.append(draw([dict(s) for s in main], f, y=dy))
    pl.append(inst("morceauxSucre", "mainD0", 16, 40))
    symbole("mainMorceauSucre", pl, frames=10, cls="mainMorceauSucre")
    symbole("baguette", [draw([line(0, 0, 0, 130, "#c8d8e4", 5)])], frames=3)
    pl = [inst("baguette", "agitateur0", 40, 0)]
    for f in range(2, 18):
        dx = [0, 0, 0, -8, -14, -8, 0, 8, 14, 8, 0, -8, -14, -8, 0, 8][f - 2]
        pl.append(draw([ellipse(40, 0, 18, 12, "#f2c9a0", "#b07a4a", 1.5)], f, x=dx))
    symbole("mainAgitateur22", pl, frames=17, cls="mainAgitateur22")


# --- Méthode 2 ----------------------------------------------------------------------------
def regle():
    pl = [draw([rrect(0, 0, 258, 52, 10, "#ffffff", CADRE, 1.5)]),
          text("Étapes :", 8, 16, 13, ENCRE, bold=True)]
    for f in range(1, 6):
        pl.append(draw([circle(92 + 36 * (f - 1), 26, 19, "#f2b705")], f))
    for k in range(5):
        pl.append(inst("bt_regle_TC311", f"btRegle{k}", 76 + 36 * k, 10))
    symbole("regleTC509", pl, frames=5)
    # The example agrees with the balance (50.00 g of sugar) and with the lesson's 2000 g/L.
    textes = ["s = ?", "s = M / V\nV = 0,025 L", "s = M / V\nV = 0,025 L   M = 50 g",
              "s = M / V = 50 g / 0,025 L", "s = 2000 g/L"]
    pl = [draw([rrect(0, 0, 260, 70, 10, "#fffbe6", "#c9a227", 1.5)])]
    for f, t in enumerate(textes, 1):
        pl.append(text(t, 10, 10, 16, "#5a4300", f, w=240, h=54, align="centre", bold=True, multiline=True))
    symbole("formule", pl, frames=5)
    # the water goes right into the beaker, the sugar left from the balance into it
    symbole("fleche", [draw([line(0, 10, 60, 10, "#b3261e", 3), polygon([(60, 3), (74, 10), (60, 17)], "#b3261e")])])
    symbole("flecheGauche", [draw([line(14, 10, 74, 10, "#b3261e", 3), polygon([(14, 3), (0, 10), (14, 17)], "#b3261e")])])
    symbole("morceauSucre", [draw([rect(0, 0, 14, 12, SUCRE, "#9b9b8a", 1)])])
    symbole("verreEau", [
        draw([polygon([(4, 20), (56, 20), (52, 80), (8, 80)], EAU)], 1),
        draw([polyline([(0, 0), (8, 80), (52, 80), (60, 0)], VERRE, 2.5)]),
    ], frames=2)
    # its origin at the bottom, so that the magnifier enlarges it upwards, clear of the bar; 5 mL every
    # 13.6 px from the bottom, the water up to the 25 mL mark
    niveau = lambda v: -2 - 2.72 * v
    symbole("becherEau", [
        # then the 50 g of sugar dissolved in it, all of it at this solubility: a clear solution
        draw([rect(2, niveau(25), 56, -2 - niveau(25), EAU)], [1, 2]),
        draw([rect(0, -90, 60, 90, PRISE), polyline([(0, -90), (0, 0), (60, 0), (60, -90)], VERRE, 2.5)]
             + echelle("echelleBecherEau", [(v, niveau(v)) for v in range(5, 30, 5)], 5, "mL")),
        inst("echelleBecherEau", "chiffres", 0, 0, visible=False),
    ], frames=2)


def balance():
    symbole("btBalance", [draw([rrect(0, 0, 30, 14, 4, "#4a5568", "#1f2a44", 1)])])
    # The pan's top stands where the bench beaker's bottom comes when it is set on the balance,
    # so that the reading and the keys' names below it stay in view.
    symbole("balanceTC509", [
        draw([rrect(0, 42, 160, 56, 8, "#d9dee5", "#5a6b7d", 1.5), rect(20, 32, 120, 12, "#aab4c0", "#5a6b7d", 1),
              rrect(48, 54, 64, 26, 3, "#1b2430")]),
        draw([rrect(50, 56, 60, 22, 2, "#26362a")], 1),
        draw([rrect(50, 56, 60, 22, 2, "#0f3d1f")], 2),
        field("etiquette1", [50, 57, 60, 20], 13, "#7dff9e", frames=2, align="right", bold=True),
        text("On", 6, 48, 12, ENCRE, w=38, h=16, align="centre"),
        text("Tare", 116, 48, 12, ENCRE, w=38, h=16, align="centre"),
        inst("btBalance", "bt_OnOff", 10, 70),
        inst("btBalance", "bt_Tare", 120, 70, hand=True),
    ], frames=2)


# --- the bench ----------------------------------------------------------------------------
# Each bench screen weighs its own solute: the powder and its solution take its colours
# (None: a colourless solution).
SOLUTES = {5: ("Sel", SUCRE, None, 100), 12: ("Bicarbonate", "#f6f6f1", None, 200),
           13: ("SulfateCuivre", "#4a90d6", "#2f7fc8", 100), 14: ("Cafe", "#5b3519", "#6b3e1f", 200),
           15: ("SulfateFer", "#b8d8a0", "#a7cf86", 125)}
SYMBOLES_SOLUTE = ["liquideBecher", "troubleBecher", "couleurBecher", "becherBanc", "coupelle", "mainSpatule"]


def niveau_banc(v):
    """The height in the bench beaker of v mL: 250 mL fill it from its bottom (86) up to 16."""
    return 86 - 0.28 * v


def tas(poudre):
    """The undissolved solid on the beaker's floor: a heap outlined and grained in shades that stand
    out against its own solution."""
    sombre = sum(int(poudre[i:i + 2], 16) for i in (1, 3, 5)) < 3 * 128
    grain = melange(poudre, "#ffffff" if sombre else "#000000", 0.55)
    formes = [polygon([(4, 86), (12, 77), (22, 71), (38, 71), (48, 77), (56, 86)], poudre, grain, 1.5)]
    formes += [circle(x, y, 1.8, grain) for x, y in ((14, 82), (22, 76), (30, 80), (38, 75), (46, 81), (26, 84), (36, 84))]
    return formes


def banc():
    symbole("mainBecher", [
        draw([ellipse(0, 40, 14, 22, "#f2c9a0", "#b07a4a", 1.5)], 1),
        draw([ellipse(4, 40, 10, 22, "#e6b68a", "#b07a4a", 1.5)], 2),
    ], frames=2)
    for nom, poudre, solution, volume in SOLUTES.values():
        banc_du_solute(nom, poudre, solution or EAU, volume)
    pl = []
    for f in range(1, 9):
        dx = [0, -6, -10, -6, 0, 6, 10, 6][f - 1]
        pl.append(draw([ellipse(30, 10, 16, 11, "#f2c9a0", "#b07a4a", 1.5), line(30, 16, 30 + dx, 110, "#c8d8e4", 4)], f))
    symbole("agitateurMain", pl, frames=8)


HAUSSE = 8  # how far the bench beaker is drawn above its origin


def hausser(formes):
    """The shapes moved up by HAUSSE."""
    out = []
    for f in formes:
        f = dict(f)
        for k in ("rect", "ellipse", "line", "polyline"):
            if k in f:
                f[k] = [v - HAUSSE if i % 2 else v for i, v in enumerate(f[k])] if k in ("line", "polyline") \
                    else [v - HAUSSE if i == 1 else v for i, v in enumerate(f[k])]
        out.append(f)
    return out


def banc_du_solute(nom, poudre, solution, volume):
    # the solvent keeps its level as the solid dissolves: the pupil reads the volume V of water
    haut = niveau_banc(volume)
    eau = lambda couleur: rect(2, haut, 56, 86 - haut, couleur)
    symbole("liquideBecher" + nom, [draw([eau(EAU)], f) for f in range(1, 8)], frames=7)
    pl = []
    for f in range(1, 8):
        pl.append(draw([eau("#ffffffaa"), ellipse(30, 80, 22, 4 + f, poudre)], f))
    symbole("troubleBecher" + nom, pl, frames=7)
    symbole("couleurBecher" + nom, [draw([eau(solution)], f) for f in range(1, 8)], frames=7)
    marques = [(v, niveau_banc(v)) for v in range(25, 275, 25)]
    pl = [inst("liquideBecher" + nom, "liquide", 0, -HAUSSE), inst("couleurBecher" + nom, "liquide2", 0, -HAUSSE),
          inst("troubleBecher" + nom, "trouble", 0, -HAUSSE)]
    for f in range(2, 6):
        pl.append(draw(hausser([rect(24, 6 + 16 * (f - 2), 12, 10, poudre, "#9b9b8a", 1)]), f))
    pl += [draw(hausser(tas(poudre)), [6, 7]),
           draw(hausser([eau("#ffffff55")]), 8),
           draw(hausser([rect(0, 0, 60, 90, PRISE), polyline([(0, 0), (0, 90), (60, 90), (60, 0)], VERRE, 2)]
                        + echelle("echelleBanc", marques, 50, "mL"))),
           inst("echelleBanc", "chiffres", 0, -HAUSSE, visible=False),
           # the rod rests on the right, clear of the scale's numbers
           draw(hausser([line(52, -20, 44, 84, "#c8d8e4", 4)]), name="agitateur"),
           inst("mainBecher", "main", 0, -HAUSSE)]
    symbole("becherBanc" + nom, pl, frames=8)
    pl = [draw([ellipse(45, 30, 45, 14, "#e6e9ee", "#5a6b7d", 1.5)])]
    for f in range(1, 7):
        r = max(0, 26 - 5 * (f - 1))
        if r:
            pl.append(draw([ellipse(45, 26, r, r / 3 + 2, poudre, "#b0b0a0", 1)], f))
    pl.append(draw([line(60, 22, 110, 2, "#8a8f98", 4)], name="spatule"))
    symbole("coupelle" + nom, pl, frames=7)
    main = [ellipse(30, 20, 24, 16, "#f2c9a0", "#b07a4a", 1.5), line(4, 26, -46, 50, "#8a8f98", 4)]
    pl = [draw(main)]
    pl.append(draw([ellipse(-44, 48, 8, 4, poudre, "#9b9b8a", 1)], [2, 4]))
    symbole("mainSpatule" + nom, pl, frames=8)


def aides_du_banc():
    symbole("aviSature", [
        draw([rrect(0, 0, 150, 46, 8, "#ffecec", "#b3261e", 2)]),
        text("Solution saturée !", 0, 14, 13, "#b3261e", w=150, align="centre", bold=True),
    ])
    symbole("btLoupe", [
        draw([rrect(0, 0, 80, 30, 8, "#1f5fa8", "#16457a", 1), circle(18, 14, 7, None, BLANC, 2),
              line(23, 19, 28, 24, BLANC, 3)]),
        text("Loupe", 34, 7, 12, BLANC, bold=True),
    ])
    pl = [draw([rrect(0, 0, 300, 238, 12, "#ffffff", CADRE, 1.5)]),
          field("titre", [10, 6, 280, 34], 13, BLEU, bold=True, align="centre", multiline=True, wrap=True)]
    for k in range(1, 4):
        y = 44 + 62 * (k - 1)
        pl += [field(f"question{k}", [12, y, 276, 18], 12, ENCRE),
               inst("blocReponse2", f"reponse{k}", 14, y + 22),
               inst("smileyTC509", f"smiley{k}", 272, y + 26)]
    symbole("questTP", pl, cls="questTP")


def materiel():
    dessins = {
        10: [polyline([(4, 6), (4, 40), (30, 40)], VERRE, 3)],
        11: [circle(22, 30, 18, EAU, VERRE, 2), rect(16, 2, 12, 12, None, VERRE, 2)],
        12: [rect(2, 24, 46, 24, "#b0b6bf", "#5a6b7d", 1.5), rect(8, 8, 34, 18, EAU, VERRE, 1.5)],
        13: [rect(4, 14, 34, 34, EAU), polyline([(4, 4), (4, 48), (38, 48), (38, 4)], VERRE, 2)],
        14: [polyline([(2, 40), (12, 10), (24, 40), (36, 10), (46, 40)], VERRE, 3)],
        15: [ellipse(22, 36, 22, 9, "#e6e9ee", "#5a6b7d", 1.5), ellipse(22, 32, 12, 5, SUCRE)],
        16: [polygon([(4, 4), (36, 4), (30, 30), (10, 30)], "#dff0fa", VERRE, 1.5), line(20, 30, 20, 46, VERRE, 3)],
        17: [rrect(14, 2, 12, 46, 6, "#f4f8fb", VERRE, 1.5)],
        19: [rrect(2, 20, 46, 26, 4, "#d9dee5", "#5a6b7d", 1.5), rect(12, 28, 26, 10, "#1b2430")],
        20: [line(10, 2, 30, 48, "#9fb4c8", 4)],
        22: [polygon([(16, 2), (26, 2), (26, 16), (42, 46), (0, 46), (16, 16)], "#dff0fa", VERRE, 1.5)],
    }
    for k, formes in dessins.items():
        if k == 19:
            symbole(f"matos{k}", [draw([rect(0, 0, 46, 50, PRISE)] + formes), draw([rect(14, 30, 22, 6, "#7dff9e")], 2)],
                    frames=2)
        else:
            symbole(f"matos{k}", [draw([rect(0, 0, 46, 50, PRISE)] + formes)])
    symbole("matos18", [draw([rect(0, 0, 46, 50, PRISE), polyline([(4, 4), (4, 48), (38, 48), (38, 4)], VERRE, 2)])], frames=2)
    pl = []
    for f in range(1, 9):
        pl.append(draw([rect(0, 0, 46, 50, PRISE), line(6, 44 - 2 * f, 44, 6 + 2 * f, "#8a8f98", 4), ellipse(6, 44 - 2 * f, 6, 3, "#b9bec7")], f))
    symbole("matos21", pl, frames=8)
    symbole("zoneBanc", [draw([rrect(0, 0, 300, 210, 14, "#e8f0e0", "#6b8f4e", 2)]),
                         text("Paillasse", 10, 6, 13, "#45632f", bold=True)])


def ranking():
    # each step's top lies where a dish set on its place rests (the dish's foot is 27 below its origin)
    marches = [(45, 127, 80), (125, 152, 75), (200, 177, 75), (275, 202, 75)]
    formes = [rrect(0, 0, 640, 280, 12, "#ffffff", CADRE, 1.5)]
    for x, y, w in marches:
        formes.append(rect(x, y, w, 240 - y + 20, "#e3ecf6", CADRE, 1))
    pl = [draw(formes), field("titre", [10, 8, 400, 22], 15, BLEU, bold=True),
          field("nomProduit", [380, 240, 250, 20], 13, "#b3261e", bold=True, align="centre")]
    for k, (x, y, w) in enumerate(marches, 1):
        pl.append(text(str(k), x + w / 2 - 5, y + 6, 14, BLEU, bold=True))
        pl.append(inst("smileyTC509", f"smiley{k}", x + w / 2 - 11, y + 28))
    couleurs = {1: "#f4f4f4", 2: "#2f7fc8", 3: "#6b3e1f", 4: "#7fb86a"}
    for k, c in couleurs.items():
        symbole(f"solide{k}", [draw([rect(-20, -8, 40, 36, "#ffffff00"), ellipse(0, 18, 20, 9, "#e6e9ee", "#5a6b7d", 1.5),
                                     ellipse(0, 13, 13, 6, c, "#555", 1)])])
        pl.append(inst(f"solide{k}", f"drag{k}", 0, 0))
    symbole("questTP2", pl, cls="questTP2")


# --- the main clip ------------------------------------------------------------------------
CAPTIONS = [("Solubilité", 1), ("Méthode 1 : dissoudre un solide dans de l'eau", [2, 3]),
            ("Méthode 2 : qu'est-ce que la solubilité ?", 4), ("Méthode 3 : mesurer la solubilité du sel", 5),
            ("Mesures de solubilités", [10, 16]), ("Bilan des travaux pratiques", 17)]
BANC = [5, 12, 13, 14, 15]


def principal():
    pl = entete(CAPTIONS)

    # index
    pl += boutons_index(20, (160, 220, 280), 470)
    pl += [draw([rrect(270, 160, 500, 170, 14, "#ffffff", CADRE, 1.5)], 1),
           inst("verrePied", None, 420, 360, 1, mouseChildren=False),
           inst("becherEau", None, 520, 536, 1, mouseChildren=False),
           inst("balanceTC509", None, 600, 440, 1, mouseChildren=False)]

    # Méthode 1: dissolving
    # the frame starts under the eight instruction lines of its longest step
    pl += [draw([rrect(200, 188, 420, 342, 14, "#ffffff", CADRE, 1.5)], 2),
           inst("verrePied", "verre2", 320, 300, 2),
           inst("sucrier", "sucrier", 510, 340, 2),
           inst("mainAgitateur22", "agitateur2", 320, 210, 2),
           inst("mainMorceauSucre", "mainD", 510, 330, 2),
           inst("chrono_TC310", "chronometre", 660, 420, 2)]

    # Méthode 1: labelling
    pl += [draw([rrect(40, 200, 700, 330, 14, "#ffffff", CADRE, 1.5)], 3)]
    # glass N°1 with its sugar above and its water beside it, then the two solutions, each named under it
    for k, x in ((1, 120), (2, 400), (3, 590)):
        pl.append(inst("verrePied", f"verre{k}", x, 300, 3))
    # the sugar added again stays undissolved on the floor of glass N°3
    pl.append(draw(tas(SUCRE), 3, x=600, y=314))
    for k, (x, y) in enumerate(((95, 255), (210, 345), (375, 460), (565, 460)), 1):
        pl.append(inst("cibleTC509", f"conteneur{k}", x, y, 3))
    for k, y in enumerate((100, 130, 160, 190), 1):
        pl.append(inst("texteChangetat", f"pancarte{k}", 570, y, 3, hand=True))

    # Méthode 2
    pl += [draw([rrect(20, 200, 760, 330, 14, "#ffffff", CADRE, 1.5)], 4),
           inst("regleTC509", "regle", 40, 220, 4),
           inst("formule", "formule", 480, 220, 4),
           inst("fleche", "fleche1", 180, 400, 4),
           inst("flecheGauche", "fleche2", 380, 400, 4),
           inst("verreEau", "verre1", 80, 380, 4),
           inst("becherEau", "becher", 300, 468, 4, scale=1.2),
           inst("balanceTC509", "balance", 480, 420, 4, mouseChildren=False),
           # beside the beaker, clear of it when it is enlarged
           inst("btLoupe", "bt_Loupe", 190, 300, 4, hand=True)]
    # the 50 g of sugar that the balance weighs lie on its pan, piled four, three and two
    tas_sucre = [(520 + 15 * i, 440) for i in range(4)] + [(527 + 15 * i, 428) for i in range(3)] \
        + [(535 + 15 * i, 416) for i in range(2)]
    for k, (x, y) in enumerate(tas_sucre, 1):
        pl.append(inst("morceauSucre", f"s{k}", x, y, 4))

    # the bench: Méthode 3 and TP 3 to TP 6
    for f in BANC:
        solute = SOLUTES[f][0]
        pl += [draw([rect(0, 420, 800, 8, "#b58a5a"), rect(0, 428, 800, 120, "#e8dcc8")], f),
               # the beaker set on it (x 300) stands on the pan, right of the enlarged beaker's edge
               inst("balanceTC509", "balance", 266, 340, f),
               inst("coupelle" + solute, "coupelle", 560, 380, f),
               inst("becherBanc" + solute, "becher", 100, 330, f, scale=1.3),
               inst("agitateurMain", "agitateurMain", 300, 180, f),
               inst("mainSpatule" + solute, "mainD", 590, 320, f),
               inst("aviSature", "aviSature", 415, 195, f),
               inst("btLoupe", "bt_Loupe", 150, 270, f, hand=True),
               inst("chrono_TC310", "chronometre", 20, 150, f),
               inst("questTP", "questionTP", 480, 160, f)]

    # TP 1
    pl += [inst("zoneBanc", "contener", 40, 200, 10),
           draw([rrect(375, 90, 290, 240, 14, "#ffffff", CADRE, 1.5)], 10),
           field("materiel", [380, 335, 280, 20], 13, "#b3261e", 10, bold=True, align="centre"),
           inst("smileyTC509", "smiley", 230, 330, 10)]
    for k in range(10, 23):
        pl.append(inst(f"matos{k}", f"drag{k}", 0, 0, 10))

    # TP 2
    pl += [inst("balanceTC509", "balance", 120, 440, 11),
           inst("coupelleSel", "coupelle", 20, 470, 11),
           inst("becherBancSel", "becher", 180, 330, 11)]
    for k, y in enumerate((80, 110, 140, 170, 200, 230), 1):
        pl.append(inst("emplacementEtape", f"conteneur{k}", 340, y, 11))
    for k in range(1, 7):
        pl.append(inst("pancarteEtape", f"pancarte{k}", 340, 260, 11, hand=True))

    # TP 7
    pl.append(inst("questTP2", "questionTP", 80, 200, 16))

    # final note
    pl += panneau_notes(17, (200, 90, 400, 420), [f"TP {k}" for k in range(1, 8)], 132, 426, pas=38, total=False)

    # the shell's texts and widgets, above the benches
    pl += [
        affichage([280, 170, 480, 150], 14, 1),
        affichage([20, 48, 560, 140], 13, [2, 17]),
        *widgets_kit([10, 16], "no_TP afficheNote_TP", no_TP=(640, 505), afficheNote_TP=(490, 120)),
        # both shown only while their bar button is held: they lie over the screen they explain
        inst("aideTC509", "aide", 120, 5, [12, 15], overlay=True),
        *widgets_kit([10, 16], "bulleExplic barreScore clavier barreMenu", bulleExplic={"frames": [5, 16]},
                     barreMenu={"symbol": "barreNavigationTC509"}),
        # on the bar, between its caption and its buttons, where a hovered button does not grow
        etiquette_etape(366, 583, 64),
        # above the bar: the warning is answered before anything else is pressed, so it covers the bench
        inst("Avertissement_TC509", "avertissement", 50, 220, [12, 15], overlay=True),
    ]
    clip_du_lab("TC509", pl, 17)


if __name__ == "__main__":
    generer(ICI, "TC509", [marques, verres, regle, balance, banc, aides_du_banc, materiel, ranking, principal], {
        "index.json": ["Bt_Couleur"],
        "marques.json": ["smileyTC509", "no_TP", "afficheNote_TP", "texteChangetat", "pancarteEtape",
                         "cibleTC509", "emplacementEtape", "aideTC509"],
        "methode1.json": ["nuageSucre", "sucreVerre", "verrePied", "sucrier", "morceauxSucre",
                          "mainMorceauSucre", "baguette", "mainAgitateur22"],
        "methode2.json": ["regleTC509", "formule", "fleche", "flecheGauche", "morceauSucre", "verreEau", "becherEau",
                          "echelleBecherEau"],
        "banc.json": ["btBalance", "balanceTC509", "mainBecher", "agitateurMain", "aviSature",
                      "btLoupe", "questTP"]
                     + [s + nom for nom, _, _, _ in SOLUTES.values() for s in SYMBOLES_SOLUTE] + ["echelleBanc"],
        "materiel.json": [f"matos{k}" for k in range(10, 23)] + ["zoneBanc"],
        "classement.json": ["questTP2"] + [f"solide{k}" for k in range(1, 5)],
    })
