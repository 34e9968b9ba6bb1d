#!/usr/bin/env python3
"""Writes the kit widgets' artwork (widgets_*.json beside this file).

The explanation panels hold a copy of up to seventeen frames of teaching text for each lab
that places the formula triangle, kept as a table under "triangle" in that lab's record
(labs/<stem>/parametres.json) rather than as hand-written artwork. Run it after editing either:
    python3 assets/kit/widgets_generer.py
"""

import glob
import json
import math
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(ICI))
from artwork import APPUI, BOUTON, GRIS, ORANGE, SURVOL, VERT, draw, inst, span  # noqa: E402

ENCRE = "#1f2a44"
PAPIER = "#fffdf7"


# ---- helpers ---------------------------------------------------------------

def text(t, box, size=14, colour=ENCRE, align="left", frames=None, **kw):
    p = {"text": t, "box": box, "size": size, "colour": colour, "align": align}
    p.update(kw)
    return span(p, frames)


def field(name, box, size=14, colour=ENCRE, align="left", frames=None, mouse=None, **kw):
    f = {"name": name, "box": box, "size": size, "colour": colour, "align": align}
    f.update(kw)
    p = {"field": f}
    if mouse is not None:
        p["mouse"] = mouse
    return span(p, frames)


def symbol(placements, cls=None, frames=1, **kw):
    s = {}
    if cls:
        s["class"] = cls
    if frames != 1:
        s["frames"] = frames
    s.update(kw)
    s["placements"] = placements
    return s


def write(name, symbols):
    path = os.path.join(ICI, name)
    with open(path, "w", encoding="utf-8") as out:
        out.write("{\n  \"symbols\": {\n")
        items = list(symbols.items())
        for i, (key, s) in enumerate(items):
            placements = s.pop("placements")
            head = json.dumps(s, ensure_ascii=False)[1:-1]
            out.write("    " + json.dumps(key, ensure_ascii=False) + ": {" + head)
            out.write((", " if head else "") + "\"placements\": [\n")
            for j, p in enumerate(placements):
                out.write("      " + json.dumps(p, ensure_ascii=False) + ("," if j + 1 < len(placements) else "") + "\n")
            out.write("    ]}" + ("," if i + 1 < len(items) else "") + "\n")
        out.write("  }\n}\n")


# ---- formula triangle and explanation panel ----------------------------------

# Each lab that places the triangle holds its copy under "triangle" in its record: the three
# quantities (zone 1 is the product), their names and units, a worked example, and the panel
# frames that each zone leads to.
def copies():
    labs = os.path.join(os.path.dirname(os.path.dirname(ICI)), "labs")
    trouvees = {}
    for chemin in sorted(glob.glob(os.path.join(labs, "*", "parametres.json"))):
        with open(chemin, encoding="utf-8") as f:
            fiche = json.load(f)
        if "triangle" in fiche:
            trouvees[fiche["code"]] = fiche["triangle"]
    return trouvees


# Triangle geometry, in the triangle's own coordinates: the hand's home is (140, 25).
POINTE, GAUCHE, DROITE = (65, 0), (-15, 120), (145, 120)
ZONES = [(47, 20), (17, 74), (77, 74)]  # top-left corners of the 36 x 36 zones
TAILLE_ZONE = 36


def triangle_dessin(scale=1.0, dx=0.0, dy=0.0):
    def pt(p):
        return [round(dx + p[0] * scale, 2), round(dy + p[1] * scale, 2)]
    barre_g = (65 - 80 * 62 / 120, 62)
    barre_d = (65 + 80 * 62 / 120, 62)
    return [
        {"polygon": pt(POINTE) + pt(GAUCHE) + pt(DROITE), "fill": "#eaf2fd", "stroke": APPUI,
         "width": max(1, round(3 * scale))},
        {"line": pt(barre_g) + pt(barre_d), "stroke": APPUI, "width": max(1, round(2 * scale))},
        {"line": pt((65, 62)) + pt((65, 120)), "stroke": APPUI, "width": max(1, round(2 * scale))},
    ]


