"""The combustion bench of Méthode 2: burner, dish, copper sulfate, test tube, limewater and the
hands that work them.

The lab moves the hands to fixed points (a home, a drop point above the flame or over the dish),
so each hand is drawn around its own origin such that, standing at those points, its tongs or its
spoon meet the object on the bench. The bench top is y 372 on the stage.
"""
from artwork import BLANC, ENCRE, circle, draw, ellipse, inst, line, path, polygon, rect, rrect, symbole, text

PEAU, PEAU_T = "#f2c9a0", "#8a5a3c"
VERRE, VERRE_FOND = "#5f7f91", "#dff0fa66"
METAL, METAL_T = "#9aa5ad", "#4f5a61"
BOIS, BOIS_T = "#b07a45", "#7d5228"
CHAUX, CHAUX_TROUBLE = "#8fcbe3", "#d3d4c8"
BLEU_CUIVRE = "#2f7fd0"

PLAN = 372  # the bench top
BEC = (146, PLAN)  # the burner's foot; its mouth stands 92 higher, where a lit match is put
FLAMME_HAUT = PLAN - 92 - 86  # the flame's tip
SOUCOUPE = (265, 364)
BOCAL = (360, 352)
MAINS = {"allum": (510, 210), "coupel": (750, 250), "sulfate": (700, 130), "tube": (895, 185)}
TUBE, SUPPORT, BOUTEILLE = (450, 250), (470, 340), (90, 300)
TUBE_PRISE = 15  # the tongs grip the tube this far below its mouth
SOUCOUPE_DEPOT, TUBE_DEPOT = (680, 140), (630, 95)
CUILLERE_DEPOT = (550, 250)


def rel(point, origine):
    return point[0] - origine[0], point[1] - origine[1]


def prise(x, y, w, h):
    # an unpainted area: the pointer takes the whole hand, not only its strokes
    return rect(x, y, w, h)


def main_dessin(x, y, sens=1):
    """A hand whose fingertips are at (x, y), the palm toward +x (sens 1) or -x (sens -1)."""
    s = sens
    return [path(f"M {x} {y} Q {x + 10 * s} {y - 8} {x + 24 * s} {y - 6} L {x + 40 * s} {y - 10} "
                 f"Q {x + 56 * s} {y - 6} {x + 54 * s} {y + 12} Q {x + 46 * s} {y + 26} {x + 28 * s} {y + 22} "
                 f"Q {x + 12 * s} {y + 16} {x + 6 * s} {y + 6} Z", PEAU, PEAU_T, 1.2),
            path(f"M {x + 20 * s} {y + 2} Q {x + 26 * s} {y + 8} {x + 34 * s} {y + 6}", None, PEAU_T, 1),
            rect(x + 52 * s if s > 0 else x - 70, y - 8, 18, 26, "#4c6b8a", "#2f455c", 1)]


# --- matches and the hand that strikes one ---------------------------------------------------------
def allumettes():
    symbole("bancBoiteAllumettes", [draw([
        # grown to the right only: its left end stays clear of the rack
        rect(-32, 126, 92, 26, "#c0392b", "#641e16", 1.2),
        rect(-32, 146, 92, 6, "#6d4c41"),
        rect(-28, 129, 84, 17, "#f5d76e"),
    ]), text("Allumettes", -28, 129, 12, "#641e16", w=84, h=17, align="centre", bold=True)])
    symbole("bancAllumette", [
        draw([line(0, 0, 22, 22, "#e2c290", 3), circle(0, 0, 3.4, "#8e2b20")]),
        draw([path("M 0 -20 Q 7 -8 4 0 Q 0 4 -4 0 Q -7 -8 0 -20 Z", "#f39c12"),
              path("M 0 -11 Q 3 -5 2 -1 Q 0 1 -2 -1 Q -3 -5 0 -11 Z", "#fde68a")], 2),
    ], frames=2)
    symbole("bancMainAllum0", [
        draw([prise(-6, -24, 84, 70)] + main_dessin(14, 14), 1),
        inst("bancAllumette", "allumette", 0, 0, 2),
        draw([prise(-6, -24, 84, 70)] + main_dessin(16, 16), 2),
    ], frames=2)
    # reaches into the box, takes a match (11), strikes it on the box's side, lit (15), lifts it
    cles = [{"f": 1, "x": 34, "y": 10}, {"f": 10, "x": 34, "y": 126}, {"f": 11, "x": 30, "y": 124},
            {"f": 13, "x": 0, "y": 138}, {"f": 15, "x": 0, "y": 60}, {"f": 16, "x": 0, "y": 0}]
    symbole("mainAllumette1", [inst("bancMainAllum0", "main0", 34, 10, keys=cles)], frames=16,
            cls="mainAllumette1")


