"""The analysis tablet's drawing, shared by the four TP tablets and the tour's tablet: the
body, the nine tools, the cursor, the axes, the rulers, the magnifier and the spreadsheet.
"""
from artwork import NOIR, circle, draw, field, inst, line, polygon, rect, rrect, symbole, text


def icone(k):
    c = "#e8eef5"
    formes = {
        1: [polygon([(13, 5), (7, 10), (13, 15)], c), rect(5, 5, 2, 10, c)],
        2: [polygon([(13, 5), (7, 10), (13, 15)], c)],
        3: [polygon([(7, 5), (14, 10), (7, 15)], c)],
        4: [polygon([(7, 5), (13, 10), (7, 15)], c), rect(13, 5, 2, 10, c)],
        5: [rect(6, 5, 3, 10, c), rect(11, 5, 3, 10, c)],
        6: [circle(10, 10, 4, None, "#ff6b6b", 1.5), line(10, 3, 10, 17, c, 1), line(3, 10, 17, 10, c, 1)],
        7: [rect(3, 8, 14, 5, "#f2d16b"), line(6, 8, 6, 11, NOIR, 0.7), line(10, 8, 10, 11, NOIR, 0.7),
            line(14, 8, 14, 11, NOIR, 0.7)],
        8: [line(5, 15, 17, 15, "#7fd37f", 1.5), line(5, 15, 5, 3, "#7fd37f", 1.5)],
        9: [rect(4, 4, 12, 12, None, c, 1), line(4, 8, 16, 8, c, 0.7), line(4, 12, 16, 12, c, 0.7),
            line(10, 4, 10, 16, c, 0.7)],
    }[k]
    symbole(f"outil{k}", [draw([rrect(0, 0, 20, 20, 4, "#34495e", "#1c2833", 1)] + formes)])


def tablette_commune():
    for k in range(1, 10):
        icone(k)
    symbole("curseurVideo", [
        draw([line(-7, 0, 7, 0, "#e01b1b", 1), line(0, -7, 0, 7, "#e01b1b", 1), circle(0, 0, 3, None, "#e01b1b", 1)], 1),
        draw([line(0, 0, 10, 0, "#1e8c3a", 1.5), line(0, 0, 0, -10, "#1e8c3a", 1.5)], 2),
        draw([polygon([(0, 0), (3, -8), (-3, -8)], "#1f5fa8"), line(0, -8, 0, -12, "#1f5fa8", 1)], 3),
    ], frames=3)
    # the axes span the video's picture (12 to 224 across, 12 to 144 down), each named at its arrow
    vert = "#1e8c3a"
    symbole("flecheH", [draw([line(13, 0, 219, 0, vert, 1), polygon([(223, 0), (217, -3), (217, 3)], vert)]),
                        text("x", 210, 2, 8, vert, w=12, h=14, bold=True)])
    symbole("flecheV", [draw([line(0, 143, 0, 16, vert, 1), polygon([(0, 13), (-3, 19), (3, 19)], vert)]),
                        text("y", 3, 10, 8, vert, w=12, h=14, bold=True)])
    symbole("flecheVBas", [draw([line(0, 13, 0, 140, vert, 1), polygon([(0, 143), (-3, 137), (3, 137)], vert)]),
                           text("y", -13, 128, 8, vert, w=12, h=14, bold=True)])
    symbole("loupe", [
        draw([rrect(0, 0, 20, 20, 4, "#34495e"), circle(9, 9, 4.5, None, "#e8eef5", 1.5), line(12, 12, 16, 16, "#e8eef5", 2)], 1),
        draw([rrect(0, 0, 20, 20, 4, "#1f5fa8"), circle(9, 9, 4.5, None, "#ffffff", 1.5), line(12, 12, 16, 16, "#ffffff", 2),
              line(7, 9, 11, 9, "#ffffff", 1)], 2),
    ], frames=2)
    # the rulers: 10 of their own units to the centimetre; the TP tablets show theirs at half size,
    # the tour the bench's 30 cm ruler at the bench's scale, its figures larger to read at 12 px there
    for nom, cms, taille in (("regleVideo", 40, 16), ("regleVideoCourte", 25, 16), ("regleBanc", 30, 20)):
        graduations = [rect(0, 0, cms * 10, taille + 12, "#f7dc6f", "#b7950b", 1)]
        for cm in range(0, cms + 1):
            graduations.append(line(cm * 10, 0, cm * 10, 12 if cm % 5 == 0 else 7, NOIR, 1))
        pl = [draw(graduations)]
        # the last figure stands inside the ruler's end, clear of the tools beside it
        w = round(taille * 3 / 2)
        pl += [text(str(cm), cm * 10 - w / 2, 7, taille, NOIR, w=w, align="centre") for cm in range(0, cms, 5)]
        pl.append(text(str(cms), cms * 10 - w, 7, taille, NOIR, w=w, align="right"))
        pl += [inst("traitRegle", "trait", 0, 0), inst("pointRegle", "pt1", 0, 0), inst("pointRegle", "pt2", 0, 0)]
        symbole(nom, pl)
    symbole("pointRegle", [draw([polygon([(0, 0), (-4, -8), (4, -8)], "#d62020")])])
    symbole("traitRegle", [draw([rect(0, 0, 1, 4, "#d62020")])])