def lettres(q, scale=1.0, dx=0.0, dy=0.0, size=28, cache=None):
    out = []
    for k, (zx, zy) in enumerate(ZONES):
        box = [round(dx + zx * scale, 2), round(dy + zy * scale, 2),
               round(TAILLE_ZONE * scale, 2), round(36 * scale, 2)]
        if cache == k:
            out.append(draw([{"rrect": [box[0] + 2 * scale, box[1], box[2] - 4 * scale, box[3], 4 * scale],
                              "fill": "#f2c9a0", "stroke": "#8a5a3c", "width": 1}]))
            out.append(text("?", box, size=round(size * scale * 0.8), colour="#8a5a3c", align="centre", bold=True))
        else:
            out.append(text(q[k], box, size=round(size * scale), colour=ENCRE, align="centre", bold=True))
    return out


def main_dessin():
    peau, trait = "#f2c9a0", "#8a5a3c"
    doigts = [{"rrect": [5 + 7 * i, 1 + (3 if i in (0, 3) else 0), 7.5, 20, 3.75], "fill": peau, "stroke": trait,
               "width": 1} for i in range(4)]
    return ([{"rect": [0, 0, TAILLE_ZONE, TAILLE_ZONE]}] + doigts +
            [{"rrect": [3, 11, 32, 25, 8], "fill": peau, "stroke": trait, "width": 1.5},
             {"line": [12, 16, 12, 24], "stroke": "#d9a77f", "width": 1},
             {"line": [19, 15, 19, 24], "stroke": "#d9a77f", "width": 1},
             {"line": [26, 16, 26, 24], "stroke": "#d9a77f", "width": 1},
             {"rrect": [-3, 19, 13, 8, 4], "fill": peau, "stroke": trait, "width": 1}])


def triangle_symboles(copie, c):
    placements = [draw(triangle_dessin())] + lettres(c["q"])
    for k, (zx, zy) in enumerate(ZONES):
        placements.append(draw([{"rect": [0, 0, TAILLE_ZONE, TAILLE_ZONE]}], name="zone%d" % (k + 1), x=zx, y=zy))
    # the hand hides the quantity the pupil wants to compute
    placements.append(inst("mainGlisse", "mainGlisse", 140, 25, hand=True, overlay=True))
    return symbol(placements, cls="equaTriangle_" + copie)


def mini_triangle(c, cache, dx, dy):
    return [draw(triangle_dessin(0.55, dx, dy))] + lettres(c["q"], 0.55, dx, dy, cache=cache)


# The panel: origin at the right of the track; the track stands at x -290, y 48 to 108.
GAUCHE_PANNEAU, LARGEUR_PANNEAU, HAUTEUR_PANNEAU = -330, 360, 230
HAUTEUR_VUE = 200  # above the TP410 panel's relation band
CONTENU_X, CONTENU_L = -255, 275


def titre(t, frames):
    return text(t, [CONTENU_X, 8, CONTENU_L, 24], size=15, colour=APPUI, align="left", frames=frames, bold=True)


def lignes(ls, y, frames, size=14, x=CONTENU_X, w=CONTENU_L, colour=ENCRE, align="left", bold=False):
    h = max(20 * len(ls), math.ceil(2 + len(ls) * 1.17 * size))  # the bundled font's lines
    return text("\n".join(ls), [x, y, w, h], size=size, colour=colour, align=align, frames=frames,
                multiline=True, bold=bold)


def fraction(haut, bas, gauche, x, y, frames):
    """`gauche` = haut / bas, drawn as a fraction with a bar."""
    return [
        text(gauche + " =", [x, y + 22, 70, 34], size=28, align="right", frames=frames, bold=True),
        text(haut, [x + 76, y, 70, 34], size=28, align="centre", frames=frames, bold=True),
        draw([{"line": [x + 80, y + 40, x + 142, y + 40], "stroke": ENCRE, "width": 3}], frames=frames),
        text(bas, [x + 76, y + 44, 70, 34], size=28, align="centre", frames=frames, bold=True),
    ]


