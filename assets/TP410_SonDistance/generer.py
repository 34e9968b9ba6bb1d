#!/usr/bin/env python3
"""Writes the artwork of the sound and distance lab (the *.json and *.wav files beside this script).

The molecule row, the arrow animations of the sonar and the sea-bed profile are repetitive,
so they are generated; run `python3 generer.py` after a change and keep both in the tree.
"""
import math
import os
import random
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import (etiquette_etape, BLANC, BLEU, ENCRE, afficheNote_TP, affichage, bouton_option, circle, draw,
                     ellipse, entete, field, inst, marque, no_TP, paint, panneau_notes, path, rect, rrect, span,
                     symbole, text, widgets_kit, clip_du_lab, generer, boutons_index, ecrire_son)


MER = "#3d8fd1"
SABLE = "#c9a66b"


# --- shapes -------------------------------------------------------------------------------
# this lab's own: ink-coloured strokes and coordinates rounded to hundredths
def line(x1, y1, x2, y2, stroke=ENCRE, width=2):
    return paint({"line": [x1, y1, x2, y2]}, None, stroke, width)


def polyline(pts, stroke=ENCRE, width=2):
    return paint({"polyline": [round(c, 2) for p in pts for c in p]}, None, stroke, width)


def polygon(pts, fill=None, stroke=None, width=1):
    return paint({"polygon": [round(c, 2) for p in pts for c in p]}, fill, stroke, width)


# --- placements ---------------------------------------------------------------------------
# this lab's own: its lists are shorter
def liste(name, x, y, width, frames=None, prompt="Choisir…"):
    return span({"list": {"name": name, "x": x, "y": y, "width": width, "rows": 6, "size": 11,
                          "prompt": prompt}}, frames)


def son(fichier, frame):
    return {"sound": fichier, "frames": frame}


# --- sounds: short synthetic clips, 8 kHz mono ------------------------------------------------
def enregistrer(fichier, duree, echantillon):
    ecrire_son(os.path.join(ICI, fichier), duree, echantillon)


def sons():
    def cri(t, p):
        f = 420 + 260 * math.sin(math.pi * p)
        return 0.8 * math.sin(2 * math.pi * f * t) * math.sin(math.pi * p)

    enregistrer("cri.wav", 0.45, cri)
    enregistrer("echo.wav", 0.45, lambda t, p: 0.35 * cri(t, p))
    bip = lambda t, p: 0.7 * math.sin(2 * math.pi * 1800 * t) * (1 - p)
    enregistrer("bip.wav", 0.12, bip)
    enregistrer("bipEcho.wav", 0.3, lambda t, p: bip(t, p / 0.4) if p < 0.4 else
               (0.4 * bip(t, (p - 0.6) / 0.4) if p > 0.6 else 0))
    alea = random.Random(410)
    enregistrer("tonnerre.wav", 1.6, lambda t, p: (alea.random() * 2 - 1) * math.exp(-2.5 * p) * 0.9)


# --- shared symbols ------------------------------------------------------------------------
def symboles_communs():
    bouton_option(250, 54, [4, 4, 242, 48], 12, wrap=True)
    marque()
    symbole("coche", [
        draw([rrect(0, 0, 18, 18, 4, BLANC, BLEU, 1.5), polyline([(4, 9), (8, 13), (15, 4)], "#2e9d48", 3)], 1),
        draw([rrect(0, 0, 18, 18, 4, BLANC, BLEU, 1.5)], 2),
    ], frames=2)
    no_TP()
    afficheNote_TP()
    # narrower than the kit's block, so that three fit the sheet beside the bench
    symbole("blocReponse2", [
        draw([rrect(-3, -2, 178, 34, 6, "#f4f6fa", "#d6dde8", 1)]),
        field("titre", [0, 6, 38, 22], 13, "#1f2a44", align="right", bold=True),
        field("valeur", [40, 2, 64, 26], 14, "#1f2a44", editable=True, border=True, background="#ffffff",
              noSoftKeyboard=True),
        {"list": {"name": "cb", "x": 108, "y": 3, "width": 66, "prompt": "unité"}},
    ])
    symbole("bulleTexte", [
        draw([rrect(-23, -24, 46, 21, 5, "#fff6d6", "#c9a227", 1)]),
        field("etiquette", [-23, -24, 46, 21], 14, "#5a4300", align="centre", bold=True),
    ])
    symbole("reticule", [
        draw([line(0, -4, 0, 70, "#ffd23f", 1.5)]),
        inst("bulleTexte", "bulle", 0, 0),
    ])
    symbole("barreDecalage", [draw([rect(0, 0, 1, 6, "#ffd23f")])])


