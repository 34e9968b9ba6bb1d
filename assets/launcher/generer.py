#!/usr/bin/env python3
"""Writes the artwork of the launcher (the *.json files beside this script).

Sixty-two topic buttons and their summaries are repetitive, so they are generated; run
`python3 generer.py` after a change and keep both in the tree.
"""
import json
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, os.path.dirname(ICI))
from artwork import circle, ellipse, line, path, polygon, polyline, rect, rrect


# --- palette and shapes --------------------------------------------------------------------
PHYS, PHYS_DARK, PHYS_LIGHT, PHYS_MID, PHYS_HOVER = "#1f6fb2", "#123f6b", "#e6f0fa", "#c4dbf1", "#2f86d1"
CHIM, CHIM_DARK, CHIM_LIGHT, CHIM_MID, CHIM_HOVER = "#1e8a5a", "#0d4f33", "#e4f4ea", "#bfe3cd", "#27a56c"
INK, GREY, SLATE, SLATE_DARK, LINE = "#1d2733", "#5b6b7b", "#34495e", "#1f2d3a", "#c9d4df"
WHITE = "#ffffff"

def frames(a, b=None):
    return [a, b if b is not None else a]

def text(t, box, size=13, colour=INK, bold=False, align=None, wrap=False, span=None, **kw):
    p = {"text": t, "box": box, "size": size, "colour": colour}
    if bold: p["bold"] = True
    if align: p["align"] = align
    if wrap: p["multiline"] = True; p["wrap"] = True
    if span: p = {"frames": span, **p}
    p.update(kw)
    return p

def draw(shapes, span=None, **kw):
    p = {"draw": shapes}
    if span: p = {"frames": span, **p}
    p.update(kw)
    return p

def inst(symbol, name=None, x=0, y=0, span=None, **kw):
    p = {}
    if span: p["frames"] = span
    if name: p["name"] = name
    p["symbol"] = symbol
    if x: p["x"] = x
    if y: p["y"] = y
    p.update(kw)
    return p

def dump(symbols, path):
    # One placement per line: readable and diffable.
    out = ['{', '  "symbols": {']
    names = list(symbols)
    for i, name in enumerate(names):
        sym = symbols[name]
        out.append(f'    {json.dumps(name)}: {{')
        keys = [k for k in sym if k != "placements"]
        parts = [f'      {json.dumps(k)}: {json.dumps(sym[k], ensure_ascii=False)}' for k in keys]
        pl = sym.get("placements", [])
        lines = ",\n".join(f'        {json.dumps(p, ensure_ascii=False)}' for p in pl)
        parts.append('      "placements": [\n' + lines + '\n      ]')
        out.append(",\n".join(parts))
        out.append('    }' + (',' if i + 1 < len(names) else ''))
    out.append('  }')
    out.append('}')
    # No-break spaces written as escapes, so that an editor shows them.
    open(path, 'w').write(("\n".join(out) + "\n").replace("\u00a0", "\\u00a0"))


# --- French spacing ------------------------------------------------------------------------
def fr(t):
    # French spacing: no line break before ":", ";", "?", "!", "»", inside numbers, before units.
    t = re.sub(r' ([:;?!»])', '\u00a0\\1', t)
    t = t.replace('« ', '«\u00a0')
    t = re.sub(r'(\d) (\d{3})', '\\1\u00a0\\2', t)
    t = re.sub(r'(\d) ([a-zA-Zé])', '\\1\u00a0\\2', t)
    t = t.replace('T. P.', 'T.\u00a0P.')  # one abbreviation, one line
    return t


# --- icons, centred on (cx, cy), s scales them ---------------------------------------------
def lamp(cx, cy, s=1.0, glass="#ffd54a", trait="#8a6a00"):
    r = 8 * s
    return [
        circle(cx, cy - 4 * s, r, fill=glass, stroke=trait, width=1.4 * s),
        polyline([cx - 3 * s, cy - 3 * s, cx - 1.5 * s, cy - 7 * s, cx, cy - 3.5 * s,
                  cx + 1.5 * s, cy - 7 * s, cx + 3 * s, cy - 3 * s], stroke=trait, width=1.1 * s),
        rrect(cx - 4.5 * s, cy + 3.5 * s, 9 * s, 7 * s, 1.5 * s, fill="#8d99a6", stroke="#5d6975", width=1 * s),
        line(cx - 4.5 * s, cy + 6 * s, cx + 4.5 * s, cy + 6 * s, stroke="#5d6975", width=1 * s),
    ]

def flask(cx, cy, s=1.0, liquid=CHIM_HOVER, glass=WHITE, trait=CHIM_DARK):
    def P(x, y): return f"{cx + x * s:g} {cy + y * s:g}"
    body = (f"M {P(-3,-11)} L {P(3,-11)} L {P(3,-4)} L {P(9,8)} Q {P(10.5,11)} {P(7,11)} "
            f"L {P(-7,11)} Q {P(-10.5,11)} {P(-9,8)} L {P(-3,-4)} Z")
    fill = (f"M {P(-5.6,2)} L {P(5.6,2)} L {P(9,8)} Q {P(10.5,11)} {P(7,11)} "
            f"L {P(-7,11)} Q {P(-10.5,11)} {P(-9,8)} Z")
    return [path(body, fill=glass, stroke=trait, width=1.4 * s),
            path(fill, fill=liquid),
            line(cx - 5 * s, cy - 11 * s, cx + 5 * s, cy - 11 * s, stroke=trait, width=1.6 * s)]