def vues(c, k, base):
    """The four views of the quantity of zone k, from panel frame `base`."""
    q = c["q"]
    a, b = [q[i] for i in range(3) if i != k]
    cherche = q[k]
    f1, f2, f3, f4 = base, base + 1, base + 2, base + 3
    out = [titre("Calculer %s %s" % (c["noms"][k], cherche), [f1, f4])]
    for f, n in ((f1, 1), (f2, 2), (f3, 3), (f4, 4)):
        out.append(text("%d / 4" % n, [-30, HAUTEUR_VUE - 23, 50, 17], size=12, colour=GRIS, align="right", frames=f))
    # View 1: what the hidden quantity leaves in the triangle.
    for p in mini_triangle(c, k, CONTENU_X + 8, 48):
        out.append(span(p, f1))
    if k == 0:
        regle = ["Il reste %s et %s," % (a, b), "côte à côte :", "on multiplie."]
    else:
        regle = ["Il reste %s au-dessus" % q[0], "de %s :" % b, "on divise %s par %s." % (q[0], b)]
    out.append(lignes(["Cache %s avec la main." % cherche] + regle, 44, f1, size=13,
                      x=CONTENU_X + 100, w=CONTENU_L - 100))
    # View 2: the formula.
    if k == 0:
        out.append(text("%s = %s × %s" % (cherche, a, b), [CONTENU_X, 80, CONTENU_L, 40], size=34, align="centre",
                        frames=f2, bold=True))
    else:
        out += fraction(q[0], b, cherche, CONTENU_X + 40, 58, f2)
    out.append(lignes(["La relation à retenir"], 160, f2, size=13, colour=GRIS, align="centre"))
    # View 3: the units.
    out.append(lignes(["Chaque grandeur a son unité :"], 44, f3, bold=True))
    out.append(lignes(c["unites"], 72, f3, size=13))
    out.append(lignes(["Convertis les valeurs dans ces", "unités avant de calculer."], 140, f3, size=13, colour=ORANGE))
    # View 4: a worked example.
    donnees = [c["valeurs"][i] for i in range(3) if i != k]
    out.append(lignes(["Exemple : %s" % c["exemple"]], 44, f4, bold=True))
    out.append(lignes(["%s et %s" % tuple(donnees)], 72, f4))
    out.append(text(c["calculs"][k], [CONTENU_X, 100, CONTENU_L, 28], size=19, colour=VERT, align="left",
                    frames=f4, bold=True))
    out.append(lignes(["À toi : fais le calcul avec", "tes propres mesures."], 140, f4, size=13, colour=ORANGE))
    return out