# --- Méthode 1: the loudspeaker, the air molecules and the ear -------------------------------------
def methode1():
    symbole("hautParleur", [draw([rect(0, -18, 14, 36, "#4a5568"), polygon([(14, -18), (34, -34), (34, 34), (14, 18)],
                                                                         "#718096", "#2d3748", 1.5)])] +
            [draw([ellipse(34 + 2 * ((f % 4) in (1, 2)), 0, 4, 30, "#2d3748")], f) for f in range(1, 13)],
            frames=12)
    keys = [{"f": 1, "x": 0}, {"f": 5, "x": 5}, {"f": 10, "x": 0}, {"f": 15, "x": -5}, {"f": 20, "x": 0}]
    symbole("BulleClp", [draw([circle(0, 0, 6, "#8fc1ec", "#1f5fa8", 1.5)], keys=keys)], frames=20, cls="BulleClp")
    symbole("oreille", [draw([path("M 0 -30 C 28 -34 34 -4 18 10 C 10 18 14 30 2 32 C -6 33 -8 24 -4 20",
                                   "#f2c9a5", "#9c6b48", 2),
                              path("M 6 -14 C 18 -14 18 0 8 4", None, "#9c6b48", 2)])])
    pl = [draw([rrect(0, 0, 520, 200, 12, BLANC, "#8aa4bf", 1.5)]),
          text("Haut-parleur", 10, 170, 12, ENCRE, bold=True),
          text("Air", 250, 20, 13, ENCRE, bold=True),
          text("Oreille", 455, 170, 12, ENCRE, bold=True),
          inst("hautParleur", "hp", 20, 100)]
    pl += [inst("BulleClp", f"mol{k}", 80 + 17 * (k - 10), 100 + (12 if k % 2 else -12)) for k in range(10, 30)]
    pl.append(inst("oreille", "oreille", 460, 100))
    symbole("expliVitSon", pl)
    symbole("interrogation", [draw([circle(30, 30, 28, "#ffd23f", "#8a4a00", 2)]),
                              text("?", 0, 4, 40, "#8a4a00", w=60, h=50, align="centre", bold=True, multiline=True)])


# --- Méthode 2: the speed relation -------------------------------------------------------------
def methode2():
    symbole("relationVitesse", [
        draw([rrect(0, 0, 460, 190, 14, BLANC, "#8aa4bf", 1.5), line(200, 92, 290, 92, ENCRE, 3)]),
        text("v", 60, 72, 36, "#b3261e", bold=True),
        text("=", 130, 70, 36, ENCRE, bold=True),
        text("d", 230, 36, 36, BLEU, bold=True),
        text("t", 236, 98, 36, "#2e9d48", bold=True),
        text("v : la vitesse, d : la distance parcourue, t : la durée du parcours", 10, 158, 13, ENCRE,
             w=440, align="centre"),
    ])


# --- Méthode 3: the tablet filming the storm ------------------------------------------------------
def methode3():
    ecl = [(120, 10), (104, 48), (122, 50), (98, 100)]
    video = [draw([rect(0, 0, 260, 160, "#1b2436")]),
             draw([rect(0, 0, 260, 160, "#c9d6f2")], [6, 8]),
             draw([polyline(ecl, "#fff7a8", 4)], [6, 9]),
             draw([polygon([(0, 160), (0, 120), (60, 100), (120, 125), (190, 95), (260, 118), (260, 160)],
                           "#0e1420")]),
             draw([rect(200, 112, 20, 20, "#0e1420"), rect(205, 118, 5, 5, "#f2c14e")])]
    # the rain falls within the video's 260 x 160 frame
    for k in range(14):
        x, y = 10 + (k * 37) % 240, (k * 23) % 100
        video.append(draw([line(x, 0, x - 8, 24, "#6b7fa8", 1)], keys=[{"f": 1, "y": y}, {"f": 90, "y": y + 36}]))
    symbole("videoOrage", video, frames=90)
    symbole("btEnregistre", [draw([circle(12, 12, 11, "#e2e8f0", "#4a5568", 1.5), circle(12, 12, 6, "#b3261e")], 1),
                             draw([circle(12, 12, 11, "#fed7d7", "#b3261e", 2), rect(7, 7, 10, 10, "#b3261e")], 2)],
            frames=2)
    doigt = "M 0 0 C 10 -4 22 -2 30 6 L 44 20 C 48 26 42 30 36 26 L 26 18 L 30 40 C 22 48 6 44 0 30 Z"
    symbole("mainTablette", [draw([path(doigt, "#f2c9a5", "#9c6b48", 1.5)], 1),
                             draw([path(doigt, "#f2c9a5", "#9c6b48", 1.5)], 2, x=-6, y=-6)], frames=2)
    symbole("ordiTablette1", [
        draw([rrect(-14, -14, 330, 200, 16, "#2d3748", "#1a202c", 2), circle(308, 86, 5, "#4a5568")]),
        inst("videoOrage", "video", 10, 6),
        inst("btEnregistre", "btEnregistre", 278, 130),
        inst("mainTablette", "mainTabD", 290, 140),
        inst("mainTablette", "mainTabG", 0, 60, scaleX=-1),
    ], cls="ordiTablette1")
    symbole("bruitTonerre", [son("tonnerre.wav", 10)], frames=45, cls="bruitTonerre")