def tube(cx, cy, s=1.0, liquid="#e8473a", trait=CHIM_DARK):
    return [rrect(cx - 4 * s, cy - 11 * s, 8 * s, 22 * s, 4 * s, fill=WHITE, stroke=trait, width=1.3 * s),
            rrect(cx - 3.3 * s, cy + 1 * s, 6.6 * s, 9.4 * s, 3.3 * s, fill=liquid),
            line(cx - 5.5 * s, cy - 11 * s, cx + 5.5 * s, cy - 11 * s, stroke=trait, width=1.5 * s)]

def arrow_left(cx, cy, colour=WHITE, s=1.0):
    return [polygon([cx - 8 * s, cy, cx - 1 * s, cy - 7 * s, cx - 1 * s, cy - 3 * s, cx + 8 * s, cy - 3 * s,
                     cx + 8 * s, cy + 3 * s, cx - 1 * s, cy + 3 * s, cx - 1 * s, cy + 7 * s], fill=colour)]

def power(cx, cy, colour=WHITE):
    return [path(f"M {cx - 5:g} {cy - 4.5:g} A 7 7 0 1 0 {cx + 5:g} {cy - 4.5:g}", stroke=colour, width=2.2),
            line(cx, cy - 9, cx, cy - 1, stroke=colour, width=2.2)]

def grid(cx, cy, colour=WHITE):
    return [rrect(cx - 7, cy - 7, 6, 6, 1.2, fill=colour), rrect(cx + 1, cy - 7, 6, 6, 1.2, fill=colour),
            rrect(cx - 7, cy + 1, 6, 6, 1.2, fill=colour), rrect(cx + 1, cy + 1, 6, 6, 1.2, fill=colour)]

def globe(cx, cy, colour=PHYS):
    return [circle(cx, cy, 9, fill=WHITE, stroke=colour, width=1.6),
            ellipse(cx, cy, 4, 9, stroke=colour, width=1.2),
            line(cx - 9, cy, cx + 9, cy, stroke=colour, width=1.2),
            path(f"M {cx - 7.5:g} {cy - 4.5:g} Q {cx:g} {cy - 2:g} {cx + 7.5:g} {cy - 4.5:g}", stroke=colour, width=1),
            path(f"M {cx - 7.5:g} {cy + 4.5:g} Q {cx:g} {cy + 2:g} {cx + 7.5:g} {cy + 4.5:g}", stroke=colour, width=1)]

def document(cx, cy, colour):
    """A page with a band across it wide enough for a 12 px file type."""
    return [path(f"M {cx - 11:g} {cy - 15:g} L {cx + 5:g} {cy - 15:g} L {cx + 11:g} {cy - 9:g} L {cx + 11:g} {cy + 15:g} "
                 f"L {cx - 11:g} {cy + 15:g} Z", fill=WHITE, stroke=colour, width=1.5),
            path(f"M {cx + 5:g} {cy - 15:g} L {cx + 5:g} {cy - 9:g} L {cx + 11:g} {cy - 9:g}", stroke=colour, width=1.2),
            rect(cx - 16, cy - 3, 34, 16, fill=colour)]

def key(cx, cy, colour=WHITE):
    return [circle(cx - 4, cy, 4.5, stroke=colour, width=2),
            polyline([cx + 0.5, cy, cx + 9, cy, cx + 9, cy + 4], stroke=colour, width=2),
            line(cx + 5.5, cy, cx + 5.5, cy + 3.5, stroke=colour, width=2)]


