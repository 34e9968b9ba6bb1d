# Writes the artwork of the metals and hydrochloric acid lab: python3 generer.py [folder]
import os
import sys
from art_outils import *
import art_banc as banc, art_methodes as methode, art_questions as questions, art_exercices as exercices

INK = "#1b3a5c"
BANC = [10, 12]
S = {}

def fond_labo():
    return [rect(0, 0, 800, 600, fill="#e9eef2")] + [rect(0, y, 800, 1, fill="#dde4ea") for y in range(40, 420, 40)] + \
           [rect(x, 0, 1, 420, fill="#dde4ea") for x in range(40, 800, 80)]

def paillasse():
    return [rect(0, 420, 800, 180, fill="#f2efe8"), rect(0, 418, 800, 6, fill="#8d7b64"),
            rect(0, 424, 800, 3, fill="#c9bfae")] + \
           [rect(x, 427, 1, 173, fill="#ddd6c8") for x in range(0, 800, 64)] + \
           [rect(0, y, 800, 1, fill="#ddd6c8") for y in range(491, 600, 64)]

def etagere(x, y, w):
    return [rect(x, y, w, 8, fill="#a87445", stroke="#6e4a27", width=1),
            path(f"M {x + 12} {y + 8} L {x + 12} {y + 24} L {x + 28} {y + 8}", fill="#6e4a27"),
            path(f"M {x + w - 12} {y + 8} L {x + w - 12} {y + 24} L {x + w - 28} {y + 8}", fill="#6e4a27")]

def panneau_consignes(h, frames):
    return draw([rrect(8, 4, 584, h, 10, fill="#ffffffdd", stroke="#b8c7d6", width=1.2)], frames=frames)

P = []
P.append(draw(fond_labo()))
# index
P.append(draw(paillasse() + [
    rrect(8, 4, 784, 112, 12, fill="#ffffffdd", stroke="#b8c7d6", width=1.2),
    # a small scene: a glass of acid with a nail giving off bubbles
    path("M 676 438 L 679 526 Q 679 532 685 532 L 751 532 Q 757 532 757 526 L 760 438 L 765 433",
         fill="#ffffff55", stroke="#5f7f91", width=2.2),
    rrect(681, 462, 74, 68, 6, fill="#cfe6f2"),
    rrect(704, 514, 28, 7, 2, fill="#6e7378"),
] + [circle(x, y, r, stroke="#ffffff", fill="#ffffff66", width=1) for x, y, r in
     ((712, 500, 3), (722, 484, 2.5), (708, 474, 2), (728, 494, 3), (718, 468, 2.2))], frames=1))
P.append(text("Métal et l’acide chlorhydrique", 40, 130, 720, 34, size=26, colour=INK, bold=True, align="centre", frames=1))
P.append(text("TP-Chim  ·  niveau 3", 40, 166, 720, 18, size=13, colour="#5d6d7e", italic=True, align="centre", frames=1))
P.append(text("Les méthodes", 145, 202, 300, 18, size=13, colour="#2e7dd7", bold=True, align="centre", frames=1))
P.append(text("Les travaux pratiques", 465, 202, 300, 18, size=13, colour="#2e7dd7", bold=True, align="centre", frames=1))

