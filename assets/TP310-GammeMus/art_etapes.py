"""The question sheets, the tone panels and the tune strip of the musical scale lab's TP steps."""
from artwork import BLANC, BLEU, BORD, ENCRE, circle, draw, fond_feuille, inst, line, liste, path, polyline, rrect, symbole, text
from art_piano import clavier_dessine



def fond(w, h, titre=None):
    pl = [draw(fond_feuille(w, h))]
    if titre:
        pl.append(text(titre, 10, 9, 13, ENCRE, w=w - 20, bold=True))
    return pl


def feuille_tp2():
    pl = fond(294, 364, "Questions")
    lignes = [("Fréquence du Do 3 :", "reponse1"), ("Fréquence du Do 4 :", "reponse2"),
              ("Quand on monte d'une octave :", "cb3"), ("Quand on descend d'une octave :", "cb4"),
              ("Fréquence du Do 2 :", "reponse5"), ("Fréquence du Do 5 :", "reponse6")]
    for k, (question, nom) in enumerate(lignes, start=1):
        y = 32 + 54 * (k - 1)
        pl.append(text(question, 10, y, 12, ENCRE, w=270))
        if nom.startswith("cb"):
            pl.append(liste(nom, 10, y + 22, 246, size=12))
        else:
            pl.append(inst("blocReponse2", nom, 4, y + 20))
        # clear of the keypad, which stands at x 290 on this step
        pl.append(inst("marque", f"smiley{k}", 260, y + 24))
    symbole("questionTP2", pl, cls="questionTP2")


def feuille_notes(nom, notes):
    pl = fond(296, 30 + 36 * len(notes) + 4, "Fréquences mesurées")
    for k, note in enumerate(notes, start=1):
        y = 30 + 36 * (k - 1)
        pl.append(text(note, 2, y + 6, 12, ENCRE, w=52, h=20, bold=True))
        # large enough that the frequency typed in reads at 12 px
        pl.append(inst("blocReponse2", f"reponse{k}", 56, y, scale=0.93))
        pl.append(inst("marque", f"smiley{k}", 268, y + 4))
    symbole(nom, pl, cls=nom)


def feuille_listes(nom, questions):
    pl = fond(620, 12 + 34 * len(questions))
    for k, question in enumerate(questions, start=1):
        y = 12 + 34 * (k - 1)
        pl.append(dict(text(question, 10, y + 2, 12, ENCRE, w=306, h=30, multiline=True), wrap=True))
        pl.append(liste(f"cb{k}", 320, y + 2, 266, size=12))
        pl.append(inst("marque", f"smiley{k}", 592, y + 2))
    symbole(nom, pl, cls=nom)


def feuilles():
    feuille_tp2()
    feuille_notes("questionTP3", ["Ré 3", "Mi 3", "Fa 3", "Sol 3", "La 3", "Si 3"])
    feuille_notes("questionTP6", ["Do# 3", "Ré# 3", "Fa# 3", "Sol# 3", "La# 3"])
    feuille_listes("questionTP5", ["Peut-on jouer la mélodie à partir de n'importe quelle touche blanche ?",
                                   "À partir de quelles notes peut-on la jouer ?",
                                   "De quoi cela dépend-il ?"])
    feuille_listes("questionTP8", ["À partir de quelles notes peut-on jouer la mélodie ?",
                                   "Pour la jouer correctement, il faut :"])
    return ["questionTP2", "questionTP3", "questionTP6", "questionTP5", "questionTP8"]


# --- the tone panels: a drawn keyboard from Si2 to Do4, the lists between its keys -------------
X_CLAVIER, Y_CLAVIER, L_BLANCHE, H_BLANCHE = 85, 232, 70, 120
NOMS = ["Si", "Do", "Ré", "Mi", "Fa", "Sol", "La", "Si", "Do"]


def panneau_clavier():
    pl = [draw([rrect(20, 222, 760, 234, 12, BLANC, BORD, 1.5)])]
    pl += clavier_dessine(X_CLAVIER, Y_CLAVIER, L_BLANCHE, H_BLANCHE)
    for k, n in enumerate(NOMS):
        pl.append(text(n, X_CLAVIER + L_BLANCHE * k, Y_CLAVIER + H_BLANCHE - 24, 13, ENCRE, w=L_BLANCHE,
                       align="centre", bold=True))
    return pl


def centre_blanche(k):
    return X_CLAVIER + L_BLANCHE * k + L_BLANCHE / 2