# --- what each topic teaches, as the pupil reads it on its summary ("tu") ------------------
RESUMES = {
"P5": [
 "Tu repères les sources d’énergie (Soleil, vent, charbon…) et ses formes : lumineuse, thermique, électrique, mécanique. Tu suis ses transferts dans une chaîne d’énergie.",
 "Tu réalises un circuit avec une pile, un interrupteur et une lampe, et tu comprends pourquoi la lampe ne brille que si la boucle est fermée.",
 "Tu compares les montages en série et en dérivation : tu observes ce que deviennent les autres lampes quand l’une d’elles est dévissée.",
 "Tu découvres le câblage d’une maison : appareils en dérivation, rôle du fusible et du disjoncteur, et règles de sécurité face au courant du secteur.",
 "Tu places des interrupteurs dans cinq circuits pour commander des lampes : tu prévois ce que font les lampes, puis tu complètes le schéma en faisant glisser les symboles.",
 "Tu apprends les symboles normalisés (pile, lampe, interrupteur, moteur, fils) et tu traduis un montage réel en un schéma clair, tracé à la règle.",
 "Tu étudies la vidéo de quatre mouvements : tu fixes l’échelle et les axes, tu pointes les positions image par image, puis tu exploites le tableau de mesures.",
 "Tu vérifies que la lumière se propage en ligne droite dans un milieu transparent et homogène, et tu expliques ainsi la formation des ombres.",
 "Tu utilises la propagation rectiligne de la lumière et la proportionnalité pour calculer la taille d’une ombre ou la hauteur d’un objet lointain.",
 "Tu expliques les éclipses de Soleil et de Lune par l’alignement du Soleil, de la Terre et de la Lune, et par les zones d’ombre qu’ils créent.",
],
"P4": [
 "Tu étudies des convertisseurs d’énergie (moteur, lampe, alternateur, panneau solaire) : tu écris leur chaîne d’énergie et tu repères l’énergie perdue en chaleur.",
 "Tu découvres l’intensité du courant électrique, notée I : elle se mesure en ampères (A) avec un ampèremètre branché en série dans le circuit.",
 "Tu mesures des tensions avec un multimètre branché en dérivation, sur une lampe puis sur deux lampes en série ou en dérivation, et tu convertis entre kV, V et mV.",
 "Tu mesures l’intensité en plusieurs points d’un circuit : elle est la même partout en série et, en dérivation, elle se partage entre les branches.",
 "Tu mesures des tensions en série et en dérivation : en série elles s’additionnent, en dérivation elles sont égales aux bornes de chaque branche.",
 "Tu compares la tension nominale d’une lampe à celle du générateur : sous-alimentée, elle brille peu ; en surtension, elle risque de griller.",
 "Tu calcules une vitesse moyenne avec v = d / t et tu passes des mètres par seconde (m/s) aux kilomètres par heure (km/h) : 1 m/s = 3,6 km/h.",
 "Tu décris un mouvement par sa trajectoire et l’évolution de sa vitesse (uniforme, accéléré ou ralenti), en précisant l’objet de référence choisi.",
 "Tu découvres que la lumière parcourt environ 300 000 km par seconde dans le vide, et tu calcules qu’elle met environ 8 minutes pour venir du Soleil.",
 "Tu calcules des distances grâce à la vitesse du son : l’orage par le décalage entre l’éclair et le tonnerre, puis l’écho, les ultrasons et le sonar.",
],
"P3": [
 "Tu calcules l’énergie cinétique d’un objet en mouvement avec Ec = ½ × m × v², et tu constates qu’elle est multipliée par quatre quand la vitesse double.",
 "Tu décomposes la distance d’arrêt en distance de réaction et distance de freinage, et tu comprends pourquoi elle augmente beaucoup avec la vitesse.",
 "Tu découvres qu’une résistance limite le courant : tu mesures sa valeur en ohms (Ω) avec un ohmmètre et tu observes son effet sur l’intensité.",
 "Tu lis la valeur d’une résistance grâce à ses anneaux : les deux premiers donnent les chiffres, le troisième le multiplicateur, le dernier la tolérance.",
 "Tu règles des multimètres sur la bonne fonction et le bon calibre, tu mesures U et I pour une résistance, puis tu calcules U, R ou I avec la loi d’Ohm U = R × I.",
 "Tu relies la puissance d’un appareil, en watts (W), à la tension et à l’intensité par P = U × I, puis tu calcules l’énergie consommée avec E = P × t.",
 "Tu distingues la masse, en kilogrammes, mesurée avec une balance, du poids, une force en newtons mesurée avec un dynamomètre : P = m × g.",
 "Tu compares le poids d’un même objet sur la Terre et sur la Lune : sa masse ne change pas, mais l’intensité de la pesanteur g n’est pas la même.",
 "Tu modélises les actions mécaniques par des forces (direction, sens, valeur) et tu étudies un objet immobile soumis à deux forces qui se compensent.",
 "Tu joues des notes sur un piano virtuel, tu mesures leur fréquence sur l’enregistrement du son, puis tu retrouves les tons et demi-tons de la gamme.",
],
"C5": [
 "Tu pèses un solide, tu mesures son volume par déplacement d’eau, puis tu calcules sa masse volumique ρ = m / V.",
 "Tu mesures le volume d’un liquide à l’éprouvette (lecture au bas du ménisque) et sa masse à la balance, sans le récipient.",
 "Tu dissous un solide dans l’eau : la masse totale se conserve, mais le volume de la solution n’est pas la somme des volumes.",
 "Tu refroidis quatre liquides et tu traces leur température au cours du temps : le palier donne la température de solidification.",
 "Tu fais geler de l’eau : sa masse ne change pas, mais son volume augmente, car la glace est moins dense que l’eau liquide.",
 "Tu sépares les constituants d’une eau boueuse par décantation puis filtration, et tu obtiens de l’eau pure par distillation.",
 "L’eau et l’huile ne se mélangent pas : elles forment deux couches, que tu sépares avec une ampoule à décanter.",
 "Tu reconnais l’eau, qui bleuit le sulfate de cuivre anhydre, et tu identifies un liquide par sa température d’ébullition.",
 "Tu dissous un solide jusqu’à saturation, tu mesures sa solubilité en g/L, puis tu classes quatre solides.",
 "Tu recueilles le gaz d’une eau pétillante et tu le testes à l’eau de chaux, qui se trouble : c’est du dioxyde de carbone.",
],
"C4": [
 "Tu identifies des gaz par leurs tests : le dioxyde de carbone trouble l’eau de chaux, le dihydrogène détone à la flamme.",
 "Tu pèses un même volume de plusieurs gaz pour les comparer à l’air : un litre d’air a une masse d’environ 1,2 g.",
 "Tu prévois si un objet flotte ou coule en comparant sa masse volumique à celle du liquide : moins dense que lui, il flotte.",
 "Tu pèses des objets d’une même matière : leur masse est proportionnelle à leur volume, et m = ρ × V.",
 "La matière est faite d’atomes, qui s’assemblent en molécules : tu construis des modèles et tu écris des formules comme H₂O ou CO₂.",
 "Tu modélises six réactions, tu écris les formules des réactifs et des produits, puis tu ajustes l’équation.",
 "Tu étudies la combustion du méthane dans le dioxygène : elle produit du dioxyde de carbone et de l’eau. Tu écris son équation.",
 "Tu vérifies à la balance que la masse se conserve lors d’une transformation chimique : les atomes se réarrangent.",
 "Le dioxygène ravive une bûchette incandescente ; le dioxyde de carbone trouble l’eau de chaux. Tu les distingues.",
 "Tu fais brûler de la laine de fer dans le dioxygène : il se forme un oxyde de fer, comme dans la rouille, mais bien plus vite.",
],
"C3": [
 "Tu décomposes l’eau par le courant électrique : il se forme deux fois plus de dihydrogène que de dioxygène, que tu identifies par leurs tests.",
 "Tu reconnais des métaux (fer, cuivre, zinc, aluminium) et des matières plastiques par leur aspect, l’action d’un aimant et la conduction du courant.",
 "Tu découvres qu’un ion est un atome ou un groupe d’atomes qui a perdu ou gagné des électrons, et tu lis sa charge dans sa formule : Cu²⁺, Cl⁻.",
 "Tu identifies des ions par des précipités : avec la soude, bleu pour Cu²⁺, vert pour Fe²⁺, rouille pour Fe³⁺ ; avec le nitrate d’argent, blanc pour Cl⁻.",
 "Tu observes des ions colorés se déplacer sous l’effet d’une tension : les ions positifs vont vers la borne négative, les ions négatifs vers la positive.",
 "Tu recouvres un objet de cuivre par électrolyse : relié à la borne négative, il reçoit le cuivre formé à partir des ions Cu²⁺ de la solution.",
 "Tu plonges un clou de fer dans une solution de sulfate de cuivre : il se couvre de cuivre, la solution se décolore et des ions Fe²⁺ apparaissent.",
 "Tu dilues une solution en ajoutant de l’eau : la quantité de soluté ne change pas, donc la concentration est divisée par le facteur de dilution.",
 "Tu mesures le pH d’une solution acide ou basique que tu dilues peu à peu : il se rapproche de 7, sans jamais le franchir.",
 "Tu fais réagir le fer, le zinc ou l’aluminium avec l’acide chlorhydrique : tu identifies le dihydrogène dégagé, les ions formés et les ions spectateurs.",
 "Tu mesures le pH au pH-mètre, tu neutralises un acide par une base, puis tu réalises un dosage à la burette et tu traces la courbe du pH.",
 "Tu découvres la structure de l’atome : un noyau minuscule, fait de protons et de neutrons, entouré d’électrons. L’atome est électriquement neutre.",
],
}


