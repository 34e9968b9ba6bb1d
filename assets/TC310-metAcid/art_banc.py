import math
from art_outils import *

GLASS = "#5f7f91"
GLASS_FILL = "#ffffff55"
ACIDE = "#b4daf0"
FER = "#a6cf78"
ZINC = "#dbe8ee"
S = {}

# --- test tube: mouth at (0, 0), 70 px long
def tube_outline():
    return [path("M -8 0 L -8 62 A 8 8 0 0 0 8 62 L 8 0", fill=GLASS_FILL, stroke=GLASS, width=1.6),
            ellipse(0, 0, 8.5, 2.2, stroke=GLASS, width=1.4),
            line(-4, 6, -4, 56, "#ffffffaa", 1.5)]

def liquide_tube(couleur):
    return sym(31, [
        draw([path("M -6.5 -44 L -6.5 0 A 6.5 6.5 0 0 0 6.5 0 L 6.5 -44 Z", fill=couleur),
              ellipse(0, -44, 6.5, 1.6, fill="#ffffff66")],
             frames=[2, 31], y=62, scaleY=0.04, keys=[{"f": 31, "scaleY": 1}]),
        inst("precipiteTube", "precipite", 0, 62, frames=31),
    ], cls="liquidTubBleu")

S["liquideTubeAcide"] = liquide_tube("#86bfe6")
S["liquideTubeFer"] = liquide_tube("#a6cf78")

# A precipitate is tinted by the lab: every point of it takes one colour. It shows by its shape: a
# cloud of flakes gathering in the middle of the liquid, the clear liquid above and below it, so that
# a white one stands out against the liquid of the tube, its glass and the bench.
def nuage_precipite(haut, bas, demi):
    bords = " ".join(f"Q {x + 1.5} {haut - 2.5 if i % 2 == 0 else haut + 1.5} {x + 3} {haut}"
                     for i, x in enumerate(range(-demi, demi, 3)))
    return path(f"M {-demi} {bas} L {-demi} {haut} {bords} L {demi} {bas} "
                f"Q {demi / 2} {bas + 2.5} 0 {bas} Q {-demi / 2} {bas - 2.5} {-demi} {bas} Z", fill="#ffffff")

def flocons_precipite(points, r):
    return [circle(x, y, r, fill="#ffffff") for x, y in points]

flocons = [(-3, -40), (2, -34), (-4, -30), (3, -42), (4, -37), (-1, -38), (0, -11), (-3, -8), (3, -6)]
S["precipiteTube"] = sym(20, [
    draw([nuage_precipite(-27, -10, 6)], frames=[2, 20], alpha=0.05, keys=[{"f": 20, "alpha": 0.95}]),
    draw(flocons_precipite(flocons, 1.5), frames=[2, 20], alpha=0.2, keys=[{"f": 10, "alpha": 1}]),
], cls="animUnique")

S["tubeVide"] = sym(2, [
    draw([rect(-10, -3, 20, 76)]),
    inst("liquideTubeAcide", "liquide", 0, 0, frames=1),
    inst("liquideTubeFer", "liquide", 0, 0, frames=2),
    draw(tube_outline()),
    # the number stands beside the glass, between the rack's two bars, clear of the liquid
    draw([rrect(9, 22, 14, 17, 2, fill="#ffffff", stroke="#8a8a8a", width=0.8)]),
    field("etiquette", 9, 22, 14, 17, size=12, colour="#203040", align="centre", bold=True),
], cls="TubeVide")

# --- rack (supportGauche), at (188, 170): holes at x -48, -16, 16, 48
WOOD = "#b07a45"
WOOD_D = "#7d5228"
S["portoir"] = sym(1, [
    # wide enough that the number beside tube 4 stays clear of the right post
    draw([rect(-80, -2, 6, 64, fill=WOOD_D), rect(74, -2, 6, 64, fill=WOOD_D),
          rect(-80, 48, 160, 8, fill=WOOD, stroke=WOOD_D),
          rect(-84, 56, 168, 8, fill=WOOD_D),
          rect(-80, 2, 160, 9, fill=WOOD, stroke=WOOD_D)] +
         [ellipse(x, 6, 9.5, 2.6, fill="#5a3a1a") for x in (-48, -16, 16, 48)]),
])