def explic_ton1():
    symbole("flecheTon", [draw([polyline([(0, 10), (18, 2), (52, 2), (70, 10)], ENCRE, 1.5),
                                polyline([(63, 4), (70, 10), (61, 11)], ENCRE, 1.5)])])
    pl = panneau_clavier()
    for k in range(1, 8):
        x = X_CLAVIER + L_BLANCHE * (k + 1) - 34
        pl.append(liste(f"cb1{k}", x, 362, 68, prompt="?", size=12))
        pl.append(inst("flecheTon", f"flech2{k}", centre_blanche(k), 392))
        pl.append(liste(f"cb2{k}", x, 414, 68, prompt="?", size=12))
    pl += [text("Rapports", 682, 364, 12, ENCRE, w=61), inst("marque", "smiley1", 744, 362),
           text("Écarts", 682, 416, 12, ENCRE, w=61), inst("marque", "smiley2", 744, 414)]
    symbole("ExplicTon1", pl, cls="ExplicTon1")


# Do3 .. Do4 by semitones: (x of the note's centre, white key)
def notes_chromatiques():
    notes = []
    for k in range(1, 9):
        notes.append((centre_blanche(k), True))
        if k in (1, 2, 4, 5, 6):
            notes.append((X_CLAVIER + L_BLANCHE * (k + 1), False))
    return notes


FREQ_CHROMATIQUES = ["262", "277", "294", "311", "330", "350", "370", "392", "415", "440", "466", "490", "523"]


def explic_ton2():
    pl = panneau_clavier()
    notes = notes_chromatiques()
    for (x, blanche), f in zip(notes, FREQ_CHROMATIQUES):
        y = Y_CLAVIER + H_BLANCHE - 42 if blanche else Y_CLAVIER + 30
        pl.append(text(f, x - 20, y - 1, 12, ENCRE if blanche else BLANC, 2, w=40, align="centre", bold=True))
    for i in range(12):
        xa, xb = notes[i][0], notes[i + 1][0]
        milieu = (xa + xb) / 2
        y = 364 if i % 2 == 0 else 400
        # a bracket from one note to the next; the lower row's stem passes between the upper lists
        formes = [polyline([(xa, 354), (xa + 3, 359), (xb - 3, 359), (xb, 354)], BORD, 1.5)]
        if i % 2:
            formes.append(polyline([(milieu, 359), (milieu, y)], BORD, 1))
        pl.append(draw(formes))
        pl.append(liste(f"cb{31 + i}", milieu - 32, y, 64, prompt="?", size=12))
    pl += [text("Écarts", 682, 434, 12, ENCRE, w=61), inst("marque", "smiley2", 744, 432)]
    symbole("ExplicTon2", pl, frames=2, cls="ExplicTon2")


# --- the tune strip: numbers over three keys; frames 2 and 3 use black keys ------------------
def pastille_numero(n, x, noire):
    y = 9 if noire else 24
    return [circle(x, y, 9, "#b3261e" if noire else BLEU, BLANC, 1.5)], text(str(n), x - 9, y - 10, 12, BLANC, w=18,
                                                                          h=20, align="centre", bold=True)


# Placed ignoring the pointer, the strip lets every press through to the keys it numbers but on
# its handle at the left end, which lies between two keys' middles at every stop.
def clair_lune():
    positions = {1: [(23, False), (52, False), (81, False)],
                 2: [(23, False), (52, False), (96, True)],
                 3: [(24, False), (68, True), (106, True)]}
    dore = "#c9a227"
    symbole("poigneeBande", [draw([path("M 8 0 H 14 V 34 H 8 A 8 8 0 0 1 0 26 V 8 A 8 8 0 0 1 8 0 Z", dore)]
                                  + [line(x, 11, x, 23, BLANC, 1.5) for x in (4, 7, 10)])])
    pl = [draw([rrect(0, 0, 124, 34, 8, "#fff3b0aa", dore, 1.5)]), inst("poigneeBande", "poignee")]
    for f, pos in positions.items():
        for n, (x, noire) in enumerate(pos, start=1):
            formes, chiffre = pastille_numero(n, x, noire)
            pl.append(draw(formes, f))
            pl.append(dict(chiffre, frames=f))
    symbole("clairLune", pl, frames=3)


def panneaux():
    explic_ton1()
    explic_ton2()
    clair_lune()
    return ["flecheTon", "ExplicTon1", "ExplicTon2", "poigneeBande", "clairLune"]
