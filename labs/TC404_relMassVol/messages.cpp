/*
 * Builds the table of French texts for the lab, each stored under the key by which it is asked
 * for. Keys fall into families: message for the introduction and general hints, mess_MD for the
 * method screens, mess_TP for the practical work and mess_R for the worked corrections. The seven
 * exercises share their tens digit across families, so exercise 3 is introduced by mess_TP30,
 * lists its tasks in mess_TP31 and is solved in mess_R31 to mess_R34. There is no logic here, but
 * the keys and the figures inside the texts are tied to each other and to the screens.
 */
#include "messages.h"

namespace tc404 {

// Returns the whole table by value, built anew at each call. Keys must keep their exact spelling,
// since they are matched as strings and the compiler cannot catch a renamed one. AniProportion
// even builds its keys, "mess_MD3" followed by the frame plus 2, so mess_MD34 to mess_MD37 must
// stay in the order of examples 1 to 4. If its host holds no string under the built name, the
// instruction line simply stays unchanged, with no error. The volume method names mess_MD40 to
// mess_MD44 outright.
kit::ActiviteTP::Messages messagesTC404()
{
    // Figures recur from one entry to the next and must change together. In exercise 1, mess_R12
    // finds 170 − 150 = 20 cm3, mess_R13 divides the 176 g of mess_R11 by that 20 to get 8.8
    // g/cm3, and mess_R14 names the alloy from the result. Exercise 2 looks for the volume, 720 /
    // 8 = 90 cm3, and exercise 3 for the mass, 1.25 × 70 = 87.5 g. One dm3 is 1000 cm3, hence 8.8
    // g/cm3 equals 8800 g/dm3 or 8.8 kg/dm3. Texts use the decimal comma, and \n breaks a line
    // inside one entry.
    return {
        {"message10", "Dans cette activité tu devras :"},
        {"message11", "- mesurer la masse ou le volume d'un corps ;"},
        {"message12", "- connaître la relation de proportionnalité entre ces deux grandeurs (M = ρ × V) ;"},
        {"message13", "- calculer une masse ou un volume à partir de cette relation lorsque l'autre grandeur est connue."},
        {"message004", "Tu peux utiliser le bouton \"Loupe\"."},
        {"message005", "Procède par étape à l'aide de la règle ci-contre pour obtenir plus d'explications."},

        {"mess_MD10", "Voici un cube de 1 dm de côté : son volume est de 1 décimètre cube (1 dm3)."},
        {"mess_MD11", "La masse volumique d'un solide est la masse d'un décimètre cube de ce solide."},
        {"mess_MD12", "Un cube creux de 1 dm de côté contient 1 litre de liquide."},
        {"mess_MD13", "La masse volumique d'un liquide est donc aussi la masse de 1 litre de ce liquide."},
        {"mess_MD14", "Pour calculer la masse volumique, on divise la masse par le volume : ρ = M / V."},
        {"mess_MD15", "ρ est la lettre grecque « rhô »."},
        {"mess_MD16", "L'unité de la masse volumique dépend des unités choisies pour la masse et pour le volume."},
        {"mess_MD20", "Utilise la méthode du triangle pour appliquer cette relation.\n"
                      "Avec la main, cache la grandeur que tu veux calculer."},
        {"mess_MD21", "Je calcule la masse M."},
        {"mess_MD22", "Je calcule la masse volumique ρ."},
        {"mess_MD23", "Je calcule le volume V."},
        {"mess_MD30", "Si le tableau ci-dessous est un tableau de proportionnalité, alors a × d = c × b."},
        {"mess_MD31", "Étudie 4 exemples à l'aide des boutons ci-dessous."},
        {"mess_MD32", "Quelle est la valeur de x ?"},
        {"mess_MD33", "Pour t'aider, clique dans le tableau au bon endroit."},
        {"mess_MD34", "x = (4 × 8) / 3 = 10,66"},
        {"mess_MD35", "x = (4 × 9) / 6 = 6"},
        {"mess_MD36", "x = (5 × 7) / 2 = 17,5"},
        {"mess_MD37", "x = (3 × 8) / 5 = 4,8"},
        {"mess_MD40", "Tu vas mesurer le volume d'un solide."},
        {"mess_MD41", "Note d'abord la quantité d'eau contenue dans l'éprouvette graduée."},
        {"mess_MD42", "Prends ensuite le solide et plonge-le dans le liquide."},
        {"mess_MD43", "Le niveau du liquide est monté : déduis-en le volume du solide."},
        {"mess_MD44", "Clique sur le bouton \"Calculer\" pour obtenir le résultat d'une autre manière."},

        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Tu as oublié d'allumer la balance !"},
        {"mess_TP04", "Quand tu auras terminé, tu pourras répondre aux questions."},
        {"mess_TP05", "Dans cette série de TP, tu vas appliquer la relation de proportionnalité\n"
                      "entre la masse et le volume."},
        {"mess_TP06", "Tu devras :\n- calculer la masse à partir du volume ;\n"
                      "- ou calculer le volume quand tu connais la masse ;\n"
                      "- ou identifier la matière de l'objet quand tu connais sa masse et son volume."},
        {"mess_TP07", "Clique sur le bouton \"Poursuivre\" pour commencer les TP."},
        {"mess_TP09", "Note tes résultats sur ta fiche de TP."},
        {"mess_TP10", "Une pièce cylindrique en alliage est posée sur la paillasse."},
        {"mess_TP11", "1) Mesure sa masse.\n2) Mesure son volume.\n3) Calcule sa masse volumique.\n4) Identifie cet alliage."},
        {"mess_TP13", "Complète ta fiche de TP puis clique sur le bouton \"Questions\"."},
        {"mess_TP20", "La statuette posée sur la paillasse est en laiton."},
        {"mess_TP21", "1) Identifie la matière de la statuette.\n2) Mesure sa masse.\n"
                      "3) Quelle est la masse volumique de cette matière ?\n4) Calcule le volume de la statuette."},
        {"mess_TP30", "Un bloc de craie est à ta disposition sur la paillasse."},
        {"mess_TP31", "1) Identifie la matière du bloc.\n2) Quelle est la masse volumique de cette matière ?\n"
                      "3) Mesure le volume de l'objet.\n4) Calcule sa masse."},
        {"mess_TP40", "La pièce d'échecs posée sur la paillasse est en ivoire."},
        {"mess_TP41", "1) Identifie la matière de la pièce.\n2) Mesure sa masse.\n"
                      "3) Quelle est la masse volumique de cette matière ?\n4) Calcule le volume de la pièce d'échecs."},
        {"mess_TP50", "Une bille en aluminium est à ta disposition sur la paillasse."},
        {"mess_TP51", "1) Identifie la matière de la bille.\n2) Quelle est sa masse volumique ?\n"
                      "3) Mesure le volume de la bille.\n4) Calcule sa masse."},
        {"mess_TP60", "Le morceau de métal posé sur la paillasse est en cuivre."},
        {"mess_TP61", "1) Identifie la matière de l'objet.\n2) Mesure sa masse.\n"
                      "3) Quelle est la masse volumique de cette matière ?\n4) Calcule son volume."},
        {"mess_TP70", "Un gros boulon en acier est à ta disposition sur la paillasse."},
        {"mess_TP71", "1) Identifie la matière du boulon.\n2) Quelle est la masse volumique de cette matière ?\n"
                      "3) Mesure le volume du boulon.\n4) Calcule sa masse."},

        {"mess_R11", "M = 176 g = 0,176 kg"},
        {"mess_R12", "V = 170 cm3 − 150 cm3 = 20 cm3 = 0,02 dm3"},
        {"mess_R13", "ρ = M / V = 176 / 20 = 8,8 g/cm3, ou 8800 g/dm3, ou 8,8 kg/dm3"},
        {"mess_R14", "En consultant le tableau, l'objet est en bronze."},
        {"mess_R21", "La statuette est en laiton : le tableau donne une masse volumique de 8000 g/dm3 ou 8 g/cm3."},
        {"mess_R22", "M = 720 g = 0,72 kg"},
        {"mess_R23", "Pour calculer le volume, applique la relation V = M / ρ = 720 / 8 = 90 cm3 = 0,09 dm3"},
        {"mess_R24", "Clique sur le bouton \"Loupe\" pour voir le niveau du liquide lorsque la statuette y est plongée."},
        {"mess_R31", "Le tableau donne pour la craie une masse volumique de 1250 g/dm3 ou 1,25 g/cm3."},
        {"mess_R32", "V = 200 cm3 − 130 cm3 = 70 cm3 = 0,07 dm3"},
        {"mess_R33", "Pour calculer la masse, applique la relation M = ρ × V = 1,25 × 70 = 87,5 g = 0,0875 kg"},
        {"mess_R34", "Si la balance n'affiche pas la masse, c'est qu'elle n'a pas été allumée."},
        {"mess_R41", "La pièce d'échecs est en ivoire : le tableau donne 1900 g/dm3 ou 1,9 g/cm3."},
        {"mess_R42", "M = 28,5 g = 0,0285 kg"},
        {"mess_R43", "Pour calculer le volume, applique V = M / ρ = 28,5 / 1,9 = 15 cm3 = 0,015 dm3"},
        {"mess_R44", "Clique sur \"Loupe\" pour voir le niveau du liquide lorsque le cavalier y est plongé."},
        {"mess_R51", "Le tableau donne pour l'aluminium 2700 g/dm3 ou 2,7 g/cm3."},
        {"mess_R52", "V = 160 cm3 − 110 cm3 = 50 cm3 = 0,05 dm3"},
        {"mess_R53", "Pour calculer la masse, applique M = ρ × V = 2,7 × 50 = 135 g = 0,135 kg"},
        {"mess_R54", "Si la balance n'affiche pas la masse, c'est qu'elle n'a pas été allumée."},
        {"mess_R61", "L'objet est en cuivre : le tableau donne 8900 g/dm3 ou 8,9 g/cm3."},
        {"mess_R62", "M = 267 g = 0,267 kg"},
        {"mess_R63", "Pour calculer le volume, applique V = M / ρ = 267 / 8,9 = 30 cm3 = 0,03 dm3"},
        {"mess_R64", "Clique sur \"Loupe\" pour voir le niveau du liquide lorsque l'objet y est plongé."},
        {"mess_R71", "Le tableau donne pour l'acier 7850 g/dm3 ou 7,85 g/cm3."},
        {"mess_R72", "V = 210 cm3 − 140 cm3 = 70 cm3 = 0,07 dm3"},
        {"mess_R73", "Pour calculer la masse, applique M = ρ × V = 7,85 × 70 = 549,5 g = 0,5495 kg"},
        {"mess_R74", "Si la balance n'affiche pas la masse, c'est qu'elle n'a pas été allumée."},
    };
}

}  // namespace tc404
