#!/usr/bin/env python3
"""Writes the artwork of the Ohm's law lab (the *.json files beside this script).

The instruments repeat on many screens (three multimeters with ten positions, a generator
with thirteen settings), so the drawings are generated; run `python3 generer.py` after a
change and keep both in the tree.
"""
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, BLEU, ENCRE, FIL, ROUGE, afficheNote_TP, affichage,
                     bouton_option, cadre_vide, circle, draw, entete, field, fond_feuille, inst, line, liste, marque,
                     no_TP, panneau_notes, polyline, rect, rrect, symbole, text, widgets_kit, clip_du_lab,
                     generer, boutons_index)
import electricite


# --- marks, counter, note panel ------------------------------------------------------------
def marques():
    # the longest caption wraps onto a third line rather than shrink under 12 px
    bouton_option(300, 54, [4, 4, 292, 48], 12, wrap=True)
    marque()
    no_TP()
    afficheNote_TP()
    symbole("masqueLecture", [
        draw([rrect(0, 0, 124, 42, 4, "#5b6b7b", "#33404c", 1.5)]),
        text("?", 0, 6, 24, BLANC, w=124, align="centre", bold=True),
    ])


# --- multimeter -----------------------------------------------------------------------------
# The range keys stand in two columns beside the selector, their figures at 15 px so that they
# still read at 12 px on the screens that draw the meter at 0.8: the ammeter's and the ohmmeter's
# ranges on the left, "OFF" and the voltmeter's on the right; the pointer turns towards the key chosen.
LARGEUR = 160
CENTRE = (80, 122)
LEGENDES = {1: "20m", 2: "200m", 3: "2", 4: "20k", 5: "2k", 6: "200", 7: "OFF", 8: "2", 9: "20", 10: "200"}
COULEURS = {"A": "#ffd54f", "Ω": "#a5d6a7", "V": "#8fd3ff", "OFF": BLANC}
DOUILLE_ROUGE, DOUILLE_COM, DOUILLE_Y = 45, 115, -2
RANGEE, PREMIERE = 24, 64
TOUCHES = {pos: (32, PREMIERE + RANGEE * (pos - 1)) for pos in range(1, 7)}
TOUCHES.update({pos: (128, PREMIERE + RANGEE * (pos - 7)) for pos in range(7, 11)})


def fonction(pos):
    return "A" if pos <= 3 else "Ω" if pos <= 6 else "OFF" if pos == 7 else "V"


def touche(pos, legende):
    return [draw([rrect(-24, -11, 48, 22, 8, "#464c53", "#6b737b", 1)]),
            text(legende, -24, -11, 15, COULEURS[fonction(pos)], w=48, h=22, align="centre")]


def multimetre():
    cx, cy = CENTRE
    face = [
        rrect(9, 9, LARGEUR - 18, 188, 9, "#33383d", "#1f2326", 1),
        rrect(22, 8, 116, 44, 4, "#101214"),
        rect(25, 11, 110, 38, "#bccab0"),
        circle(cx, cy, 24, "#2a2e32", "#4b5157", 1.5),
    ]
    # the two sockets on the top edge, where the leads plug in: red on the left, COM on the right
    douilles = [circle(x, DOUILLE_Y, 7, "#111111", bord, 2.5) for x, bord in ((DOUILLE_ROUGE, "#e04040"),
                                                                              (DOUILLE_COM, "#9a9a9a"))]
    # what each colour measures, under the selector
    legende = [text(f, x, 150, 15, COULEURS[f], w=18, h=24, align="centre", bold=True)
               for f, x in (("A", 57), ("Ω", 75), ("V", 93))]
    cases = []
    for f, teinte in ((1, "#9aa0a6"), (2, "#f2b705"), (3, "#e06c2c")):
        cases.append(draw([rrect(0, 0, LARGEUR, 205, 14, teinte, "#5f4a10", 2)] + face + douilles, f))
    symbole("boitierMultimetre", cases + legende, frames=3)

    touches = {pos: (math.degrees(math.atan2(y - cy, x - cx)), x, y, LEGENDES[pos])
               for pos, (x, y) in TOUCHES.items()}
    electricite.multimetre("multi10bt", CENTRE, (20, 6, 14, 16), touches, touche, numero=-1,
                           afficheur=field("affichage", [26, 12, 106, 36], 24, "#17210f", bold=True, align="right"),
                           afficheur_sur_boutons=False)