# --- Méthode 4: the three examples ------------------------------------------------------------------
def methode4():
    symbole("aniMobiles", [
        draw([rrect(0, 0, 250, 130, 12, BLANC, "#8aa4bf", 1.5)]),
        draw([rect(20, 60, 210, 10, "#a0aec0", "#4a5568", 1), rect(6, 40, 18, 10, "#8a4a00"),
              line(15, 50, 20, 62, "#4a5568", 3)], 1),
        text("2 m", 110, 78, 13, ENCRE, 1, bold=True),
        draw([ellipse(80, 34, 50, 20, "#718096"), ellipse(120, 28, 40, 18, "#a0aec0"),
              polyline([(100, 50), (88, 76), (104, 78), (90, 110)], "#f2c14e", 3),
              polygon([(190, 110), (190, 86), (205, 74), (220, 86), (220, 110)], "#c05621")], 2),
        text("8 s", 150, 40, 13, ENCRE, 2, bold=True),
        draw([line(60, 120, 60, 50, "#a0aec0", 2)] +
             [line(60, 50, 60 + 24 * math.cos(a), 50 + 24 * math.sin(a), c, 2)
              for a, c in zip([i * math.pi / 4 for i in range(8)], ["#f56565", "#ecc94b", "#48bb78", "#4299e1"] * 2)] +
             [circle(200, 100, 10, "#2d3748")], 3),
        text("1,5 km", 100, 100, 13, ENCRE, 3, bold=True),
    ], frames=3)


# --- TP 1: the echo in the mountains ------------------------------------------------------------
def echo():
    symbole("crieur", [draw([circle(0, -46, 8, "#f2c9a5", "#9c6b48", 1.5), line(0, -38, 0, -14, "#2d3748", 4),
                             line(0, -14, -8, 0, "#2d3748", 4), line(0, -14, 8, 0, "#2d3748", 4)]),
                       draw([line(0, -32, -10, -20, "#2d3748", 3), line(0, -32, 10, -20, "#2d3748", 3)], 1),
                       draw([line(0, -32, -6, -48, "#2d3748", 3), line(0, -32, 6, -48, "#2d3748", 3),
                             ellipse(3, -44, 3, 2, "#7a1010")], 2)], frames=2)
    def ondes(dx):
        return [path(f"M {r} -{r} Q {r + r // 2} 0 {r} {r}" if dx > 0 else f"M -{r} -{r} Q -{r + r // 2} 0 -{r} {r}",
                     None, "#e53e3e", 2.5) for r in (8, 16, 24)]
    symbole("ondAller", [draw(ondes(1), keys=[{"f": 1, "x": 0}, {"f": 20, "x": 300}])], frames=20)
    symbole("ondRetour", [draw(ondes(-1), keys=[{"f": 1, "x": 0}, {"f": 20, "x": -300}])], frames=20)
    symbole("paysageEcho", [
        draw([rrect(0, 0, 450, 300, 12, "#cfe8fb", "#8aa4bf", 1.5),
              polygon([(0, 220), (70, 150), (140, 200), (210, 120), (290, 190), (330, 160), (330, 300), (0, 300)],
                      "#8fbf7a"),
              polygon([(340, 300), (340, 60), (380, 40), (420, 70), (450, 50), (450, 300)], "#8a7763", "#5c4d3e", 2),
              polygon([(0, 250), (340, 250), (340, 300), (0, 300)], "#6f9f5a")]),
        text("Falaise", 360, 260, 13, BLANC, bold=True),
        inst("crieur", "cri", 50, 250, hand=True),
        inst("ondAller", "ondAller", 60, 205),
        inst("ondRetour", "ondRetour", 360, 205),
    ])
    symbole("bruitCri", [son("cri.wav", 10)], frames=30)
    symbole("bruitEcho", [son("echo.wav", 10)], frames=30)


