from art_outils import *

S = {}
INK = "#1b3a5c"

S["marque"] = sym(2, [
    draw([circle(0, 0, 13, fill="#2ecc71", stroke="#1e8449", width=1.5),
          polyline([-6, 0, -1, 6, 7, -6], "#ffffff", 3)], frames=1),
    draw([circle(0, 0, 13, fill="#e74c3c", stroke="#922b21", width=1.5),
          line(-5, -5, 5, 5, "#ffffff", 3), line(5, -5, -5, 5, "#ffffff", 3)], frames=2),
])

S["blocReponsePH"] = sym(1, [
    field("titre", 0, 3, 44, 20, size=13, colour=INK, bold=True),
    field("valeur", 44, 0, 62, 24, size=13, colour="#000000", editable=True, border=True,
          background="#ffffff", accept="0-9.", noSoftKeyboard=True, maxChars=6),
])

def feuille_fond(titre, f):
    return [draw([rrect(10, 0, 780, 262, 12, fill="#fffdf6", stroke="#c8b98a", width=1.5),
                  rect(10, 34, 780, 2, fill="#e0d2a6")], frames=f),
            text(titre, 20, 8, 760, 22, size=14, colour="#7a5b12", bold=True, align="centre", frames=f)]

def q(t, x, y, f, w=400):
    return text(t, x, y, w, 18, size=12, colour=INK, frames=f)

def sep(y, f):
    return draw([rect(30, y, 740, 1, fill="#eadfbd")], frames=f)

def marques(f, ys):
    return [inst("marque", f"smiley{i + 1}", 750, y, frames=f) for i, y in enumerate(ys)]

def ligne_tests(f, y, texte, a, b, mot="donc"):
    return [q(texte, 30, y + 4, f, 200), lst(a, 235, y, 170, frames=f), q(mot, 412, y + 4, f, 40),
            lst(b, 452, y, 170, frames=f)]

def page_ph(f, titre, mesure, liste1, w1, texte2, liste2, w2, tube_g, tube_d, contenu):
    return feuille_fond(titre, f) + [
        q(mesure, 30, 50, f), inst("blocReponsePH", "reponse1", 320, 46, frames=f),
        q("La solution est", 50, 84, f, 110), lst("cb11", 160, 80, w1, frames=f),
        q(texte2, 170 + w1, 84, f, 200), lst("cb12", 370 + w1, 80, w2, frames=f),
        sep(116, f)] + \
        ligne_tests(f, 128, f"2) Tube {tube_g} + nitrate d'argent :", "cb21", "cb22") + [sep(164, f)] + \
        ligne_tests(f, 174, f"3) Tube {tube_d} + soude :", "cb31", "cb32") + [sep(210, f)] + \
        ligne_tests(f, 220, contenu, "cb41", "cb42", "et") + marques(f, [80, 140, 186, 232])

p1 = page_ph(1, "Questions du TP 1 : l'acide chlorhydrique", "1) Mesure du pH de l'acide chlorhydrique :",
             "cb11", 110, "; elle contient une majorité", "cb12", 180, 1, 2, "4) L'acide contient :")
p3 = page_ph(3, "Questions du TP 3 : la solution obtenue", "1) Mesure du pH de la solution obtenue :",
             "cb11", 150, "; le nombre d'ions hydrogène", "cb12", 130, 3, 4, "4) La solution contient :")

p2 = feuille_fond("Questions du TP 2 : le métal dans l'acide chlorhydrique", 2) + [
    q("1) Au cours de la réaction, ce qui disparaît est :", 30, 54, 2, 330), lst("cb1", 370, 50, 200, frames=2),
    sep(84, 2),
    q("2) Le gaz qui se dégage est :", 30, 100, 2, 330), lst("cb2", 370, 96, 200, frames=2),
    sep(130, 2),
    q("3) En présence de l'allumette enflammée :", 30, 146, 2, 330), lst("cb3", 370, 142, 300, frames=2),
    sep(176, 2),
    q("4) La solution est-elle toujours de l'acide chlorhydrique ?", 30, 190, 2, 400),
    lst("cb4", 60, 218, 420, frames=2),
] + marques(2, [60, 106, 152, 222])

S["questTP2"] = sym(3, p1 + p2 + p3, cls="questTP2")
