from art_outils import *
from art_banc import tube_outline, GLASS, GLASS_FILL, flamme, nuage_precipite, flocons_precipite

S = {}

# --- Méthode 1: eight cards (class recIons), one test per frame
CARTES = [
    ("Soude", "ions cuivre II", "#a9d4f5", "Cu²⁺", "ion cuivre II"),
    ("Nitrate d'argent", "ions chlorure", "#9cc8e880", "Cl⁻", "ion chlorure"),
    ("Soude", "ions fer II", "#cfe3b0", "Fe²⁺", "ion fer II"),
    ("Soude", "ions fer III", "#f5d9a8", "Fe³⁺", "ion fer III"),
    ("Soude", "ions zinc", "#9cc8e880", "Zn²⁺", "ion zinc"),
    ("Soude", "ions aluminium", "#9cc8e880", "Al³⁺", "ion aluminium"),
    ("Oxalate d'ammonium", "ions calcium", "#9cc8e880", "Ca²⁺", "ion calcium"),
    ("pH-mètre", "solution acide", "#f7d6d6", "H⁺", "ion hydrogène"),
]

S["formuleIon"] = sym(8, [
    draw([rrect(-68, -24, 136, 44, 8, fill="#fff8e1", stroke="#e0a800", width=1.4)]),
] + sum((formule(c[3], 0, -22, 15, "#6b4e00", frames=k + 1) +
          [text(f"({c[4]})", -68, 1, 136, 17, size=12, colour="#6b4e00", bold=True, align="centre", frames=k + 1)]
         for k, c in enumerate(CARTES)), []))

S["precipiteCarte"] = sym(24, [
    draw([nuage_precipite(-25, -9, 6)], frames=[2, 24], alpha=0.05, keys=[{"f": 24, "alpha": 0.95}]),
    draw(flocons_precipite([(-4, -33), (3, -30), (-2, -36), (4, -36), (0, -8), (-3, -6), (3, -5)], 1.6),
         frames=[2, 24], alpha=0.1, keys=[{"f": 14, "alpha": 1}]),
], cls="animUnique")

def tube_carte(couleur):
    return sym(1, [
        draw([path("M -6.5 -40 L -6.5 0 A 6.5 6.5 0 0 0 6.5 0 L 6.5 -40 Z", fill=couleur)], y=62),
        inst("precipiteCarte", "precipite", 0, 62),
        draw(tube_outline()),
        draw([rrect(-20, 20, 40, 12, 2, fill="#ffffff")], name="fondEtik"),
        field("etiket", -20, 20, 40, 12, size=8, align="centre"),
    ])

for k, c in enumerate(CARTES):
    S[f"tubeCarte{k + 1}"] = tube_carte(c[2])

S["boutonQuestion"] = sym(1, [draw([circle(0, 0, 14, fill="#2e86de", stroke="#1b4f8a", width=1.5)]),
                              text("?", -14, -10, 28, 20, size=16, colour="#ffffff", bold=True, align="centre")])

PRECIPITES_BLANCS = (2, 5, 6, 7)  # cards whose precipitate the lab tints white