# --- the Bunsen burner and the hand on its gas valve --------------------------------------------------
def bunsen():
    symbole("bancVanne", [
        draw([circle(0, 0, 6, METAL, METAL_T, 1.2), rect(-2, -9, 4, 18, "#c0392b", "#7b241c", 1)], 1),
        draw([circle(0, 0, 6, METAL, METAL_T, 1.2), rect(-9, -2, 18, 4, "#2e9d48", "#1d6b30", 1)], 2),
    ], frames=2)
    symbole("bancFlamme", [draw([
        path("M 0 -86 Q 14 -40 10 -10 Q 6 2 0 2 Q -6 2 -10 -10 Q -14 -40 0 -86 Z", "#5aa0f0aa"),
        path("M 0 -46 Q 7 -22 5 -6 Q 3 0 0 0 Q -3 0 -5 -6 Q -7 -22 0 -46 Z", "#1f4fd8cc"),
    ])])
    symbole("bancBunsen", [
        # the hose runs from the burner's inlet over the bench's edge to the gas tap on its front
        draw([path("M 34 -6 Q 82 -6 86 14 L 86 30", None, "#e67e22", 5),
              rect(80, 28, 12, 10, METAL, METAL_T, 1), circle(86, 46, 9, "#b8c2c8", METAL_T, 1.2),
              rect(84, 54, 4, 40, METAL, METAL_T, 1), rrect(72, 43, 28, 6, 2, "#f2b705", "#9c7400", 1),
              polygon([(-34, 0), (34, 0), (26, -12), (-26, -12)], METAL, METAL_T, 1.2),
              rect(-7, -90, 14, 80, "#b8c2c8", METAL_T, 1.2),
              rect(-10, -52, 20, 10, METAL, METAL_T, 1),
              rect(-9, -92, 18, 4, "#7f8c8d", METAL_T, 1)]),
        inst("bancVanne", "vanne", 26, -8),
        inst("bancFlamme", "flamme", 0, -92, visible=False),
    ])
    vanne = rel((BEC[0] + 26, BEC[1] - 8), (198, 330))
    cles = [{"f": 1, "x": vanne[0] + 50, "y": vanne[1] - 20}, {"f": 5, "x": vanne[0] + 6, "y": vanne[1]},
            {"f": 10, "x": vanne[0] + 6, "y": vanne[1], "rotation": -25},
            {"f": 14, "x": vanne[0] + 50, "y": vanne[1] - 20, "rotation": 0}]
    symbole("bancMainVanne", [draw(main_dessin(0, 0))])
    symbole("bancMainBunsen", [inst("bancMainVanne", None, cles[0]["x"], cles[0]["y"], keys=cles)], frames=14)


# --- the dish, the copper sulfate and the hands that carry them ---------------------------------------
def soucoupe_dessin():
    return [ellipse(0, 0, 34, 7, VERRE_FOND, VERRE, 1.4), ellipse(0, 5, 14, 2.5, None, VERRE, 1)]


def buee():
    return [circle(x, y, 2.2, "#ffffffee", "#6f8797", 0.7)
            for x, y in ((-26, 0), (-20, -3), (-14, 2), (-8, -2), (-2, 3), (4, -3), (10, 2), (16, -2), (22, 2),
                         (27, -1), (-11, -5), (7, 5))]