# --- generator ------------------------------------------------------------------------------
# The screens fix the meters' readings whatever the setting, so the display shows the setting,
# never a voltage that the voltmeter would contradict.
REGLAGES = 13


def generateur():
    symbole("ficheGene", [
        draw([circle(0, 0, 6, "#222222", "#000000", 1)], 1),
        draw([circle(0, 0, 6, "#d42020", "#7a0f0f", 1)], 2),
        draw([circle(0, 0, 6, "#1b1b1b", "#5c5c5c", 1), circle(0, 0, 2, "#9aa0a6")], 3),
    ], frames=3)
    symbole("boitierGene", [
        draw([rrect(0, 0, 160, 95, 8, "#3b5570", "#22364a", 1.5), rect(10, 8, 60, 26, "#0d1a10")]),
        # the maker's print on the case
        dict(text("GÉNÉRATEUR", 80, 12, 9, "#c5d3e0", bold=True), decoration=True),
        dict(text("réglage", 80, 24, 9, "#c5d3e0"), decoration=True),
        # the signs beside their sockets, clear of the setting keys
        text("+", 0, 67, 22, "#ff8a80", w=24, h=28, align="centre", bold=True),
        text("−", 136, 67, 22, "#e0e0e0", w=24, h=28, align="centre", bold=True),
        inst("ficheGene", "fichGauche", 30, 82),
        inst("ficheGene", "fichdroite", 130, 82),
    ])
    symbole("toucheTension", [draw([rrect(-5, -5, 10, 12, 2, "#cfd6dc", "#6b7680", 1)])])
    pl = [inst("boitierGene", "boitier")]
    for f in range(1, REGLAGES + 1):
        # large enough to read at 12 px where Méthode 3 draws the generator at 0.55
        pl.append(text(str(f), 10, 7, 22, "#52ff7a", f, w=60, h=28, align="centre", bold=True))
        x = 44 + 8 * (f - 1)
        pl.append(draw([rect(x - 3, 39, 6, 3, "#ffd54f")], f))
    for n in range(10, 23):
        pl.append(inst("toucheTension", f"btTens{n}", 44 + 8 * (n - 10), 50, hand=True))
    symbole("generateur", pl, frames=13, cls="Gene12Positions")


BORNE_PLUS, BORNE_MOINS = (30, 82), (130, 82)


