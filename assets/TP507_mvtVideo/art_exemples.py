"""The animation screen of Méthodes 2 and 3: the scooters with their turning wheels, the clock
and the bouncing ball.
"""
import math

from artwork import SYMBOLES, circle, draw, inst, line, rect, rrect, symbole, text

ENCRE = "#16324f"
SCOOTER_IMAGES = 60       # scootRoulAcc stops its six snapshots' wheels on image 51
INSTANTANES = 6
HORLOGE_TOUR = 47         # images 2 to 47 make one turn; image 48 is the stop
HORLOGE_ARRET = 12

LOIS = {"scootUniforme": lambda t: 270 * t, "scootAccelere": lambda t: 270 * t * t,
        "scootRalenti": lambda t: 270 * (2 * t - t * t)}


def roue():
    # turns by itself (a decorative loop): the lab stops and plays the moving scooter's wheels
    images = []
    for k in range(8):
        c, d = round(5 * math.cos(k * math.pi / 8), 3), round(5 * math.sin(k * math.pi / 8), 3)
        images.append(draw([circle(0, 0, 6, "#17202a"), circle(0, 0, 1.5, "#bdc3c7"), line(-c, -d, c, d, "#bdc3c7", 1.2)],
                           k + 1))
    symbole("roueScooter", images, frames=8)
    SYMBOLES["roueScooter"]["autoplay"] = True


def scooters():
    roue()
    symbole("scooterCorps", [draw([rrect(-20, -14, 40, 20, 6, "#c0392b"), rect(10, -26, 3, 14, "#7b241c")]),
                             inst("roueScooter", "r1", -12, 8), inst("roueScooter", "r2", 12, 8)])
    # the straight line of Méthode 2: the scooter alone
    images = [{"f": k + 1, "x": round(LOIS["scootUniforme"](k / (SCOOTER_IMAGES - 1)), 1)} for k in range(SCOOTER_IMAGES)]
    symbole("scootLigne", [dict(inst("scooterCorps", "scooter0"), keys=images)], frames=SCOOTER_IMAGES)
    # the three kinds of motion: snapshots left behind every ten images, two markers on the ground
    for nom, loi in LOIS.items():
        cles = [{"f": k + 1, "x": round(loi(k / (SCOOTER_IMAGES - 1)), 1)} for k in range(SCOOTER_IMAGES)]
        pl = []
        for n in range(1, INSTANTANES + 1):
            debut = 10 * (n - 1) + 1
            x = round(loi((debut - 1) / (SCOOTER_IMAGES - 1)), 1)
            pl.append(inst("scooterCorps", f"scooter{n}", x, 0, [debut, SCOOTER_IMAGES], alpha=0.35))
        pl += [inst("Pointage", "pt1", cles[0]["x"], 22, scale=2), inst("Pointage", "pt2", cles[-1]["x"], 22, scale=2)]
        pl.append(dict(inst("scooterCorps", "scooter0"), keys=cles))
        symbole(nom, pl, frames=SCOOTER_IMAGES, cls="scootRoulAcc")


def horloge():
    tour = [{"f": f, "rotation": round((f - 1) * 360 / (HORLOGE_TOUR - 1), 2)} for f in range(1, HORLOGE_TOUR + 1)]
    arret = {"f": HORLOGE_TOUR + 1, "rotation": round((HORLOGE_ARRET - 1) * 360 / (HORLOGE_TOUR - 1), 2)}
    symbole("aiguilleHeures", [draw([line(0, 0, 0, -36, ENCRE, 5)])])
    symbole("aiguilleMinutes", [draw([line(0, 0, 0, -52, "#e01b1b", 3)])])  # its tip on the dotted path
    symbole("horloge", [inst("aiguilleHeures", "heures", 0, 0, rotation=100),
                        dict(inst("aiguilleMinutes", "minutes"), keys=tour + [arret]),
                        draw([circle(0, 0, 4, ENCRE)])], frames=HORLOGE_TOUR + 1, cls="horloge")