# --- button kinds --------------------------------------------------------------------------
S = {}

def layer(name, box, size, colour, bold=True, align="centre", wrap=False):
    field = {"name": "etiquette", "box": box, "size": size, "colour": colour, "bold": bold, "align": align,
             "multiline": True}
    if wrap: field["wrap"] = True
    S[name] = {"placements": [{"field": field}]}

# Title and shadow layers of the captioned kinds.
layer("titreNiveau", [0, 0, 114, 44], 15, WHITE)
layer("ombreNiveauPhysique", [0, 0, 114, 44], 15, PHYS_DARK)
layer("ombreNiveauChimie", [0, 0, 114, 44], 15, CHIM_DARK)
layer("titreSujet", [0, 0, 306, 40], 14, INK, align="left", wrap=True)
layer("ombreSujet", [0, 0, 306, 40], 14, WHITE, align="left", wrap=True)
layer("titreSujetEtroit", [0, 0, 192, 40], 14, INK, align="left", wrap=True)
layer("ombreSujetEtroit", [0, 0, 192, 40], 14, WHITE, align="left", wrap=True)
layer("titrePilule", [0, 0, 200, 22], 15, WHITE)
layer("ombrePilulePhysique", [0, 0, 200, 22], 15, PHYS_DARK)
layer("ombrePiluleArdoise", [0, 0, 200, 22], 15, SLATE_DARK)
layer("titrePiluleRouge", [0, 0, 200, 22], 15, "#ff0000")
layer("ombrePiluleJaune", [0, 0, 200, 22], 15, "#ffff00")

def captioned(cls, looks, icon, title, shadow, at):
    p = []
    for f, shapes in enumerate(looks, start=1):
        p.append(draw(shapes, span=frames(f)))
    if icon: p.append(draw(icon))
    p.append(inst(shadow, "texteJ", at[0] + 1, at[1] + 1))
    # The title lies on its shadow by design.
    p.append(inst(title, "texteR", at[0], at[1], overlay=True))
    return {"class": cls, "frames": 3, "labels": {"repos": 1, "survol": 2, "appui": 3}, "placements": p}

# The shadow of an opaque rounded face (x, y, w, h, r) cast down and right by (dx, dy): only
# the band that shows along the right and bottom edges, since an outline's length is what Qt's
# anti-aliased fill pays for. The band's inner edge runs a pixel under the face's edge, so that
# no seam shows between them; the two ends that close it lie under the face.
def ombre(x, y, w, h, r, dx, dy, fill):
    ox, oy, i = x + dx, y + dy, r - 1
    outer = (f"M {ox + w - r:g} {oy:g} {arc(r, 1, ox + w, oy + r)} V {oy + h - r:g} "
             f"{arc(r, 1, ox + w - r, oy + h)} H {ox + r:g} {arc(r, 1, ox, oy + h - r)}")
    inner = (f"L {x + 1:g} {y + h - r:g} {arc(i, 0, x + r, y + h - 1)} H {x + w - r:g} "
             f"{arc(i, 0, x + w - 1, y + h - r)} V {y + r:g} {arc(i, 0, x + w - r, y + 1)} Z")
    return path(outer + " " + inner, fill=fill)