# --- the circuit of Ohm's law -------------------------------------------------------------------
def montage(frames, generateur, metres, resistances, y_fils, ecart=16):
    """The lab's circuit, wired from the generator's terminals and the meters' sockets.

    The generator's + feeds the ammeter placed right under it, the ammeter the resistor that
    the voltmeter stands across, and that resistor returns above the ammeter's wire to the
    generator's -; the ohmmeter stands across a twin resistor outside the circuit.
    `generateur` is (x, y, scale); `metres` maps multimetreM, multimetreG, multimetreD to the x
    of the voltmeter and the ohmmeter, and holds "y" and "echelle" of the three; `resistances`
    names the resistor in the circuit and its twin, with their scale; `y_fils` is the height of
    the wire through the resistors, the return runs `ecart` higher."""
    gx, gy, gs = generateur
    plus = (gx + BORNE_PLUS[0] * gs, gy + BORNE_PLUS[1] * gs)
    moins = (gx + BORNE_MOINS[0] * gs, gy + BORNE_MOINS[1] * gs)
    ms, my = metres["echelle"], metres["y"]
    douille_y = my + DOUILLE_Y * ms
    xs = {"multimetreM": plus[0] - DOUILLE_ROUGE * ms, "multimetreG": metres["multimetreG"],
          "multimetreD": metres["multimetreD"]}
    douilles = {n: (x + DOUILLE_ROUGE * ms, x + DOUILLE_COM * ms) for n, x in xs.items()}
    (nom_circuit, nom_hors), rs = resistances

    def entre(rouge, com):
        # the resistor's x whose two leads reach down to the two sockets
        x0 = max(rouge - 14 * rs, com - 80 * rs)
        assert x0 <= min(rouge, com - 66 * rs), (rouge, com)
        return x0

    xr, xh = entre(*douilles["multimetreG"]), entre(*douilles["multimetreD"])
    y_retour, loin = y_fils - ecart, xr + 80 * rs + ecart
    a_rouge, a_com = douilles["multimetreM"]
    fils = [polyline([plus, (plus[0], douille_y)], FIL, 3),
            polyline([(a_com, douille_y), (a_com, y_fils), (xr, y_fils)], FIL, 3),
            polyline([(xr + 80 * rs, y_fils), (loin, y_fils), (loin, y_retour), (moins[0], y_retour), moins],
                     FIL, 3)]
    for nom in ("multimetreG", "multimetreD"):
        rouge, com = douilles[nom]
        fils += [line(rouge, douille_y, rouge, y_fils, ROUGE, 2), line(com, douille_y, com, y_fils, FIL, 2),
                 circle(rouge, y_fils, 2.5, ROUGE), circle(com, y_fils, 2.5, FIL)]
    pl = [inst("generateur", "generateur", gx, gy, frames, **({"scale": gs} if gs != 1 else {})),
          inst("resistance", nom_circuit, xr, y_fils - 12 * rs, frames, **({"scale": rs} if rs != 1 else {})),
          inst("resistance", nom_hors, xh, y_fils - 12 * rs, frames, **({"scale": rs} if rs != 1 else {}))]
    pl += [inst("multimetre", n, x, my, frames, **({"scale": ms} if ms != 1 else {})) for n, x in xs.items()]
    # above the generator and the meters, so that each wire leaves its terminal or socket
    pl.append(draw(fils, frames))
    return pl, xs, xh


# the colour of each digit in a resistor's code, black 0 to white 9
CODE_COULEURS = ["#111111", "#8d6e63", "#d32f2f", "#ff9800", "#ffeb3b", "#43a047", "#1e6fd9", "#8e44ad",
                 "#9e9e9e", "#ffffff"]
TOLERANCE = "#c9a227"
# the value in ohms that each frame of `resistance` shows
RESISTANCES = {1: 330, 2: 24, 3: 1500, 4: 100}


def anneaux(ohms):
    """The three coded bands of a value of two significant digits: digit, digit, multiplier."""
    chiffres = str(ohms).rstrip("0").ljust(2, "0")[:2]
    zeros = len(str(ohms)) - 2
    assert int(chiffres) * 10 ** zeros == ohms, ohms
    return [CODE_COULEURS[int(chiffres[0])], CODE_COULEURS[int(chiffres[1])], CODE_COULEURS[zeros]]


def composants():
    corps = [line(0, 12, 14, 12, FIL, 3), line(66, 12, 80, 12, FIL, 3),
             rrect(14, 2, 52, 20, 4, "#e8d4a8", "#5a4a30", 1.5)]
    pl = []
    for f, ohms in RESISTANCES.items():
        bandes = [rect(22 + 8 * i, 2, 5, 20, c) for i, c in enumerate(anneaux(ohms))]
        pl.append(draw(corps + bandes + [rect(56, 2, 4, 20, TOLERANCE)], f))
    symbole("resistance", pl, frames=4)
    symbole("paillasse", [draw([rrect(0, 0, 780, 260, 10, "#d9c3a0", "#a88a5c", 2),
                                rrect(8, 8, 764, 244, 6, "#f4ead8", "#c9b08a", 1)], [1, 5])], frames=5)
    symbole("separation", [draw([line(0, 0, 0, 250, "#9fb3c8", 2)])])


