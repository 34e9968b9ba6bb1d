"""The virtual piano, its sounds and the staff of the musical scale lab."""
import math
import os

from artwork import circle, draw, ecrire_son, ellipse, field, inst, line, path, rect, symbole, text

ICI = os.path.dirname(os.path.abspath(__file__))

FREQUENCES = {50: 261.6, 100: 294, 150: 330, 200: 350, 250: 392, 300: 440, 350: 490, 400: 523.2,
              500: 277, 550: 311, 600: 370, 650: 415, 700: 466}
BLANCHE, NOIRE = 29, 18
HAUT_BLANCHE, HAUT_NOIRE = 150, 62
# The white key each black key follows: La#2 before Si2 (cut by the left edge), then Do#, Ré#,
# Fa#, Sol#, La# of octave 3 and Do#4; none between Mi-Fa nor Si-Do.
APRES_BLANCHE = (-1, 1, 2, 4, 5, 6, 8)


def ton(frequence):
    """A clarinet-like tone: odd harmonics under a soft attack and decay."""
    def echantillon(t, _):
        env = min(1.0, t / 0.03) * math.exp(-1.2 * t)
        return env * sum(a * math.sin(2 * math.pi * frequence * h * t) for h, a in ((1, 0.6), (3, 0.25), (5, 0.12)))
    return echantillon


def touches():
    symbole("marqueTouche", [draw([circle(5, 5, 4, "#f2b705", "#9c7400", 1)])])
    symbole("toucheBlanche", [draw([rect(0, 0, BLANCHE - 1, HAUT_BLANCHE, "#ffffff", "#333333", 1)], 1),
                              draw([rect(0, 0, BLANCHE - 1, HAUT_BLANCHE, "#dde8f5", "#333333", 1)], 2),
                              inst("marqueTouche", "btNote", 9, 128)], frames=2)
    symbole("toucheNoire", [draw([rect(0, 0, NOIRE, HAUT_NOIRE, "#151515", "#000000", 1)], 1),
                            draw([rect(0, 0, NOIRE, HAUT_NOIRE, "#3a3f46", "#000000", 1)], 2),
                            inst("marqueTouche", "btNote", 4, 46)], frames=2)
    # the half of a black key that the keyboard's left edge leaves
    symbole("toucheNoireBord", [draw([rect(0, 0, NOIRE / 2, HAUT_NOIRE, "#151515", "#000000", 1)], 1),
                                draw([rect(0, 0, NOIRE / 2, HAUT_NOIRE, "#3a3f46", "#000000", 1)], 2),
                                inst("marqueTouche", "btNote", 0, 46)], frames=2)
    return ["marqueTouche", "toucheBlanche", "toucheNoire", "toucheNoireBord"]


def x_noire(k):
    return max(0, BLANCHE * (APRES_BLANCHE[k] + 1) - NOIRE / 2)


def clavier_touches(avec_main):
    """The ten white and seven black keys, left to right; `avec_main`: the playable ones take the hand."""
    pl = [inst("toucheBlanche", f"not{k}", BLANCHE * k, 0, hand=avec_main and 1 <= k <= 8,
               **({} if avec_main else {"mouse": False})) for k in range(10)]
    for k in range(7):
        sym = "toucheNoireBord" if APRES_BLANCHE[k] < 0 else "toucheNoire"
        pl.append(inst(sym, f"diz{k}", x_noire(k), 0, hand=avec_main and 1 <= k <= 5,
                       **({} if avec_main else {"mouse": False})))
    return pl


def piano():
    sons = []
    for frame, f in FREQUENCES.items():
        fichier = f"note{frame}.wav"
        ecrire_son(os.path.join(ICI, fichier), 1.2, ton(f))
        sons.append({"sound": fichier, "frames": frame})
    symbole("sonClarinette", sons, frames=700)
    pl = clavier_touches(True)
    pl += [field("noteMus", [0, 154, BLANCHE * 10, 20], 14, "#f2f2f2", bold=True, align="centre"),
           inst("sonClarinette", "sonClarinette", 0, 0, visible=False)]
    symbole("pianoVirtuel", pl, cls="pianoVirtuel")
    return ["sonClarinette"] + touches() + ["pianoVirtuel"]