def panneau_symboles(copie, c):
    n = c["frames"]
    fond = [{"rrect": [GAUCHE_PANNEAU, 0, LARGEUR_PANNEAU, HAUTEUR_PANNEAU - (0 if copie == "TP410" else 30), 12],
             "fill": PAPIER, "stroke": BOUTON, "width": 2},
            {"line": [-262, 10, -262, HAUTEUR_PANNEAU - 40], "stroke": "#d6dde8", "width": 1}]
    placements = [draw(fond)]
    # The track and its four levels.
    rail = [{"rrect": [-294, 40, 8, 76, 4], "fill": "#d6dde8"}]
    for y in (48, 68, 88, 108):
        rail.append({"line": [-302, y, -298, y], "stroke": GRIS, "width": 2})
    placements.append(draw(rail))
    for i, y in enumerate((48, 68, 88, 108)):
        placements.append(text(str(i + 1), [-324, y - 9, 18, 17], size=12, colour=GRIS, align="right"))
    # Frame 1 and any frame no zone leads to: the idle view.
    atteints = set()
    for g in c["groupes"]:
        atteints.update(range(g, g + 4))
    repos = [f for f in range(1, n + 1) if f not in atteints]
    q = c["q"]
    for f in repos:
        placements.append(titre("Le triangle des grandeurs", f))
        placements.append(lignes(["%s = %s × %s" % (q[0], q[1], q[2])], 44, f, size=22, bold=True, align="centre"))
        placements.append(lignes(["Fais glisser la main sur la", "grandeur que tu veux calculer :",
                                  "ses explications s’affichent ici."], 84, f, size=13))
    for k, g in enumerate(c["groupes"]):
        placements += vues(c, k, g)
    # Hidden on the idle view, where they do nothing: a quantity's group shows them.
    placements.append(inst("curseurPanneau", "curseur", -290, 48, frames=[1, n], visible=False))
    placements.append(text("Glisse le\ncurseur ↕", [-334, 120, 74, 38], size=12, colour=ORANGE, align="centre",
                           multiline=True, frames=[1, n], name="expliCurseur", visible=False))
    if copie == "TP410":
        placements.append(inst("relationTP410", "relation", -165, 202, frames=[1, n]))
    return symbol(placements, cls="calculVitesse_" + copie, frames=n)


def triangle_fichier():
    syms = {
        "mainGlisse": symbol([draw(main_dessin())]),
        "curseurPanneau": symbol([draw([{"rrect": [-13, -8, 26, 16, 6], "fill": ORANGE, "stroke": "#8a4a00", "width": 1.5},
                                        {"line": [-6, -3, 6, -3], "stroke": "#ffffff", "width": 1.5},
                                        {"line": [-6, 3, 6, 3], "stroke": "#ffffff", "width": 1.5}])]),
        "relationTP410": symbol([
            draw([{"rrect": [-150, 0, 300, 24, 8], "fill": "#eaf2fd"}]),
            text("La relation : d = v × t", [-150, 3, 300, 20], size=14, align="centre", bold=True, frames=1),
            text("v = d / t", [-150, 3, 300, 20], size=14, align="centre", bold=True, frames=2),
            text("t = d / v", [-150, 3, 300, 20], size=14, align="centre", bold=True, frames=3),
        ], frames=3),
    }
    for copie, c in copies().items():
        syms["equaTriangle_" + copie] = triangle_symboles(copie, c)
        syms["calculVitesse_" + copie] = panneau_symboles(copie, c)
    write("widgets_triangle.json", syms)


# ---- chronometer ---------------------------------------------------------------

def chrono_fichier():
    def cadran(avec_limite):
        traits = []
        for i in range(12):
            a = math.radians(i * 30)
            r1, r2 = (34, 40) if i % 3 else (30, 40)
            traits.append({"line": [round(50 + r1 * math.sin(a), 2), round(60 - r1 * math.cos(a), 2),
                                    round(50 + r2 * math.sin(a), 2), round(60 - r2 * math.cos(a), 2)],
                           "stroke": "#4a5568", "width": 2 if i % 3 == 0 else 1})
        p = [draw([{"rrect": [42, 2, 16, 10, 3], "fill": "#4a5568"},
                   {"rrect": [46, 10, 8, 6, 1], "fill": "#4a5568"},
                   {"rrect": [80, 16, 12, 8, 3], "fill": "#4a5568"},
                   {"circle": [50, 60, 46], "fill": "#4a5568"},
                   {"circle": [50, 60, 41], "fill": "#ffffff"}] + traits),
             field("etiquette1", [22, 42, 56, 30], size=24, align="centre", bold=True, value="0"),
             text("s", [68, 51, 16, 17], size=12, colour=GRIS),
             # The end flag's read-out is for the labs' code, not for the pupil: it stays hidden.
             dict(field("etiquette2", [22, 72, 56, 14], size=10, colour=GRIS, align="centre", value="false"),
                  visible=False)]
        if avec_limite:
            p += [draw([{"rrect": [20, 107, 60, 20, 6], "fill": "#fff4e5", "stroke": ORANGE}]),
                  text("max", [23, 108, 30, 17], size=12, colour=ORANGE),
                  field("etiquette3", [50, 108, 28, 17], size=12, colour=ORANGE, align="centre", bold=True,
                        value="0")]
        for q in p:
            if "field" in q:
                q["mouse"] = False
        return p
    write("widgets_chrono.json", {
        "chrono_TC310": symbol(cadran(True), cls="chrono_TC310"),
        "chrono_TP410": symbol(cadran(False), cls="chrono_TP410"),
    })