# --- TP 2 and 3: the ultrasound bench ------------------------------------------------------------
def banc():
    symbole("boutonEmetteur", [draw([rrect(-7, -5, 14, 8, 3, "#e53e3e", "#7a1010", 1)])])
    symbole("emetteur", [draw([rrect(-14, -40, 28, 40, 4, "#2d3748"), circle(-4, -20, 9, "#718096", "#1a202c", 1.5),
                               circle(-4, -20, 3, "#1a202c")]),
                         inst("boutonEmetteur", "bouton", 4, -42)])
    symbole("recepteur", [draw([line(0, 0, 0, -26, "#4a5568", 3), rrect(-12, -40, 16, 14, 6, "#a0aec0", "#2d3748", 1.5),
                                rect(-8, 0, 16, 3, "#4a5568")])])
    # its foot 14 px under its position: standing on the stool at home, on the plank once placed
    symbole("ecranObstacle", [draw([rect(-6, -60, 12, 70, "#c05621", "#7b341e", 1.5), rect(-20, 10, 40, 4, "#7b341e")], 1),
                              draw([rect(-6, -60, 12, 70, "#dd6b20", "#7b341e", 2), rect(-20, 10, 40, 4, "#7b341e"),
                                    line(-20, 14, 20, 14, "#00000055", 3)], 2)], frames=2)
    # the graph is drawn as it plays: a cover over the trace shrinks towards the right
    symbole("impulsion", [draw([polyline([(-6, 0), (0, 0), (1, -18), (2, 16), (3, -22), (4, 20), (5, -10), (6, 8),
                                          (7, 0), (14, 0)], "#68d391", 1.5)])])
    symbole("graphiqueOrdi", [
        draw([rect(0, -30, 180, 62, "#0f1b12"), line(0, 0, 180, 0, "#2f4f3a", 1)]),
        inst("impulsion", "courbeH", 14, -6),
        inst("impulsion", "courbeB", 14, 8),
        draw([rect(-180, -30, 180, 62, "#0f1b12")], x=180, keys=[{"f": 1, "scaleX": 1}, {"f": 30, "scaleX": 0}]),
        inst("reticule", "reticH", 0, -24),
        inst("reticule", "reticB", 0, -24),
        inst("barreDecalage", "decalage", 14, 22),
        text("t (ms)", 132, 14, 14, "#9ae6b4"),
    ], frames=30)
    symbole("accueilLogiciel", [draw([rect(0, -30, 180, 62, "#e2e8f0")]),
                                text("Acquisition du son", 0, -22, 14, ENCRE, w=180, align="centre", bold=True),
                                text("Appuie sur une touche", 0, 2, 14, "#4a5568", w=180, align="centre")])
    symbole("ordinateur", [
        draw([rrect(-80, -88, 200, 130, 8, "#2d3748", "#1a202c", 2), rect(12, 42, 16, 12, "#4a5568"),
              rect(-20, 54, 80, 6, "#4a5568"), rrect(-60, 66, 160, 20, 4, "#cbd5e0", "#718096", 1)]),
        inst("graphiqueOrdi", "graphique", -70, -40),
        inst("accueilLogiciel", "accueil", -70, -40, overlay=True),  # the program's start screen, over its graph
        dict(text("Signal enregistré", -70, 8, 14, "#9ae6b4", 1), name="signalEnregistre"),
        text("Signal et écho", -70, 8, 14, "#f6e05e", 2),
    ], frames=2)
    symbole("mainClavier", [draw([path("M 0 0 C 10 -4 22 -2 30 6 L 44 18 C 48 24 42 28 36 24 L 20 14 Z",
                                       "#f2c9a5", "#9c6b48", 1.5)],
                                 keys=[{"f": 1, "y": -10}, {"f": 5, "y": 0}, {"f": 9, "y": -10}, {"f": 13, "y": 0},
                                       {"f": 20, "y": -10}])], frames=20)
    pointe = {4: [(-10, 12), (-22, 20), (-10, 26)], 1: [(10, 40), (-4, 56), (24, 40)]}
    bulle = []
    for f in (1, 2, 3, 4):
        bulle.append(draw([rrect(-10, 0, 200, 52, 8, "#fff6d6", "#c9a227", 1.5),
                           polygon(pointe[4 if f == 4 else 1], "#fff6d6", "#c9a227", 1.5)], f))
    bulle.append(field("etiquette", [-4, 4, 188, 46], 12, "#5a4300", multiline=True, wrap=True, bold=True))
    symbole("bulleMatos", bulle, frames=4)
    # the kit's three-state button, its number drawn on each state
    for k in range(1, 5):
        symbole(f"btNumero{k}", [draw([circle(14, 14, 14 + (f == 2), fond, BLANC, 2)], f)
                                 for f, fond in ((1, "#2e7dd7"), (2, "#5aa0f0"), (3, "#1b5fa8"))] +
                [text(str(k), 0, 5, 15, BLANC, w=28, align="centre", bold=True)], frames=3, cls="bt")
    symbole("btZoom", [draw([circle(20, 20, 19, BLANC, BLEU, 2), circle(18, 18, 9, None, ENCRE, 3),
                             line(25, 25, 32, 32, ENCRE, 4)])])
    symbole("distanceD", [draw([line(0, 0, 70, 0, "#b3261e", 2), polygon([(0, 0), (8, -4), (8, 4)], "#b3261e"),
                                polygon([(70, 0), (62, -4), (62, 4)], "#b3261e")]),
                          text("D", 28, -18, 13, "#b3261e", bold=True)])
    symbole("schemaExp", [
        draw([rrect(0, 0, 260, 90, 10, BLANC, "#8aa4bf", 1.5), rect(20, 20, 8, 50, "#dd6b20"),
              rect(220, 30, 24, 30, "#2d3748")]),
        text("obstacle", 4, 71, 12, ENCRE), text("émetteur", 196, 71, 12, ENCRE),
        draw([circle(0, 0, 6, "#e53e3e")], x=215, y=40, keys=[{"f": 1, "x": 215}, {"f": 20, "x": 34}]),
        draw([circle(0, 0, 6, "#3182ce")], [20, 40], x=34, y=52, keys=[{"f": 20, "x": 34}, {"f": 40, "x": 215}]),
        text("aller", 110, 20, 12, "#e53e3e", [1, 40]), text("retour", 110, 58, 12, "#3182ce", [20, 40]),
    ], frames=40)
    symbole("bruitBip", [son("bip.wav", 10)], frames=20)
    symbole("bruitBipEcho", [son("bipEcho.wav", 10)], frames=20)