# A quarter turn of path data to (x, y) on a circle of radius r, clockwise when `sweep` is 1.
def arc(r, sweep, x, y):
    return f"A {r:g} {r:g} 0 0 {sweep} {x:g} {y:g}"


# Translucent paint `ink` ("#rrggbbaa") laid on the opaque colour `under`, as one opaque colour:
# Qt blends translucent fills on helper threads, and at rest a shadow does not need to be seen
# through, so the start screen's shadows are painted in the colour they take. Without `under`
# (what lies below is not known), the paint stays translucent.
def sur(ink, under=None):
    return mix(ink[:7], under, int(ink[7:9], 16) / 255) if under else ink

# "#rrggbb" of `a` weighed t and `b` weighed 1 - t.
def mix(a, b, t):
    channel = lambda i: round(int(a[i:i + 2], 16) * t + int(b[i:i + 2], 16) * (1 - t))
    return "#" + "".join(f"{channel(i):02x}" for i in (1, 3, 5))

# The sky of the start screen (fond_accueil.svg), top to bottom, at the stage's height y.
with open(os.path.join(ICI, "fond_accueil.svg"), encoding="utf-8") as f:
    CIEL = re.findall(r'stop offset="[01]" stop-color="(#[0-9a-f]{6})"', f.read())
def ciel(y):
    return mix(CIEL[0], CIEL[1], 1 - y / 600)

PANNEAU = "#fdfefe"  # the face of the start screen's two rows, under their level tiles
SOL = "#e4ebf3"  # the band along the bottom of fond_accueil.svg, under the teacher's button

# Level buttons of the start screen: a tile, the caption under its icon.
def level(colour, hover, dark, icon):
    tile = lambda fill, dy=0: rrect(-10, -14 + dy, 130, 120, 14, fill=fill)
    looks = [
        [ombre(-10, -14, 130, 120, 14, 2, 4, sur("#0000002e", PANNEAU)), tile(colour)],
        [rrect(-15, -19, 140, 130, 18, fill=hover + "55"), rrect(-7, -8, 130, 120, 14, fill="#00000038"),
         tile(hover), rrect(-7, -11, 124, 114, 12, stroke="#ffffffb0", width=2)],
        [rrect(-9, -11, 130, 120, 14, fill="#00000024"), tile(dark, 2)],
    ]
    return looks, icon

looks, icon = level(PHYS, PHYS_HOVER, PHYS_DARK, lamp(55, 12, 2.0))
S["btNiveauPhysique"] = captioned("bt_TP", looks, icon, "titreNiveau", "ombreNiveauPhysique", (-2, 40))
looks, icon = level(CHIM, CHIM_HOVER, CHIM_DARK, flask(55, 12, 1.75))
S["btNiveauChimie"] = captioned("bt_TP", looks, icon, "titreNiveau", "ombreNiveauChimie", (-2, 40))

# Topic buttons of the catalogue pages: a card with the subject's icon and the title beside it.
def topic(width, colour, light, mid, dark, icon):
    card = lambda fill, stroke, w: rrect(-92, -34, width, 54, 10, fill=fill, stroke=stroke, width=w)
    bar = lambda c: rrect(-86, -26, 4, 38, 2, fill=c)
    looks = [
        [rrect(-91, -32, width, 54, 10, fill="#00000014"), card(WHITE, LINE, 1), bar(colour),
         circle(-64, -7, 15, fill=light)],
        [rrect(-90, -31, width, 54, 10, fill="#0000001f"), card(light, colour, 2), bar(colour),
         circle(-64, -7, 15, fill=WHITE)],
        [card(mid, dark, 2), bar(dark), circle(-64, -7, 15, fill=WHITE)],
    ]
    return looks, icon

for name, width, col, title, shadow in [
    ("btSujetPhysique", 355, "phys", "titreSujet", "ombreSujet"),
    ("btSujetChimie", 355, "chim", "titreSujet", "ombreSujet"),
    ("btSujetChimieEtroit", 240, "chim", "titreSujetEtroit", "ombreSujetEtroit"),
]:
    if col == "phys":
        looks, icon = topic(width, PHYS, PHYS_LIGHT, PHYS_MID, PHYS_DARK, lamp(-64, -6, 1.2))
    else:
        looks, icon = topic(width, CHIM, CHIM_LIGHT, CHIM_MID, CHIM_DARK, flask(-64, -7, 1.05))
    S[name] = captioned("bt_Lampe", looks, icon, title, shadow, (-50, -25))

# "RETOUR" and the teacher button: pills with the caption in the middle.
# `under`: the opaque colour a pill always rests on, when it has one.
def pill(half, fill, hover, dark, stroke=None, under=None):
    body = lambda f, dy=0: rrect(-half, -29 + dy, 2 * half, 38, 19, fill=f, stroke=stroke, width=2 if stroke else None)
    shadow = sur("#00000026", under)
    return [
        [rrect(-half + 1, -27, 2 * half, 38, 19, fill=shadow), body(fill)],
        [rrect(-half + 1, -26, 2 * half, 38, 19, fill="#00000033"), body(hover)],
        [body(dark, 1)],
    ]

S["btRetourPhysique"] = captioned("bt_LampeRetour", pill(90, PHYS, PHYS_HOVER, PHYS_DARK), arrow_left(-64, -10),
                                  "titrePilule", "ombrePilulePhysique", (-100, -20))