def tas(couleur, trait):
    return [path("M -16 0 Q -8 -10 0 -11 Q 8 -10 16 0 Z", couleur, trait, 1)]


def soucoupe():
    symbole("bancSoucoupe", [
        draw(soucoupe_dessin()),
        draw(buee(), [2, 40]),
        draw(tas("#f6f6f0", "#b8b8aa"), [3, 40], y=-1, alpha=1, keys=[{"f": 40, "alpha": 0}]),
        draw(tas(BLEU_CUIVRE, "#1b4f85"), [3, 40], y=-1, alpha=0, keys=[{"f": 40, "alpha": 1}]),
    ], frames=40)


def pince_coupelle(ecart):
    # the jaws close on the dish's right rim, the arms run to the hand on the right
    return [prise(20, -44, 170, 60), line(28, -3 - ecart, 110, -24, METAL_T, 3), line(28, 3 + ecart, 110, -18, METAL_T, 3),
            circle(110, -21, 4, METAL, METAL_T, 1)] + main_dessin(114, -30)


def main_coupelle():
    # main0's origin is the grip on the dish; 5 to 80 the dish is turned over above the flame
    # (scaleY -1, fogging from 20), 80 to 88 put back, 89 on the empty tongs open again
    prise = rel(SOUCOUPE, MAINS["coupel"])
    tenue = (SOUCOUPE_DEPOT[0] + prise[0], SOUCOUPE_DEPOT[1] + prise[1])
    ax, ay = BEC[0] - tenue[0], FLAMME_HAUT - 14 - tenue[1]
    pose = lambda f, x, y, sy: {"f": f, "x": x, "y": y, "scaleY": sy}
    mouvement = [pose(5, 0, 0, 1), pose(20, ax, ay, -1), pose(80, ax, ay, -1), pose(88, 0, 0, 1)]
    pl = [draw(pince_coupelle(8 - 2 * (f - 1)), f) for f in range(1, 5)]
    pl += [draw(soucoupe_dessin(), [5, 88], keys=mouvement),
           draw(buee(), [20, 88], x=ax, y=ay, scaleY=-1, alpha=0,
                keys=[dict(pose(80, ax, ay, -1), alpha=1), dict(pose(88, 0, 0, 1), alpha=1)]),
           draw(pince_coupelle(0), [5, 88], keys=[{"f": c["f"], "x": c["x"], "y": c["y"]} for c in mouvement]),
           draw(pince_coupelle(8), [89, 95])]
    symbole("bancPinceCoupel0", pl, frames=95)
    cles = [{"f": 1, "x": prise[0] + 330, "y": prise[1] - 70}, {"f": 11, "x": prise[0], "y": prise[1]},
            {"f": 15, "x": prise[0], "y": prise[1]}, {"f": 30, "x": prise[0] + 330, "y": prise[1] - 70}]
    symbole("mainCoupelDeplace1", [inst("bancPinceCoupel0", "main0", cles[0]["x"], cles[0]["y"], keys=cles)],
            frames=30, cls="mainCoupelDeplace1")


