/*
 * Supplies the French texts of the lab as one table from key to text. Screens ask message() for a
 * key, sometimes put together at run time, and pass the results on as display lines. The prefix
 * tells the use: message for the index, mess_MD for the Méthode screens, mess_TP for instructions,
 * mess_R for explanations. Because the link is a plain string, renaming a key here breaks its
 * callers without a compile error. Facts quoted in the texts must agree with the answer key, such
 * as the pH of 1.8 and 6.2 that juste() expects.
 */
#include "messages.h"

namespace tc310 {

// Returns the table by value, built anew on each call. Several keys end in a metal digit, 1 for
// iron, 2 for zinc, 3 for aluminium: "mess_R41" with metal 2 gives mess_R412, the zinc reactants.
// The families completed through suffixe() need all three endings, since it can produce each of
// them. A last digit is not always a metal, though: mess_TP21 and mess_R31 are single texts that
// name no metal, and mess_R231 and mess_R232 separate a solution that changed colour from one that
// did not.
kit::ActiviteTP::Messages messagesTC310()
{
    // The texts carry part of their own layout, so spaces and line breaks inside them count.
    // Neighbouring literals are joined with nothing between them: in mess_R11 the space after
    // "acide," keeps it apart from "il y a". Callers add other breaks, as the pH screen does with
    // two after mess_MD21. That screen also chooses by number, so mess_MD23 must stay the neutral
    // text, mess_MD24 the acid one and mess_MD25 the basic one. mess_TP60 to mess_TP63 are passed
    // together as the four lines of one screen, so their order is the reading order.
    return {
        // index
        {"message10", "Dans cette activité tu étudieras l’action d’un acide sur certains métaux."},
        {"message11", "\nAprès avoir choisi un des 3 TP proposés,"},
        {"message12", "tu devras identifier les réactifs et les produits en réalisant différents tests,"},
        {"message13", "pour enfin établir le bilan de cette transformation chimique. "},

        // Méthode screens
        {"mess_MD10", "Voici quelques tests que tu dois connaître pour réaliser les TP de cette activité. "},
        {"mess_MD11", "Clique sur chaque bouton \"?\" et note les réponses sur ta fiche \"Méthode\"."},
        {"mess_MD20", "Le pH est un nombre, compris entre 0 et 14, qui mesure si une solution est acide ou basique."},
        {"mess_MD21", "Toute solution aqueuse contient des ions hydrogène H+ et des ions hydroxyde HO- : "
                      "son pH dépend de leur nombre."},
        {"mess_MD22", "Fais glisser le curseur de l'échelle des pH ci-dessous\n"
                      "et note les changements au niveau des ions de la solution."},
        {"mess_MD23", "Si le pH = 7,\nla solution est neutre :\n"
                      "elle contient autant d'ions hydrogène que d'ions hydroxyde."},
        {"mess_MD24", "Si le pH < 7, la solution est acide.\n"
                      "Elle contient plus d'ions hydrogène que d'ions hydroxyde.\n"
                      "Plus le pH est petit, plus la concentration en ions hydrogène est grande."},
        {"mess_MD25", "Si le pH > 7, la solution est basique.\n"
                      "Elle contient plus d'ions hydroxyde que d'ions hydrogène.\n"
                      "Plus le pH est grand, plus la concentration en ions hydroxyde est grande."},
        {"mess_MD30", "Le tube à essais contient du dihydrogène."},
        {"mess_MD31", "Comment réagit ce gaz en présence d'une allumette enflammée ?"},
        {"mess_MD32", "On reconnaît le dihydrogène à sa combustion explosive : il brûle avec une petite détonation.\n"
                      "Attention, cette combustion est dangereuse !"},

        // TP screens 1 to 3
        {"mess_TP01", "Clique ensuite sur le bouton \"Questions\"."},
        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Si tu as bien noté tes observations, clique sur le bouton \"Questions\"."},
        {"mess_TP10", "Le verre à expérience est rempli d'acide chlorhydrique. "},
        {"mess_TP11", "Commence par mesurer le pH de l'acide. "},
        {"mess_TP12", "Note la valeur du pH. Quel ion est mis en évidence ?"},
        {"mess_TP13", "Place ensuite les tubes 1 et 2 sur la paillasse. "},
        {"mess_TP14", "Verse un peu d'acide dans ces 2 tubes."},
        {"mess_TP15", "Dépose quelques gouttes de nitrate d'argent dans le tube 1\net de soude dans le tube 2."},
        {"mess_TP16", "Note bien toutes tes observations sur ta fiche T.P."},
        {"mess_TP17", "Pour chaque tube, observe-t-on un précipité ?\n"
                      "Si oui, quelle est sa couleur ? Quel ion est mis en évidence ?"},
        {"mess_TP201", "Prends un peu de fer et laisse-le tomber dans le verre d'acide chlorhydrique."},
        {"mess_TP202", "Prends un peu de zinc et laisse-le tomber dans le verre d'acide chlorhydrique."},
        {"mess_TP203", "Prends un peu d'aluminium et laisse-le tomber dans le verre d'acide chlorhydrique."},
        {"mess_TP21", "Note tes observations."},
        {"mess_TP22", "Allume une allumette et approche-la au-dessus du verre."},
        {"mess_TP23", "Quelle est la nature du gaz qui se dégage ? "},
        {"mess_TP24", "En fin d'expérience, comment se comporte le métal ? La solution change-t-elle de couleur ? "},
        {"mess_TP30", "La solution obtenue a changé de couleur, donc ce n'est plus de l'acide chlorhydrique."},
        {"mess_TP31", "Commence par mesurer le pH de cette solution. "},
        {"mess_TP32", "Le pH est-il toujours le même ?  Que peut-on dire du nombre d'ions hydrogène ?"},
        {"mess_TP33", "Place ensuite les tubes 3 et 4 sur la paillasse. "},
        {"mess_TP34", "Verse un peu de solution dans ces 2 tubes."},
        {"mess_TP35", "Dépose quelques gouttes de nitrate d'argent dans le tube 3\net de soude dans le tube 4."},

        // TP screens 4 to 6
        {"mess_TP40", "Tu vas maintenant établir le bilan de cette transformation chimique."},
        {"mess_TP41", "Identifie d'abord les réactifs et les produits puis clique sur le bouton \"Vérifier\""},
        {"mess_TP50", "Glisse sous chaque réactif et chaque produit son modèle.\n"
                      "Clique ensuite sur le bouton \"Vérifier\"."},
        {"mess_TP60", "Dans une transformation chimique, il y a :\n- conservation des atomes,\n"
                      "- conservation des charges électriques."},
        {"mess_TP61", "En respectant ces règles, voici l'équation chimique de cette transformation."},
        {"mess_TP62", "Cependant, certains ions n'interviennent pas dans cette réaction. "
                      "Ce sont des ions \"spectateurs\"."},
        {"mess_TP63", "Simplifie cette équation en supprimant ces ions \"spectateurs\".\n"
                      "Clique ensuite sur le bouton \"Vérifier\"."},

        // explanations
        {"mess_R11", "Le pH est très inférieur à 7 (pH = 1.8), la solution est acide, "
                     "il y a une majorité d'ions hydrogène (H+)."},
        {"mess_R12", "Avec le nitrate d'argent il y a un précipité blanc, donc présence d'ions chlorure (Cl-)."},
        {"mess_R13", "Pas de précipité à la soude, on ne peut rien déduire du tout."},
        {"mess_R14", "Cette solution d'acide chlorhydrique contient donc des ions hydrogène et des ions chlorure."},
        {"mess_R211", "Le fer a disparu alors qu'un gaz apparaît."},
        {"mess_R212", "Le zinc a disparu alors qu'un gaz apparaît."},
        {"mess_R213", "L'aluminium a disparu alors qu'un gaz apparaît."},
        {"mess_R22", "Quand on présente une allumette, le gaz s'enflamme, sa combustion est détonante, "
                     "c'est donc du dihydrogène."},
        {"mess_R231", "La solution a changé de couleur (verdâtre), ce n'est donc plus de l'acide chlorhydrique."},
        {"mess_R232", "La solution n'a pas changé de couleur. On ne peut donc rien affirmer pour le moment. "
                      "Il faudrait faire un test pour reconnaître les ions."},
        {"mess_R31", "Le pH a augmenté (pH = 6.2) et se rapproche de 7, la solution est beaucoup moins acide, "
                     "presque neutre. Le nombre d'ions hydrogène (H+) a fortement diminué."},
        {"mess_R32", "Avec le nitrate d'argent il y a toujours un précipité blanc, "
                     "donc toujours des ions chlorure (Cl-)."},
        {"mess_R331", "Précipité vert à la soude, donc apparition d'ions fer II (Fe2+)."},
        {"mess_R332", "Précipité blanc à la soude, donc apparition d'ions zinc (Zn2+)."},
        {"mess_R333", "Précipité blanc à la soude, donc apparition d'ions aluminium (Al3+)."},
        {"mess_R341", "Cette solution est du chlorure de fer, elle contient des ions chlorure et des ions fer II."},
        {"mess_R342", "Cette solution est du chlorure de zinc, elle contient des ions chlorure et des ions zinc."},
        {"mess_R343", "Cette solution est du chlorure d'aluminium, "
                      "elle contient des ions chlorure et des ions aluminium."},
        {"mess_R411", "Les réactifs sont le fer et l'acide chlorhydrique."},
        {"mess_R412", "Les réactifs sont le zinc et l'acide chlorhydrique."},
        {"mess_R413", "Les réactifs sont l'aluminium et l'acide chlorhydrique."},
        {"mess_R421", "Les produits sont le dihydrogène et le chlorure de fer."},
        {"mess_R422", "Les produits sont le dihydrogène et le chlorure de zinc."},
        {"mess_R423", "Les produits sont le dihydrogène et le chlorure d'aluminium."},
        {"mess_R511", "Pour les réactifs : \n- acide chlorhydrique = ion hydrogène + ion chlorure,\n"
                      "- fer = atome de fer."},
        {"mess_R512", "Pour les réactifs : \n- acide chlorhydrique = ion hydrogène + ion chlorure,\n"
                      "- zinc = atome de zinc."},
        {"mess_R513", "Pour les réactifs : \n- acide chlorhydrique = ion hydrogène + ion chlorure,\n"
                      "- aluminium = atome d'aluminium."},
        {"mess_R521", "Pour les produits : \n- dihydrogène = molécule de dihydrogène,\n"
                      "- chlorure de fer = ion chlorure + ion fer II."},
        {"mess_R522", "Pour les produits : \n- dihydrogène = molécule de dihydrogène,\n"
                      "- chlorure de zinc = ion chlorure + ion zinc."},
        {"mess_R523", "Pour les produits : \n- dihydrogène = molécule de dihydrogène,\n"
                      "- chlorure d'aluminium = ion chlorure + ion aluminium."},
        {"mess_R61", "Les ions chlorure sont présents en début et en fin de réaction."},
        {"mess_R62", "Ils n'interviennent pas dans la réaction, ce sont eux les ions \"spectateurs\"."},
        {"mess_R63", "On peut donc simplifier cette équation en les supprimant."},
    };
}

}  // namespace tc310
