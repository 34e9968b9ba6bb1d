from art_outils import *

S = {}
INK = "#1b3a5c"

# --- TP 4: reactants and products
CORPS = ["l'acide chlorhydrique", "l'aluminium", "le chlorure d'aluminium", "le chlorure de fer",
         "le chlorure de zinc", "le dihydrogène", "le fer", "le dioxygène", "l'eau", "le zinc"]

def colonne(titre, couleur):
    ps = [draw([rrect(0, 0, 330, 292, 10, fill="#ffffff", stroke=couleur, width=2), rect(0, 34, 330, 2, fill=couleur)]),
          text(titre, 0, 8, 330, 20, size=15, colour=couleur, bold=True, align="centre")]
    for i, nom in enumerate(CORPS):
        y = 44 + i * 24
        ps.append(inst("cac", f"rea{11 + i}", 24, y))
        ps.append(text(nom, 56, y + 2, 260, 18, size=13, colour=INK))
    return sym(1, ps)

S["colonneReactifs"] = colonne("Les réactifs", "#2e7dd7")
S["colonneProduits"] = colonne("Les produits", "#2e9d4a")
S["panneauReaPro"] = sym(1, [
    text("Coche les réactifs et les produits de la transformation chimique.", 0, 0, 750, 18, size=13,
         colour=INK, italic=True, align="centre"),
    inst("colonneReactifs", "rea", 20, 26),
    inst("colonneProduits", "pro", 400, 26),
    inst("marque", "smiley1", 332, 44),
    inst("marque", "smiley2", 712, 44),
])

# --- TP 5: models dragged under each body
MODELES = {
    101: ("Zn", "#8fa3b8", 20, "atome de zinc"),
    102: ("Cl⁻", "#58b368", 20, "ion chlorure"),
    103: ("Cl⁻", "#58b368", 20, "ion chlorure"),
    104: ("Fe", "#6b6f75", 20, "atome de fer"),
    105: ("H⁺", "#e74c3c", 15, "ion hydrogène"),
    106: ("Fe²⁺", "#d98b3a", 20, "ion fer II"),
    107: ("H₂", "#ffffff", 0, "molécule de dihydrogène"),
    108: ("Al", "#c8d2d8", 20, "atome d'aluminium"),
    109: ("Al³⁺", "#9fb7c4", 20, "ion aluminium"),
    110: ("Zn²⁺", "#5d86b0", 20, "ion zinc"),
}
# A model is drawn right of its origin (centre at x + DX_MODELE), so that the first home slot, 20 px
# from the panel's edge, holds it whole; a zone's origin stands as far left of its box's centre.
DX_MODELE = 20
for n, (lbl, col, r, _) in MODELES.items():
    c = DX_MODELE
    if n == 107:
        shapes = [circle(c - 9, 0, 13, fill="#f4f6f7", stroke="#7f8c8d", width=1.2),
                  circle(c + 9, 0, 13, fill="#f4f6f7", stroke="#7f8c8d", width=1.2)]
        clr = "#2c3e50"
    else:
        shapes = [circle(c, 0, r, fill=col, stroke="#34495e", width=1.2),
                  circle(c - r * 0.35, -r * 0.35, r * 0.25, fill="#ffffff55")]
        clr = "#ffffff" if n not in (108, 109) else "#2c3e50"  # dark on the light metals' grey
    S[f"modele{n}"] = sym(1, [draw(shapes)] + formule(lbl, c, -10, 14 if len(lbl) > 3 else 15, clr))

X0 = [0, 20, 75, 75, 130, 185, 230, 295, 350, 405, 460]
EQUATIONS = [("acide chlorhydrique", "fer", "chlorure de fer"),
             ("acide chlorhydrique", "zinc", "chlorure de zinc"),
             ("acide chlorhydrique", "aluminium", "chlorure d'aluminium")]
ZONES = [(60, 95), (125, 95), (230, 95), (350, 95), (470, 95), (535, 95)]

dm = [draw([rrect(0, 0, 620, 240, 12, fill="#ffffff", stroke="#9fb3c8", width=1.5),
            rect(10, 160, 600, 1, fill="#d6e0ea")])]
for f, (acide, metal, chlorure) in enumerate(EQUATIONS, start=1):
    dm += [text(acide, 12, 32, 160, 18, size=12, colour=INK, bold=True, align="centre", frames=f),
           text("+", 170, 30, 20, 18, size=15, colour=INK, align="centre", frames=f),
           text(metal, 190, 32, 80, 18, size=12, colour=INK, bold=True, align="centre", frames=f),
           text("→", 275, 28, 30, 20, size=17, colour=INK, align="centre", frames=f),
           text("dihydrogène", 305, 32, 90, 18, size=12, colour=INK, bold=True, align="centre", frames=f),
           text("+", 400, 30, 20, 18, size=15, colour=INK, align="centre", frames=f),
           text(chlorure, 420, 32, 170, 18, size=12, colour=INK, bold=True, align="centre", frames=f)]