# --- lower stand in front of the bench slots (x 307 and 373), at (340, 392)
S["supportBas"] = sym(1, [
    draw([rect(-62, -12, 124, 9, fill=WOOD, stroke=WOOD_D)] +
         [ellipse(x, -9, 13, 3, fill="#5a3a1a") for x in (-33, 33)] +
         [rect(-66, -3, 132, 20, fill="#c08a55", stroke=WOOD_D),
          rect(-60, 2, 120, 3, fill="#d9a874"),
          rect(-70, 16, 140, 6, fill=WOOD_D)]),
])

# --- case (étui) of the pH meter
S["etui"] = sym(1, [
    draw([rrect(-55, -18, 110, 36, 8, fill="#3d4f63", stroke="#1f2a36", width=1.5),
          rrect(-50, -13, 100, 8, 3, fill="#56708a"),
          rect(-8, -2, 16, 10, fill="#c9ced4", stroke="#1f2a36", width=0.8)]),
    text("pH-mètre", -50, 0, 100, 17, size=12, colour="#dfe6ee", align="centre"),
])

# --- pH meter display (class pHmet): frame 1 off, 2 on
def afficheur(w, h, size):
    return sym(2, [
        draw([rrect(-w / 2, -h / 2, w, h, 3, fill="#2c3a30", stroke="#111", width=1)], frames=1),
        draw([rrect(-w / 2, -h / 2, w, h, 3, fill="#b8e0a0", stroke="#111", width=1)], frames=2),
        field("etiquette", -w / 2, -h / 2 + (h - size * 1.3) / 2, w, size * 1.4, size=size,
              colour="#102010", align="centre", bold=True),
    ], cls="pHmet")

S["afficheurPH"] = afficheur(46, 20, 13)
S["afficheurPHGrand"] = afficheur(110, 40, 24)

# --- bench pH meter: 4 frames (rest, hovered, carried, dipped). At home (570, 304) it stands on
# the worktop (y 420) with its electrode in a holder beside it; dipped (175, 230) it stands on the
# worktop right of the glass, its electrode down in the acid (tip at stage 130, 400).
PH_CORPS_DY = {1: -34, 2: -34, 3: -34, 4: 38}  # the body's shift from its drawing at y 84

def ph_metre_frame(f, halo):
    dy = PH_CORPS_DY[f]
    dipped = f == 4
    tige = (108, 166) if dipped else (48, 106)  # the electrode's top and tip
    shapes = []
    if halo:
        shapes.append(rrect(-6, 78 + dy, 78, 78, 10, fill="#ffe08a77"))
    shapes += [
        path(f"M -45 {tige[0] - 16} C -45 {tige[0] - 40} 0 {70 + dy} 12 {96 + dy}", stroke="#222", width=2.2),
        rrect(-49, tige[0] - 16, 8, 16, 2, fill="#333"),
        rect(-47, tige[0], 4, tige[1] - tige[0], fill="#e8eef2", stroke="#6a7a86", width=0.8),
        ellipse(-45, tige[1] + 1, 3.2, 4, fill="#c9d7df", stroke="#6a7a86", width=0.8),
    ]
    if not dipped:
        # the electrode's holder, clear of the matchbox on its left in TP 2
        shapes += [rect(-50, 108, 16, 8, fill="#566573"), rect(-50, 60, 3, 48, fill="#7f8c8d")]
    shapes += [
        rrect(0, 84 + dy, 64, 66, 8, fill="#f0f3f6" if f != 3 else "#ffffff", stroke="#34495e", width=1.6),
        rrect(2, 86 + dy, 60, 16, 2, fill="#34495e"),
        circle(14, 136 + dy, 4, fill="#c0392b"), circle(32, 136 + dy, 4, fill="#27ae60"),
        circle(50, 136 + dy, 4, fill="#7f8c8d"),
    ]
    return draw(shapes, frames=f)

