#!/usr/bin/env python3
"""Writes the artwork of the voltage lab (the *.json files beside this script).

The drawings are repetitive (dial positions, thirteen converter columns, eight circuits),
so they are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, FIL, NOIR, ROUGE, afficheNote_TP, affichage,
                     bouton_option, cadre_vide, circle, draw, entete, field, fond_feuille, inst, line, liste, marque,
                     no_TP, panneau_notes, path, polyline, rect, rrect, span, symbole, text, widgets_kit,
                     clip_du_lab, generer, boutons_index)
import electricite


# --- marks, counter, note panel ------------------------------------------------------------
def bouton_et_marques():
    # the longest caption ("Comment régler un multimètre en voltmètre ?") wraps onto a third line
    bouton_option(304, 54, [4, 4, 296, 48], 12, wrap=True)
    marque()
    no_TP()
    afficheNote_TP(textes=((8, 56), (94, 12)))


# --- multimeter -----------------------------------------------------------------------------
CENTRE_CADRAN = (85, 138)
ANGLES = {1: -90, 2: -145, 3: 180, 4: 145, 5: -35, 6: 0, 7: 35}
LEGENDES = {1: "OFF", 2: "20m", 3: "200m", 4: "10", 5: "2", 6: "20", 7: "200"}


def au_cadran(angle, r):
    return electricite.au_cadran(CENTRE_CADRAN, angle, r)


def touche(pos, legende):
    couleur = "#ffd54f" if pos in (2, 3, 4) else ("#ffffff" if pos == 1 else "#8fd3ff")
    return [draw([rrect(-21, -11, 42, 22, 10, "#464c53", "#6b737b", 1)]),
            text(legende, -21, -11, 12, couleur, w=42, h=22, align="centre", bold=True)]


def multimetre():
    cx, cy = CENTRE_CADRAN
    face = [
        rrect(0, 0, 170, 252, 16, "#f2b705", "#9c7400", 2),
        rrect(9, 9, 152, 234, 11, "#33383d", "#1f2326", 1),
        rrect(17, 15, 136, 50, 5, "#101214"),
        rect(21, 19, 128, 42, "#bccab0"),
        text("V", 22, 19, 12, "#55634a", w=14, h=18),
        circle(cx, cy, 34, "#2a2e32", "#4b5157", 1.5),
        # the dial's two halves, named above their keys
        text("A", 20, 67, 12, "#f2b705", w=16, align="centre", bold=True),
        text("V", 134, 67, 12, "#f2b705", w=16, align="centre", bold=True),
        # each socket named above it, clear of a plugged lead
        text("A", 37, 203, 12, "#ffd54f", w=16, h=18, align="centre", bold=True),
        text("COM", 85, 203, 12, "#d6d6d6", w=40, h=18, align="centre", bold=True),
        text("V", 142, 203, 12, "#ff6b6b", w=16, h=18, align="centre", bold=True),
        circle(45, 240, 7, "#111111", "#c9a227", 2),
        circle(105, 240, 8, "#111111", "#9a9a9a", 2),
        circle(150, 240, 8, "#111111", "#e04040", 2),
        dict(text("DIGITAL MULTIMETER", 20, 184, 8, "#9aa0a6", w=130, align="centre"), decoration=True),
    ]
    for pos, ang in ANGLES.items():
        x1, y1 = au_cadran(ang, 29)
        x2, y2 = au_cadran(ang, 34)
        face.append(line(x1, y1, x2, y2, "#e8e8e8", 2))
    symbole("boitierMultimetre", [draw(face)], frames=3)

    # pill keys whose figures read at 12 px, round a smaller dial
    touches = {pos: (ang, *au_cadran(ang, 54), LEGENDES[pos]) for pos, ang in ANGLES.items()}
    # the display right of the unit's small "V"
    electricite.multimetre("multimetBoutons", CENTRE_CADRAN, (26, 7, 20, 12), touches, touche, numero=0,
                           afficheur=field("affichage", [36, 18, 112, 44], 24, "#17210f", bold=True, align="right"),
                           afficheur_sur_boutons=True)


def fiches():
    for nom, couleur, clair in (("ficheNoire", "#1b1b1b", "#5c5c5c"), ("ficheRouge", "#c81e1e", "#ff6b6b")):
        corps = [rrect(-7, 0, 14, 19, 3, couleur, "#000000", 1), line(-7, 6, 7, 6, clair, 1),
                 line(-7, 10, 7, 10, clair, 1)]
        symbole(nom, [
            draw(corps, 1),
            draw(corps + [rrect(-9, -2, 18, 23, 4, None, "#ffd54f", 2)], 2),
            inst("pointeMetal", "metal"),
        ], frames=2)
    symbole("pointeMetal", [draw([rect(-2, 19, 4, 9, "#c9ced3", "#7d848a", 1)])])
    for cls, fiche in (("courbeDynamiqueNoire", "ficheNoire"), ("courbeDynamiqueRouge", "ficheRouge")):
        symbole(cls, [inst(fiche, "p_g", 0, 100), inst(fiche, "p_d", 100, 0)], cls=cls)


def points():
    symbole("zoneTactiletexte", [
        draw([circle(0, 0, 7, "#1c3d5a", "#0e2030", 1.5), circle(0, 0, 3, "#c8d3dc")], 1),
        draw([circle(0, 0, 7, "#b8860b", "#6e5006", 1.5), circle(0, 0, 3, "#fff1c2")], 2),
        # above and left of the point, clear of the wires that leave it up, down or sideways
        field("etiquette", [-24, -28, 16, 18], 13, "#0e2030", bold=True, align="centre"),
    ], frames=2, cls="zoneTactiletexte")


# --- circuit parts --------------------------------------------------------------------------
GENERATEUR = {1: "0 V", 2: "6 V", 3: "12 V", 4: "2 V", 5: "4,5 V", 6: "9 V"}


def composants():
    pl = []
    for f, volts in GENERATEUR.items():
        allume = f != 1
        pl.append(draw([
            rrect(-36, -26, 72, 52, 6, "#3b5570", "#22364a", 1.5),
            rect(-26, -20, 40, 18, "#0d1a10" if allume else "#1a1d20"),
            circle(24, -11, 3, "#4cff6a" if allume else "#3a4a3e"),
            circle(22, 12, 7, "#cfd6dc", "#6b7680", 1),
            line(22, 12, 22, 6, "#334", 2),
        ], f))
        pl.append(text(volts, -26, -20, 12, "#52ff7a" if allume else "#3a4a3e", f, w=40, align="centre",
                       bold=True))
    pl += [
        draw([line(-40, 0, -36, 0, FIL, 3), line(36, 0, 40, 0, FIL, 3),
              circle(-40, 0, 5, "#d42020", "#7a0f0f", 1), circle(40, 0, 5, "#222222", "#000000", 1)]),
        # the signs under their terminals, clear of the maker's name
        text("+", -48, 5, 12, "#ff8a80", w=16, align="centre", bold=True),
        text("−", 32, 5, 12, "#e0e0e0", w=16, align="centre", bold=True),
        # the maker's print on the case
        dict(text("GÉNÉRATEUR", -30, 8, 7, "#c5d3e0"), decoration=True),
    ]
    symbole("generateur", pl, frames=6)

    symbole("ampoule", [
        draw([circle(0, 0, 12, "#e9eef2", "#8c969e", 1.5), path("M -5 4 Q -3 -6 0 0 Q 3 -6 5 4", None, "#7a7f84", 1.2)], 1),
        draw([circle(0, 0, 21, "#fff3a040"), circle(0, 0, 12, "#ffe45c", "#b89600", 1.5),
              path("M -5 4 Q -3 -6 0 0 Q 3 -6 5 4", None, "#c75b00", 1.5)], 2),
        draw([circle(0, 0, 32, "#fff59d38"), circle(0, 0, 23, "#fff9c460"), circle(0, 0, 12, "#fffde8", "#d8b800", 1.5),
              path("M -5 4 Q -3 -6 0 0 Q 3 -6 5 4", None, "#ff6d00", 2)], 3),
        draw([circle(0, 0, 15, "#ffb74d30"), circle(0, 0, 12, "#f2c27a", "#a0702a", 1.5),
              path("M -5 4 Q -3 -6 0 0 Q 3 -6 5 4", None, "#9c3d00", 1.2)], 4),
    ], frames=4)
    socle = lambda c: [line(-25, 0, -14, 0, FIL, 3), line(14, 0, 25, 0, FIL, 3),
                       rrect(-14, -7, 28, 14, 3, c, "#444", 1), rect(-6, -15, 12, 8, "#b0b5ba", "#666", 1)]
    symbole("lampe", [
        draw(socle("#7b8288"), 1),
        draw(socle("#3f6fa8"), 2),
        inst("ampoule", "ampoule", 0, -25),
    ], frames=2)

    bornes = [circle(-22, 0, 4, "#333", "#000", 1), circle(22, 0, 4, "#333", "#000", 1),
              rect(-26, -24, 52, 32)]
    symbole("interrupteur", [
        draw(bornes + [line(-22, 0, 14, -18, "#555", 4)], 1),
        draw(bornes + [line(-22, 0, 22, 0, "#555", 4)], 2),
    ], frames=2)

    symbole("paillasse", [draw([rrect(0, 0, 410, 160, 10, "#d9c3a0", "#a88a5c", 2),
                                rrect(8, 8, 394, 144, 6, "#f4ead8", "#c9b08a", 1)])], frames=6)
    symbole("fil", [draw([line(0, 0, 0, 90, FIL, 3)])])


# --- question sheet -------------------------------------------------------------------------
def feuille():
    pl = [draw(fond_feuille(196, 290), [2, 6])]
    pl += [
        field("etiquette1", [4, 8, 190, 58], 12, "#123", [2, 6], multiline=True, wrap=True, bold=True),
        field("etiquette2", [8, 140, 180, 54], 12, "#123", [4, 6], multiline=True, wrap=True, bold=True),
        field("etiquette2", [8, 112, 180, 46], 12, "#123", 2, multiline=True, wrap=True, bold=True),
        liste("cb1", 10, 66, 150, 2, prompt="choisir"),
        inst("marque", "smiley1", 166, 66, 2),
        liste("cb2", 10, 158, 150, 2, prompt="choisir"),
        inst("marque", "smiley2", 166, 158, 2),
        inst("blocReponse2", "reponse1", 6, 70, [3, 6]),
        inst("marque", "smiley1", 172, 74, [3, 6]),
        inst("blocReponse2", "reponse2", 6, 106, [4, 6]),
        inst("marque", "smiley2", 172, 110, [4, 6]),
        inst("blocReponse2", "reponse3", 6, 196, [4, 6]),
        inst("marque", "smiley3", 172, 200, [4, 6]),
    ]
    symbole("qestionsTP5", pl, frames=6, cls="qestionsTP5")
    # narrower than the kit's block, so that three fit the sheet beside the bench
    symbole("blocReponse2", [
        draw([rrect(-3, -2, 172, 34, 6, "#f4f6fa", "#d6dde8", 1)]),
        field("titre", [-4, 6, 44, 22], 13, "#1f2a44", align="right", bold=True),
        field("valeur", [42, 2, 60, 26], 14, "#1f2a44", editable=True, border=True, background="#ffffff",
              noSoftKeyboard=True),
        {"list": {"name": "cb", "x": 106, "y": 3, "width": 62, "prompt": "unité"}},
    ])


# --- TP 1: instrument placement ----------------------------------------------------------------
def appareils():
    # the schematic: loop x 100..305, y 130..200; generator on the left, lamp on top
    # the four places under the wires, which run whole through the two series ones
    sch = [
        rrect(0, 0, 330, 235, 10, "#ffffff", "#8aa4bf", 1.5),
        cadre_vide(53, 153, 30, 30), cadre_vide(175, 90, 30, 30), cadre_vide(258, 153, 30, 30),
        cadre_vide(175, 185, 30, 30),
        polyline([(100, 165), (100, 130), (160, 130)]),
        # across the third place the wire runs level, as it does through the fourth
        polyline([(200, 130), (240, 130), (240, 168), (305, 168), (305, 200), (100, 200), (100, 172)]),
        line(88, 165, 112, 165, FIL, 3), line(93, 172, 107, 172, FIL, 5),
        circle(180, 130, 12, "#ffffff", FIL, 2), line(172, 122, 188, 138), line(188, 122, 172, 138),
        text("+", 112, 148, 12, ROUGE, bold=True),
        line(160, 130, 168, 130), line(192, 130, 200, 130),
    ]
    # the meters' symbols go across the lamp (legs down) and across the generator (legs right)
    electricite.panneau_appareils("dragMesElec", [draw(sch)], (300, 200))


# --- TP 10: dipoles of a two-loop circuit ---------------------------------------------------------
CIBLES_TP10 = {0: (150, 135), 1: (240, 135), 2: (110, 35), 3: (210, 35), 4: (110, 85), 5: (210, 85)}


def dipoles():
    symbole("symboleGenerateur", [
        draw([rect(-22, -15, 44, 30, "#ffffff"), line(-20, 0, -5, 0, FIL, 2), line(5, 0, 20, 0, FIL, 2),
              line(-5, -12, -5, 12, FIL, 2), line(3, -6, 3, 6, FIL, 5)]),
        text("+", -20, -18, 12, ROUGE, w=14, bold=True),
    ])
    symbole("placeDipole", [draw([cadre_vide(-22, -15, 44, 30)])])
    # the label above the lamp, off the wire it is set on, and clear of the row above
    symbole("lampeShema_TP403", [
        draw([circle(0, 0, 14, "#ffffff", "#1f2a44", 2), line(-10, -10, 10, 10, "#1f2a44", 2),
              line(-10, 10, 10, -10, "#1f2a44", 2)], 1),
        draw([circle(0, 0, 20, "#ffe06655"), circle(0, 0, 14, "#ffe066", "#1f2a44", 2),
              line(-10, -10, 10, 10, "#1f2a44", 2), line(-10, 10, 10, -10, "#1f2a44", 2)], 2),
        field("etiquette", [-13, -33, 26, 18], 12, "#1f2a44", [1, 2], bold=True, align="centre"),
    ], frames=2, cls="lampeShema_TP403")
    fils = []
    for y in (35, 85, 135):
        fils.append(line(70, y, 300, y))
    fils += [line(70, 35, 70, 135), line(300, 35, 300, 135)]
    pl = [draw([rrect(0, 0, 350, 200, 10, "#ffffff", "#8aa4bf", 1.5), rect(20, 158, 310, 36, "#eef3f7")])]
    pl += [inst("placeDipole", f"cible{k}", x, y) for k, (x, y) in CIBLES_TP10.items()]
    pl += [
        draw(fils),
        inst("symboleGenerateur", "drag0", 65, 175, hand=True),
        inst("lampeShema_TP403", "drag1", 125, 175, hand=True),
        inst("lampeShema_TP403", "drag2", 185, 175, hand=True),
        inst("lampeShema_TP403", "drag3", 245, 175, hand=True),
        inst("marque", "smiley", 318, 10),
    ]
    symbole("dragDipoles", pl, cls="dragDipoles")
    tableau = [rrect(0, 0, 190, 150, 8, "#fffdf3", "#c9a227", 1.5), line(0, 30, 190, 30, "#c9a227", 1)]
    for i in range(1, 4):
        tableau.append(line(0, 30 + 30 * i, 190, 30 + 30 * i, "#e5d9a8", 1))
    tableau.append(line(110, 0, 110, 150, "#c9a227", 1))
    pl = [draw(tableau), text("Dipôle", 10, 7, 12, "#5a4300", bold=True),
          text("Tension", 118, 7, 12, "#5a4300", bold=True)]
    for i, (d, u) in enumerate((("Générateur", "3 V"), ("Lampe L1", "1 V"), ("Lampe L2", "2 V"),
                                 ("Lampe L3", "3 V"))):
        pl += [text(d, 10, 37 + 30 * i, 12, "#333"), text(u, 125, 37 + 30 * i, 12, "#b3261e", bold=True)]
    symbole("tableauResultats", pl)


# --- volt unit converter ----------------------------------------------------------------------
COLONNES = ["mega_U", "hectokilo_u", "decakilo_U", "kilo_U", "hecto_U", "deca_U", "unite_U", "deci_U",
            "centi_U", "milli_U", "dixmilli_U", "centmilli_U", "micro_U"]
X_COL, L_COL, Y_BT, Y_CEL, BAS = 22, 36, 148, 172, 20


def convertisseur():
    symbole("btConvertisseur", [
        draw([rrect(0, 0, 170, 30, 8, "#1f5fa8", "#16457a", 1.5)], 1),
        draw([rrect(0, 0, 170, 30, 8, "#b3261e", "#7a1912", 1.5)], 2),
        text("Convertisseur ▸", 0, 6, 13, BLANC, 1, w=170, align="centre", bold=True),
        text("Fermer ✕", 0, 6, 13, BLANC, 2, w=170, align="centre", bold=True),
    ], frames=2)
    symbole("btColonne", [
        draw([rect(0, 0, L_COL, 24, "#dfe7ef", "#8aa4bf", 1)], 1),
        draw([rect(0, 0, L_COL, 24, "#ffd54f", "#c79a00", 1.5)], 2),
        field("etiquette", [0, 3, L_COL, 18], 12, "#16324f", bold=True, align="centre"),
    ], frames=2, cls="bt")
    symbole("traitUnite", [draw([rect(1, 27, L_COL - 2, 4, "#1f5fa8")], 2)], frames=2)
    symbole("celluleChiffre", [
        draw([rect(0, 0, L_COL, 32, "#ffffff", "#8aa4bf", 1)]),
        field("etiquette", [0, 4, L_COL, 24], 18, "#1b1b1b", align="centre"),
    ])
    symbole("celluleUnite", [
        draw([rect(0, 0, L_COL, 32, "#f4f8ff", "#8aa4bf", 1)]),
        field("etiquette", [0, 4, L_COL, 24], 18, "#1b1b1b", align="centre", bold=True),
        inst("traitUnite", "trait"),
    ])
    symbole("virguleConv", [draw([circle(0, 24, 4, "#b3261e"), path("M 2 25 Q 3 31 -2 35", None, "#b3261e", 2.5)])])

    largeur = X_COL * 2 + L_COL * 13
    pl = [
        span({"draw": [rrect(0, 0, largeur, 262 + BAS, 12, "#fbfdff", "#1f5fa8", 2),
                       rect(X_COL - 2, Y_BT - 2, L_COL * 13 + 4, 60, "#e9eff5")], "name": "fond"}, None),
        inst("btConvertisseur", "btConvertisseur", 0, 0, hand=True),
        # four lines of instructions at 12 px beside the button, the rows below lowered for them
        field("consigne", [186, 4, largeur - 196, 40 + BAS], 12, "#16324f", multiline=True, wrap=True),
        text("Valeur :", X_COL, 62 + BAS, 13, "#16324f", bold=True),
        field("asaisir", [X_COL + 60, 56 + BAS, 120, 28], 16, NOIR, editable=True, border=True,
              background="#ffffff", accept="0-9.", noSoftKeyboard=True),
        liste("cb", X_COL + 190, 58 + BAS, 90, None, rows=4),
        text("=", X_COL + 292, 60 + BAS, 16, "#16324f", w=20, bold=True),
        field("resultat", [X_COL + 310, 56 + BAS, 190, 28], 16, "#b3261e", bold=True),
    ]
    for i, cel in enumerate(COLONNES):
        x = X_COL + L_COL * i
        pl.append(inst("btColonne", f"bt{10 + i}", x, Y_BT))
        pl.append(inst("celluleUnite" if i % 3 == 0 else "celluleChiffre", cel, x, Y_CEL))
    pl += [
        inst("virguleConv", "virgule", X_COL + L_COL * 4, Y_CEL),
        text("Clique sur une colonne d'unité (MV, kV, V, mV, µV)\npour y lire la valeur.", X_COL, 190 + BAS, 12,
             "#5b6b7b", w=L_COL * 13, h=36, multiline=True),
        field("afficheEtape", [X_COL, 236 + BAS, 40, 20], 12, "#7d8c9b"),
        # Over the bench's lamp, smaller, so that the multimeter's keys and read-out, the
        # generator and the conversion rule stay in sight (stage 575, 424).
        inst("clavierNumVirtuelTP403", "clavier", 305, 274, scale=0.82),
    ]
    symbole("ConvertisseurVolts0", pl, cls="ConvertisseurVolts0")
    symbole("convertisseurVolts", [inst("ConvertisseurVolts0", "convertisseur0", 0, 0, [1, 2])], frames=2,
            cls="convertisseurVolts")


# --- Méthode 3: the step ruler ----------------------------------------------------------------------
REGLE = ["MV", "", "", "kV", "", "", "V", "", "", "mV"]
EXERCICES = {2: {6: "5"}, 3: {7: "3", 8: "2", 9: "5"}, 4: {6: "0", 7: "0", 8: "5"},
             5: {3: "0", 4: "2", 5: "5"}, 6: {1: "1", 2: "0", 3: "0", 4: "0", 5: "0", 6: "0"}}
VIRGULE = {2: 6, 3: 9, 4: 6, 5: 3, 6: 6}


def regle():
    x0, lc = 10, 22
    table = [rrect(0, 0, 244, 170, 10, "#ffffff", "#8aa4bf", 1.5)]
    for i, u in enumerate(REGLE):
        x = x0 + lc * i
        fond = "#e3ecf6" if u else "#f7f9fb"
        table += [rect(x, 40, lc, 22, fond, "#8aa4bf", 1), rect(x, 62, lc, 30, "#ffffff", "#8aa4bf", 1)]
    pl = [draw(table), text("Règle de conversion", 0, 10, 14, "#16324f", w=244, align="centre", bold=True)]
    for i, u in enumerate(REGLE):
        if u:
            pl.append(text(u, x0 + lc * i - 4, 41, 12, "#16324f", w=lc + 8, h=20, align="centre", bold=True))
    pl.append(text("Choisis un exercice :", 10, 102, 12, "#16324f", frames=1, w=160))
    for f, chiffres in EXERCICES.items():
        pl.append(text(f"Exercice {f - 1}", 10, 102, 12, "#b3261e", frames=f, bold=True))
        for i, c in chiffres.items():
            pl.append(text(c, x0 + lc * i, 66, 16, NOIR, frames=f, w=lc, align="centre", bold=True))
        v = VIRGULE[f]
        pl.append(draw([circle(x0 + lc * (v + 1), 86, 2.5, "#b3261e")], f))
    for k in range(1, 6):
        pl.append(inst("bt_regle_TC311", f"btRegle{k}", 14 + 46 * (k - 1), 126))
    symbole("regle", pl, frames=6)


# --- Méthode 1: symbols and their animations ---------------------------------------------------------
def ani_met1():
    lampe = [circle(230, 110, 14, "#ffffff", FIL, 2), line(220, 100, 240, 120), line(240, 100, 220, 120)]
    electricite.animation_symboles(lampe, rect(200, 188, 60, 24, "#ffffff", FIL, 2))


# --- Méthode 2: the hook-up panel -----------------------------------------------------------------------
def ani_met2():
    for k in range(1, 6):
        symbole(f"btBranchement{k}", [
            draw([rrect(0, 0, 230, 30, 8, "#e3ecf6", "#1f5fa8", 1.5), circle(18, 15, 11, "#1f5fa8")]),
            text(str(k), 8, 6, 13, BLANC, w=20, align="centre", bold=True),
            text(f"Branchement {k}", 38, 7, 13, "#16324f", w=186, bold=True),
        ])
    pl = [draw([rrect(0, 0, 250, 300, 10, "#ffffff", "#8aa4bf", 1.5)]),
          field("etiquette", [10, 10, 230, 80], 13, "#b3261e", multiline=True, wrap=True, bold=True)]
    for k in range(1, 6):
        pl.append(inst(f"btBranchement{k}", f"bt{k}", 10, 100 + 38 * (k - 1), hand=True))
    symbole("aniMet2", pl)


# --- the main clip ------------------------------------------------------------------------------
POINTS = {
    (11, 13): {"A": (300, 340), "B": (350, 340), "C": (480, 340), "D": (530, 340), "E": (530, 440),
               "F": (450, 440)},
    (14, 14): {"B": (290, 340), "C": (425, 340), "D": (470, 340), "E": (520, 440)},
    (15, 15): {"A": (290, 340), "B": (380, 340), "C": (540, 340), "F": (440, 440)},
    (16, 16): {"A": (290, 340), "D": (540, 340), "E": (505, 440), "F": (440, 440)},
    (17, 17): {"B": (300, 340), "C": (505, 340), "D": (395, 440), "E": (505, 440)},
    (18, 18): {"A": (300, 340), "B": (505, 340), "C": (395, 440), "F": (505, 440)},
}
GAUCHE = [(280, 440), (250, 440), (250, 340)]
FILS = {
    (11, 13): [GAUCHE + [(395, 340)], [(445, 340), (585, 340), (585, 368)], [(585, 412), (585, 440), (360, 440)]],
    (14, 14): [GAUCHE + [(335, 340)], [(385, 340), (505, 340)], [(555, 340), (585, 340), (585, 440), (360, 440)]],
    # L1 on the top wire, L2 down the right side: the lamp "de gauche" and the lamp "de droite"
    (15, 16): [GAUCHE + [(425, 340)], [(475, 340), (585, 340), (585, 365)], [(585, 415), (585, 440), (360, 440)]],
    (17, 18): [GAUCHE + [(585, 340), (585, 365)], [(585, 415), (585, 440), (360, 440)], [(430, 340), (430, 365)],
               [(430, 415), (430, 440)]],
}
LAMPES = {
    (11, 13): [("lampe1", 420, 340, 0)],
    (14, 14): [("lampe1", 360, 340, 0), ("lampe2", 530, 340, 0)],
    (15, 16): [("lampe1", 450, 340, 0), ("lampe2", 585, 390, -90)],
    (17, 18): [("lampe1", 430, 390, -90), ("lampe2", 585, 390, -90)],
}
CAPTIONS = [("Mesures de tensions", 1), ("Méthode 1 : comment mesurer une tension ?", 2),
            ("Méthode 2 : régler un multimètre en voltmètre", 3), ("Méthode 3 : les unités de tension", 4),
            ("Mesures de tensions", [10, 19]), ("Bilan des travaux pratiques", 20)]


def point_lettre(lettre):
    return "ABCDEF".index(lettre) + 1


def principal():
    pl = entete(CAPTIONS)

    # index
    pl += boutons_index(10, (180, 260, 340), 450)
    # the multimeter at its own size, so that its ranges read at 12 px
    pl += [draw([rrect(330, 278, 440, 268, 14, "#ffffff", "#8aa4bf", 1.5),
                 rrect(320, 160, 460, 110, 14, "#ffffff", "#8aa4bf", 1.5)], 1),
           *electricite.appareils_index((360, 288), 1, (620, 480)),
           inst("lampe", None, 620, 410, 1, mouseChildren=False)]

    pl += electricite.ecran_methode1()

    # Méthode 2
    pl += [
        inst("paillasse", "paillasse", 190, 205, 3, scaleX=0.85),
        draw([line(300, 248, 320, 248, FIL, 3), line(400, 248, 420, 248, FIL, 3),
              line(300, 338, 335, 338, FIL, 3), line(385, 338, 420, 338, FIL, 3)], 3),
        inst("fil", "cond1", 300, 248, 3),
        inst("fil", "cond2", 420, 248, 3),
        inst("generateur", "generateur", 360, 248, 3),
        inst("lampe", "lampe1", 360, 338, 3),
        inst("zoneTactiletexte", "cible1", 300, 248, 3),
        inst("zoneTactiletexte", "cible2", 300, 338, 3),
        inst("zoneTactiletexte", "cible3", 420, 338, 3),
        inst("zoneTactiletexte", "cible5", 420, 248, 3),
        inst("aniMet2", "aniMet2", 545, 150, 3),
        inst("multimetre", "multimetre", 10, 172, 3),
        inst("courbeDynamiqueNoire", "condNoir", 115, 300, 3, overlay=True),
        inst("courbeDynamiqueRouge", "condRouge", 160, 300, 3, overlay=True),
    ]

    # Méthode 3
    pl += [
        inst("paillasse", "paillasse", 300, 422, 4, scaleX=1.2, scaleY=0.75),
        # at its own size, so that its ranges read at 12 px, beside the bench and under the rule
        inst("multimetre", "multimetre", 100, 290, 4),
        inst("generateur", "generateur", 430, 500, 4),
        inst("lampe", "lampe1", 620, 500, 4),
        draw([line(470, 500, 595, 500, FIL, 3)], 4),
        inst("regle", "regle", 15, 112, 4),
        inst("convertisseurVolts", "convertisseur", 270, 150, 4),
    ]

    # TP 1 and TP 10
    pl += [inst("dragMesElec", "placementDipole", 60, 170, 10),
           inst("dragDipoles", "placementDipole", 60, 205, 19),
           inst("tableauResultats", None, 520, 215, 19)]

    # TP 2 to TP 9: the bench
    pl.append(inst("paillasse", "paillasse", 196, 312, [11, 18]))
    for frames, fils in FILS.items():
        pl.append(draw([polyline(f, FIL, 3) for f in fils], list(frames)))
    pl.append(inst("generateur", "generateur", 320, 440, [11, 18]))
    pl.append(inst("interrupteur", "inter", 585, 390, [11, 13], rotation=-90, hand=True))
    for frames, lampes in LAMPES.items():
        for nom, x, y, rot in lampes:
            pl.append(inst("lampe", nom, x, y, list(frames), rotation=rot))
            dx, dy = (-62, -8) if rot else (-8, 12)
            pl.append(text("L" + nom[-1], x + dx, y + dy, 12, "#16324f", list(frames), bold=True))
    for frames, pts in POINTS.items():
        for lettre, (x, y) in pts.items():
            pl.append(inst("zoneTactiletexte", f"cible{point_lettre(lettre)}", x, y, list(frames)))
    pl += [
        inst("multimetre", "multimetre", 10, 172, [11, 18]),
        # the leads' letters are read on the points themselves: these read-outs stay the lab's own
        dict(field("affichNoir", [74, 432, 18, 18], 13, NOIR, [11, 19], bold=True), visible=False),
        dict(field("affichRouge", [140, 432, 18, 18], 13, ROUGE, [11, 19], bold=True), visible=False),
        text("K", 551, 365, 12, "#16324f", [11, 13], w=14, bold=True),
        dict(text("Montage :", 190, 150, 12, "#16324f", [11, 13], bold=True), name="etiquetteMontage"),
        inst("marque", "smileyMontage", 264, 148, [11, 13]),
    ]

    pl += panneau_notes(20, [200, 70, 400, 470], [f"TP {k}" for k in range(1, 11)], 104, 436)

    # the shell's texts and widgets, above the benches
    pl += [
        affichage([330, 168, 440, 100], 14, 1),
        affichage([20, 48, 570, 112], 13, [2, 18]),
        affichage([20, 48, 580, 140], 13, 19),
        affichage([20, 48, 570, 96], 13, 20),
        etiquette_etape(8, 532, 80),  # above the bar
        *widgets_kit([10, 19], "no_TP afficheNote_TP", no_TP=(610, 50), afficheNote_TP=(640, 90)),
        inst("qestionsTP5", "aniQuest1", 598, 140, [10, 18]),
        # the leads lie where the pupil lays them
        inst("courbeDynamiqueNoire", "conduNoir", 115, 300, [11, 18], overlay=True),
        inst("courbeDynamiqueRouge", "conduRouge", 160, 300, [11, 18], overlay=True),
        # the score's two rows of points fit above the bar, not over the title; the bubble covers the keypad
        *widgets_kit([10, 19], "barreScore clavier bulleExplic barreMenu", barreScore=(612, 500),
                     clavier={"symbol": "clavierNumVirtuelTP403", "x": 290, "y": 100}),
    ]
    clip_du_lab("TP403", pl, 20)


if __name__ == "__main__":
    generer(ICI, "TP403", [bouton_et_marques, multimetre, fiches, points, composants, feuille, appareils, dipoles,
                           convertisseur, regle, ani_met1, ani_met2, principal], {
        "multimetre.json": ["multimetre", "boitierMultimetre", "multimetBoutons"]
                           + [f"toucheCalibre{k}" for k in range(1, 8)],
        "conducteurs.json": ["ficheNoire", "ficheRouge", "pointeMetal", "courbeDynamiqueNoire",
                             "courbeDynamiqueRouge", "zoneTactiletexte"],
        "circuit.json": ["generateur", "ampoule", "lampe", "interrupteur", "paillasse", "fil"],
        "index.json": ["Bt_Couleur"],
        "questions.json": ["qestionsTP5", "blocReponse2", "marque", "no_TP", "afficheNote_TP"],
        "placements.json": ["dragMesElec", "dragDipoles", "symboleGenerateur", "placeDipole", "lampeShema_TP403",
                            "tableauResultats"] + [f"symboleTP1_{k}" for k in range(1, 4)],
        "convertisseur.json": ["convertisseurVolts", "ConvertisseurVolts0", "btConvertisseur", "btColonne",
                               "traitUnite", "celluleChiffre", "celluleUnite", "virguleConv"],
        "methodes.json": ["aniMet1", "aniMet2", "regle"]
                         + [f"symboleMet{k}" for k in range(1, 4)] + [f"symboleMetAnim{k}" for k in range(1, 4)]
                         + [f"btBranchement{k}" for k in range(1, 6)],
    })