def sulfate():
    symbole("bancSulfate", [
        draw([rect(-24, -20, 48, 40, "#ffffffaa", VERRE, 1.4), rect(-26, -24, 52, 6, "#8a6d3b", "#5a4520", 1)]),
        draw([rect(-22, -8, 44, 26, "#f6f6f0")], 1),
        draw([rect(-22, -2, 44, 20, "#f6f6f0")], 2),
        text("CuSO₄", -24, 2, 12, ENCRE, w=48, h=17, align="centre", bold=True),
    ], frames=2)
    # the spoon's origin is where the hand holds it; its bowl carries the load
    symbole("bancCuillere", [
        draw([prise(-68, -20, 140, 58), line(-50, 27, 0, 0, METAL_T, 3), ellipse(-56, 30, 9, 4, METAL, METAL_T, 1)]
             + main_dessin(-2, -4)),
        draw(tas("#f6f6f0", "#b8b8aa"), name="sulfate", x=-56, y=28, scale=0.5),
    ])
    # main's origin is the spoon's bowl; it tips the spoon over the dish
    symbole("mainCuillereBlanc", [inst("bancCuillere", "cuillere", 56, -30, keys=[{"f": 4, "rotation": 30}])],
            frames=4, cls="mainCuillereBlanc")
    haut = rel((SOUCOUPE[0], SOUCOUPE[1] - 26), CUILLERE_DEPOT)
    bocal = rel((BOCAL[0], BOCAL[1] - 16), MAINS["sulfate"])
    cles = [{"f": 1, "x": haut[0], "y": haut[1]}, {"f": 5, "x": bocal[0], "y": bocal[1]},
            {"f": 6, "x": bocal[0], "y": bocal[1]}, {"f": 11, "x": haut[0], "y": haut[1]}]
    symbole("mainCuillereDeplaceBlanc", [inst("mainCuillereBlanc", "main", haut[0], haut[1], keys=cles)],
            frames=11, cls="mainCuillereDeplaceBlanc")


# --- the test tube, its rack, its tongs and the limewater ---------------------------------------------
def tube_dessin():
    return [path("M -9 0 L -9 80 A 9 9 0 0 0 9 80 L 9 0", VERRE_FOND, VERRE, 1.6), ellipse(0, 0, 9.5, 2.4, None, VERRE, 1.4),
            line(-4, 8, -4, 74, "#ffffffaa", 1.5)]


def tube():
    colonne = "M -7.5 -30 L -7.5 0 A 7.5 7.5 0 0 0 7.5 0 L 7.5 -30 Z"
    symbole("bancTube", [
        draw([path(colonne, CHAUX)], [2, 100], y=80, scaleY=0.16, keys=[{"f": 7, "scaleY": 1}]),
        draw([path(colonne, CHAUX_TROUBLE, "#a9aca4", 0.8)], [7, 100], y=80, alpha=0, keys=[{"f": 100, "alpha": 1}]),
        draw(tube_dessin()),
    ], frames=100)
    trou = TUBE[0] - SUPPORT[0]
    symbole("bancSupport", [draw([
        rect(-60, -40, 8, 72, BOIS_T), rect(52, -40, 8, 72, BOIS_T),
        rect(-60, -40, 120, 9, BOIS, BOIS_T, 1), rect(-64, 24, 128, 8, BOIS_T),
        rect(-60, 0, 120, 6, BOIS, BOIS_T, 1),
    ] + [ellipse(trou + dx, -36, 10, 2.6, "#5a3a1a") for dx in (0, 34, 68)])])
    # main0's origin is the grip on the tube; from frame 2 the tube is turned over, mouth down
    # just above the flame
    tenue = (TUBE_DEPOT[0] + TUBE[0] - MAINS["tube"][0], TUBE_DEPOT[1] + TUBE[1] + TUBE_PRISE - MAINS["tube"][1])
    bx, by = BEC[0] - tenue[0], FLAMME_HAUT - 8 - tenue[1]
    pinces = [prise(-12, -40, 192, 90), line(10, -4, 100, -18, BOIS_T, 4), line(10, 4, 100, -10, BOIS_T, 4), circle(100, -14, 4, BOIS, BOIS_T, 1)]
    pinces += main_dessin(104, -24)
    symbole("bancPinceTube0", [
        draw(pinces, 1),
        draw(tube_dessin(), [2, 30], y=-TUBE_PRISE, keys=[{"f": 20, "x": bx, "y": by, "rotation": 180}]),
        draw(pinces, [2, 30], keys=[{"f": 20, "x": bx, "y": by - TUBE_PRISE}]),
    ], frames=30)
    sur_tube = rel((TUBE[0], TUBE[1] + TUBE_PRISE), MAINS["tube"])
    cles = [{"f": 1, "x": sur_tube[0] + 290, "y": sur_tube[1] - 60}, {"f": 15, "x": sur_tube[0], "y": sur_tube[1]}]
    symbole("mainTubeDeplace", [inst("bancPinceTube0", "main0", cles[0]["x"], cles[0]["y"], keys=cles)],
            frames=15, cls="mainTubeDeplace")