S["phMetreBanc"] = sym(4, [ph_metre_frame(1, False), ph_metre_frame(2, True), ph_metre_frame(3, True),
                           ph_metre_frame(4, False),
                           text("pH-mètre", 0, 85 + PH_CORPS_DY[1], 64, 17, size=12, colour="#ffffff", align="centre",
                                frames=[1, 3]),
                           text("pH-mètre", 0, 85 + PH_CORPS_DY[4], 64, 17, size=12, colour="#ffffff", align="centre",
                                frames=4),
                           inst("afficheurPH", "phMetre0", 32, 112 + PH_CORPS_DY[1],
                                keys=[{"f": 3, "y": 112 + PH_CORPS_DY[3]}, {"f": 4, "y": 112 + PH_CORPS_DY[4]}])])

# --- glass of the bench (acide): upright body, bottom at +105, spout on the right rim
def verre_shapes(couleur, niveau=40):
    return [rrect(-30, 105 - niveau, 60, niveau - 2, 4, fill=couleur),
            path("M -32 25 L -30 101 Q -30 105 -26 105 L 26 105 Q 30 105 30 101 L 32 25 L 36 21",
                 fill=GLASS_FILL, stroke=GLASS, width=2),
            line(-24, 35, -24, 95, "#ffffffbb", 2),
            line(20, 50, 28, 50, GLASS, 1), line(22, 65, 28, 65, GLASS, 1), line(20, 80, 28, 80, GLASS, 1)]

def verre_penche(couleur):
    # liquid pooled against the rim once the glass is tipped past the horizontal
    return [polygon([12, 25, 33, 25, 31, 62, 18, 44], fill=couleur)] + verre_shapes(couleur, 0)[1:]

def verre0(couleur):
    # tipped about its top centre and carried right, the spout ends just above the tube's mouth
    incline = {"x": 132, "y": 33, "rotation": 110}
    keys = [dict(f=12, **incline), dict(f=22, **incline), {"f": 30, "x": 0, "y": 0, "rotation": 0}]
    return sym(30, [
        draw(verre_shapes(couleur), frames=[1, 2]),
        draw([rrect(-36, 20, 72, 90, 8, fill="#ffe08a55")], frames=2),
        draw(verre_shapes(couleur, 40), frames=[3, 6], keys=[dict(f=12, **incline)]),
        draw(verre_penche(couleur), frames=[7, 22], x=70, y=17, rotation=55, keys=keys),
        draw(verre_shapes(couleur, 28), frames=[23, 30], x=132, y=33, rotation=110, keys=keys[2:]),
        draw([path("M 100 60 Q 104 80 107 112", stroke=couleur, width=4)], frames=[12, 21]),
    ], cls="animUnique")

S["verre0Acide"] = verre0(ACIDE)
S["verre0Fer"] = verre0(FER)
S["verre0Zinc"] = verre0(ZINC)
S["verreAcide"] = sym(3, [inst("verre0Acide", "acide0", frames=1),
                          inst("verre0Fer", "acide0", frames=2),
                          inst("verre0Zinc", "acide0", frames=3)])

# --- reagent flask (class flacon): bottom at 0, stopper at -100
def flacon_corps(couleur):
    return [rrect(-32, -72, 64, 72, 9, fill="#e9f1f5cc", stroke="#4f6b7a", width=1.8),
            rrect(-29, -30, 58, 26, 6, fill=couleur),
            rect(-9, -92, 18, 22, fill="#e9f1f5cc", stroke="#4f6b7a", width=1.6),
            rrect(-29, -67, 58, 34, 3, fill="#fffdf4", stroke="#8c7a50", width=0.8)]

