"""The tour's tablet: the video of the filmed roll, its ruler, fourteen markers and, on its
second frame, the table of the twelve pointed positions.
"""
from art_filmage import IMAGES, dessin_plan, roulement
from art_tablette import COLONNES, HAUTEUR_FEUILLE, LARGEUR_FEUILLE, TAILLE_FEUILLE, grille, rangee, tablette
from artwork import NOIR, draw, field, inst, rect, symbole, text

REDUIT = 0.58          # the bench as the video shows it
VUE = 0.72             # the video inside the tablet
VIDEO_X, VIDEO_Y = 30, 40
# the bench's own 30 cm ruler, filmed where it lies on the bench (75, 195 in bench units), at the bench's scale
REGLE = (round(VIDEO_X + 75 * REDUIT * VUE, 1), round(VIDEO_Y + 195 * REDUIT * VUE, 1), 0)
UNITES_PAR_CM = 10
PREMIERE, PAS, POINTES = 15, 5, 12


def video():
    symbole("ballonVideo", [inst("ballonDessin", "ballon2", 0, 0, scale=REDUIT)])
    centres = [(x * REDUIT, y * REDUIT) for x, y in roulement()]
    cles = [{"f": f, "x": round(x, 2), "y": round(y, 2)} for f, (x, y) in enumerate(centres, 1)]
    plan = [draw([dict(forme) for forme in dessin_plan()], scale=REDUIT)]
    ballon = dict(inst("ballonVideo", "ballon", cles[0]["x"], cles[0]["y"]), keys=cles)
    symbole("videoBallon", plan + [ballon], frames=IMAGES)


def virgule(v, chiffres):
    t = f"{v:.{chiffres}f}".rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t.replace(".", ",")


def resultats():
    """The table of the pointed positions, in centimetres from the first one, and the speed along x."""
    pointes = [roulement()[PREMIERE - 1 + PAS * k] for k in range(POINTES + 1)]
    x0, y0 = pointes[0]
    xs = [(x - x0) / UNITES_PAR_CM for x, _ in pointes]
    ys = [(y0 - y) / UNITES_PAR_CM for _, y in pointes]
    duree = PAS * 0.05
    lignes = [["Numéro", "Date (s)", "x (cm)", "y (cm)", "vx (m/s)"]]
    for k in range(POINTES):
        vx = (xs[k + 1] - xs[k]) / 100 / duree
        lignes.append([str(k + 1), virgule(k * duree, 2), virgule(xs[k], 1), virgule(ys[k], 1), virgule(vx, 2)])
    pl = [draw([rect(0, 0, LARGEUR_FEUILLE, HAUTEUR_FEUILLE, "#ffffff", "#7f8c8d", 1)], 2), grille(COLONNES[2], 2)]
    for r, valeurs in enumerate(lignes):
        for (_, x, w), v in zip(COLONNES[2], valeurs):
            y, h = rangee(r)
            pl.append(text(v, x + 1, y, TAILLE_FEUILLE, NOIR, 2, w=w - 2, h=h, align="centre", bold=r == 0))
    return [dict(p, x=15, y=14) if "draw" in p else
            dict(p, box=[p["box"][0] + 15, p["box"][1] + 14, p["box"][2], p["box"][3]]) for p in pl]


def tablette_visite():
    video()
    extra = [field("affichageTab", [14, 15, 208, 24], 8, "#b3261e", multiline=True, wrap=True, bold=True)]
    tablette("ordiTablette2", [inst("videoBallon", "aniMvt", VIDEO_X, VIDEO_Y, scale=VUE)], REGLE, extra,
             symbole_regle="regleBanc", echelle_regle=REDUIT * VUE, frames=2, marqueurs=14, feuille=False,
             vue2=resultats())


NOMS = ["ordiTablette2", "videoBallon", "ballonVideo"]