# ---- bubbles -------------------------------------------------------------------

EQUATIONS = [
    ("H₂ + O₂ → H₂O", "2 H₂ + O₂ → 2 H₂O"),
    ("C + O₂ → CO₂", "C + O₂ → CO₂"),
    ("C + O₂ → CO", "2 C + O₂ → 2 CO"),
    ("N₂ + H₂ → NH₃", "N₂ + 3 H₂ → 2 NH₃"),
    ("Fe + O₂ → Fe₃O₄", "3 Fe + 2 O₂ → Fe₃O₄"),
    ("Fe + O₂ → Fe₂O₃", "4 Fe + 3 O₂ → 2 Fe₂O₃"),
]


def bulles_fichier():
    def bulle(largeur, extra=()):
        return [draw([{"rrect": [0, 0, largeur, 100, 10], "fill": "#fffbe6", "stroke": "#c9a227", "width": 2}],
                     name="fond"),
                draw([{"circle": [17, 17, 10], "fill": BOUTON}]),
                text("i", [7, 6, 20, 20], size=15, colour="#ffffff", align="centre", bold=True),
                field("etiquette", [34, 8, largeur - 44, 20], size=13, multiline=True, wrap=True, autosize=True),
                *extra]
    equation = []
    for i, (brute, equilibree) in enumerate(EQUATIONS):
        for f, t in ((i + 1, brute), (i + 11, equilibree)):
            equation.append(draw([{"rrect": [0, 0, 250, 30, 6], "fill": "#ffffff", "stroke": "#c9a227"}], frames=f))
            equation.append(text(t, [0, 4, 250, 24], size=18, align="centre", frames=f, bold=True))
    ouvert = [draw([{"rrect": [0, 0, 300, 100, 10], "fill": "#eef6ff", "stroke": BOUTON, "width": 2}], name="fond",
                   frames=2),
              text("×", [276, 2, 20, 20], size=15, colour=BOUTON, align="centre", frames=2),
              field("etiquette", [12, 8, 262, 20], size=13, multiline=True, wrap=True, autosize=True, frames=2,
                    mouse=False)]
    ferme = [draw([{"rrect": [0, 0, 150, 34, 17], "fill": BOUTON, "stroke": APPUI, "width": 2},
                   {"circle": [17, 17, 11], "fill": "#ffffff"}], frames=1),
             text("?", [6, 6, 22, 22], size=16, colour=BOUTON, align="centre", frames=1, bold=True),
             text("Définitions", [32, 8, 112, 20], size=14, colour="#ffffff", align="centre", frames=1, bold=True)]
    write("widgets_bulles.json", {
        "bulleExplique": symbol(bulle(300), cls="bulleExplique"),
        "bulleExplique_TC406": symbol(bulle(300, [inst("equationTC406", "equation", 30, 5, visible=False)]),
                                      cls="bulleExplique"),
        "equationTC406": symbol(equation, frames=16),
        "bulleExplicatif": symbol(ferme + ouvert, cls="bulleExplicatif", frames=2),
    })


# ---- warning panel -----------------------------------------------------------------