# --- Méthode 1 ------------------------------------------------------------------------------------
def ani_met1():
    resistance = [rect(205, 100, 50, 20, "#ffffff", FIL, 2)]
    electricite.animation_symboles(resistance, rect(205, 190, 50, 20, "#ffffff", FIL, 2))


def questions():
    symbole("questImg03", [
        draw(fond_feuille(184, 150)),
        field("etiquette1", [8, 12, 168, 70], 12, ENCRE, multiline=True, wrap=True, bold=True),
        liste("cb1", 6, 90, 152, rows=4, prompt="choisir", size=12),
        inst("marque", "smiley1", 159, 91),
    ], cls="questImg03")
    symbole("reponseOhm", [
        draw([rrect(0, 0, 330, 38, 8, "#e8f7ea", "#2e9d48", 2)]),
        text("U = R × I : 16,83 V = 330 Ω × 0,051 A", 0, 9, 14, "#1d6b30", w=330, align="centre", bold=True),
    ])

    relations = ["U = R × I", "U = R / I", "R = I / U", "U = I / R", "I = R × U",
                 "R = U × I", "R = U / I", "I = U / R", "I = R / U", "R = I × U"]
    pl = [draw(fond_feuille(260, 180)),
          text("Coche les relations de la loi d'Ohm :", 10, 12, 12, ENCRE, bold=True)]
    for k, rel in enumerate(relations, start=1):
        col, row = (k - 1) // 5, (k - 1) % 5
        x, y = 14 + 112 * col, 36 + 28 * row
        pl += [inst("cac", f"cac{k}", x, y, hand=True), text(rel, x + 28, y + 1, 14, "#1f2a44", bold=True)]
    pl.append(inst("marque", "smiley", 234, 150))
    symbole("questImg11", pl, cls="questImg11")

    symbole("questImg12", [
        draw(fond_feuille(270, 124)),
        field("etiquette1", [10, 12, 250, 36], 13, ENCRE, multiline=True, wrap=True, bold=True,
              value="Valeur de la tension en volts :"),
        inst("blocReponse2", "reponse1", 8, 52),
        inst("marque", "smiley1", 236, 92),
    ], cls="questImg12")


# --- TP step 1: placing the symbols ----------------------------------------------------------------
def placement():
    symbole("pileTP1", [draw([rect(80, 140, 40, 50), line(88, 165, 112, 165, FIL, 3),
                              line(93, 172, 107, 172, FIL, 5)]),
                        text("+", 112, 148, 12, ROUGE, bold=True)])
    symbole("resiTP1", [draw([rect(-4, -12, 52, 40), rect(0, 0, 44, 16, "#ffffff", FIL, 2)])])
    symbole("schemaCircuit", [
        draw([polyline([(100, 165), (100, 130), (168, 130)]), polyline([(212, 130), (273, 130), (273, 200),
                                                                         (100, 200), (100, 172)])]),
        inst("pileTP1", "pile"),
        inst("resiTP1", "resi", 168, 122),
    ])
    symbole("schemaResistance", [
        draw([line(380, 155, 470, 155, FIL, 2), circle(380, 155, 3, FIL), circle(470, 155, 3, FIL)]),
        inst("resiTP1", "resi", 403, 147),
    ])
    symbole("cibleSerie", [draw([cadre_vide(0, 0, 30, 30)])])
    # the series targets left of the note panel that the step shows at (270, 327), under the wire
    electricite.panneau_appareils("dragMesElectriques", [
        draw([rrect(0, 0, 500, 245, 10, "#ffffff", "#8aa4bf", 1.5)]),
        text("Circuit", 150, 215, 12, "#5b6b7b"),
        text("Résistance\nhors du circuit", 370, 182, 12, "#5b6b7b", w=110, h=32, align="centre"),
        inst("cibleSerie", "cible1", 120, 185),
        inst("cibleSerie", "cible2", 175, 185),
        inst("schemaCircuit", "schemaG"),
        inst("schemaResistance", "schemaD"),
    ], (470, 216))


