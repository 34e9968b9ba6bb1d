"""The filming bench of Méthode 1: the curved plane and its ball, the hands, the bench ruler and
the filming tablet. The roll is computed once and shared with the tour's video (art_visite.py).
"""
import math

from artwork import BLANC, NOIR, circle, draw, ellipse, field, inst, line, polygon, rect, rrect, symbole, text

BOIS, BOIS_FONCE = "#c8a36a", "#8d6a3a"
PEAU, PEAU_FONCE = "#f1c7a1", "#b98a62"
RAYON = 10        # the ball, in bench units
IMAGES = 102      # the roll: image 1 at rest, then one image per tick
HAUTEUR = 100     # the two slopes of the curved plane
# The slopes' and the flat part's lengths put the tour's pointings 1 to 8 on the way down,
# 9 and 10 on the flat part and 11 and 12 on the way up: its table reads accelerated, uniform,
# then slowed, as the lesson says. Bench units: 10 to the centimetre, as on its ruler.
PENTE, PLAT = 160, 70
FIN = 2 * PENTE + PLAT


def relief(x):
    """Height of the plane's surface above its flat part, from the top plateau (x < 0) on."""
    if x < 0:
        return HAUTEUR
    if x < PENTE:
        return HAUTEUR * (1 - x / PENTE) ** 2
    if x < PENTE + PLAT:
        return 0
    return HAUTEUR * (min(x, FIN) - PENTE - PLAT) ** 2 / PENTE ** 2


def surface(x):
    return 150 - relief(x)


def _abscisses():
    xs = [-30 + 0.5 * i for i in range(2 * (FIN + 40))]
    s = [0.0]
    for a, b in zip(xs, xs[1:]):
        s.append(s[-1] + math.hypot(b - a, surface(b) - surface(a)))
    return xs, s


def _centre(d, xs, s):
    i = next((k for k in range(len(s) - 1) if s[k + 1] >= d), len(s) - 2)
    x = xs[i] + (d - s[i]) / (s[i + 1] - s[i]) * (xs[i + 1] - xs[i])
    pente = (surface(x + 0.25) - surface(x - 0.25)) / 0.5
    n = math.hypot(pente, 1)
    return x + RAYON * pente / n, surface(x) - RAYON / n


def roulement():
    """The ball's centre on each image: pushed from rest, down the slope, along the flat part,
    slowing up the other slope until it stands still."""
    xs, s = _abscisses()
    g, frottement, v0, d0 = 0.2, 0.01, 1.0, 20.0
    d, centres = d0, []
    for _ in range(IMAGES):
        centres.append(_centre(d, xs, s))
        x = centres[-1][0]
        v2 = v0 ** 2 + 2 * g * (relief(xs[0] + d0) - relief(x)) - 2 * frottement * (d - d0)
        d += math.sqrt(max(v2, 0))
    centres[0] = _centre(d0, xs, s)
    return centres


def dessin_plan():
    fin = FIN + 10
    pts = [(x, surface(x)) for x in range(-30, fin + 1, 5)]
    return [polygon(pts + [(fin, 170), (-30, 170)], BOIS, BOIS_FONCE, 1.5),
            rect(-34, 170, fin + 38, 6, BOIS_FONCE)]


def ballon_dessin():
    # quarters of two colours, so that its turning shows
    return [circle(0, 0, RAYON, BLANC, "#1c2833", 1.2),
            polygon([(0, 0), (RAYON, 0), (0, -RAYON)], "#e74c3c"),
            polygon([(0, 0), (-RAYON, 0), (0, RAYON)], "#e74c3c"),
            circle(0, 0, 2, "#1c2833")]


def plan_incurve():
    symbole("ballonDessin", [draw(ballon_dessin())])
    symbole("ballonBanc", [inst("ballonDessin", "ballon2", 0, 0)])
    centres = roulement()
    cles = [{"f": f, "x": round(x, 2), "y": round(y, 2)} for f, (x, y) in enumerate(centres, 1)]
    x0, y0 = centres[0]
    symbole("planIncurve", [draw(dessin_plan()),
                            dict(inst("ballonBanc", "ballon", round(x0, 2), round(y0, 2)), keys=cles)],
            frames=IMAGES)


