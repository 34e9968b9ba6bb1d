"""This lab's copy of the kit's formula triangle and its explanation panel, which
assets/kit/widgets_generer.py reads: the three quantities (zone 1 is the product), their
names and units, a worked example, and the panel frames that each zone leads to."""

CODE = "TP305"
COPIE = {
    "q": ["U", "R", "I"],
    "noms": ["la tension", "la résistance", "l’intensité"],
    "unites": ["U : la tension, en volts (V)",
               "R : la résistance, en ohms (Ω)",
               "I : l’intensité, en ampères (A)"],
    "valeurs": ["U = 5 V", "R = 100 Ω", "I = 0,05 A"],
    "calculs": ["U = 100 × 0,05 = 5 V", "R = 5 / 0,05 = 100 Ω", "I = 5 / 100 = 0,05 A"],
    "exemple": "un conducteur ohmique",
    "groupes": [2, 6, 10],
    "frames": 13,
}