def avertissement_fichier():
    def bouton(couleur, fleche):
        return symbol([draw([{"circle": [0, 0, 20], "fill": couleur, "stroke": "#ffffff", "width": 2},
                             {"path": fleche, "fill": "#ffffff"}])])

    # The lab places the panel at `origine`; its veil covers the whole stage there, so that nothing
    # under it (the navigation bar included) takes the pointer until the pupil answers.
    def panneau(largeur, hauteur, message, y_boutons, origine, extra=()):
        return [draw([{"rect": [-origine[0], -origine[1], 800, 600], "fill": "#1d273370"}], name="voile",
                     overlay=True),
                draw([{"rrect": [0, 0, largeur, hauteur, 14], "fill": "#fff4e5", "stroke": ORANGE, "width": 3},
                      {"polygon": [40, 14, 66, 60, 14, 60], "fill": "#ffd23f", "stroke": "#8a4a00", "width": 2}]),
                text("!", [30, 26, 20, 30], size=24, colour="#8a4a00", align="centre", bold=True),
                text("Attention !", [80, 14, largeur - 100, 24], size=18, colour="#b35900", bold=True),
                text(message, [80, 42, largeur - 96, 60], size=14, multiline=True),
                *extra,
                inst("btAvertRetour", "btRetour", largeur * 0.3, y_boutons, hand=True),
                inst("btAvertSuite", "btSuite", largeur * 0.7, y_boutons, hand=True),
                # each button's words stand under it: a tablet shows no hover caption
                *[text(mots, [largeur * k - 90, y_boutons + 22, 180, 18], size=12, colour="#8a4a00", align="centre",
                       bold=True) for k, mots in ((0.3, "Revenir aux mesures"), (0.7, "Poursuivre quand même"))],
                field("etiquette", [20, hauteur - 30, largeur - 40, 22], size=15, colour="#b35900", align="centre",
                      bold=True, mouse=False)]
    cases = []
    for k in range(4):
        x = 80 + 80 * k
        cases.append(inst("caseTube", "cac%d" % (k + 1), x, 100))
        cases.append(text("Tube %d" % (k + 1), [x + 24, 101, 56, 18], size=13))
    write("widgets_avertissement.json", {
        "btAvertSuite": bouton(VERT, "M -8 -7 L 2 -7 L 2 -13 L 13 0 L 2 13 L 2 7 L -8 7 Z"),
        "btAvertRetour": bouton(BOUTON, "M 8 -7 L -2 -7 L -2 -13 L -13 0 L -2 13 L -2 7 L 8 7 Z"),
        "caseTube": symbol([draw([{"rect": [0, 0, 18, 18], "fill": "#ffffff", "stroke": ENCRE, "width": 2}]),
                            draw([{"polyline": [3, 9, 7, 14, 15, 4], "stroke": VERT, "width": 3}], frames=2)],
                           frames=2),
        "Avertissement_TC509": symbol(panneau(420, 200, "Tu n’as pas terminé toutes les mesures\nde ce TP. "
                                              "Veux-tu vraiment répondre\naux questions ?", 130, (50, 220)),
                                      cls="Avertissement_TC509"),
        "Avertissement_TC504": symbol(panneau(420, 230, "Tu n’as pas encore mesuré les quatre\n"
                                              "tubes. Veux-tu vraiment répondre\naux questions ?", 160, (40, 198), cases),
                                      cls="Avertissement_TC504"),
    })


# ---- small widgets -------------------------------------------------------------------

TROIS_ETATS = (BOUTON, SURVOL, APPUI)