ENCRE_PORTEE = "#222222"
# the staff's lines, 10 apart; the note on the line below the staff (y 70) is Do 3
Y_DO3, DEMI_INTERLIGNE = 70, 5
LARGEUR_PORTEE = 270
CLE_DE_SOL = ("M 7 68 C 7 74 14 74 13 68 L 10 6 C 9 0 17 2 15 12 C 13 22 2 30 3 44 "
              "C 4 56 20 58 20 48 C 20 40 9 38 9 47 C 9 51 12 53 14 52")


def signe_note(nom, queue):
    """A note head, lit with its stem on frame 2: up on its right, or down on its left from the middle line."""
    symbole(nom, [draw([ellipse(0, 0, 6, 5, None, "#9aa0a6", 1.5)], 1),
                  draw([ellipse(0, 0, 6, 5, "#b3261e", "#6e1712", 1.5), line(6 * queue, 0, 6 * queue, -26 * queue, "#6e1712", 1.5)], 2)],
            frames=2)


def diese(x, y):
    return [line(x - 1.5, y - 7, x - 1.5, y + 8, ENCRE_PORTEE, 1), line(x + 1.5, y - 8, x + 1.5, y + 7, ENCRE_PORTEE, 1),
            line(x - 4, y - 1, x + 4, y - 3, ENCRE_PORTEE, 2), line(x - 4, y + 4, x + 4, y + 2, ENCRE_PORTEE, 2)]


def solfege():
    """The staff under its G clef: frame 1 the white keys' notes, frame 2 the chromatic octave with its
    sharps, each sharp before its head; Do 3 on its ledger line."""
    lignes = [line(0, 20 + 10 * k, LARGEUR_PORTEE, 20 + 10 * k, ENCRE_PORTEE, 1) for k in range(5)]
    pl = [draw([rect(-6, 0, LARGEUR_PORTEE + 6, 86, "#ffffff")] + lignes + [path(CLE_DE_SOL, None, ENCRE_PORTEE, 2.2),
                                                             circle(7, 68, 2.2, ENCRE_PORTEE)])]
    signe_note("signeNote", 1)
    signe_note("signeNoteBas", -1)
    y_de = lambda degre: Y_DO3 - DEMI_INTERLIGNE * degre
    sur_ligne_haute = lambda degre: y_de(degre) <= 40

    def note(nom, x, degre, frames):
        sym = "signeNoteBas" if sur_ligne_haute(degre) else "signeNote"
        pl.append(inst(sym, nom, x, y_de(degre), frames))

    for k in range(1, 9):
        note(f"note{k}", 44 + 30 * (k - 1), k - 1, 1)
    pl.append(draw([line(34, Y_DO3, 54, Y_DO3, ENCRE_PORTEE, 1)], 1))
    # Do, Do#, Ré, ... Do: a sharp stands on its natural's line, drawn just before its head
    chromatique = [1, 11, 2, 12, 3, 4, 13, 5, 14, 6, 15, 7, 8]
    degre = {1: 0, 11: 0, 2: 1, 12: 1, 3: 2, 4: 3, 13: 3, 5: 4, 14: 4, 6: 5, 15: 5, 7: 6, 8: 7}
    x, dieses, portees = 28, [], []
    for n in chromatique:
        if n > 10:
            dieses += diese(x + 4, y_de(degre[n]))
            x += 9
        centre = x + 6
        if degre[n] == 0:
            portees.append(line(centre - 10, Y_DO3, centre + 10, Y_DO3, ENCRE_PORTEE, 1))
        note(f"note{n}", centre, degre[n], 2)
        x = centre + 6 + 3
    pl.append(draw(dieses + portees, 2))
    symbole("solfege", pl, frames=2)
    return ["signeNote", "signeNoteBas", "solfege"]


def clavier_dessine(x0, y0, largeur, hauteur):
    """A drawn keyboard with the piano's keys (markers included), white keys `not0`..`not8` from
    Si2 to Do4 and the seven black keys; nothing takes the pointer."""
    ex, ey = largeur / BLANCHE, hauteur / HAUT_BLANCHE
    pl = [inst("toucheBlanche", f"not{k}", x0 + largeur * k, y0, scaleX=ex, scaleY=ey, mouse=False)
          for k in range(9)]
    for k in range(7):
        x = x0 + x_noire(k) * ex
        bord = APRES_BLANCHE[k] < 0 or APRES_BLANCHE[k] == 8
        pl.append(inst("toucheNoireBord" if bord else "toucheNoire", f"diz{k}", x, y0, scaleX=ex, scaleY=ey,
                       mouse=False))
    return pl