# --- Méthode 3: the circuit behind the triangle ------------------------------------------------------
def schema():
    pl = [draw([rrect(0, 0, 580, 254, 10, "#ffffff", "#8aa4bf", 1.5)])]
    for f, titre in ((1, "On cherche U"), (2, "On cherche I"), (3, "On cherche R")):
        pl.append(text(titre, 430, 12, 14, "#b3261e", f, bold=True))
    montage3, xs, _ = montage(None, (10, 2, 0.55), {"multimetreG": 190, "multimetreD": 380, "y": 88, "echelle": 0.8},
                              (("resistance", "resistanceHors"), 0.8), 70, 12)
    pl += montage3
    # the mask hides the reading the pupil computes
    pl += [inst("masqueLecture", "masq", xs[n] + 14, 88 + 4, f, scale=0.8, overlay=True)
           for f, n in ((1, "multimetreG"), (2, "multimetreM"), (3, "multimetreD"))]
    symbole("schemaOhm", pl, frames=3)


# --- the main clip ------------------------------------------------------------------------------
CAPTIONS = [("La loi d'Ohm", 1), ("Méthode 1 : comment mesurer une grandeur électrique ?", 2),
            ("Méthode 2 : comment régler un multimètre ?", 3), ("Méthode 3 : comment appliquer la loi d'Ohm ?", 4),
            ("T.P. : la loi d'Ohm", [10, 17]), ("Bilan des travaux pratiques", 18)]
MASQUES = {12: (450, 314), 13: (20, 314), 14: (620, 314), 15: (450, 314), 16: (20, 314), 17: (620, 314)}


def banc(frames):
    """Generator, resistors, meters and wires of TP steps 2 to 8.

    The meters' names end above the height a hovered bar button grows to (y 538)."""
    pl, xs, _ = montage(frames, (25, 150, 1), {"multimetreG": 450, "multimetreD": 620, "y": 316, "echelle": 1},
                        (("resistG", "resistD"), 1), 298, 18)
    return [draw([rrect(5, 146, 790, 400, 10, "#f4ead8", "#c9b08a", 1)], frames)] + pl + [
        text(titre, xs[n], 522, 12, ENCRE, frames, w=LARGEUR, h=16, align="centre")
        for n, titre in (("multimetreM", "Ampèremètre"), ("multimetreG", "Voltmètre"), ("multimetreD", "Ohmmètre"))]