for i, (x, y) in enumerate(ZONES):
    dm.append(draw([rect(DX_MODELE - 25, -25, 50, 50, fill="#f4f8fb", stroke="#9fb3c8", width=1.2)],
                   name=f"zone{i + 1}", x=x - DX_MODELE, y=y))
for i, (x, y) in enumerate(ZONES):
    dm.append(inst("marque", f"smiley{i + 1}", x, y + 42))
dm.append(text("Les modèles :", 16, 161, 200, 14, size=12, colour="#5d6d7e", italic=True))
for n in MODELES:
    # the second chloride ion lies on the first: a pile of two
    dm.append(inst(f"modele{n}", f"mol{n}", X0[n - 100], 200, hand=True, **({"overlay": True} if n == 103 else {})))
S["panneauModeles"] = sym(3, dm, cls="dragMoleculesTP")

# --- TP 6: spectator ions
TERMES = [("2 H⁺", "2 Cl⁻", "Fe", "H₂", "Fe²⁺", "2 Cl⁻"),
          ("2 H⁺", "2 Cl⁻", "Zn", "H₂", "Zn²⁺", "2 Cl⁻"),
          ("6 H⁺", "6 Cl⁻", "2 Al", "3 H₂", "2 Al³⁺", "6 Cl⁻")]
XT = [30, 145, 260, 420, 535, 650]

def terme(t):
    return sym(2, [draw([rrect(0, 0, 90, 34, 6, fill="#f7fbff", stroke="#9fb3c8", width=1)]),
                   text(t, 0, 6, 90, 22, size=17, colour=INK, bold=True, align="centre"),
                   draw([line(6, 30, 84, 4, "#e74c3c", 3)], frames=2, overlay=True)], cls="BtSupprim")  # struck out

isp = [draw([rrect(0, 0, 780, 110, 12, fill="#ffffff", stroke="#9fb3c8", width=1.5)])]
for f, termes in enumerate(TERMES, start=1):
    for k, t in enumerate(termes):
        nom = f"terme{f}{k + 1}"
        S[nom] = terme(t)
        isp.append(inst(nom, f"bt{k + 1}", XT[k], 20, frames=f, hand=True))
    for x, s_ in ((120, "+"), (235, "+"), (355, "→"), (510, "+"), (625, "+")):
        isp.append(text(s_, x, 25, 25, 24, size=19, colour=INK, align="centre", frames=f))
isp += [inst("marque", "smiley1", 190, 82), inst("marque", "smiley2", 590, 82),
        text("Clique sur les ions à supprimer.", 230, 76, 320, 17, size=12, colour="#5d6d7e", italic=True, align="centre")]
S["equationIons"] = sym(3, isp)

SIMPLES = ["2 H⁺  +  Fe   →   H₂  +  Fe²⁺", "2 H⁺  +  Zn   →   H₂  +  Zn²⁺", "6 H⁺  +  2 Al   →   3 H₂  +  2 Al³⁺"]
S["equationSimplifiee"] = sym(3, [draw([rrect(0, 0, 480, 50, 10, fill="#e9f7ef", stroke="#2e9d4a", width=2)])] +
                              [text(t, 0, 12, 480, 26, size=19, colour="#1e6b35", bold=True, align="centre", frames=f)
                               for f, t in enumerate(SIMPLES, start=1)])

# --- note panel and TP counter
S["panneauNote"] = sym(1, [
    draw([rrect(0, 0, 130, 40, 8, fill="#fff8e1", stroke="#e0a800", width=1.5)]),
    text("Note :", 8, 11, 50, 18, size=13, colour="#6b4e00", bold=True),
    field("etiquetteNote", 56, 10, 28, 20, size=14, colour="#6b4e00", bold=True, align="right"),
    text("/", 86, 10, 12, 20, size=14, colour="#6b4e00", align="centre"),
    field("etiquetteMax", 98, 10, 28, 20, size=14, colour="#6b4e00", bold=True),
])
S["compteurTP"] = sym(1, [
    draw([rrect(0, 0, 96, 30, 15, fill="#1b3a5c")]),
    text("TP", 8, 7, 24, 16, size=12, colour="#ffffff", bold=True),
    field("etiqNo", 30, 6, 22, 18, size=13, colour="#ffe08a", bold=True, align="right"),
    text("/", 52, 6, 12, 18, size=13, colour="#ffffff", align="centre"),
    field("etiqDer", 64, 6, 24, 18, size=13, colour="#ffffff", bold=True),
])