S["btRetourChimie"] = captioned("bt_TubeEssais", pill(90, WHITE, "#fff6cf", "#ffe59a", stroke=CHIM), tube(-64, -10, 1.0),
                                "titrePiluleRouge", "ombrePiluleJaune", (-100, -20))
S["btProfesseur"] = captioned("bt_LampeRetour", pill(110, SLATE, "#46617c", SLATE_DARK, under=SOL), key(-88, -10),
                              "titrePilule", "ombrePiluleArdoise", (-100, -20))

# "Sommaire" and "Quitter": round icons that show their name below while the pointer is on them.
# `under`: the opaque colour the button rests on, when it has one.
def corner(cls, icon, label, under=None):
    shadow = sur("#00000030", under)
    ring = lambda face: circle(0, 0, 13, stroke=sur("#ffffff66", face), width=1.2)
    p = [
        draw([circle(1, 2, 17, fill=shadow), circle(0, 0, 16, fill=SLATE), ring(SLATE)], span=frames(1)),
        draw([circle(1, 2, 18, fill=shadow), circle(0, 0, 17, fill=PHYS_HOVER), ring(PHYS_HOVER)], span=frames(2)),
        draw([circle(0, 0, 16, fill=PHYS_DARK), ring(PHYS_DARK)], span=frames(3)),
        draw(icon),
        draw([rrect(-label / 2, 22, label, 22, 11, fill=SLATE_DARK + "e6")], span=frames(2, 3)),
        # Centred under the icon, so that the button's bounds stay centred on it.
        {"field": {"name": "etiquette", "box": [-44, 24, 88, 18], "size": 12, "bold": True, "colour": WHITE,
                   "align": "centre"}, "mouse": False},
    ]
    return {"class": cls, "frames": 3, "labels": {"repos": 1, "survol": 2, "appui": 3}, "placements": p}

S["btSommaire"] = corner("bt_Initialiser3", grid(0, 0), 84)
S["btQuitter"] = corner("bt_Fermer", power(0, 1), 64)
# The same on the start screen's sky.
S["btSommaireAccueil"] = corner("bt_Initialiser3", grid(0, 0), 84, under=ciel(28))
S["btQuitterAccueil"] = corner("bt_Fermer", power(0, 1), 64, under=ciel(28))

# The teacher panel's buttons: one look, drawn at their hovered size and placed at a smaller scale.
def bt(fill, stroke):
    return {"class": "Bt", "placements": [
        draw([rrect(-58, -19, 120, 44, 12, fill="#00000033"), rrect(-60, -22, 120, 44, 12, fill=fill, stroke=stroke, width=2)]),
        {"field": {"name": "etiquette", "box": [-60, -13, 120, 28], "size": 20, "bold": True, "colour": WHITE,
                   "align": "centre"}, "mouse": False},
    ]}

S["btValider"] = bt(PHYS, PHYS_DARK)
S["btRetourPanneau"] = bt("#7b8a99", "#5b6b7b")

dump(S, os.path.join(ICI, "boutons.json"))


# --- teacher panel -------------------------------------------------------------------------
S = {}
W, H = 360, 250

S["lienSite"] = {"placements": [
    draw([rrect(0, 0, 210, 34, 8, fill=PHYS_LIGHT, stroke=PHYS, width=1.5)] + globe(18, 17)),
    text("Visiter le site web", [34, 7, 172, 20], 13, PHYS_DARK, bold=True),
]}
S["lienFichesPdf"] = {"placements": [
    draw([rrect(0, 0, 320, 44, 8, fill="#fdecea", stroke="#c0392b", width=1.5)] + document(24, 22, "#c0392b")),
    text("PDF", [8, 19, 34, 16], 12, WHITE, bold=True, align="centre"),
    text("Fiches au format PDF", [46, 11, 266, 22], 14, "#8e2b20", bold=True),
]}
S["lienFichesDoc"] = {"placements": [
    draw([rrect(0, 0, 320, 44, 8, fill=PHYS_LIGHT, stroke=PHYS, width=1.5)] + document(24, 22, PHYS)),
    text("DOC", [8, 19, 34, 16], 12, WHITE, bold=True, align="centre"),
    text("Fiches modifiables (DOC)", [46, 11, 266, 22], 14, PHYS_DARK, bold=True),
]}

