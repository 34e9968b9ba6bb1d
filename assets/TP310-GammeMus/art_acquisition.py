"""The simulated audio acquisition of the musical scale lab and the computer that holds it
beside the piano (steps 2, 3 and 6)."""
import math

from artwork import BLANC, BLEU, ENCRE, draw, field, inst, line, path, polygon, rect, rrect, symbole, text

FENETRE = "#0e1a12"
PANNEAU = "#e8eef5"
# At full scale 0,1 s spans 400 px, so 200 px at the measuring zoom of five tenths; the
# window shows the whole recording at one tenth.
PX_PAR_DIXIEME = 400
LARGEUR_FENETRE = 360
# the program's width; the computer around it ends at the stage's right edge
LARGEUR_PROGRAMME, X_PROGRAMME, X_GRAPHIQUE = 470, 318, 28
DUREE_DIXIEMES = LARGEUR_FENETRE * 10 / PX_PAR_DIXIEME
Y_SIGNAL, AMPLITUDE = 58, 30
# patterns in 0,1 s, by curve frame: white keys Do 3 to Do 4, then the sharps
MOTIFS = {1: 26.16, 2: 29.4, 3: 33.0, 4: 35.0, 5: 39.2, 6: 44.0, 7: 49.0, 8: 52.32,
          11: 27.7, 12: 31.1, 13: 37.0, 14: 41.5, 15: 46.6}


def signal_note(motifs):
    n = int(motifs * DUREE_DIXIEMES * 6)
    longueur = PX_PAR_DIXIEME * DUREE_DIXIEMES
    pts = []
    for i in range(n + 1):
        phase = 2 * math.pi * motifs * DUREE_DIXIEMES * i / n
        v = 0.75 * math.sin(phase) + 0.25 * math.sin(3 * phase)
        pts.append(f"{longueur * i / n:.1f} {Y_SIGNAL - AMPLITUDE * v:.1f}")
    # one path string: thousands of points stay small in the JSON
    return path("M " + " L ".join(pts), None, "#3ddc84", 1.5)


def courbes():
    symbole("courbeNote", [draw([signal_note(m)], f) for f, m in MOTIFS.items()], frames=15)
    x0, x1 = -14, LARGEUR_FENETRE - 14
    masque = []
    for f in range(1, 35):
        gauche = x0 + (x1 - x0) * (f - 1) / 34
        masque.append(draw([rect(round(gauche, 1), -1, round(x1 - gauche, 1), 106, FENETRE)], f))
    symbole("masqueCourbe", masque, frames=35)
    # what the stretched curve would show beyond the window, up to the program's edge; the
    # computer's frame covers it from there to the stage's edge
    bord = LARGEUR_PROGRAMME - X_GRAPHIQUE
    symbole("courbesMask", [inst("courbeNote", "courbe0"), inst("masqueCourbe", "masque"),
                            draw([rect(x1, -1, bord - x1, 106, PANNEAU)])], cls="courbesMask")
    return ["courbeNote", "masqueCourbe", "courbesMask"]


def echelle():
    x0, x1 = -14, LARGEUR_FENETRE - 14
    base = [line(x0, 106, x1, 106, ENCRE, 1)]
    f1 = base + [line(x, 106, x, 110, ENCRE, 1) for x in range(0, x1, 40)]
    f2 = base + [line(x, 102, x, 111, "#b3261e", 1.5) for x in (0, 100, 200, 300)]
    pl = [draw(f1, 1), text("temps", x1 - 56, 107, 12, ENCRE, 1, w=54, align="right"),
          draw(f2, 2)]
    for x, t in ((0, "0"), (100, "0,05 s"), (200, "0,1 s"), (300, "0,15 s")):
        pl.append(text(t, x - 30, 108, 12, "#b3261e", 2, w=60, align="centre", bold=True))
    symbole("echelleTemps", pl, frames=2)
    return ["echelleTemps"]