# --- sonar ------------------------------------------------------------------------------------
PROFIL = {30: 12, 40: 15, 50: 18, 60: 23, 70: 29, 80: 36, 90: 41, 100: 45, 110: 48, 120: 50, 130: 50, 140: 49,
          150: 46, 160: 42}
# arrow heights whose readouts the depth soundings expect (t = 1.34 h / 10 ms, P = h / 10 m)
HAUTEURS = {36: 89.6, 42: 103, 45: 110, 49: 118.8}
Y_FLECHE = 46


def hauteur(k):
    return HAUTEURS.get(k, round(2.45 * k, 2))


def sonar():
    symbole("flecheEmise", [draw([polygon([(-2, 0), (2, 0), (2, max(0, hauteur(k) - 6)), (5, max(0, hauteur(k) - 6)),
                                           (0, hauteur(k)), (-5, max(0, hauteur(k) - 6)), (-2, max(0, hauteur(k) - 6))],
                                          "#e53e3e")], k) for k in range(1, 51)], frames=50)
    symbole("flecheRecue", [draw([polygon([(4, 0), (8, 0), (8, -max(0, hauteur(k) - 6)), (11, -max(0, hauteur(k) - 6)),
                                           (6, -hauteur(k)), (1, -max(0, hauteur(k) - 6)), (4, -max(0, hauteur(k) - 6))],
                                          "#3182ce")], k) for k in range(1, 51)], frames=50)
    symbole("flecheProfondeur", [draw([line(-16, 0, -16, hauteur(k), "#2f855a", 2), line(-21, 0, -11, 0, "#2f855a", 2),
                                       line(-21, hauteur(k), -11, hauteur(k), "#2f855a", 2)], k) for k in range(1, 51)] +
            [text("P", -30, 40, 12, "#2f855a", bold=True)], frames=50)
    symbole("bateau", [draw([polygon([(-20, -2), (20, -2), (14, 10), (-14, 10)], "#c53030", "#742a2a", 1.5),
                             rect(-6, -14, 12, 12, BLANC, "#4a5568", 1), rect(-2, 10, 4, 4, "#2d3748")])])
    poisson = lambda x, y: [ellipse(x, y, 6, 3, "#f6ad55"), polygon([(x + 5, y), (x + 10, y - 3), (x + 10, y + 3)],
                                                                   "#f6ad55")]
    symbole("poissons", [draw(sum((poisson(dx, dy) for dx, dy in ((-10, -4), (4, 0), (-4, 6), (10, -6), (0, -10))), []))])
    fond = [(0, 190), (0, Y_FLECHE + hauteur(PROFIL[30]))]
    fond += [(x, Y_FLECHE + hauteur(m)) for x, m in sorted(PROFIL.items())]
    fond += [(230, Y_FLECHE + hauteur(PROFIL[160]) - 10), (230, 190)]
    symbole("animSonar1", [
        draw([rect(0, 0, 230, 190, "#dbeefd"), rect(0, 40, 230, 150, MER), polygon(fond, SABLE, "#8a6d3b", 1.5)]),
        inst("poissons", "poissons", 136, 106, alpha=0.3),
        inst("flecheEmise", "flechE", 30, Y_FLECHE),
        inst("flecheRecue", "flechR", 30, Y_FLECHE),
        inst("flecheProfondeur", "flechP", 30, Y_FLECHE),
        inst("bateau", "bateau", 30, 30),
    ], cls="animSonar1")
    symbole("courbe3", [
        inst("impulsion", None, 0, 0),
        draw([polyline([(-82, 0), (-79, -8), (-78, 7), (-77, -6), (-76, 0)], "#f6e05e", 1.5)], 2, name="echoPoiss"),
        inst("reticule", "reticPoiss", -79, -18, [2, 2]),
    ], frames=2, cls="courbe3")
    symbole("grapheSonar", [
        draw([rrect(-14, 0, 214, 120, 8, "#0f1b12", "#4a5568", 2), line(-6, 80, 192, 80, "#2f4f3a", 1)]),
        text("Écran du sonar", -6, 4, 12, "#9ae6b4"),
        text("t (ms)", 156, 4, 12, "#9ae6b4"),  # clear of the markers that slide along the axis
        inst("impulsion", "courbeH", 0, 74),
        inst("courbe3", "courbeB", 0, 74),
        inst("reticule", "reticH", 0, 52),
        inst("reticule", "reticB", 0, 52),
        inst("barreDecalage", "decalage", 0, 88),
    ])
    symbole("animSonar", [
        inst("animSonar1", "aniBateau", 0, 0),
        inst("grapheSonar", "graphe", 254, 10),
        draw([rrect(240, 138, 200, 30, 6, BLANC, "#8aa4bf", 1)]),
        field("valeurP", [246, 142, 188, 24], 15, ENCRE, bold=True, align="centre"),
    ], cls="animSonar")