p = [
    # Over the whole stage, so that the start screen waits while the panel is open.
    draw([rect(-320, -200, 800, 600, fill="#1d273370")]),
    draw([rrect(4, 6, W, H, 14, fill="#00000040"), rrect(0, 0, W, H, 14, fill=WHITE),
          rrect(0, 0, W, 46, 14, fill=SLATE), rect(0, 30, W, 16, fill=SLATE)] + key(26, 23)),
    text("Espace enseignant", [44, 11, 300, 26], 18, WHITE, bold=True),
    # Page 1: the password, and the web site for everybody.
    text(fr("Mot de passe enseignant :"), [20, 64, 320, 22], 14, INK, bold=True, span=frames(1)),
    {"frames": frames(1), "field": {"name": "motPasse", "box": [20, 94, 180, 30], "size": 16, "colour": INK,
                                    "editable": True, "password": True, "border": True, "background": WHITE,
                                    "maxChars": 16}},
    inst("btValider", "bt_Valider", 285, 109, span=frames(1), scale=0.6, hand=True),
    draw([line(20, 140, 340, 140, stroke=LINE, width=1)], span=frames(1)),
    text(fr("Sans mot de passe :"), [20, 148, 220, 18], 12, GREY, span=frames(1)),
    inst("lienSite", "bt_ConnexionSite", 20, 170, span=frames(1), hand=True),
    # Page 2: the password was wrong.
    draw([circle(38, 84, 15, fill="#e74c3c")], span=frames(2)),
    text("!", [28, 70, 20, 28], 20, WHITE, bold=True, align="centre", span=frames(2)),
    # Written by the panel: a wrong password, or none set on this computer.
    {"frames": frames(2), "field": {"name": "titreRefus", "box": [64, 72, 276, 24], "size": 16, "colour": "#c0392b",
                                    "bold": True}},
    {"frames": frames(2), "field": {"name": "texteRefus", "box": [20, 114, 320, 58], "size": 13, "colour": INK,
                                    "multiline": True, "wrap": True}},
    # Page 3: the worksheet indexes.
    text(fr("Fiches des TP pour l’enseignant :"), [20, 56, 320, 20], 14, INK, bold=True, span=frames(3)),
    inst("lienFichesPdf", "bt_FichPdfl", 20, 84, span=frames(3)),
    inst("lienFichesDoc", "bt_FichDoc", 20, 138, span=frames(3)),
    inst("btRetourPanneau", "bt_Masquer", 288, 222, scale=0.6, hand=True),
]
S["avertissementProff"] = {"class": "avertissementProff", "frames": 3,
                           "labels": {"motDePasse": 1, "refus": 2, "fiches": 3}, "placements": p}

dump(S, os.path.join(ICI, "panneau.json"))


# --- summaries -----------------------------------------------------------------------------
S = {}
# Where the card sits in the summary clip: pages of three columns keep it clear of the middle column.
LARGE = dict(x=0, w=405, h=112)
ETROIT = dict(x=145, w=255, h=112)

def card(key, colour, geo):
    x, w, h = geo["x"], geo["w"], geo["h"]
    textes = RESUMES[key]
    p = [
        draw([rrect(x + 3, 5, w, h, 12, fill="#1d273338"), rrect(x, 0, w, h, 12, fill=WHITE, stroke=colour, width=2),
              rrect(x, 0, w, 30, 12, fill=colour), rect(x, 16, w, 14, fill=colour)]),
        text("En bref", [x + 14, 6, w - 28, 20], 13, WHITE, bold=True),
    ]
    for k, t in enumerate(textes, start=1):
        p.append(text(fr(t), [x + 14, 38, w - 28, h - 44], 13, INK, wrap=True, span=frames(k)))
    return {"frames": len(textes), "placements": p}

for page, colour, geo in [("P5", PHYS, LARGE), ("P4", PHYS, LARGE), ("P3", PHYS, LARGE),
                         ("C5", CHIM, ETROIT), ("C4", CHIM, ETROIT), ("C3", CHIM, LARGE)]:
    S["sommaire" + page] = card(page, colour, geo)

dump(S, os.path.join(ICI, "sommaires.json"))


# --- main clip -----------------------------------------------------------------------------
p = []
ALL = frames(1, 8)
# Spans every screen, so that what each screen places goes below the module host.
p.append(draw([rect(0, 0, 800, 600, fill="#f4f6f9")], span=ALL))

# ---- screen 1: start screen -------------------------------------------------
S1 = frames(1)
p.append(draw([{"svg": "fond_accueil.svg", "box": [0, 0, 800, 600], "opaque": True}], span=S1))
p.append(text("Travaux pratiques virtuels", [100, 24, 600, 44], 32, INK, bold=True, align="centre", span=S1))
p.append(text(fr("Physique-chimie : choisis ta matière, puis ton niveau."), [100, 72, 600, 24], 16, GREY,
              align="centre", span=S1))

def row(y, colour, light, name, desc, icon):
    # The shadow takes the sky's colour at its bottom edge, which shows most. The face and its
    # outline are drawn right of the coloured block only, and the block is one shape: each pixel
    # of the panel is painted once, but along the outline.
    right = f"H 752 {arc(18, 1, 770, y + 18)} V {y + 148} {arc(18, 1, 752, y + 166)}"
    block = f"M 48 {y} H 298 V {y + 166} H 48 {arc(18, 1, 30, y + 148)} V {y + 18} {arc(18, 1, 48, y)} Z"
    p.append(draw([ombre(30, y, 740, 166, 18, 2, 4, sur("#1d27331a", ciel(y + 166))),
                   path(f"M 280 {y} {right} H 280 Z", fill=PANNEAU),
                   path(f"M 290 {y} {right} H 290", stroke=light, width=1.5),
                   path(block, fill=colour)] + icon, span=S1))
    p.append(text(name, [50, y + 22, 200, 38], 28, WHITE, bold=True, span=S1))
    p.append(text(desc, [50, y + 70, 226, 80], 14, "#f2f7fb", wrap=True, span=S1))

row(122, PHYS, PHYS_MID, "Physique", "Énergie, électricité, lumière, son, mouvements et forces.", lamp(258, 154, 2.2))
row(304, CHIM, CHIM_MID, "Chimie", "Matière, mélanges, gaz, atomes, ions et réactions chimiques.", flask(258, 336, 1.8))
for i, (lvl, x) in enumerate([(5, 329), (4, 479), (3, 630)]):
    p.append(inst("btNiveauPhysique", f"bt_ItemP{lvl}00", x, 170, span=S1))
    p.append(inst("btNiveauChimie", f"bt_ItemC{lvl}00", x, 352, span=S1))
