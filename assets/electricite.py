"""What the two electricity labs' generators (TP305, TP403) draw alike: the multimeter's range
selector, the drag panel of the meters' symbols, the index's bench, and Méthode 1's screen where
the meters' symbols go to their places in a circuit."""
import math

from artwork import ENCRE, FIL, circle, draw, inst, line, polygon, polyline, rect, rrect, symbole, text


def au_cadran(centre, angle, r):
    """The point `r` from `centre` towards `angle` (degrees, y downward), to a tenth of a pixel."""
    a = math.radians(angle)
    return (round(centre[0] + r * math.cos(a), 1), round(centre[1] + r * math.sin(a), 1))


def aiguille(centre, angle, pointe, queue, flanc, ouverture):
    """The selector's knob turned to `angle`: a disc just past the pointer's tip (`pointe` from the
    centre), the pointer from `queue` behind the centre, widest `flanc` out at ±`ouverture`
    degrees, and its orange line."""
    cx, cy = centre
    tx, ty = au_cadran(centre, angle, pointe)
    return [
        circle(cx, cy, pointe + 1, "#111417", "#5a6168", 2),
        polygon([au_cadran(centre, angle + 180, queue), (tx, ty), au_cadran(centre, angle + ouverture, flanc),
                 au_cadran(centre, angle - ouverture, flanc)], "#e8e8e8"),
        line(cx, cy, tx, ty, "#ff9800", 3),
    ]


def multimetre(boutons, centre, pointeur, touches, dessin_touche, numero, afficheur, afficheur_sur_boutons):
    """The symbol `multimetre`: the lab's case `boitierMultimetre` under the range selector
    `boutons` (a clip of that class), whose frame k turns the pointer towards range key k.

    `touches` gives each key k the (pointer's angle, x, y, legend), `dessin_touche(k, legend)`
    the placements of the key's symbol `toucheCalibre<k>`, placed as `bt<k + numero>`; `pointeur`
    is the pointer's (tip, tail, flank, opening) for `aiguille`; the display field `afficheur`
    lies on the selector's clip, or on the meter above it."""
    for k, (_, _, _, legende) in touches.items():
        symbole(f"toucheCalibre{k}", dessin_touche(k, legende))
    pl = [draw(aiguille(centre, angle, *pointeur), k) for k, (angle, _, _, _) in touches.items()]
    pl += [inst(f"toucheCalibre{k}", f"bt{k + numero}", x, y, hand=True) for k, (_, x, y, _) in touches.items()]
    metre = [inst("boitierMultimetre", "boitier"), inst(boutons, "boutons")]
    (pl if afficheur_sur_boutons else metre).append(afficheur)
    symbole(boutons, pl, frames=len(touches), cls=boutons)
    symbole("multimetre", metre)


def panneau_appareils(nom, circuit, smiley):
    """The drag panel `nom` (a clip of that class): the lab's `circuit` (placements) under the
    meters' symbols `drag1` to `drag3` (A, V, Ω) that the pupil lays in it, and the answer mark
    `smiley` at (x, y). The symbols `symboleTP1_1` to `_3` look as at rest or in series (frame 1),
    legs down across a dipole under them (2), legs right across one beside them (3)."""
    for k, lettre in ((1, "A"), (2, "V"), (3, "Ω")):
        symbole(f"symboleTP1_{k}", [
            draw([rect(-4, 0, 38, 30)], [1, 3]),
            draw([line(-4, 15, 1, 15, FIL, 2), line(29, 15, 34, 15, FIL, 2)], 1),
            draw([polyline([(1, 15), (-15, 15), (-15, 40)]), polyline([(29, 15), (45, 15), (45, 40)])], 2),
            draw([polyline([(15, 1), (15, -14), (47, -14)]), polyline([(15, 29), (15, 44), (47, 44)])], 3),
            draw([circle(15, 15, 14, "#ffffff", "#1b1b1b", 2)]),
            text(lettre, 3, 5, 16, "#1b1b1b", w=24, align="centre", bold=True),
        ], frames=3)
    symboles = [inst(f"symboleTP1_{k}", f"drag{k}", x, 25, hand=True) for k, x in ((1, 40), (2, 157), (3, 275))]
    symbole(nom, circuit + symboles + [inst("marque", "smiley", *smiley)], cls=nom)