SOL_REBOND, RAYON_BALLE = 240, 8
# image by image: a fall of 16 images, then flights of 24 and 18 (three quarters of the speed kept at
# each bounce), so that the ball touches the ground on images 16, 40 and 58, the last one
CHUTE, RESTITUTION, VOLS = 16, 0.75, 3
REBOND_IMAGES = 1 + round(CHUTE * (1 + 2 * sum(RESTITUTION ** n for n in range(1, VOLS))))


def rebond():
    """The ball's centre on each image: dropped from 150 px above the ground, it moves on at a steady
    pace; its arcs are parabolas, each lower than the one before."""
    hauteur = 150
    g = 2 * hauteur / CHUTE ** 2
    contact = SOL_REBOND - 1 - RAYON_BALLE
    centres = []
    for k in range(REBOND_IMAGES):
        debut, duree, n = 0, CHUTE, 0
        while k > debut + duree:
            debut += duree
            n += 1
            duree = 2 * CHUTE * RESTITUTION ** n
        t = k - debut
        haut = hauteur - g * t * t / 2 if n == 0 else g * duree / 2 * t - g * t * t / 2
        centres.append((round(40 + 300 * k / (REBOND_IMAGES - 1), 1), round(contact - haut, 1)))
    return centres


def exemples():
    scooters()
    horloge()
    pl = [draw([rect(0, 0, 360, 260, "#fdfefe", "#95a5a6", 1)])]
    titres = {2: "Un scooter roule en ligne droite", 3: "Les aiguilles d'une horloge", 4: "Une balle qui rebondit",
              5: "Mouvement uniforme", 6: "Mouvement accéléré", 7: "Mouvement ralenti"}
    for f, t in titres.items():
        pl.append(text(t, 10, 8, 13, ENCRE, f, w=340, bold=True))
    pl.append(text("Appuie sur un numéro", 0, 120, 14, "#7f8c8d", 1, w=360, align="centre"))
    for frames in (2, [5, 7]):
        pl.append(draw([line(20, 200, 340, 200, "#7f8c8d", 2)], frames))
    for f, nom in ((2, "scootLigne"), (5, "scootUniforme"), (6, "scootAccelere"), (7, "scootRalenti")):
        loi = LOIS["scootUniforme" if nom == "scootLigne" else nom]
        pl.append(draw([circle(40 + loi(k / 6), 215, 3, "#e01b1b") for k in range(7)], f))
        pl.append(inst(nom, "scooter", 40, 186, f))
    # the dial's twelve hour marks, and the path of the minute hand's tip every five minutes
    heures = [(math.cos(k * math.pi / 6), math.sin(k * math.pi / 6)) for k in range(12)]
    pl.append(draw([circle(180, 130, 70, "#ffffff", ENCRE, 3)] +
                   [line(round(180 + (58 if k % 3 == 0 else 62) * c, 2), round(130 + (58 if k % 3 == 0 else 62) * s, 2),
                         round(180 + 67 * c, 2), round(130 + 67 * s, 2), ENCRE, 3 if k % 3 == 0 else 1.5)
                    for k, (c, s) in enumerate(heures)] +
                   [circle(round(180 + 52 * c, 2), round(130 + 52 * s, 2), 2, "#e01b1b") for c, s in heures], 3))
    pl.append(inst("horloge", "horloge", 180, 130, 3))
    centres = rebond()
    pl.append(draw([line(20, SOL_REBOND, 340, SOL_REBOND, "#7f8c8d", 2)] +
                   [circle(x, y, 2, "#e01b1b") for x, y in centres[::2]], 4))
    pl.append(inst("rebondAnim", "rebond", 0, 0, 4))
    symbole("ecranMethode", pl, frames=7)
    cles = [{"f": k + 1, "x": x, "y": y} for k, (x, y) in enumerate(centres)]
    symbole("rebondAnim", [dict(inst("balleVideo", "balle", *centres[0], scale=2), keys=cles)], frames=REBOND_IMAGES)


NOMS = ["ecranMethode", "roueScooter", "scooterCorps", "scootLigne", "scootUniforme", "scootAccelere", "scootRalenti",
        "aiguilleHeures", "aiguilleMinutes", "horloge", "rebondAnim"]