def decalages():
    pl = []
    for f, m in MOTIFS.items():
        formes = [rect(0, 0, 100, 82, "#f2b70530", "#f2b705", 1)]
        formes += [line(round(100 * i / m, 2), 72, round(100 * i / m, 2), 82, "#f2b705", 1)
                   for i in range(1, int(m) + 1)]
        pl.append(draw(formes, f))
    symbole("decalageNote", pl, frames=15)
    symbole("flecheDroite", [draw([polygon([(0, 0), (10, 5), (0, 10)], "#ffd54a")])])
    symbole("flecheGauche", [draw([polygon([(0, 0), (-10, 5), (0, 10)], "#ffd54a")])])
    return ["decalageNote", "flecheDroite", "flecheGauche"]


def graphique():
    x0 = -14
    symbole("graphiqueAcquis", [
        draw([rect(x0, -1, LARGEUR_FENETRE, 106, FENETRE),
              line(x0, Y_SIGNAL, x0 + LARGEUR_FENETRE, Y_SIGNAL, "#2f5a3a", 1)]),
        inst("courbesMask", "courbe"),
        inst("echelleTemps", "echelleTps"),
        inst("decalageNote", "decalage", 0, 18, visible=False),
        inst("flecheDroite", "flecheG", -12, 4, visible=False),
        inst("flecheGauche", "flecheD", 212, 4, visible=False),
        field("etiqFreq", [0, 0, 180, 18], 12, "#ffd54a", bold=True, align="centre", x=10, y=1, visible=False),
    ])
    return ["graphiqueAcquis"]


def boutons_zoom():
    noms = []
    for nom, signe in (("boutonZoomP", "+"), ("boutonZoomM", "−")):
        symbole(nom, [draw([rrect(0, 0, 76, 36, 8, BLEU, "#16457a", 1.5)]),
                      text("Zoom " + signe, 0, 8, 14, BLANC, w=76, align="centre", bold=True)])
        noms.append(nom)
    symbole("boutonsZoom", [inst("boutonZoomP", "Bt_ZoomP", 0, 0, hand=True),
                            inst("boutonZoomM", "Bt_ZoomM", 0, 46, hand=True)])
    return noms + ["boutonsZoom"]


def programme():
    symbole("accueilAcquis", [
        draw([rect(0, 0, LARGEUR_PROGRAMME, 148, PANNEAU), rect(0, 0, LARGEUR_PROGRAMME, 18, BLEU)]),
        text("Acquisition audio", 6, 1, 12, BLANC, w=200, bold=True),
        text("Clique sur « Go ! » pour lancer l'acquisition.", 0, 36, 14, ENCRE, w=LARGEUR_PROGRAMME, align="centre"),
        inst("Bt_Ovale", "btLancer", LARGEUR_PROGRAMME / 2, 96),
    ])
    symbole("acquisAudio", [
        draw([rect(0, 0, LARGEUR_PROGRAMME, 148, PANNEAU), rect(0, 0, LARGEUR_PROGRAMME, 18, BLEU)]),
        text("Acquisition audio : signal du son enregistré", 6, 1, 12, BLANC, w=380, bold=True),
        inst("graphiqueAcquis", "graphique", X_GRAPHIQUE, 24),
        inst("boutonsZoom", "Bt_Zooms", 380, 36),
        # the welcome screen hides the program until "Go !"
        inst("accueilAcquis", "accueil", overlay=True),
    ], cls="acquisAudio")
    droite = X_PROGRAMME + LARGEUR_PROGRAMME
    symbole("ordiAcquisition", [
        draw([rrect(306, 222, 800 - 306, 330, 12, "#3b4048", "#23272d", 2), rect(312, 230, 794 - 312, 316, "#10161c")]),
        inst("acquisAudio", "acquisition", X_PROGRAMME, 236),
        # the frame over the stretched curve, from the program's edge to the stage's
        draw([rect(droite, 258, 794 - droite, 110, "#10161c"), rect(794, 258, 6, 110, "#3b4048")]),
        inst("pianoVirtuel", "pianoVirt2", 414, 388, scale=0.9),
    ])
    return ["accueilAcquis", "acquisAudio", "ordiAcquisition"]


def acquisition():
    return courbes() + echelle() + decalages() + graphique() + boutons_zoom() + programme()