p.append(inst("btProfesseur", "bt_Professeur", 150, 552, span=S1))
p.append(text(fr("Passe sur un sujet pour lire son résumé ; les sujets estompés arrivent bientôt."),
              [290, 533, 480, 20], 12, GREY, align="right", span=S1))
p.append(inst("btSommaireAccueil", "bt_Initialiser", 722, 26, span=S1))
p.append(inst("btQuitterAccueil", "bt_Quitter", 764, 26, span=S1))
p.append(inst("avertissementProff", "accesTP", 320, 200, span=S1, overlay=True))  # modal

# ---- screens 2 to 7: catalogue pages ----------------------------------------
PHYS_PAGES, CHIM_PAGES = frames(2, 4), frames(5, 7)
p.append(draw([{"svg": "fond_physique.svg", "box": [0, 0, 800, 600], "opaque": True}], span=PHYS_PAGES))
p.append(draw([{"svg": "fond_chimie.svg", "box": [0, 0, 800, 600], "opaque": True}], span=CHIM_PAGES))
p.append(draw(lamp(744, 46, 2.4, glass="#ffe27a"), span=PHYS_PAGES))
p.append(draw(flask(744, 46, 2.1, liquid="#7fd9a8"), span=CHIM_PAGES))
p.append(text("Physique · passe sur un sujet pour lire son résumé", [32, 60, 600, 22], 14, "#dbe9f7", span=PHYS_PAGES))
p.append(text("Chimie · passe sur un sujet pour lire son résumé", [32, 60, 600, 22], 14, "#d8f0e2", span=CHIM_PAGES))
p.append(text("Les sujets estompés ne sont pas encore disponibles.", [330, 560, 440, 20], 12, GREY, align="right",
              span=frames(2, 7)))

ROWS = [158, 220, 296, 358, 434, 496]  # pairs of rows: a block of four topics reads left column, then right
LEFT, RIGHT = 112, 517
def two_columns(left, right):
    slots = {}
    for r, k in enumerate(left): slots[k] = (LEFT, ROWS[r])
    for r, k in enumerate(right): slots[k] = (RIGHT, ROWS[r])
    return slots
def three_columns():
    xs, ys = [112, 372, 632], [166, 248, 330, 412]
    slots = {k: (xs[(k - 1) % 3], ys[(k - 1) // 3]) for k in range(1, 10)}
    slots[10] = (xs[2], ys[3])
    return slots

PAGES = [
    (2, "P", 5, "TP-Phys — niveau 1", two_columns([1, 2, 5, 6, 9], [3, 4, 7, 8, 10]), "btSujetPhysique"),
    (3, "P", 4, "TP-Phys — niveau 2", two_columns([1, 2, 5, 6, 9], [3, 4, 7, 8, 10]), "btSujetPhysique"),
    (4, "P", 3, "TP-Phys — niveau 3", two_columns([1, 2, 5, 6], [3, 4, 7, 8, 9, 10]), "btSujetPhysique"),
    (5, "C", 5, "TP-Chim — niveau 1", three_columns(), "btSujetChimieEtroit"),
    (6, "C", 4, "TP-Chim — niveau 2", three_columns(), "btSujetChimieEtroit"),
    (7, "C", 3, "TP-Chim — niveau 3", two_columns([1, 2, 5, 6, 9, 10], [3, 4, 7, 8, 11, 12]), "btSujetChimie"),
]
for screen, subject, level, heading, slots, button in PAGES:
    span = frames(screen)
    p.append(text(heading, [32, 14, 600, 42], 30, WHITE, bold=True, span=span))
    for k in sorted(slots):
        x, y = slots[k]
        p.append(inst(button, f"bt_Item{subject}{level}{k:02d}", x, y, span=span))
for span, button in [(PHYS_PAGES, "btRetourPhysique"), (CHIM_PAGES, "btRetourChimie")]:
    p.append(inst(button, "bt_ItemRet", 130, 572, span=span))
for screen, subject, level, *_ in PAGES:
    # A pop-up over the catalogue while the pointer is on a topic.
    p.append(inst(f"sommaire{subject}{level}", "sommaire", 10, 150, span=frames(screen), overlay=True))

# ---- screen 8: host screen ----------------------------------------------------
# Shown by code when a lab cannot open, which also writes its message.
p.append(inst("avisEchec", "avisEchec", 180, 220, span=frames(8), visible=False))
p.append(inst("btSommaire", "bt_Initialiser", 722, 26, span=frames(8)))
p.append(inst("btQuitter", "bt_Quitter", 764, 26, span=frames(8)))

S = {"lanceurTP": {"class": "lanceurTP", "frames": 8, "labels": {"accueil": 1, "hote": 8}, "placements": p}}
S["avisEchec"] = {"placements": [
    draw([rrect(4, 6, 440, 130, 14, fill="#00000030"),
          rrect(0, 0, 440, 130, 14, fill=WHITE, stroke="#c0392b", width=2),
          circle(44, 65, 22, fill="#e74c3c")]),
    text("!", [30, 45, 28, 40], 30, WHITE, bold=True, align="centre"),
    {"field": {"name": "message", "box": [84, 33, 336, 70], "size": 17, "colour": INK,
               "multiline": True, "wrap": True}, "mouse": False},
]}
dump(S, os.path.join(ICI, "lanceur.json"))