def appareils_index(multimetre, echelle, generateur):
    """The index's bench: the multimeter at `multimetre` (x, y), scaled by `echelle`, and the
    generator at `generateur`, drawn only: their keys do not take the pointer there."""
    return [inst("multimetre", None, *multimetre, 1, scale=echelle, mouseChildren=False),
            inst("generateur", None, *generateur, 1, mouseChildren=False)]


def ecran_methode1():
    """Méthode 1's screen (frame 2): its panel and, on it, the clip `aniMet1`."""
    return [draw([rrect(130, 165, 470, 300, 12, "#ffffff", "#8aa4bf", 1.5)], 2),
            inst("aniMet1", "aniMet1", 140, 180, 2)]


def animation_symboles(dipole, appareil):
    """Méthode 1 of the two electricity labs: the meter symbols `drag1` to `drag3` above a
    circuit around `dipole` (shapes on the loop's top branch), and the copies that travel to
    their places in it (the meter box `appareil` on the lower branch), over the 45 frames the
    kit's animation plays. Defines the symbols and the clip `aniMet1`."""
    for k, lettre in ((1, "A"), (2, "V"), (3, "Ω")):
        symbole(f"symboleMet{k}", [
            draw([circle(0, 0, 22, "#ffffff", "#1b1b1b", 2.5)], 1),
            draw([circle(0, 0, 22, "#e8f7ea", "#2e9d48", 3.5)], 2),
            text(lettre, -16, -13, 20, "#1b1b1b", w=32, align="centre", bold=True),
        ], frames=2)
        symbole(f"symboleMetAnim{k}", [
            draw([circle(0, 0, 15, "#fffde7", "#1b1b1b", 2)]),
            text(lettre, -12, -10, 14, "#1b1b1b", w=24, align="centre", bold=True),
        ])
    boucle = [polyline([(60, 150), (60, 110), (400, 110), (400, 250), (60, 250), (60, 190)]),
              line(45, 160, 75, 160, FIL, 3), line(51, 172, 69, 172, FIL, 6), line(60, 150, 60, 160),
              line(60, 172, 60, 190)]
    pl = [
        draw(boucle + dipole + [rect(385, 160, 30, 60, "#ffffff")], [1, 14]),
        draw([line(400, 160, 400, 165), line(400, 215, 400, 220)], [1, 14]),
        draw(boucle + dipole, [15, 29]),
        draw([polyline([(200, 110), (200, 86), (215, 86)]), polyline([(245, 86), (260, 86), (260, 110)])],
             [25, 29]),
        draw([line(140, 200, 320, 200), appareil], [30, 45]),
        draw([polyline([(160, 200), (160, 135), (210, 135)]), polyline([(250, 135), (300, 135), (300, 200)])],
             [41, 45]),
        # each moving copy leaves its symbol once the animation runs, not hidden under it at rest
        inst("symboleMetAnim1", None, 90, 30, [2, 14], mouse=False,
             keys=[{"f": 2, "x": 90, "y": 30}, {"f": 12, "x": 400, "y": 190}]),
        inst("symboleMetAnim2", None, 230, 30, [16, 29], mouse=False,
             keys=[{"f": 16, "x": 230, "y": 30}, {"f": 26, "x": 230, "y": 86}]),
        inst("symboleMetAnim3", None, 370, 30, [31, 45], mouse=False,
             keys=[{"f": 31, "x": 370, "y": 30}, {"f": 42, "x": 230, "y": 135}]),
        inst("symboleMet1", "drag1", 90, 30, [1, 45], hand=True),
        inst("symboleMet2", "drag2", 230, 30, [1, 45], hand=True),
        inst("symboleMet3", "drag3", 370, 30, [1, 45], hand=True),
        text("Ampèremètre", 40, 56, 12, ENCRE, [1, 45], w=100, align="centre"),
        text("Voltmètre", 180, 56, 12, ENCRE, [1, 45], w=100, align="centre"),
        text("Ohmmètre", 320, 56, 12, ENCRE, [1, 45], w=100, align="centre"),
    ]
    symbole("aniMet1", pl, frames=45)
