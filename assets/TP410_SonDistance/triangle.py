"""This lab's copy of the kit's formula triangle and its explanation panel, which
assets/kit/widgets_generer.py reads: the three quantities (zone 1 is the product), their
names and units, a worked example, and the panel frames that each zone leads to."""

CODE = "TP410"
COPIE = {
    "q": ["d", "v", "t"],
    "noms": ["la distance", "la vitesse", "la durée"],
    "unites": ["d : la distance, en mètres (m)",
               "v : la vitesse, en m/s",
               "t : la durée, en secondes (s)"],
    "valeurs": ["d = 1020 m", "v = 340 m/s", "t = 3 s"],
    "calculs": ["d = 340 × 3 = 1020 m", "v = 1020 / 3 = 340 m/s", "t = 1020 / 340 = 3 s"],
    "exemple": "le son d’un orage",
    "groupes": [10, 2, 14],
    "frames": 17,
}