def mains():
    def main(doigts):
        return [ellipse(0, 0, 14, 11, PEAU, PEAU_FONCE, 1)] + doigts
    symbole("mainPousse", [
        draw(main([rrect(8, -9, 16, 6, 3, PEAU, PEAU_FONCE, 1), rrect(8, -3, 17, 6, 3, PEAU, PEAU_FONCE, 1),
                   rrect(8, 3, 15, 6, 3, PEAU, PEAU_FONCE, 1)]), 1),
        draw(main([rrect(4, -16, 6, 14, 3, PEAU, PEAU_FONCE, 1), rrect(10, -13, 6, 14, 3, PEAU, PEAU_FONCE, 1),
                   rrect(13, -6, 13, 6, 3, PEAU, PEAU_FONCE, 1), rrect(-4, -17, 6, 12, 3, PEAU, PEAU_FONCE, 1)]), 2),
    ], frames=2)
    for nom, sens in (("mainTablette", 1), ("mainTabletteD", -1)):
        symbole(nom, [
            draw([ellipse(0, 0, 12, 16, PEAU, PEAU_FONCE, 1), rrect(-4 if sens > 0 else -10, -14, 14, 6, 3, PEAU, PEAU_FONCE, 1)], 1),
            draw([ellipse(0, 0, 12, 16, PEAU, PEAU_FONCE, 1), rrect(0 if sens > 0 else -22, -12, 22, 6, 3, PEAU, PEAU_FONCE, 1)], 2),
        ], frames=2)


def regle_m1():
    """The bench's ruler `regleM1`, and `regleM1Video` as the camera's preview shows it, too small
    there for its figures to be read, so drawn without them."""
    cms = 30
    marques = [rect(0, 0, cms * 10, 24, "#f7dc6f", "#b7950b", 1)]
    marques += [line(cm * 10, 0, cm * 10, 10 if cm % 5 == 0 else 6, NOIR, 1) for cm in range(cms + 1)]
    chiffres = [text(str(cm), cm * 10 - 12, 8, 12, NOIR, w=24, h=16, align="centre") for cm in range(0, cms + 1, 5)]
    symbole("btRegleM1", [draw([circle(0, 0, 6, "#1f5fa8", "#16457a", 1)])])
    poignees = [inst("btRegleM1", "btG", -10, 12, hand=True), inst("btRegleM1", "btD", cms * 10 + 10, 12, hand=True),
                inst("traitRegleM1", "trait", 0, -3), inst("Pointage", "ptG", 0, 0),
                inst("Pointage", "ptD", cms * 10, 0)]
    symbole("traitRegleM1", [draw([rect(0, 0, cms * 10, 3, "#d62020")])])
    symbole("regleM1", [draw(marques)] + chiffres + poignees, cls="regleM1")
    symbole("regleM1Video", [draw(marques)] + poignees, cls="regleM1")


def bouton_traitement():
    # read on the tablet at 0.7 of its size
    symbole("BtAfficher", [draw([rrect(0, 0, 128, 26, 6, "#27ae60", "#1e8449", 1)]),
                           field("etiquette", [0, 1, 128, 24], 18, BLANC, align="centre", bold=True,
                                 value="Traitement")])


def tablette_filmage():
    corps = [rrect(0, 0, 250, 180, 12, "#2c3e50", "#17202a", 2), rect(12, 12, 212, 132, "#17202a", "#95a5a6", 1)]
    symbole("btEnregistrement", [draw([circle(0, 0, 8, "#7f8c8d", "#34495e", 1.5)], 1),
                                 draw([circle(0, 0, 8, "#e74c3c", "#922b21", 1.5), circle(0, 0, 3, BLANC)], 2)],
            frames=2)
    pl = [draw(corps),
          text("Caméra prête", 12, 66, 18, "#bdc3c7", 1, w=212, align="centre"),
          draw([rect(12, 12, 212, 132, "#fdfefe")], 2),
          inst("planIncurve", "planIncurve", 34, 40, 2, scale=0.4),
          inst("regleM1Video", "regle1", 64, 118, 2, scale=0.4),
          inst("BtAfficher", "btTraitement", 61, 152, 2, hand=True),
          draw([rect(12, 12, 212, 132, "#1c2833")] + [rect(30 + 32 * k, 60, 24, 18, "#5d6d7e") for k in range(6)] +
               [rect(24, 56, 188, 2, "#aab7b8"), rect(24, 80, 188, 2, "#aab7b8")], 3),
          text("Traitement de la vidéo…", 12, 100, 13, BLANC, 3, w=212, align="centre", bold=True),
          inst("btEnregistrement", "btEnregistre", 237, 90),
          inst("mainTablette", "mainTabG", -6, 45, overlay=True),
          inst("mainTabletteD", "mainTabD", 256, 96, overlay=True)]
    symbole("ordiTablette1", pl, frames=3, cls="ordiTablette1")


def banc():
    plan_incurve()
    mains()
    regle_m1()
    bouton_traitement()
    tablette_filmage()


NOMS = ["ballonDessin", "ballonBanc", "planIncurve", "mainPousse", "mainTablette", "mainTabletteD", "btRegleM1",
        "traitRegleM1", "regleM1", "regleM1Video", "BtAfficher", "btEnregistrement", "ordiTablette1"]