# columns of the spreadsheet views: prefix, x, width; five columns need narrow figures. The tablets
# are drawn at 1.5, so that figures of 8 read at 12 px; the sheet runs below the video onto the
# tablet's frame, above its bottom strip; the titles take two lines ("Abscisse (cm)").
COLONNES = {1: [("num", 0, 42), ("date", 42, 44), ("abs", 86, 60), ("ord", 146, 60)],
            2: [("num", 0, 42), ("date", 42, 44), ("abs", 86, 38), ("ord", 124, 38), ("vit", 162, 44)]}
LARGEUR_FEUILLE, RANG, TAILLE_FEUILLE = 206, 11.4, 8
HAUTEUR_FEUILLE = 14 * RANG
BANDE = HAUTEUR_FEUILLE + 18


def rangee(r):
    """The top and height of the sheet's row r, the titles' row 0 two rows high."""
    return (0, 2 * RANG) if r == 0 else ((r + 1) * RANG, RANG)


def grille(cols, frames):
    return draw([rect(0, 0, LARGEUR_FEUILLE, 2 * RANG, "#d6e4f0")] +
                [line(x, 0, x, HAUTEUR_FEUILLE, "#bdc3c7", 0.5) for _, x, _ in cols[1:]], frames)


def sheet():
    pl = [draw([rect(0, 0, LARGEUR_FEUILLE, HAUTEUR_FEUILLE, "#ffffff", "#7f8c8d", 1)])]
    for f, cols in COLONNES.items():
        pl.append(grille(cols, f))
        for nom, x, w in cols:
            for r in range(13):
                y, h = rangee(r)
                pl.append(field(f"{nom}{r}", [x + 1, y, w - 2, h], TAILLE_FEUILLE, NOIR, f, align="centre",
                                **({"bold": True, "multiline": True, "wrap": True} if r == 0 else {})))
    symbole("feuilleTableur", pl, frames=2)


def tablette(nom, video, regle, extra=(), symbole_regle="regleVideo", frames=1, marqueurs=17, feuille=True, vue2=(),
             axe_y="flecheV", echelle_regle=0.5):
    """A tablet: `video` and `extra` stand on frame 1 only when the tablet has a frame 2, `vue2`;
    `axe_y` "flecheVBas" for a y axis pointing down."""
    f1 = 1 if frames > 1 else None
    pl = [draw([rrect(0, 0, 250, BANDE + 42, 12, "#2c3e50", "#17202a", 2),
                rect(12, 12, 212, 132, "#fdfefe", "#95a5a6", 1)])]
    pl += list(vue2)
    pl += [dict(p, frames=1) if f1 else p for p in video]
    pl.append(inst(symbole_regle, "regle", *regle[:2], f1, scale=echelle_regle, rotation=regle[2]))
    pl += [dict(p, frames=1) if f1 else p for p in extra]
    # the axes are a tool the pupil lays over the video and the ruler, which moves out from under them
    pl += [inst("flecheH", "flechH", 0, 0, f1, overlay=True), inst(axe_y, "flechV", 0, 0, f1, overlay=True)]
    if feuille:
        pl.append(inst("feuilleTableur", "f_Tableur", 15, 14, overlay=True))
    pl += [inst("Pointage", f"pt{k}", -20, -20, overlay=True) for k in range(1, marqueurs + 1)]
    pl += [inst(f"outil{k}", f"bt{k}", 228, 4 + 15.5 * (k - 1), scale=0.75, hand=True) for k in range(1, 10)]
    # the strip under the sheet, left of where a keypad opens over the tablet's lower right corner
    pl += [field("explication", [12, BANDE, 168, 14], 8, "#ecf0f1"),
           text("Longueur (cm) :", 12, BANDE + 22, 8, "#ecf0f1", w=74, h=14),
           inst("blocReponse", "mesure", 90, BANDE + 18, scaleX=0.5, scaleY=0.6),
           inst("loupe", "bt_Zoom", 228, 150, scale=0.85),
           inst("curseurVideo", "curseur", 0, 0, overlay=True)]
    symbole(nom, pl, frames=frames, cls=nom)
