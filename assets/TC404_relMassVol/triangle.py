"""This lab's copy of the kit's formula triangle and its explanation panel, which
assets/kit/widgets_generer.py reads: the three quantities (zone 1 is the product), their
names and units, a worked example, and the panel frames that each zone leads to."""

CODE = "TC404"
COPIE = {
    "q": ["M", "ρ", "V"],
    "noms": ["la masse", "la masse volumique", "le volume"],
    "unites": ["M : la masse, en grammes (g)",
               "ρ : la masse volumique, en g/cm3",
               "V : le volume, en cm3"],
    "valeurs": ["M = 27 g", "ρ = 2,7 g/cm3", "V = 10 cm3"],
    "calculs": ["M = 2,7 × 10 = 27 g", "ρ = 27 / 10 = 2,7 g/cm3", "V = 27 / 2,7 = 10 cm3"],
    "exemple": "un bloc d’aluminium",
    "groupes": [2, 6, 10],
    "frames": 13,
}
