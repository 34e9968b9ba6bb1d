#!/usr/bin/env python3
"""Writes the artwork of the chemical equations lab (the *.json files beside this script).

Molecule models, balancing panels and table frames repeat per reaction, so they are
generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (BLANC, ENCRE, NOIR, afficheNote_TP, affichage, bouton_option, circle, draw, field, hauteur_texte, inst, line,
                     marque, no_TP, panneau_notes, polygon, rect, rrect, span, symbole, text, widgets_kit,
                     clip_du_lab, generer, boutons_index)

import art_banc


def signe(t, x, y, size):
    # a bold "+" or "→" is wider than the shared helper's estimate for one character
    return text(t, x, y, size, ENCRE, w=round(size * 1.2), h=size + 10, bold=True)


# --- molecule models: atoms as balls ---------------------------------------------------------
ATOMES = {"H": (7, "#f4f4f4", "#8a8a8a"), "O": (10, "#e0392b", "#8c1d14"), "C": (10, "#303030", "#000000"),
          "N": (10, "#2f6fd6", "#173f80"), "Fe": (11, "#b07a4a", "#6b4524")}

MODELES = {
    "H2": [("H", 0, 0), ("H", 12, 0)],
    "O2": [("O", 0, 0), ("O", 17, 0)],
    "N2": [("N", 0, 0), ("N", 17, 0)],
    "C": [("C", 0, 0)],
    "Fe": [("Fe", 0, 0)],
    "CO": [("C", 0, 0), ("O", 17, 0)],
    "CO2": [("O", -17, 0), ("C", 0, 0), ("O", 17, 0)],
    "H2O": [("H", -11, 8), ("H", 11, 8), ("O", 0, 0)],
    "CH4": [("H", -12, -10), ("H", 12, -10), ("H", -12, 10), ("H", 12, 10), ("C", 0, 0)],
    "NH3": [("H", -12, 9), ("H", 12, 9), ("H", 0, -13), ("N", 0, 0)],
    "Fe2O3": [("O", -20, 0), ("O", 0, -16), ("O", 20, 0), ("Fe", -10, 8), ("Fe", 10, 8)],
    "Fe3O4": [("O", -22, -10), ("O", 22, -10), ("O", -22, 12), ("O", 22, 12),
              ("Fe", -11, 0), ("Fe", 11, 0), ("Fe", 0, -14)],
}


def boules(formule, ox=0, oy=0):
    formes = []
    for sym, dx, dy in MODELES[formule]:
        r, fond, trait = ATOMES[sym]
        formes.append(circle(ox + dx, oy + dy, r, fond, trait, 1.5))
        formes.append(circle(ox + dx - r / 3, oy + dy - r / 3, r / 4, "#ffffff88"))
    return formes


def modeles():
    for formule in MODELES:
        symbole("modele" + formule, [draw(boules(formule))])


def marques():
    # 325 px: the longest option holds on one line at 12 px
    bouton_option(325, 50, [4, 7, 317, 40], 12)
    marque()
    no_TP()
    afficheNote_TP()


# --- coefficients and balancing panels -------------------------------------------------------
def coefficients():
    symbole("flecheHaut", [draw([polygon([(0, 12), (9, 0), (18, 12)], "#2e7dd7", "#1b5fa8", 1)])])
    symbole("flecheBas", [draw([polygon([(0, 0), (9, 12), (18, 0)], "#2e7dd7", "#1b5fa8", 1)])])
    symbole("coeffMolec", [
        draw([rrect(0, 16, 34, 34, 6, BLANC, "#8aa4bf", 1.5)]),
        field("coeff", [0, 20, 34, 28], 22, "#b3261e", bold=True, align="centre"),
        inst("flecheHaut", "btUp", 8, 0, hand=True),
        inst("flecheBas", "btDown", 8, 54, hand=True),
    ], cls="coeffMolec")


# the slots of one molecule: three (or four) models stacked in a column
def slots(prefixe, formule, x, n=3, frames=None):
    pl = []
    for i in range(1, n + 1):
        symb = "modele" + formule
        pl.append(inst(symb, f"{prefixe}{i}", x, 40 + 44 * (i - 1) if i != 2 else 84, frames))
    return pl


def colonne(prefixe, formule, x, frames=None, quatre=False, bas=False):
    # slot 2 always shows, in the middle; 1 above it, 3 below it, 4 below 3; the formulas of a
    # panel with a column of four stand in one row under it (bas)
    ys = {1: 40, 2: 84, 3: 128, 4: 172}
    if quatre:
        ys = {1: 36, 2: 78, 3: 120, 4: 162}
    pl = [inst("modele" + formule, f"{prefixe}{i}", x, ys[i], frames) for i in ((1, 2, 3, 4) if quatre else (1, 2, 3))]
    pl.append(text(formule_lisible(formule), x - 40, 214 if bas else 170, 15, ENCRE, frames, w=80, align="centre", bold=True))
    return pl


def formule_lisible(f):
    return f.translate(str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉"))


REACTIONS_TP = {1: ("H2", "O2", "H2O"), 2: ("C", "O2", "CO2"), 3: ("C", "O2", "CO"),
                4: ("N2", "H2", "NH3"), 5: ("Fe", "O2", "Fe3O4"), 6: ("Fe", "O2", "Fe2O3")}


def panneaux():
    pl = [draw([rrect(0, 0, 520, 240, 12, "#ffffff", "#8aa4bf", 1.5)])]
    xs = {"rea1": 85, "rea2": 215, "pro1": 360, "pro2": 480}
    for (nom, formule) in (("rea1", "CH4"), ("rea2", "O2"), ("pro1", "H2O"), ("pro2", "CO2")):
        pl += colonne(nom, formule, xs[nom])
    pl += [signe("+", 118, 72, 26), signe("→", 250, 70, 28),
           signe("+", 390, 72, 26)]
    pl.append(draw([rect(0, 0, 1, 1)], name="signePlus"))
    for nom, sel in (("rea1", "coeffR1"), ("rea2", "coeffR2"), ("pro1", "coeffP1"), ("pro2", "coeffP2")):
        pl.append(inst("coeffMolec", sel, xs[nom] - 62, 60))
    pl.append(inst("marque", "smiley", 488, 10))
    symbole("equiliMolecMeth", pl, cls="equiliMolecMeth")

    pl = [draw([rrect(0, 0, 520, 250, 12, "#ffffff", "#8aa4bf", 1.5)])]
    xs = (110, 270, 430)
    for n, (r1, r2, p1) in REACTIONS_TP.items():
        pl += colonne("rea1", r1, xs[0], n, quatre=(n == 6), bas=(n == 6))
        pl += colonne("rea2", r2, xs[1], n, bas=(n == 6))
        pl += colonne("pro1", p1, xs[2], n, bas=(n == 6))
    pl += [signe("+", 160, 72, 26), signe("→", 318, 70, 28),
           draw([rect(0, 0, 1, 1)], name="signePlus")]
    for sel, x in zip(("coeffR1", "coeffR2", "coeffP1"), xs):
        pl.append(inst("coeffMolec", sel, x - 72, 60))
    pl.append(inst("marque", "smiley", 488, 10))
    symbole("equiliMolecTP", pl, frames=6, cls="equiliMolecTP")


TABLES = {1: ("H", "O"), 2: ("C", "O"), 3: ("C", "O"), 4: ("N", "H"), 5: ("Fe", "O"), 6: ("Fe", "O"),
          10: ("C", "H", "O")}


def tableau():
    pl = []
    for f, elements in TABLES.items():
        h = 60 + 30 * len(elements)
        pl.append(draw([rrect(0, 0, 240, h, 8, "#ffffff", "#1f5fa8", 1.5),
                        line(0, 30, 240, 30, "#1f5fa8", 1), line(70, 0, 70, h, "#1f5fa8", 1),
                        line(155, 0, 155, h, "#1f5fa8", 1)], f))
        pl.append(text("Atomes", 4, 7, 12, ENCRE, f, bold=True))
        pl.append(text("Réactifs", 74, 7, 12, ENCRE, f, bold=True))
        pl.append(text("Produits", 160, 7, 12, ENCRE, f, bold=True))
        for i, el in enumerate(elements):
            pl.append(text(el, 10, 36 + 30 * i, 16, ENCRE, f, bold=True))
        pl.append(text("Équilibre :", 10, h - 26, 13, ENCRE, f, bold=True))
    for i in range(3):
        frames = [1, 10] if i < 2 else 10
        pl.append(field(f"r{i + 1}", [75, 36 + 30 * i, 75, 22], 16, NOIR, frames, bold=True, align="centre"))
        pl.append(field(f"p{i + 1}", [160, 36 + 30 * i, 75, 22], 16, NOIR, frames, bold=True, align="centre"))
    pl.append(inst("marque", "equilibre", 110, 92, [1, 6]))
    pl.append(inst("marque", "equilibre", 110, 122, 10))
    symbole("tableauEquiTP", pl, frames=10, cls="tableauEquiTP")


# --- the TP introduction's animation --------------------------------------------------------
def animation():
    pl = [draw([rrect(0, 0, 460, 200, 12, "#ffffff", "#8aa4bf", 1.5)])]
    # the reagents drift together and turn into the products
    pl.append(draw(boules("CH4"), [1, 30], keys=[{"f": 1, "x": 90, "y": 90}, {"f": 30, "x": 200, "y": 100}]))
    pl.append(draw(boules("O2"), [1, 30], keys=[{"f": 1, "x": 90, "y": 150}, {"f": 30, "x": 210, "y": 120}]))
    pl.append(draw(boules("O2"), [1, 30], keys=[{"f": 1, "x": 150, "y": 150}, {"f": 30, "x": 230, "y": 130}]))
    pl.append(draw(boules("H2O"), [31, 60], keys=[{"f": 31, "x": 220, "y": 110}, {"f": 60, "x": 330, "y": 70}]))
    pl.append(draw(boules("H2O"), [31, 60], keys=[{"f": 31, "x": 230, "y": 120}, {"f": 60, "x": 400, "y": 70}]))
    pl.append(draw(boules("CO2"), [31, 60], keys=[{"f": 31, "x": 220, "y": 130}, {"f": 60, "x": 360, "y": 150}]))
    pl.append(text("Réactifs", 40, 10, 15, ENCRE, bold=True))
    pl.append(text("Produits", 340, 10, 15, ENCRE, bold=True))
    pl.append(inst("boutonTexteGo", "btGo", 190, 160, 1))
    pl.append(inst("boutonTexteRetour", "btRetour", 190, 160, 60))
    for nom, legende in (("boutonTexteGo", "Go"), ("boutonTexteRetour", "Retour")):
        symbole(nom, [draw([rrect(0, 0, 80, 30, 8, "#2e7dd7", "#1b5fa8", 1)]),
                      text(legende, 0, 5, 15, BLANC, w=80, align="centre", bold=True)])
    symbole("equationAnime", pl, frames=60, cls="equationAnime")


# --- Méthode 1: the twelve bodies ------------------------------------------------------------
CORPS = ["NH3", "C", "N2", "H2", "CO2", "O2", "H2O", "Fe", "CH4", "CO", "Fe2O3", "Fe3O4"]


def methode1():
    for cote, fond in (("G", "#2e7dd7"), ("D", "#2e9d8f")):
        symbole("fondNomMolec" + cote, [
            draw([rrect(0, 0, 200, 30, 8, fond, "#16324f", 1)], 1),
            draw([rrect(0, 0, 200, 30, 8, "#5aa0f0" if cote == "G" else "#5ac0b0", "#16324f", 1)], 2),
            draw([rrect(1, 1, 200, 30, 8, "#16324f", "#16324f", 1)], 3),
        ], frames=3)
        symbole("nomMolec" + cote, [
            inst("fondNomMolec" + cote, "bt"),
            field("nom", [4, 6, 192, 22], 12, BLANC, bold=True, align="centre"),
        ], cls="nomMolec" + cote)
    pl = [draw([rrect(-90, -70, 180, 140, 12, "#ffffff", "#8aa4bf", 1.5)])]
    for i, f in enumerate(CORPS):
        pl.append(draw(boules(f), i + 1))
        pl.append(text(formule_lisible(f), -60, 40, 18, ENCRE, i + 1, w=120, align="centre", bold=True))
    symbole("affichMolecules", pl, frames=12)


# --- TP step 1: the check boxes -------------------------------------------------------------
NOMS_REA = {11: "Diazote", 12: "Carbone", 13: "Dihydrogène", 14: "Eau", 15: "Dioxygène", 16: "Méthane",
            17: "Fer", 18: "Dioxyde de carbone", 19: "Ammoniac", 20: "Monoxyde de carbone", 21: "Oxyde ferrique",
            22: "Dichlore"}
NOMS_PRO = {11: "Dihydrogène", 12: "Dioxygène", 13: "Carbone", 14: "Dioxyde de carbone", 15: "Méthane",
            16: "Eau", 17: "Fer", 18: "Diazote", 19: "Monoxyde de carbone", 20: "Oxyde magnétique de fer",
            21: "Oxyde ferrique", 22: "Ammoniac"}


def cases():
    pl = [draw([rrect(0, 0, 350, 290, 12, "#ffffff", "#8aa4bf", 1.5),
                rrect(365, 0, 355, 290, 12, "#ffffff", "#8aa4bf", 1.5)])]
    for x0, titre, prefixe, noms, repere in ((0, "Réactifs", "rea", NOMS_REA, "smiley1"),
                                             (365, "Produits", "pro", NOMS_PRO, "smiley2")):
        pl.append(text(titre, x0 + 14, 8, 16, ENCRE, bold=True))
        pl.append(inst("marque", repere, x0 + 315, 8))
        for n, nom in noms.items():
            i = n - 11
            x, y = x0 + 12 + 150 * (i // 6), 44 + 40 * (i % 6)
            pl.append(inst("cac", f"{prefixe}{n}", x, y))
            pl.append(text(nom.replace(" de ", "\nde "), x + 26, y - 6 if " de " in nom else y + 1, 12, ENCRE,
                           w=122, h=34, multiline=True))
    symbole("animReactifsProduits", pl)


# --- step 2: the molecule-model panels -------------------------------------------------------
MODELES_NUM = {101: "H2", 102: "O2", 103: "CO2", 104: "CH4", 105: "CO", 106: "Fe2O3", 107: "N2", 108: "H2O",
               109: "NH3", 110: "Fe", 111: "C", 112: "Fe3O4"}
NOMS_CORPS = {"H2": "dihydrogène", "O2": "dioxygène", "CO2": "dioxyde de carbone", "CH4": "méthane",
              "CO": "monoxyde de carbone", "Fe2O3": "oxyde ferrique", "N2": "diazote", "H2O": "eau",
              "NH3": "ammoniac", "Fe": "fer", "C": "carbone", "Fe3O4": "oxyde magnétique de fer"}


def zone(nom, x, y, frames=None):
    return draw([rect(-34, -28, 68, 56, "#eef6ff", "#7aa6d8", 1.5)], frames, name=nom, x=x, y=y)


def panneaux_drag():
    for n, f in MODELES_NUM.items():
        symbole(f"modeleMol{n}", [draw([rect(-24, -24, 48, 48, "#ffffff01")] + boules(f))])
    # Méthode 3: methane + dioxygen -> water + carbon dioxide
    pl = [draw([rrect(0, 0, 620, 290, 12, "#ffffff", "#8aa4bf", 1.5), line(0, 180, 620, 180, "#dbe4ee", 1)])]
    xs = (85, 225, 375, 515)
    for x, corps in zip(xs, ("méthane", "dioxygène", "eau", "dioxyde de carbone")):
        pl.append(text(corps, x - 90, 14, 15, ENCRE, w=180, align="centre", bold=True))
    pl += [signe("+", 147, 70, 28), signe("→", 287, 70, 30),
           signe("+", 437, 70, 28)]
    for i, x in enumerate(xs):
        pl.append(zone(f"zone{i + 1}", x, 90))
        pl.append(inst("marque", f"smiley{i + 1}", x - 11, 126))
    for n in range(101, 112):
        pl.append(inst(f"modeleMol{n}", f"mol{n}", 0, 240, hand=True, scale=0.8))
    symbole("dragMoleculesMet", pl, cls="dragMoleculesMet")

    pl = [draw([rrect(0, 0, 620, 250, 12, "#ffffff", "#8aa4bf", 1.5), line(0, 160, 620, 160, "#dbe4ee", 1)])]
    for n, (r1, r2, p1) in REACTIONS_TP.items():
        # the product's names are the longest ("oxyde magnétique de fer")
        for x, f, w in zip((120, 280, 460), (r1, r2, p1), (180, 180, 250)):
            pl.append(text(NOMS_CORPS[f], x - w // 2, 12, 15, ENCRE, n, w=w, align="centre", bold=True))
    pl += [signe("+", 190, 62, 28), signe("→", 360, 62, 30)]
    for i, x in enumerate((120, 280, 460)):
        pl.append(zone(f"zone{i + 1}", x, 82))
    pl.append(inst("marque", "smiley1", 190, 120))
    pl.append(inst("marque", "smiley2", 449, 120))
    for n in range(101, 113):
        pl.append(inst(f"modeleMol{n}", f"mol{n}", 0, 210, hand=True, scale=0.8))
    symbole("dragMoleculesTP", pl, frames=6, cls="dragMoleculesTP")


# --- step 3: the formula fields ---------------------------------------------------------------
def saisies():
    def champ_saisie(nom, x, y, symbole_):
        size, box = (26, [x, y, 40, 40]) if symbole_ else (16, [x, y + 22, 24, 26])
        return field(nom, box, size, ENCRE, editable=True, bold=True, align="centre", border=True,
                     background="#ffffff", maxChars=2)

    fleche = lambda nom, x: draw([polygon([(x - 6, 0), (x + 6, 0), (x, 10)], "#e07b00")], name=nom, visible=False)
    cadre = lambda nom, x, y, w, h: draw([rect(x - 3, y - 3, w + 6, h + 6, None, "#e07b00", 2)], name=nom, visible=False)
    symbole("saisie_text1", [
        champ_saisie("at1", 0, 14, True), champ_saisie("ind1", 42, 14, False),
        cadre("cadre1", 0, 14, 40, 40), cadre("cadre2", 42, 36, 24, 26),
        fleche("fechAt", 20), fleche("fechId", 54),
        field("consigne", [-52, 66, 170, hauteur_texte(12, 2)], 12, "#9c5a00", align="centre", multiline=True, wrap=True),
        inst("marque", "smiley", 74, 24),
    ], cls="saisie_text1")
    symbole("saisie_text2", [
        champ_saisie("at1", 0, 14, True), champ_saisie("ind1", 42, 14, False),
        champ_saisie("at2", 70, 14, True), champ_saisie("ind2", 112, 14, False),
        cadre("cadreA1", 0, 14, 40, 40), cadre("cadreI1", 42, 36, 24, 26),
        cadre("cadreA2", 70, 14, 40, 40), cadre("cadreI2", 112, 36, 24, 26),
        fleche("fechAt1", 20), fleche("fechId1", 54), fleche("fechAt2", 90), fleche("fechId2", 124),
        field("consigne", [-17, 66, 170, hauteur_texte(12, 2)], 12, "#9c5a00", align="centre", multiline=True, wrap=True),
        inst("marque", "smiley", 144, 24),
    ], cls="saisie_text2")

    pl = [draw([rrect(0, 0, 760, 200, 12, "#ffffff", "#8aa4bf", 1.5)])]
    for x, nom in ((40, "reac1"), (240, "reac2"), (384, "prod1"), (584, "prod2")):
        pl.append(inst("saisie_text1" if nom == "reac2" else "saisie_text2", nom, x, 100))
    for x, f in ((108, "CH4"), (273, "O2"), (452, "H2O"), (652, "CO2")):
        pl.append(draw(boules(f, x, 50)))
    pl += [signe("+", 211, 112, 28), signe("→", 341, 112, 30),
           signe("+", 554, 112, 28), draw([rect(0, 0, 1, 1)], name="signePlus")]
    symbole("FormuleMoleculesMet", pl, cls="FormuleMoleculesMet")

    pl = [draw([rrect(0, 0, 520, 200, 12, "#ffffff", "#8aa4bf", 1.5)])]
    for n, (r1, r2, p1) in REACTIONS_TP.items():
        for x, f in ((100, r1), (250, r2), (420, p1)):
            pl.append(draw(boules(f, x, 50), n))
    pl += [inst("saisie_text1", "reac1", 70, 100), inst("saisie_text1", "reac2", 220, 100),
           inst("saisie_text2", "prod1", 370, 100),
           signe("+", 168, 112, 28), signe("→", 318, 112, 30),
           draw([rect(0, 0, 1, 1)], name="signePlus")]
    symbole("FormuleMoleculesTP", pl, frames=6, cls="FormuleMoleculesTP")
    # the "very toxic" pictogram: skull and crossbones in a red diamond
    os_ = []
    for (x1, y1), (x2, y2) in (((17, 37), (43, 49)), ((43, 37), (17, 49))):
        os_.append(line(x1, y1, x2, y2, "#000000", 3.5))
        for x, y, d in ((x1, y1, 1 if x1 < x2 else -1), (x2, y2, -1 if x1 < x2 else 1)):
            os_ += [circle(x - 1.5 * d, y - 1.5, 2.4, "#000000"), circle(x - 0.5 * d, y + 2, 2.4, "#000000")]
    symbole("pictoToxique", [
        draw([polygon([(0, 30), (30, 0), (60, 30), (30, 60)], "#ffffff", "#d42020", 4)]),
        draw(os_ + [circle(30, 22, 10, "#000000"), rrect(24, 26, 12, 9, 2, "#000000"),
                    circle(26, 22, 3, "#ffffff"), circle(34, 22, 3, "#ffffff"),
                    polygon([(30, 25), (28, 29), (32, 29)], "#ffffff"),
                    line(28, 31, 28, 35, "#ffffff", 1), line(30, 31, 30, 35, "#ffffff", 1),
                    line(32, 31, 32, 35, "#ffffff", 1)]),
    ])


# --- Méthode 2 conclusion: the ruler and the written balance -----------------------------------
def conclusion():
    pl = [draw([rrect(0, 0, 60, 170, 10, "#f3eefc", "#7a4fd0", 1.5)])]
    for k in range(1, 5):
        pl.append(draw([rrect(6, 14 + 50 * (k - 2), 48, 42, 8, None, "#e07b00", 3)], k) if k > 1 else draw([], 1))
    for k in range(1, 4):
        pl.append(inst("bt_regle_TC406", f"btRegle{k}", 14, 20 + 50 * (k - 1)))
    symbole("regleBilan", [p for p in pl if p.get("draw") != []], frames=4)

    symbole("etiqRose", [draw([circle(12, 12, 12, "#e0529c", "#9c2a66", 1.5)]),
                         field("numero", [0, 3, 24, 18], 13, BLANC, bold=True, align="centre")], cls="etiq_Rose")
    pl = [draw([rrect(0, 0, 480, 150, 12, "#ffffff", "#8aa4bf", 1.5)])]
    pl.append(text("Au début", 20, 10, 15, ENCRE, bold=True))
    pl.append(text("À la fin", 300, 10, 15, ENCRE, bold=True))
    pl.append(draw(boules("CH4", 60, 80) + boules("O2", 140, 80) + boules("H2O", 330, 70) + boules("CO2", 410, 90)))
    pl.append(draw([rect(210, 76, 44, 8, "#b3261e"), polygon([(252, 68), (272, 80), (252, 92)], "#b3261e")]))
    for i, (x, y) in enumerate(((60, 120), (140, 120), (330, 120), (410, 120))):
        pl.append(inst("etiqRose", f"pastille{i + 1}", x - 12, y))
        pl.append(draw([polygon([(x - 6, y - 12), (x + 6, y - 12), (x, y - 2)], "#e0529c")], name=f"fleche{i + 1}"))
    symbole("animBilan1", pl)

    pl = [draw([rrect(0, 0, 480, 120, 12, "#ffffff", "#8aa4bf", 1.5)])]
    for f in (1, 2):
        pl.append(text("Réactifs :" if f == 1 else "Produits :", 16, 14, 15, ENCRE, f, bold=True))
    # each list carries the badge of the body it names in the picture below: the order counts
    for f, (a, b) in ((1, (1, 2)), (2, (3, 4))):
        pl += [inst("etiqRose", f"pastille{a}", 14, 50, f), inst("etiqRose", f"pastille{b}", 238, 50, f)]
    pl.append(span({"list": {"name": "cb1", "x": 42, "y": 48, "width": 160, "rows": 4}}, [1, 2]))
    pl.append(span({"list": {"name": "cb2", "x": 266, "y": 48, "width": 160, "rows": 4}}, [1, 2]))
    pl.append(inst("marque", "smiley1", 208, 50, [1, 2]))
    pl.append(inst("marque", "smiley2", 432, 50, [1, 2]))
    pl.append(text("Bilan :", 16, 14, 15, ENCRE, 3, bold=True))
    pl.append(text("méthane + dioxygène  →  eau + dioxyde de carbone", 10, 56, 15, "#b3261e", 3, w=460,
                   align="centre", bold=True))
    symbole("animBilanMethode", pl, frames=3, cls="AnimBilanMethode")


# --- the main clip -----------------------------------------------------------------------------
def principal():
    pl = [draw([rect(0, 0, 800, 600, "#eef3f7")])]
    pl.append(text("Équations de réaction chimique", 20, 12, 22, ENCRE, bold=True))

    # index
    pl += boutons_index(25, range(190, 490, 60), 250, x_tp=365)
    pl.append(draw(boules("CH4", 420, 380) + boules("O2", 480, 380) + boules("H2O", 560, 380) + boules("CO2", 630, 380), 1))

    # Méthode 1
    for n in range(11, 23):
        i = n - 11
        cote, x = ("G", 40) if i < 6 else ("D", 560)
        pl.append(inst("nomMolec" + cote, f"btMol{n}", x, 200 + 50 * (i % 6), 2))
    pl.append(inst("affichMolecules", "affichMol", 400, 330, 2))

    # Méthode 2: the combustion bench
    pl += art_banc.placements(3)

    # Méthode 2 conclusion
    pl += [inst("regleBilan", "regle", 710, 170, 4), inst("animBilan1", "aniBilan1", 5, 330, 4),
           inst("animBilanMethode", "aniBilan2", 5, 160, 4)]

    # Méthodes 3 and 4
    pl += [inst("dragMoleculesMet", "dragMolec", 90, 190, 5),
           inst("FormuleMoleculesMet", "ecritMolec", 20, 200, 6)]

    # TP screens
    pl += [inst("animReactifsProduits", "aniReaPro", 40, 180, [11, 16]),
           inst("dragMoleculesTP", "dragMolec", 10, 155, [11, 16]),
           inst("FormuleMoleculesTP", "ecritMolec", 10, 140, [11, 16]),
           inst("equiliMolecTP", "equilMolec", 10, 150, [11, 16]),
           inst("pictoToxique", "toxique", 590, 52, 13)]

    # Méthode 5
    pl += [inst("equiliMolecMeth", "equilMolec", 10, 160, 7)]
    # TP introduction
    pl += [inst("equationAnime", "animTranfo", 170, 290, 10)]

    pl += panneau_notes(17, [200, 150, 400, 380], [f"TP {k}" for k in range(1, 7)], 186, 410)

    # the shell's texts and widgets, above the screens; the Méthodes' instructions box serves the bilan
    methodes = [20, 50, 670, 100]
    pl += [
        affichage([20, 50, 670, 140], 14, 1),
        affichage(methodes, 13, [2, 9]),
        affichage([20, 50, 670, 230], 13, 10),
        affichage([20, 50, 670, 130], 13, [11, 16]),
        affichage(methodes, 13, 17),
        inst("tableauEquiTP", "tableau", 542, 155, 7),
        inst("tableauEquiTP", "tableau", 542, 155, [11, 16]),
        *widgets_kit([10, 16], "no_TP afficheNote_TP bulleExplic barreScore clavierA clavierN barreMenu",
                     no_TP=(660, 118), afficheNote_TP=(255, 155), bulleExplic={"symbol": "bulleExplique_TC406"},
                     clavierA=(520, 125), clavierN=(520, 155), barreMenu={"symbol": "barreNavigationTC406"}),
    ]
    clip_du_lab("TC406", pl, 17)


if __name__ == "__main__":
    generer(ICI, "TC406", [modeles, marques, coefficients, panneaux, tableau, animation, art_banc.banc, principal,
                           methode1, cases, conclusion, panneaux_drag, saisies], {
        "modeles.json": ["modele" + f for f in MODELES],
        "marques.json": ["Bt_Couleur", "marque", "no_TP", "afficheNote_TP"],
        "equilibrage.json": ["flecheHaut", "flecheBas", "coeffMolec", "equiliMolecMeth", "equiliMolecTP",
                             "tableauEquiTP"],
        "conclusion.json": ["regleBilan", "etiqRose", "animBilan1", "animBilanMethode"],
        "etapes_tp.json": ["animReactifsProduits", "dragMoleculesMet", "dragMoleculesTP", "saisie_text1",
                           "saisie_text2", "FormuleMoleculesMet", "FormuleMoleculesTP", "pictoToxique"]
                          + [f"modeleMol{n}" for n in MODELES_NUM],
        "methode1.json": ["nomMolecG", "nomMolecD", "fondNomMolecG", "fondNomMolecD", "affichMolecules"],
        "banc.json": art_banc.NOMS,
        "animation.json": ["equationAnime", "boutonTexteGo", "boutonTexteRetour"],
    })