S["bouchonFlacon"] = sym(1, [draw([path("M -11 -2 L 11 -2 L 9 -14 L -9 -14 Z", fill="#8d6e63", stroke="#4e342e")])])
S["mainBouchon"] = sym(2, [
    draw([path("M -14 -30 Q -22 -12 -10 4 L 10 4 Q 24 -10 14 -32 Q 8 -44 -2 -40 Q -12 -40 -14 -30 Z",
               fill="#f1c9a5", stroke="#b8875f", width=1.2),
          path("M -10 4 L -13 16 M -2 5 L -3 18 M 6 5 L 7 18", stroke="#b8875f", width=3)], frames=1),
    draw([path("M -14 -30 Q -22 -12 -10 2 L 10 2 Q 24 -10 14 -32 Q 8 -44 -2 -40 Q -12 -40 -14 -30 Z",
               fill="#f1c9a5", stroke="#b8875f", width=1.2),
          path("M -10 2 Q -12 10 -4 12 M 10 2 Q 12 10 4 12", stroke="#b8875f", width=3)], frames=2),
])

def flacon(couleur):
    main_keys = [{"f": 2, "x": 40, "y": -170, "alpha": 0}, {"f": 11, "x": 0, "y": -112, "alpha": 1},
                 {"f": 22, "x": 0, "y": -150}, {"f": 30, "x": 46, "y": -112}, {"f": 36, "x": 80, "y": -170, "alpha": 0}]
    return sym(36, [
        draw(flacon_corps(couleur)),
        field("etiquette", -29, -67, 58, 34, size=12, colour="#3b2f14", align="centre", multiline=True, wrap=True),
        inst("bouchonFlacon", "bouchon", 0, -88, frames=[1, 11]),
        inst("bouchonFlacon", "bouchon1", 0, -100, frames=[12, 30],
             keys=[{"f": 12, "x": 0, "y": -100}, {"f": 22, "x": 0, "y": -138}, {"f": 30, "x": 46, "y": -100}]),
        inst("bouchonFlacon", "bouchon1", 46, 2, frames=[31, 36], rotation=180),
        inst("mainBouchon", "mainBouchon", 40, -170, frames=[2, 35], keys=main_keys),
    ], cls="flacon")

S["flaconNitrate"] = flacon("#f4f4f0")
S["flaconSoude"] = flacon("#eef3f7")

# --- hand with a dropping pipette: tip at (0, 55)
MAIN = "#f1c9a5"
MAIN_T = "#b8875f"
def pipette(contenu):
    shapes = [rect(-3.5, -12, 7, 62, fill="#ffffff88", stroke="#6f8c9c", width=1.2),
              path("M -3.5 50 L 0 57 L 3.5 50", fill="#ffffff88", stroke="#6f8c9c", width=1.2),
              rrect(-7, -42, 14, 32, 7, fill="#c0392b", stroke="#7b241c", width=1)]
    if contenu:
        shapes.insert(1, rect(-2.5, 20, 5, 32, fill="#dfe9ee"))
    shapes += [path("M 6 -38 Q 30 -40 34 -22 Q 36 -6 20 -4 L 6 -10 Z", fill=MAIN, stroke=MAIN_T, width=1.2),
               path("M -6 -34 Q -14 -30 -6 -24 M -6 -24 Q -14 -18 -6 -14", stroke=MAIN_T, width=3.5)]
    return shapes

S["pipette0"] = sym(14, [
    draw([rect(-10, -44, 46, 104)]),
    draw(pipette(True), frames=1),
    draw([rrect(-14, -48, 56, 110, 10, fill="#ffe08a55")] + pipette(False), frames=2),
    draw([rrect(-14, -48, 56, 110, 10, fill="#ffe08a55")] + pipette(True), frames=[3, 14]),
    draw([ellipse(0, 0, 2.2, 3, fill="#dfe9ee", stroke="#8fa9b6", width=0.6)], frames=[4, 10], y=58,
         keys=[{"f": 10, "y": 110}]),
    draw([ellipse(0, 0, 2.2, 3, fill="#dfe9ee", stroke="#8fa9b6", width=0.6)], frames=[7, 14], y=58,
         keys=[{"f": 14, "y": 110}]),
], cls="animUnique")