# --- question sheets ---------------------------------------------------------------------------
def feuilles():
    # wider to the left on the lists' frame: their longest entry shows whole
    pl = [draw([rrect(-26, 0, 336, 350, 10, BLANC, "#8aa4bf", 1.5)], 2),
          draw([rrect(0, 0, 310, 350, 10, BLANC, "#8aa4bf", 1.5)], 3),
          draw([rrect(100, 0, 210, 350, 10, BLANC, "#8aa4bf", 1.5)], 4)]
    for k, y in ((1, 8), (2, 120), (3, 232)):
        pl.append(field(f"etiquette{k}", [10, y, 290, 50], 12, ENCRE, [2, 3], multiline=True, wrap=True, bold=True))
        pl.append(liste(f"cb{k}", -16, y + 56, 318, 2))
        pl.append(inst("marque", f"smiley{k}", 280, y + 82, 2))
    for k, y in ((1, 8), (2, 120)):
        pl.append(liste(f"cb{k}", 10, y + 56, 250, 3))
        pl.append(inst("marque", f"smiley{k}", 270, y + 60, 3))
    for k, y in ((1, 8), (2, 120), (3, 232)):
        # five lines: the relation d = v × t holds on one
        pl.append(field(f"etiquette{k}", [110, y, 176, 76], 12, ENCRE, 4, multiline=True, wrap=True, bold=True))
        pl.append(inst("blocReponse2", f"reponse{k}", 112, y + 78, 4))
        pl.append(inst("marque", f"smiley{k}", 288, y + 50, 4))
    symbole("qestionsTP1", pl, frames=4, cls="qestionsTP1")

    pl = [draw([rrect(0, 0, 220, 360, 10, BLANC, "#8aa4bf", 1.5)], [2, 3])]
    for k, y in ((1, 6), (2, 122), (3, 238)):
        pl.append(field(f"etiquette{k}", [8, y, 204, 70], 12, ENCRE, [2, 3], multiline=True, wrap=True, bold=True))
        pl.append(inst("marque", f"smiley{k}", 192, y + 84, [2, 3]))
    for k, y in ((1, 6), (2, 122), (3, 238)):
        pl.append(inst("blocReponse2", f"reponse{k}", 10, y + 84, 2 if k == 3 else [2, 3]))
    pl.append(liste("cb3", 8, 322, 204, 3))
    symbole("qestionsTP5", pl, frames=3, cls="qestionsTP5")

    # four lines of 12 px on a tag
    symbole("etiquetteDrag", [draw([rrect(0, 0, 155, 62, 8, "#ebf4ff", BLEU, 1.5)]),
                              field("etiquette", [4, 2, 147, 58], 12, ENCRE, multiline=True, wrap=True, bold=True,
                                    align="centre")])
    symbole("etiquetteDrop", [draw([rrect(0, 0, 155, 62, 8, "#f7fafc", "#a0aec0", 1.5)]),
                              field("etiquette", [0, 16, 155, 30], 22, "#cbd5e0", bold=True, align="centre")],
            cls="etiquetteDrop")
    pl = [draw([rrect(-8, -8, 666, 164, 10, BLANC, "#8aa4bf", 1.5)])]
    for k, y in zip(range(1, 5), (64, 66, 68, 70)):
        x = 164 * (k - 1)
        pl.append(inst("etiquetteDrop", f"drop{k}", x, y))
        pl.append(inst("marque", f"smiley{k}", x + 66, y + 62))
    for k in range(1, 5):
        pl.append(inst("etiquetteDrag", f"drag{k}", 164 * (k - 1), 0, overlay=True))  # dropped onto a slot's number
    symbole("quest_TP4", pl, cls="quest_TP4")