def bouteille():
    symbole("bancFlacon", [
        draw([rect(-7, 0, 14, 16, "#e8f4fa", VERRE, 1.4),
              path("M -7 16 Q -29 24 -29 40 L -29 134 Q -29 140 -23 140 L 23 140 Q 29 140 29 134 L 29 40 "
                   "Q 29 24 7 16 Z", "#e8f4fa", VERRE, 1.6),
              rect(-27, 60, 54, 78, CHAUX), rect(-27, 67, 54, 34, BLANC, "#7f8c8d", 0.8)]),
        text("Eau de\nchaux", -27, 68, 12, ENCRE, w=54, h=31, align="centre", bold=True, multiline=True),
    ])
    # the flask's origin is its mouth; pouring, the mouth stands just above the tube's
    bec = (TUBE[0] - 4 - 380, TUBE[1] - 14 - 185)
    repos, leve = {"x": 0, "y": -70, "rotation": 0}, {"x": 0, "y": -80, "rotation": 0}
    verse = {"x": bec[0], "y": bec[1], "rotation": 110}
    cles = [dict(leve, f=2), dict(verse, f=8), dict(verse, f=34), dict(leve, f=39), dict(repos, f=40)]
    symbole("bancBouteille", [
        inst("bancFlacon", None, 0, -70, keys=[dict(repos, f=1)] + cles),
        draw([line(bec[0], bec[1], bec[0] + 4, bec[1] + 60, CHAUX, 3)], [9, 33]),
    ], frames=40)


def banc():
    allumettes()
    bunsen()
    soucoupe()
    main_coupelle()
    sulfate()
    tube()
    bouteille()


# the bench's objects on the main clip's frame 3, bottom first
def placements(frame):
    return [
        draw([rect(0, PLAN, 800, 8, "#8d6e63"), rect(0, PLAN + 8, 800, 170, "#d7ccc8")], frame),
        inst("bancSupport", "support", *SUPPORT, frame),
        inst("bancTube", "tube", *TUBE, frame),
        inst("bancSulfate", "sulfateBlanc", *BOCAL, frame),
        inst("bancSoucoupe", "soucoupe", *SOUCOUPE, frame),
        inst("bancBoiteAllumettes", "allumettes", 540, 220, frame),
        inst("bancBunsen", "bunsen", *BEC, frame),
        inst("bancBouteille", "bouteille", *BOUTEILLE, frame),
        inst("bancMainBunsen", "mainBunsen", 198, 330, frame, visible=False),
        inst("mainAllumette1", "mainAllum", *MAINS["allum"], frame, visible=False),
        inst("mainCuillereDeplaceBlanc", "mainSulfate", *MAINS["sulfate"], frame, visible=False),
        inst("mainCoupelDeplace1", "mainPinceCoupel", *MAINS["coupel"], frame, visible=False),
        inst("mainTubeDeplace", "mainPinceTub", *MAINS["tube"], frame, visible=False),
    ]


NOMS = ["bancBoiteAllumettes", "bancAllumette", "bancMainAllum0", "mainAllumette1", "bancVanne", "bancFlamme",
        "bancBunsen", "bancMainVanne", "bancMainBunsen", "bancSoucoupe", "bancPinceCoupel0", "mainCoupelDeplace1",
        "bancSulfate", "bancCuillere", "mainCuillereBlanc", "mainCuillereDeplaceBlanc", "bancTube", "bancSupport",
        "bancPinceTube0", "mainTubeDeplace", "bancFlacon", "bancBouteille"]