# Méthode screens
P.append(panneau_consignes(86, [2, 2]))
for k in range(8):
    P.append(inst("carteTest", f"anim{k + 1}", 12 + (k % 4) * 196, 98 + (k // 4) * 222, frames=2))
P.append(draw([rrect(8, 4, 684, 236, 10, fill="#ffffffdd", stroke="#b8c7d6", width=1.2),
               rrect(520, 262, 160, 120, 12, fill="#f0f3f6", stroke="#34495e", width=2),
               rrect(528, 268, 144, 18, 3, fill="#34495e")], frames=3))
P.append(text("pH-mètre", 528, 268, 144, 18, size=12, colour="#ffffff", align="centre", frames=3, name="titrePhMetre"))
P.append(field("affichage2", 20, 10, 664, 226, size=12.5, colour=INK, frames=3, mouse=False, multiline=True, wrap=True))
P.append(inst("panneauIons", "animIons2", 50, 268, frames=3))
P.append(inst("afficheurPHGrand", "phMetre", 600, 318, frames=3))
P.append(inst("echel_pH1", "echelle", 540, 500, frames=3))
P.append(panneau_consignes(110, [4, 4]))
# the stand's arm holds the gas tube by its upper half
P.append(draw(paillasse() + [rect(350, 120, 8, 300, fill="#7f8c8d"), rect(316, 412, 90, 8, fill="#566573"),
                             rect(300, 160, 54, 6, fill="#95a5a6")], frames=4))
P.append(inst("tubeGaz", "tubeGaz1", 260, 245, rotation=45, frames=4))
P.append(draw([rrect(296, 155, 16, 16, 4, fill="#566573")], frames=4))
P.append(inst("boiteAllumettes", "allumettes", 480, 404, frames=4))
P.append(inst("mainAllumette", "mainAllum", 450, 366, frames=4, visible=False, overlay=True))

# bench, TP 1 to 3
P.append(draw(paillasse() + etagere(96, 234, 190) + etagere(412, 292, 190), frames=[10, 12]))
P.append(panneau_consignes(112, [10, 14]))
P.append(panneau_consignes(150, [15, 15]))
P.append(inst("portoir", "supportGauche", 188, 170, frames=BANC))
for n, x in enumerate([140, 172, 204, 236], start=1):
    P.append(inst("tubeVide", f"tub{n}", x, 160, frames=BANC))
P.append(inst("supportBas", "supportBas", 340, 404, frames=BANC))
P.append(inst("etui", "etui", 712, 478, frames=BANC))
P.append(inst("echantillonMetal", "fer", 60, 410, frames=BANC))
P.append(inst("verreAcide", "acide", 128, 315, frames=10))
P.append(inst("verreSolution", "solution", 170, 330, frames=11))
P.append(inst("verreAcide", "acide", 128, 315, frames=12))
P.append(inst("phMetreBanc", "phMetre", 570, 304, frames=BANC))
P.append(inst("flaconNitrate", "flac1", 456, 292, frames=BANC))
P.append(inst("flaconSoude", "flac2", 556, 292, frames=BANC))
P.append(inst("mainPipette", "mainPip", 456, 180, frames=BANC, visible=False, overlay=True))
P.append(inst("boiteAllumettes", "allumettes", 480, 404, frames=11))
P.append(inst("mainFer", "mainFer", 70, 350, frames=11, visible=False, overlay=True))
P.append(inst("mainAllumette", "mainAllum", 450, 366, frames=11, visible=False, overlay=True))
P.append(inst("chrono_TC310", "chronometre", 690, 160, frames=BANC))
P.append(inst("questTP2", "questionTP", 0, 100, frames=BANC, visible=False, overlay=True))

# TP 4 to 6
P.append(inst("panneauReaPro", "aniReaPro", 25, 180, frames=13))
P.append(inst("panneauModeles", "dragMolec", 10, 155, frames=14))
P.append(inst("equationSimplifiee", "ionSpecRep", 155, 165, frames=15, visible=False))
P.append(inst("equationIons", "ionSpec", 10, 230, frames=15))

# final note
P.append(draw([rrect(150, 120, 500, 400, 16, fill="#ffffff", stroke="#9fb3c8", width=1.5),
               rect(170, 170, 460, 2, fill="#d6e0ea"), rect(170, 440, 460, 2, fill="#d6e0ea")], frames=16))
P.append(text("Ta note", 150, 132, 500, 30, size=22, colour=INK, bold=True, align="centre", frames=16))
TITRES = ["TP 1 : l'acide chlorhydrique", "TP 2 : le métal dans l'acide", "TP 3 : la solution obtenue",
          "TP 4 : réactifs et produits", "TP 5 : les modèles", "TP 6 : les ions spectateurs"]
for i, t in enumerate(TITRES):
    y = 186 + i * 40
    P.append(text(t, 190, y, 300, 20, size=14, colour=INK, frames=16))
    P.append(field(f"notAffiche{i + 1}", 500, y, 110, 22, size=15, colour="#2e7dd7", bold=True, align="right", frames=16))
P.append(text("Note finale :", 190, 460, 250, 30, size=20, colour=INK, bold=True, frames=16))
P.append(field("afficheFinal", 440, 456, 170, 36, size=26, colour="#c0392b", bold=True, align="right", frames=16))

P += widgets_kit([10, 15], "no_TP afficheNote_TP bulleExplic", no_TP={"symbol": "compteurTP", "x": 694, "y": 122},
                 afficheNote_TP={"symbol": "panneauNote", "x": 500, "y": 60, "visible": False},
                 bulleExplic={"visible": False})

# index buttons
for k in range(3):
    P.append(inst("Bt_Couleur", f"bt_MD{k + 1}", 145, 226 + k * 64, frames=1))
    P.append(inst("Bt_Couleur", f"bt_TP{k + 1}", 465, 226 + k * 64, frames=1))

P.append(field("affichage", 18, 8, 566, 150, size=12, colour=INK, mouse=False, multiline=True, wrap=True))
P.append(etiquette_etape(8, 532, 120))
P += widgets_kit(None, "barreScore barreMenu clavier", barreScore={"x": 612, "y": 502, "visible": False})

S["TC310"] = sym(16, P, cls="TC310", labels={"bilan": 16})

# the index's option buttons, wide enough for the lab's two-line captions
def bouton_option(f, fond, bord, dx=0):
    return draw([rrect(dx, dx, 300, 54, 12, fill=fond, stroke=bord, width=1.5),
                 rrect(dx + 8, dx + 4, 284, 10, 5, fill="#ffffff18")], frames=f)
S["Bt_Couleur"] = sym(3, [
    bouton_option(1, "#2e7dd7", "#1b5fa8"), bouton_option(2, "#4b97ec", "#1b5fa8"), bouton_option(3, "#1b5fa8", "#123f73", 1),
    field("texteOption", 6, 8, 288, 42, size=12, colour="#ffffff", bold=True, align="centre", multiline=True),
], cls="Bt_Couleur")

out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
ecrire_symboles(f"{out}/tc310_principal.json", S)
ecrire_symboles(f"{out}/tc310_banc.json", banc.S)
ecrire_symboles(f"{out}/tc310_methodes.json", methode.S)
ecrire_symboles(f"{out}/tc310_questions.json", questions.S)
ecrire_symboles(f"{out}/tc310_exercices.json", exercices.S)