# --- the main clip ------------------------------------------------------------------------------
TITRES = [("Son et mesure de distances", 1), ("Méthode 1 : nature du son", 2),
          ("Méthode 2 : comment calculer une vitesse ?", 3), ("Méthode 3 : vitesse de propagation du son", 4),
          ("Méthode 4 : la relation d = v × t", 5), ("TP : l'écho", [10, 10]), ("TP : ultrasons et distance", [11, 12]),
          ("TP : le sonar", [13, 17]), ("Bilan", 18)]


def principal():
    pl = entete(TITRES)

    # index
    pl += boutons_index(20, (175, 240, 305, 370), 465)
    pl += [draw([rrect(300, 320, 470, 210, 14, BLANC, "#8aa4bf", 1.5)], 1),
           inst("animSonar1", None, 320, 330, 1, mouseChildren=False, mouse=False),
           inst("hautParleur", None, 590, 420, 1),
           inst("oreille", None, 720, 420, 1)]
    pl += [draw([path(f"M {630 + 22 * k} 400 Q {640 + 22 * k} 420 {630 + 22 * k} 440", None, "#e53e3e", 2.5)
                 for k in range(3)], 1)]

    # Méthodes
    pl += [inst("expliVitSon", "expliVitSon", 40, 200, 2), inst("interrogation", "interrogation", 250, 270, 2)]
    pl.append(inst("relationVitesse", "relation", 60, 220, 3))
    pl += [inst("ordiTablette1", "tablette", 80, 230, 4), inst("bruitTonerre", "tonnerre", 0, 0, 4),
           inst("bulleExplicatif", "bulle", 470, 230, 4)]
    pl += [inst("calculVitesse_TP410", "clipExplication", 370, 165, 5),
           inst("equaTriangle_TP410", "triangle", 500, 175, 5),
           inst("aniMobiles", "aniMobiles", 450, 310, 5)]

    # TP 1
    pl += [inst("paysageEcho", "echo", 20, 175, 10), inst("bruitCri", "bruit1", 0, 0, 10),
           inst("bruitEcho", "bruit2", 0, 0, 10)]
    # TP 2 and 3: the bench
    pl += [draw([rrect(30, 165, 450, 380, 12, BLANC, "#8aa4bf", 1.5), rect(160, 334, 310, 12, "#b7895a", "#7b5536", 1.5),
                 rect(175, 346, 10, 150, "#7b5536"), rect(445, 346, 10, 150, "#7b5536"),
                 # the stool the screen stands on before it is put on the bench
                 rect(84, 324, 72, 6, "#a0aec0", "#718096", 1), rect(90, 330, 6, 140, "#718096"),
                 rect(144, 330, 6, 140, "#718096")], [11, 12]),
           # right of the loudspeaker and the receiver, left of the question sheet, large enough that
           # its screen's 14 px texts read at 12 px
           inst("ordinateur", "ordi", 372, 277, [11, 12], scale=0.86),
           inst("emetteur", "emmetteur", 262, 334, [11, 12]),
           inst("recepteur", "recepteur", 290, 334, [11, 12]),
           inst("ecranObstacle", "ecran", 120, 310, [11, 12])]
    items = {1: (376, 170), 2: (236, 265), 3: (280, 268), 4: (80, 225)}  # 3 clear of the screen
    for k, (x, y) in items.items():
        pl += [inst(f"btNumero{k}", f"btAvis{k}", x, y, 11),
               inst("coche", f"cac{k}", 60 + 26 * k, 500, 11)]
    pl.append(text("Matériel vu :", 60, 478, 12, ENCRE, 11, bold=True))
    pl += [inst("mainClavier", "mainClavier", 350, 330, 11), inst("bulleMatos", "bulle", 340, 230, 11, overlay=True),  # while the pointer is on an item
           inst("bruitBip", "bruit2", 0, 0, 11), inst("bruitBipEcho", "bruit22", 0, 0, 11),
           inst("chrono_TP410", "chrono", 20, 60, 11),
           inst("distanceD", "distanceD", 200, 360, 12), inst("btZoom", "Bt_Zoom", 420, 180, 12, hand=True),
           inst("schemaExp", "schemaExp", 60, 420, 12)]

    # TP 4 to 8: the sonar
    pl += [draw([rrect(12, 186, 466, 206, 12, BLANC, "#8aa4bf", 1.5)], [13, 17]),
           inst("animSonar", "aniSonar", 20, 194, [13, 17]),
           inst("quest_TP4", "aniQuest4", 30, 392, 13),
           inst("qestionsTP5", "aniQuest5", 568, 176, [14, 17]),
           inst("chrono_TP410", "chrono", 20, 60, [14, 17])]
    pl.append(inst("qestionsTP1", "aniQuest1", 480, 176, [10, 12]))

    pl += panneau_notes(18, [200, 60, 400, 470], [f"TP {k}" for k in range(1, 9)], 100, 430, pas=38)

    # the shell's texts and widgets, above the screens; one instructions box serves the TP screens but
    # the sonar's, and the bilan
    etapes = [20, 46, 560, 116]
    pl += [
        affichage([300, 170, 470, 140], 15, 1),
        affichage([20, 46, 570, 154], 13, [2, 5]),
        affichage(etapes, 13, [10, 12]),
        # the sonar's explanation runs to ten lines
        affichage([20, 44, 560, 144], 12, 13),
        affichage(etapes, 13, [14, 18]),
        # the shell keeps a step read-out; the pupil is not shown it
        etiquette_etape(764, 583, 34, alpha=0),
        # the bubble covers the keypad
        *widgets_kit([10, 17], "no_TP afficheNote_TP barreScore clavier bulleExplic barreMenu",
                     no_TP=(580, 84), afficheNote_TP=(580, 120), clavier=(290, 100)),
    ]
    clip_du_lab("TP410", pl, 18)