def principal():
    pl = entete(CAPTIONS)

    # index
    pl += boutons_index(20, (160, 225, 290), 470)
    pl += [draw([rrect(330, 160, 450, 130, 14, "#ffffff", "#8aa4bf", 1.5),
                 rrect(380, 340, 400, 190, 14, "#ffffff", "#8aa4bf", 1.5)], 1),
           *electricite.appareils_index((395, 352), 0.8, (560, 370)),
           inst("resistance", None, 580, 480, 1),
           text("U = R × I", 540, 300, 26, BLEU, 1, w=220, align="centre", bold=True)]

    pl += electricite.ecran_methode1()

    # Méthode 2: the ammeter, the voltmeter and the ohmmeter from left to right, each over its column
    montage2, _, xh = montage(3, (53, 150, 1), {"multimetreG": 250, "multimetreD": 445, "y": 290, "echelle": 0.8},
                              (("dipole", "dipoleHors"), 1), 274, 22)
    pl += [inst("paillasse", "paillasse", 10, 146, 3)] + montage2 + [
        # above the answer panel that the right relation shows at (140, 250)
        text("dipôle", 284, 232, 12, ENCRE, 3),
        text("dipôle hors du circuit", xh - 10, 230, 12, ENCRE, 3),
        text("Ampèremètre ?", 18, 456, 12, ENCRE, 3, w=186, h=17, align="centre", bold=True),
        text("Voltmètre ?", 213, 456, 12, ENCRE, 3, w=186, h=17, align="centre", bold=True),
        text("Ohmmètre ?", 408, 456, 12, ENCRE, 3, w=186, h=17, align="centre", bold=True),
        field("affichage2", [18, 474, 186, 72], 12, "#b3261e", 3, multiline=True, wrap=True, bold=True),
        field("affichage1", [213, 474, 186, 72], 12, "#b3261e", 3, multiline=True, wrap=True, bold=True),
        field("affichage3", [408, 474, 186, 72], 12, "#b3261e", 3, multiline=True, wrap=True, bold=True),
        inst("separation", "separe1", 209, 292, 3),
        inst("separation", "separe2", 404, 292, 3),
        inst("questImg03", "question", 608, 300, 3),
        inst("reponseOhm", "reponseLoiOhm", 140, 250, 3),
    ]

    # Méthode 3
    pl += [
        inst("equaTriangle_TP305", "triangle", 60, 165, 4),
        inst("calculVitesse_TP305", "clipExplication", 760, 94, 4),
        inst("schemaOhm", "schema", 20, 294, 4),
    ]

    # TP steps
    # high enough that the note panel shown after "Vérifier" leaves the circuit whole
    pl.append(inst("dragMesElectriques", "placementDipole", 60, 120, 10))
    pl += banc([11, 17])
    pl.append(inst("questImg11", "question", 175, 365, 11))
    pl.append(inst("questImg12", "question", 520, 150, [12, 17]))
    for f, (x, y) in MASQUES.items():
        pl.append(inst("masqueLecture", "masq", x + 18, y + 10, f, overlay=True))

    # final note
    pl += panneau_notes(18, (200, 60, 400, 480), [f"Étape {k}" for k in range(1, 9)], 104, 430)

    # the shell's texts and widgets, above the benches
    pl += [
        affichage([342, 166, 428, 122], 14, 1),
        # Méthode 1 holds seven lines above its panel
        affichage([20, 48, 570, 112], 13, 2),
        affichage([20, 48, 570, 96], 13, [3, 18]),

        # the bubble is shown only while "Expliquer" is held, over the keypad too
        *widgets_kit([10, 17], "no_TP afficheNote_TP barreScore clavier bulleExplic barreMenu",
                     no_TP=(660, 100), afficheNote_TP=(270, 327), clavier=(290, 100),
                     bulleExplic={"frames": (3, [10, 17]), "visible": False}),
        # on the bar, between its caption and its buttons, where a hovered button does not grow
        etiquette_etape(366, 583, 64),
    ]
    clip_du_lab("TP305", pl, 18)


if __name__ == "__main__":
    generer(ICI, "TP305", [marques, multimetre, generateur, composants, ani_met1, questions, placement, schema,
                           principal], {
        "index.json": ["Bt_Couleur"],
        "instruments.json": ["multimetre", "boitierMultimetre", "multi10bt", "generateur", "boitierGene",
                             "ficheGene", "toucheTension"] + [f"toucheCalibre{k}" for k in range(1, 11)],
        "circuit.json": ["resistance", "paillasse", "separation", "schemaOhm", "masqueLecture"],
        "questions.json": ["questImg03", "reponseOhm", "questImg11", "questImg12", "marque", "no_TP",
                           "afficheNote_TP"],
        "placements.json": ["dragMesElectriques", "schemaCircuit", "schemaResistance", "pileTP1", "resiTP1",
                            "cibleSerie"] + [f"symboleTP1_{k}" for k in range(1, 4)],
        "methodes.json": ["aniMet1"] + [f"symboleMet{k}" for k in range(1, 4)]
                         + [f"symboleMetAnim{k}" for k in range(1, 4)],
    })