S["mainPipette"] = sym(20, [
    inst("pipette0", "mainPip0", 0, 40, frames=[1, 20],
         keys=[{"f": 6, "y": 40}, {"f": 20, "y": 0}]),
], cls="animUnique")

# --- matchbox and the hand with a match: head at (0, 0)
S["boiteAllumettes"] = sym(1, [
    draw([rect(-46, -14, 92, 28, fill="#c0392b", stroke="#641e16", width=1.2),
          rect(-46, 8, 92, 6, fill="#6d4c41"),
          rect(-42, -11, 84, 18, fill="#f5d76e")]),
    text("Allumettes", -42, -11, 84, 17, size=12, colour="#641e16", align="centre", bold=True),
])

def flamme(s=1.0):
    return [path(f"M 0 {-22*s} Q {9*s} {-8*s} {5*s} {2*s} Q 0 {6*s} {-5*s} {2*s} Q {-9*s} {-8*s} 0 {-22*s} Z",
                 fill="#f39c12"),
            path(f"M 0 {-13*s} Q {4*s} {-5*s} {2.5*s} 0 Q 0 {2*s} {-2.5*s} 0 Q {-4*s} {-5*s} 0 {-13*s} Z",
                 fill="#fde68a")]

S["mainSeule"] = sym(1, [draw([
    path("M 30 34 Q 26 22 38 20 L 62 30 Q 72 40 64 58 Q 50 70 34 60 Q 24 50 30 34 Z", fill=MAIN, stroke=MAIN_T, width=1.2),
    path("M 34 38 Q 26 34 30 28", stroke=MAIN_T, width=3)])])

S["mainAllumette"] = sym(32, [
    draw([rect(-8, -8, 74, 72)]),
    draw([line(2, 2, 40, 40, "#e2c290", 3.2), circle(0, 0, 3.6, fill="#8e2b20")], frames=[1, 32]),
    draw([circle(0, 0, 3, fill="#f9e79f")] * 1 + [circle(-4, 2, 1.5, fill="#f39c12"), circle(3, -3, 1.2, fill="#f39c12")],
         frames=[10, 12]),
    draw(flamme(0.6), frames=[12, 14], keys=[{"f": 14, "scale": 1.3}]),
    draw(flamme(0.8), frames=[15, 32]),
    draw([circle(0, 0, 30, fill="#fff3b0"), circle(0, 0, 18, fill="#ffd166")], frames=[16, 28], scale=0.2, alpha=1,
         keys=[{"f": 20, "scale": 2.2, "alpha": 0.9}, {"f": 28, "scale": 3, "alpha": 0}]),
    # below left of the flame: clear of the rack above the glass (TP 2) and of the gas tube (Méthode 3)
    text("POP !", -150, 24, 80, 26, size=22, colour="#c0392b", frames=[17, 27], bold=True, align="centre"),
    inst("mainSeule", "mainSeule", 0, 0),
], cls="animUnique")

# --- metal sample: one look per metal; `morceau` is the piece the hand takes
def echantillon(look, corps, morceau):
    return [draw([ellipse(0, 6, 34, 8, fill="#d5dbdf", stroke="#7f8c8d", width=1)] + corps, frames=look),
            inst(morceau, "morceau", 6, -6, frames=look)]