if __name__ == "__main__":
    generer(ICI, "TP410", [sons, symboles_communs, methode1, methode2, methode3, methode4, echo, banc, sonar,
                           feuilles, principal], {
        "communs.json": ["Bt_Couleur", "marque", "coche", "no_TP", "afficheNote_TP", "blocReponse2", "bulleTexte", "reticule",
                         "barreDecalage", "impulsion"],
        "methodes.json": ["hautParleur", "BulleClp", "oreille", "expliVitSon", "interrogation", "relationVitesse",
                          "videoOrage", "btEnregistre", "mainTablette", "ordiTablette1", "bruitTonerre",
                          "aniMobiles"],
        "echo.json": ["crieur", "ondAller", "ondRetour", "paysageEcho", "bruitCri", "bruitEcho"],
        "banc.json": [f"btNumero{k}" for k in range(1, 5)] + ["boutonEmetteur", "emetteur", "recepteur", "ecranObstacle", "graphiqueOrdi",
                      "accueilLogiciel", "ordinateur", "mainClavier", "bulleMatos", "btZoom", "distanceD",
                      "schemaExp", "bruitBip", "bruitBipEcho"],
        "sonar.json": ["flecheEmise", "flecheRecue", "flecheProfondeur", "bateau", "poissons", "animSonar1",
                       "courbe3", "grapheSonar", "animSonar"],
        "questions.json": ["qestionsTP1", "qestionsTP5", "etiquetteDrag", "etiquetteDrop", "quest_TP4"],
    })
