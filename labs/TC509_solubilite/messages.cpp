/*
 * Builds the table that pairs each message name with the French text shown for it. Screen code
 * refers to texts by the same plain strings, as methode1.cpp does with mess_MD14, so a name must
 * match letter for letter in both places, and the compiler cannot catch a mismatch. The table
 * keeps no state and needs no order of calls, but its entries are not independent: the results in
 * the mess_R group are worked out from the volumes and masses quoted just before them, and the
 * closing summary and ranking rest on those results.
 */
#include "messages.h"

namespace tc509 {

// The table is built anew at each call, so nothing done to one result reaches the next. Each entry
// has its own name even where the text is the same: mess_R03, mess_R33, mess_R43, mess_R53 and
// mess_R63 hold the same formula, s = M / V, and a new wording has to be put in all five. Renaming
// an entry also means changing the screen code that asks for it.
kit::ActiviteTP::Messages messagesTC509()
{
    // Figures must change together. Solubility is mass over volume in litres: 37,5 g in 125 mL
    // gives 37.5 / 0.125 = 300 g/L, and that 300 returns in mess_R64 and mess_R72 and fixes a rank
    // in mess_R73. That ranking ascends, 90 < 100 < 300 < 370, while mess_TP70 wants the most
    // soluble on step 1, so the steps read it backwards: copper sulfate on 1, bicarbonate on 4.
    // Adjacent literals are joined with nothing between them, so a line break on screen needs its
    // \n and a space at the join must be inside one literal.
    return {
        {"message10", "Dans cette activité tu devras :"},
        {"message11", "- dissoudre plusieurs solides dans de l'eau jusqu'à saturation de la solution,"},
        {"message12", "- mesurer le volume du solvant et la masse de soluté ajoutée,"},
        {"message13", "- calculer la solubilité de chaque soluté."},
        {"message004", "Tu as fait des erreurs.\nEssaie de les corriger et poursuis ton travail."},
        {"message005", "Procède par étapes\npour plus d'explications."},

        {"mess_MD03", "Si tu as bien compris, clique sur le bouton \"Poursuivre\"."},
        {"mess_MD04", "Utilise l'agitateur pour bien mélanger."},
        {"mess_MD05", "Bravo !"},
        {"mess_MD06", "Tu as fait des erreurs. Essaie de les corriger."},
        {"mess_MD10", "Tu as à ta disposition un verre à pied rempli d'eau et un sucrier."},
        {"mess_MD11", "Prends quelques morceaux de sucre et dissous-les dans l'eau."},
        {"mess_MD12", "Qu'est devenu le sucre ?"},
        {"mess_MD13", "Dans cette expérience, comment appelle-t-on :\n- l'eau qui était dans le verre,\n"
                      "- le sucre qui a disparu,\n- l'eau sucrée obtenue ?"},
        {"mess_MD14", "Ajoute encore quelques morceaux de sucre et dissous-les dans la solution."},
        {"mess_MD15", "Peut-on dissoudre n'importe quelle quantité de sucre dans de l'eau ?"},
        {"mess_MD16", "Comment dit-on alors de cette solution ?"},
        {"mess_MD25", "Déplace chaque étiquette sur le mélange qui lui correspond."},
        {"mess_MD26", "Tu as fait des erreurs ! Tous les smileys doivent être verts."},
        {"mess_MD27", "1) On dissout du sucre dans un verre d'eau.\n2) On obtient de l'eau sucrée.\n"
                      "3) On ajoute encore du sucre."},
        {"mess_MD28", "Déplace chaque étiquette au bon endroit."},
        {"mess_MD30", "Certaines substances se dissolvent mieux que d'autres dans un solvant."},
        {"mess_MD31", "La solubilité, notée s, est la masse maximale de soluté que l'on peut dissoudre "
                      "dans un litre de solvant."},
        {"mess_MD32", "Pour calculer la solubilité, on divise la masse de soluté par le volume de solvant."},
        {"mess_MD33", "Dans cet exemple, note le volume de solvant (l'eau)."},
        {"mess_MD34", "Note la masse de soluté (le sucre)."},
        {"mess_MD35", "Applique la relation en faisant attention aux unités."},
        {"mess_MD36", "La solubilité s'exprime en grammes par litre (g/L)."},
        {"mess_MD37", "On peut dissoudre jusqu'à 2000 grammes de sucre dans un litre d'eau : "
                      "la solubilité du sucre est de 2000 g/L."},
        {"mess_MD40", "On veut calculer la solubilité du sel dans l'eau à la température de la pièce."},
        {"mess_MD410", "Note d'abord le volume de solvant\n(utilise le bouton \"Loupe\")."},
        {"mess_MD411", "Pose ensuite le bécher sur la balance."},
        {"mess_MD42", "Utilise le bouton \"Tare\" pour remettre la masse à zéro."},
        {"mess_MD43", "Prends une petite quantité de soluté et verse-la dans le bécher."},
        {"mess_MD44", "Note la masse de soluté ajoutée."},
        {"mess_MD45", "Utilise l'agitateur pour bien dissoudre ce soluté."},
        {"mess_MD46", "Continue d'ajouter du soluté par petites quantités jusqu'à saturation de la solution."},
        {"mess_MD47", "Remplis la fiche de T.P. au fur et à mesure."},
        {"mess_MD48", "La solution est saturée. Clique sur le bouton \"Questions\" pour calculer la solubilité."},

        {"mess_TP01", "Quand tu as terminé, clique sur le bouton \"Vérifier\"."},
        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Quand tu as terminé,\nclique sur le bouton \"Vérifier\"."},
        {"mess_TP04", "Quand tes mesures seront terminées, tu pourras répondre aux questions."},
        {"mess_TP10", "On veut mesurer la solubilité d'un solide dans l'eau."},
        {"mess_TP11", "Ton professeur met à ta disposition le matériel ci-contre."},
        {"mess_TP12", "Fais glisser à la bonne place uniquement\nle matériel nécessaire à cette mesure."},
        {"mess_TP20", "Les pancartes ci-dessous indiquent les étapes à suivre\npour mesurer la solubilité "
                      "d'un solide\ndans l'eau."},
        {"mess_TP21", "Elles sont dans le désordre."},
        {"mess_TP22", "Fais-les glisser vers le haut dans le bon ordre."},
        {"mess_TP30", "On veut calculer la solubilité du bicarbonate de sodium dans l'eau."},
        {"mess_TP31", "Procède par étapes, dans le bon ordre, comme dans le T.P. précédent."},
        {"mess_TP32", "Si tu as besoin d'aide, clique sur le bouton \"À l'aide !\"."},
        {"mess_TP40", "On veut calculer la solubilité du sulfate de cuivre dans l'eau."},
        {"mess_TP50", "On veut calculer la solubilité du café instantané dans l'eau."},
        {"mess_TP60", "On veut calculer la solubilité du sulfate de fer dans l'eau."},
        {"mess_TP70", "Classe les quatre solides étudiés du plus soluble (marche 1) au moins soluble (marche 4),\n"
                      "puis clique sur le bouton \"Vérifier\"."},

        {"mess_R01", "Volume de solvant dans le bécher au départ : 100 mL, soit 0,1 L."},
        {"mess_R02", "Il a fallu ajouter 36 g de sel pour atteindre la saturation."},
        {"mess_R03", "Calcul de la solubilité : s = M / V"},
        {"mess_R04", "s = 36 g / 0,1 L = 360 g/L"},
        {"mess_R10", "Le matériel nécessaire : la balance, le bécher d'eau, la coupelle de soluté, "
                     "l'agitateur et la spatule."},
        {"mess_R20", "Ce qu'il faut faire :"},
        {"mess_R21", "1 - Mesurer le volume de solvant dans le bécher."},
        {"mess_R22", "2 - Poser le bécher sur la balance et tarer."},
        {"mess_R23", "3 - Verser petit à petit le soluté dans le bécher en agitant."},
        {"mess_R24", "4 - Arrêter de verser dès que la solution est saturée."},
        {"mess_R25", "5 - Noter la masse affichée sur la balance."},
        {"mess_R26", "6 - Calculer la solubilité."},
        {"mess_R27", "Remarque : les étapes 1 et 2 peuvent être inversées."},
        {"mess_R31", "Volume de solvant dans le bécher au départ : 200 mL, soit 0,2 L."},
        {"mess_R32", "Il a fallu ajouter 18 g de bicarbonate de sodium pour atteindre la saturation."},
        {"mess_R33", "Calcul de la solubilité : s = M / V"},
        {"mess_R34", "s = 18 g / 0,2 L = 90 g/L"},
        {"mess_R41", "Volume de solvant dans le bécher au départ : 100 mL, soit 0,1 L."},
        {"mess_R42", "Il a fallu ajouter 37 g de sulfate de cuivre pour atteindre la saturation."},
        {"mess_R43", "Calcul de la solubilité : s = M / V"},
        {"mess_R44", "s = 37 g / 0,1 L = 370 g/L"},
        {"mess_R51", "Volume de solvant dans le bécher au départ : 200 mL, soit 0,2 L."},
        {"mess_R52", "Il a fallu ajouter 20 g de café pour atteindre la saturation."},
        {"mess_R53", "Calcul de la solubilité : s = M / V"},
        {"mess_R54", "s = 20 g / 0,2 L = 100 g/L"},
        {"mess_R61", "Volume de solvant dans le bécher au départ : 125 mL, soit 0,125 L."},
        {"mess_R62", "Il a fallu ajouter 37,5 g de sulfate de fer pour atteindre la saturation."},
        {"mess_R63", "Calcul de la solubilité : s = M / V"},
        {"mess_R64", "s = 37,5 g / 0,125 L = 300 g/L"},
        {"mess_R71", "Récapitulatif des résultats trouvés :"},
        {"mess_R72", "- bicarbonate de sodium : 90 g/L\n- sulfate de cuivre : 370 g/L\n"
                     "- café soluble : 100 g/L\n- sulfate de fer : 300 g/L"},
        {"mess_R73", "Ordre croissant de solubilité :\nbicarbonate de sodium < café soluble < sulfate de fer "
                     "< sulfate de cuivre"},
    };
}

}  // namespace tc509