def carte_frame(k, c):
    f = k + 1
    ps = [text(c[0] if f < 8 else "Mesure du pH", 6, 3, 173, 17, size=12, colour="#1b3a5c", bold=True,
               align="centre", frames=f),
          text(("+ " + c[1]) if f < 8 else c[1], 6, 20, 173, 17, size=12, colour="#1b3a5c", align="centre", frames=f)]
    if f in PRECIPITES_BLANCS:
        # a white precipitate is looked at against a dark background, as in the lab
        ps.append(draw([rrect(70, 50, 44, 100, 6, fill="#2c3e50")], frames=f))
    if f < 8:
        # the dropper right above the tube's mouth, its drop falling in
        ps.append(draw([rrect(-4, -4, 8, 8, 4, fill="#c0392b"), path("M 0 4 L 0 10", stroke="#6f8c9c", width=2),
                        ellipse(0, 13, 1.6, 2.2, fill="#8fb3c8")], frames=f, x=92, y=46))
        ps.append(inst(f"tubeCarte{f}", "tube", 92, 62, frames=f, scale=1.15))
    else:
        ps.append(inst("tubeCarte8", "tube", 60, 62, frames=f, scale=1.15))
        # the probe goes down the tube into the solution
        ps.append(draw([rrect(100, 58, 60, 56, 6, fill="#f0f3f6", stroke="#34495e", width=1.4),
                        path("M 130 114 C 130 150 84 38 60 50", stroke="#222", width=1.8),
                        rect(58.5, 50, 3, 66, fill="#e8eef2", stroke="#6a7a86", width=0.6),
                        ellipse(60, 117, 2.4, 3, fill="#c9d7df", stroke="#6a7a86", width=0.6)], frames=f))
        ps.append(inst("afficheurPH", "pHmetre", 130, 78, frames=f))
    return ps

S["carteTest"] = sym(8, [draw([rrect(0, 0, 185, 210, 10, fill="#ffffff", stroke="#9fb3c8", width=1.5),
                               rect(0, 40, 185, 1, fill="#d6e0ea")])] +
                     sum((carte_frame(k, c) for k, c in enumerate(CARTES)), []) +
                     [inst("boutonQuestion", "bt_Reponse", 30, 178, hand=True),
                      inst("formuleIon", "formule", 112, 182)],
                     cls="recIons")

# --- Méthode 2: ion markers and their panel
S["ionMarqueur"] = sym(2, [
    draw([circle(0, 0, 15, fill="#e74c3c", stroke="#922b21", width=1.2)], frames=1),
    text("H⁺", -15, -9, 30, 18, size=12, colour="#ffffff", bold=True, align="centre", frames=1),
    draw([circle(0, 0, 15, fill="#2e86de", stroke="#1b4f8a", width=1.2)], frames=2),
    text("HO⁻", -16, -9, 32, 18, size=12, colour="#ffffff", bold=True, align="centre", frames=2),
])

pos = []
for r in range(4):
    for c in range(4):
        pos.append((40 + c * 46 + (12 if r % 2 else 0), 40 + r * 40))
S["panneauIons"] = sym(1, [
    draw([rect(0, 0, 240, 200, fill="#eef7fb")], name="fond"),
    draw([path("M 6 -6 L 10 196 Q 10 204 18 204 L 222 204 Q 230 204 230 196 L 234 -6",
               fill="#d6ecf555", stroke=GLASS, width=2.2)]),
] + [inst("ionMarqueur", f"at{i + 1}", x, y) for i, (x, y) in enumerate(pos)] + [
    text("Les ions de la solution", 0, 210, 240, 16, size=12, colour="#1b3a5c", align="centre", italic=True),
])

# --- Méthode 3: gas tube placed at 45 degrees, mouth down as dihydrogen is collected and carried:
# its mouth lands 35 px above the placement, where the match stops, its closed end up and right
S["tubeGaz0"] = sym(1, [draw([
    path("M -9 -35 L -9 -112 A 9 9 0 0 1 9 -112 L 9 -35", fill="#ffffff66", stroke=GLASS, width=1.8),
    ellipse(0, -35, 9.5, 2.5, stroke=GLASS, width=1.5),
    line(-5, -42, -5, -108, "#ffffffbb", 1.6)]),
    text("H₂", -14, -66, 28, 17, size=12, colour="#5f7f91", bold=True, align="centre")])

S["tubeGaz"] = sym(20, [
    inst("tubeGaz0", "tube0", -24.7, 10.3),
    draw([circle(0, 0, 20, fill="#fff3b0"), circle(0, 0, 11, fill="#aee1ff")], frames=[2, 20], x=-24.7, y=-24.7,
         scale=0.3, keys=[{"f": 8, "scale": 1.6}, {"f": 20, "scale": 2.2, "alpha": 0}]),
], cls="animUnique")