S["morceauFer"] = sym(1, [draw([rrect(-6, -3, 12, 6, 2, fill="#6e7378", stroke="#3d4145", width=0.8)])])
S["morceauZinc"] = sym(1, [draw([polygon([-6, 2, -3, -4, 4, -5, 7, 1, 2, 5], fill="#a9b4bd", stroke="#5f6a73", width=0.8)])])
S["morceauAlu"] = sym(1, [draw([polygon([-7, 3, -5, -4, 6, -5, 7, 4], fill="#dfe6ea", stroke="#8a979f", width=0.8)])])
S["echantillonMetal"] = sym(3,
    echantillon(1, [rrect(-22, -2, 14, 5, 2, fill="#6e7378"), rrect(-12, 0, 16, 5, 2, fill="#5d6166"),
                    rrect(8, -1, 14, 5, 2, fill="#73787d")], "morceauFer") +
    echantillon(2, [polygon([-22, 4, -18, -3, -10, -2, -9, 5], fill="#a9b4bd"), polygon([8, 4, 11, -3, 19, -2, 20, 5], fill="#9aa5ae"),
                    polygon([-6, 5, -4, 0, 2, 0, 3, 5], fill="#b5bfc7")], "morceauZinc") +
    echantillon(3, [polygon([-24, 4, -20, -4, -8, -3, -9, 5], fill="#e3e9ec"), polygon([6, 5, 10, -3, 22, -2, 22, 5], fill="#d8dfe3")],
                "morceauAlu") +
    [text("Fer", -40, 14, 80, 17, size=12, colour="#34495e", align="centre", frames=1),
     text("Zinc", -40, 14, 80, 17, size=12, colour="#34495e", align="centre", frames=2),
     text("Aluminium", -40, 14, 80, 17, size=12, colour="#34495e", align="centre", frames=3)])

# --- TP 2: the hand that drops the piece, and the glass of acid
S["mainFer"] = sym(20, [
    draw([rect(-26, -56, 58, 70)]),
    draw([path("M -10 -6 Q -24 -20 -14 -40 Q 0 -56 18 -44 Q 30 -30 20 -12 L 6 2 Q -2 6 -10 -6 Z",
               fill=MAIN, stroke=MAIN_T, width=1.2),
          path("M -8 -4 L -4 8 M 4 0 L 8 10", stroke=MAIN_T, width=3.5)]),
    inst("morceauFer", "piece", 0, 12, frames=[2, 7], keys=[{"f": 7, "x": 5, "y": 160}]),
], cls="animUnique")

S["bullesGaz"] = sym(24, [
    draw([circle(x, 0, r, stroke="#ffffff", fill="#ffffff66", width=0.8) for x, r in ((-18, 2), (-4, 2.6), (10, 1.8), (22, 2.2))],
         frames=[1, 24], y=70, keys=[{"f": 24, "y": 5}]),
    draw([circle(x, 0, r, stroke="#ffffff", fill="#ffffff66", width=0.8) for x, r in ((-12, 1.6), (4, 2.2), (16, 2.8))],
         frames=[1, 24], y=30, keys=[{"f": 12, "y": 0, "alpha": 0.3}, {"f": 13, "y": 70, "alpha": 1}, {"f": 24, "y": 35}]),
], autoplay=True)

# the glass is labelled hydrochloric acid while its liquid is still the acid's colour only
S["liquideSolution"] = sym(60, [
    draw([rrect(-38, 12, 76, 76, 5, fill=ACIDE)]),
    draw([rrect(-38, 12, 76, 76, 5, fill="#a9cf7c")], alpha=0, frames=[1, 60], keys=[{"f": 60, "alpha": 1}]),
    text("HCl", 4, 16, 32, 17, size=12, colour="#5f7f91", bold=True, frames=[1, 10]),
], cls="animUnique")

S["verreSolution"] = sym(1, [
    inst("liquideSolution", "liquide", 0, 0),
    inst("morceauFer", "fer", 4, 82, scale=1.6),
    inst("bullesGaz", "bulles", 0, 0),
    # tall, so that the hand and the match held over it (Part-given places) reach its mouth
    draw([path("M -44 -66 L -41 86 Q -41 92 -35 92 L 35 92 Q 41 92 41 86 L 44 -66 L 49 -71",
               fill=GLASS_FILL, stroke=GLASS, width=2.2),
          line(-33, -54, -33, 80, "#ffffffbb", 2.2)]),
])