def boutons_fichier():
    couleur = []
    for f, c in zip((1, 2, 3), TROIS_ETATS):
        d = 2 if f == 3 else 0
        couleur.append(draw([{"rrect": [d, d, 220, 50, 10], "fill": c, "stroke": APPUI, "width": 1}], frames=f))
    couleur.append(field("texteOption", [4, 6, 212, 40], size=13, colour="#ffffff", align="centre", multiline=True,
                         bold=True, frames=[1, 3], mouse=False))

    rond = []
    for f, c in zip((1, 2, 3), TROIS_ETATS):
        rond.append(draw([{"circle": [14, 14, 14 if f != 2 else 15], "fill": c, "stroke": "#ffffff", "width": 2}],
                         frames=f))

    ovale = []
    for f, c in zip((1, 2, 3), (VERT, "#45c063", "#1f7535")):
        ovale.append(draw([{"ellipse": [0, 0, 60, 22], "fill": c, "stroke": "#ffffff", "width": 2}], frames=f))
    ovale.append(field("etiquette", [-60, -11, 120, 22], size=16, colour="#ffffff", align="centre", bold=True,
                       frames=[1, 3], mouse=False))

    boucle = [draw([{"circle": [0, 0, 34], "stroke": ORANGE, "width": 3}], x=30, y=30,
                   keys=[{"f": 1, "scale": 0.9, "alpha": 1}, {"f": 12, "scale": 1.12, "alpha": 0.2},
                         {"f": 24, "scale": 0.9, "alpha": 1}], frames=[1, 24]),
              draw([{"rrect": [4, 4, 52, 52, 8], "fill": "#4a5568"},
                    {"rect": [10, 10, 40, 12], "fill": "#c8f7c5"}] +
                   [{"rrect": [10 + 14 * (i % 3), 26 + 10 * (i // 3), 11, 8, 2], "fill": "#ffffff"} for i in range(9)]),
              field("etiquette", [-20, 66, 100, 20], size=14, colour=ORANGE, align="centre", bold=True, mouse=False)]

    write("widgets_boutons.json", {
        "Bt_Couleur": symbol(couleur, cls="Bt_Couleur", frames=3),
        "BtSupprim": symbol([draw([{"rect": [0, 0, 90, 24]}, {"rect": [0, 0, 90, 24], "stroke": "#2e7dd740"}], frames=1),
                             draw([{"rect": [0, 0, 90, 24]},
                                   {"line": [2, 13, 88, 11], "stroke": "#d23c3c", "width": 3},
                                   {"line": [2, 20, 88, 4], "stroke": "#d23c3c", "width": 2}], frames=2)],
                            cls="BtSupprim", frames=2),
        "cac": symbol([draw([{"rect": [0, 0, 20, 20], "fill": "#ffffff", "stroke": ENCRE, "width": 2}]),
                       draw([{"polyline": [4, 10, 8, 15, 16, 4], "stroke": VERT, "width": 3}], frames=2)],
                      cls="cac", frames=2),
        "Bt_NumeroBleu": symbol(rond + [field("numero", [0, 5, 28, 18], size=14, colour="#ffffff", align="centre",
                                              bold=True, frames=[1, 3])],
                                cls="Bt_NumeroBleu", frames=3),
        "bt": symbol(rond + [draw([{"circle": [14, 14, 5], "fill": "#ffffff"}], frames=[1, 3])], cls="bt", frames=3),
        "Bt_Ovale": symbol(ovale, cls="Bt_Ovale", frames=3),
        "bt_Boucle": symbol(boucle, cls="bt_Boucle", frames=24, autoplay=True),
    })


def ph_fichier():
    teintes = ["#d7191c", "#e8431f", "#f46d2b", "#fb9a3c", "#fdc14e", "#fee766", "#d9ef6b", "#a6d96a",
               "#66bd63", "#3aa376", "#2b83ba", "#3f5fae", "#5b3f9e", "#7a2b8f"]
    barre = [{"rect": [-140 + 20 * i, -20, 20, 20], "fill": c} for i, c in enumerate(teintes)]
    barre.append({"rect": [-140, -20, 280, 20], "stroke": ENCRE, "width": 1.5})
    placements = [draw(barre)]
    for i in range(15):
        placements.append(text(str(i), [-150 + 20 * i, 1, 20, 17], size=12, align="centre"))
    placements += [text("acide", [-140, 18, 80, 16], size=12, colour="#d7191c", bold=True),
                   text("neutre", [-40, 18, 80, 16], size=12, colour="#3aa376", align="centre", bold=True),
                   text("basique", [60, 18, 80, 16], size=12, colour="#5b3f9e", align="right", bold=True),
                   inst("curseurPH", "curseur", 0, -31)]
    curseur = [draw([{"rrect": [-11, -26, 22, 14, 4], "fill": "#4a5568"},
                     {"polygon": [-11, -14, 11, -14, 0, 9], "fill": "#4a5568"}], frames=1),
               draw([{"rrect": [-12, -27, 24, 15, 4], "fill": ORANGE},
                     {"polygon": [-12, -14, 12, -14, 0, 10], "fill": ORANGE}], frames=2)]
    write("widgets_ph.json", {
        "echel_pH1": symbol(placements, cls="echel_pH1"),
        "curseurPH": symbol(curseur, cls="curseurPH", frames=2),
    })


def regle_fichier():
    def bouton(cls):
        return symbol([draw([{"circle": [16, 16, 16], "fill": "#7a4fd0", "stroke": "#ffffff", "width": 2}]),
                       field("etiquette", [0, 7, 32, 18], size=14, colour="#ffffff", align="centre", bold=True)],
                      cls=cls)
    write("widgets_regle.json", {"bt_regle_TC311": bouton("bt_regle_TC311"), "bt_regle_TC406": bouton("bt_regle_TC406")})


def blocs_fichier():
    def valeur(x):
        return field("valeur", [x, 2, 80, 26], size=14, editable=True, border=True, background="#ffffff",
                     noSoftKeyboard=True)
    def liste(x):
        return {"list": {"name": "cb", "x": x, "y": 3, "width": 96, "prompt": "unité"}}
    fond = lambda w: draw([{"rrect": [-4, -2, w, 34, 6], "fill": "#f4f6fa", "stroke": "#d6dde8"}])
    write("widgets_blocs.json", {
        "blocReponse2": symbol([fond(256), field("titre", [0, 6, 60, 22], size=14, align="right", bold=True),
                                valeur(64), liste(150)]),
        "blocReponse3": symbol([fond(192), valeur(0), liste(86)]),
        "blocReponse": symbol([fond(88), valeur(0)], cls="blocReponse"),
    })


def lampes_fichier():
    def lampe(avec_bouton, cls, taille):
        p = [draw([{"circle": [0, 0, 14], "fill": "#ffffff", "stroke": ENCRE, "width": 2},
                   {"line": [-10, -10, 10, 10], "stroke": ENCRE, "width": 2},
                   {"line": [-10, 10, 10, -10], "stroke": ENCRE, "width": 2}], frames=1),
             draw([{"circle": [0, 0, 20], "fill": "#ffe06655"},
                   {"circle": [0, 0, 14], "fill": "#ffe066", "stroke": ENCRE, "width": 2},
                   {"line": [-10, -10, 10, 10], "stroke": ENCRE, "width": 2},
                   {"line": [-10, 10, 10, -10], "stroke": ENCRE, "width": 2}], frames=2),
             field("etiquette", [-max(24, taille * 3 // 2), 20 if avec_bouton else 16, max(48, taille * 3),
                                 max(18, taille + 5)], size=taille,
                   align="centre", bold=True, frames=[1, 2], mouse=False)]  # under the button's ring
        if avec_bouton:
            p.append(inst("boutonLampe", "bouton", 0, 0, frames=[1, 2], hand=True))
        return symbol(p, cls=cls, frames=2)
    write("widgets_lampes.json", {
        "lampeShema_TP403": lampe(False, "lampeShema_TP403", 13),
        "lampeShema_TP505": lampe(True, "lampeShema_TP505", 20),  # shown at 0.6 of its size
        "boutonLampe": symbol([draw([{"circle": [0, 0, 18], "fill": "#2e7dd71a", "stroke": SURVOL, "width": 1.5}])]),
    })


if __name__ == "__main__":
    triangle_fichier()
    chrono_fichier()
    bulles_fichier()
    avertissement_fichier()
    boutons_fichier()
    ph_fichier()
    regle_fichier()
    blocs_fichier()
    lampes_fichier()
