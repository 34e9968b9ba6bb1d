/*
 * Supplies the French texts of the sound and distance lab as a table from identifier to sentence.
 * Screens ask for a text by its identifier, so wording can change here without touching their
 * code, while an identifier has to stay in step with its users. Within a screen's entries, the
 * prefix separates instructions, questions and explanations, and the digits start with the
 * screen's number. Some explanations carry worked results, so they depend on the values the
 * matching screen displays and marks.
 */
#include "messages.h"

namespace tp410 {

// Returns the table by value, built from the list below. Identifiers need to be unique only within
// one lab: the `tp403` screens also ask for `mess_TP04` and `mess_R11`, but from the table of
// `messagesTP403`. Numbering has gaps: questions exist for 51 to 53, 82 and 83, but none for 61,
// 71 or 81, so code that builds an identifier from a screen number must not assume that each one
// exists. The texts contain accented letters and signs such as × and −, so the file's encoding
// must be preserved when it is edited.
kit::ActiviteTP::Messages messagesTP410()
{
    return {
        {"message10", "Dans cette activité tu devras :"},
        {"message11", "- expliquer le phénomène de l'écho,"},
        {"message12", "- calculer une distance à l'aide d'un émetteur et d'un récepteur d'ultrasons,"},
        {"message13", "- comprendre le principe du sonar."},

        {"mess_MD10", "Comment peut-on entendre le son produit par le haut-parleur ?"},
        {"mess_MD11", "Clique sur l'oreille pour obtenir des explications."},
        {"mess_MD12", "Le son est produit par des vibrations, par exemple celles de la membrane d'un haut-parleur."},
        {"mess_MD13", "Le milieu qui nous entoure est l'air, constitué de molécules."},
        {"mess_MD14", "Les vibrations se transmettent de molécule en molécule jusqu'à un récepteur comme l'oreille."},
        {"mess_MD15", "Plus les molécules sont éloignées les unes des autres, plus le son met de temps à se propager."},
        {"mess_MD20", "La vitesse est la distance parcourue pendant l'unité de temps."},
        {"mess_MD21", "Une vitesse s'exprime en :"},
        {"mess_MD22", "- mètres par seconde (m/s) quand le temps est en secondes et la distance en mètres ;\n"
                      "- kilomètres par heure (km/h) quand le temps est en heures et la distance en kilomètres."},
        {"mess_MD30", "Un ami t'a envoyé ce qu'il voit de sa fenêtre pendant un orage."},
        {"mess_MD31", "Regarde sa vidéo et note tes impressions."},
        {"mess_MD32", "La vitesse du son est-elle très différente de la vitesse de la lumière ?"},
        {"mess_MD33", "Écris les valeurs de ces vitesses sur ta fiche de TP."},
        {"definition1", "Rappels :"},
        {"definition2", "La vitesse de la lumière dans l'air est de l'ordre de 300 000 km/s."},
        {"definition3", "La vitesse du son dans l'air est de l'ordre de 340 m/s."},
        {"mess_MD401", "La distance doit être en mètres (m), le temps en secondes (s)\net la vitesse en mètres par seconde (m/s)."},
        {"mess_MD40", "Utilise la méthode du triangle pour appliquer cette relation :\n"
                      "avec la main, cache la grandeur que tu veux calculer."},
        {"mess_MD41", "Je connais la distance et le temps, je calcule la vitesse."},
        {"mess_MD411", "Un son a mis 0,4 milliseconde pour parcourir\nune barre de métal de 2 mètres de long."},
        {"mess_MD412", "Quelle est la vitesse du son\ndans ce métal ?"},
        {"mess_MD42", "Je connais la vitesse et le temps, je calcule la distance."},
        {"mess_MD421", "Le tonnerre est entendu 8 secondes après que l'éclair a été vu."},
        {"mess_MD422", "À quelle distance se trouve l'orage ?"},
        {"mess_MD43", "Je connais la vitesse et la distance, je calcule le temps."},
        {"mess_MD431", "J'assiste à un feu d'artifice à 1,5 km de distance."},
        {"mess_MD432", "Au bout de combien de temps entendrai-je le son ?"},

        {"mess_TP01", "Quand tu as terminé, clique sur le bouton \"Vérifier\"."},
        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Si tu n'as pas noté toutes tes observations, tu peux recommencer."},
        {"mess_TP04", "Clique sur le bouton \"Questions\"."},

        {"mess_TP10", "En montagne ou près d'une falaise, on remarque parfois un écho."},
        {"mess_TP11", "Clique sur le personnage du paysage\npour le faire crier."},
        {"mess_TP12", "Au cours de sa propagation, un son qui rencontre un obstacle peut être réfléchi."},
        {"mess_TP13", "C'est le phénomène de l'écho."},
        {"mess_TP14", "Clique à nouveau sur le personnage\net observe l'animation."},
        {"mess_Q11", "Comment expliques-tu l'écho ?"},
        {"mess_Q12", "De quoi dépend le temps entre le cri et l'écho ?"},
        {"mess_Q13", "En montagne, l'écho d'un cri peut être entendu plusieurs fois : pourquoi ?"},
        {"mess_R11", "Le son du crieur rencontre un obstacle qui le renvoie."},
        {"mess_R12", "Le son fait un aller et un retour : le temps dépend de la distance entre le crieur et l'obstacle."},
        {"mess_R13", "En montagne, plusieurs obstacles situés à des distances différentes renvoient chacun un écho, "
                     "et les échos n'arrivent pas à l'oreille en même temps."},

        {"mess_TP20", "Tu vas réaliser une expérience qui permet de calculer une distance à partir d'un son."},
        {"mess_TP210", "Du matériel est posé sur la paillasse :\npasse sur les numéros et note le nom des objets."},
        {"mess_TP211", "Ordinateur muni d'un logiciel de traitement du son"},
        {"mess_TP212", "Haut-parleur (émetteur de son) relié à l'ordinateur"},
        {"mess_TP213", "Le récepteur de son : un capteur relié à l'ordinateur"},
        {"mess_TP214", "Écran (obstacle)"},
        {"mess_TP22", "Tu vas commencer l'expérience :\nlance le logiciel d'acquisition avec le clavier de l'ordinateur."},
        {"mess_TP23", "Appuie sur le bouton de l'émetteur pour produire un son bref."},
        {"mess_TP24", "Le récepteur capte le son et envoie le signal à l'ordinateur.\nReproduis ce signal sur ta fiche de TP."},
        {"mess_TP25", "Prends l'écran et pose-le sur la paillasse devant l'émetteur, à gauche de l'ordinateur."},
        {"mess_TP26", "Appuie à nouveau sur le bouton de l'émetteur pour produire le même son."},
        {"mess_TP27", "Le signal sur l'ordinateur a changé, pourquoi ?\nReproduis ce signal sur ta fiche de TP."},
        {"mess_TP28", "Si tu n'as pas noté toutes tes observations, tu peux recommencer l'expérience,\n"
                      "sinon réponds aux questions."},
        {"mess_Q21", "Quel est le rôle de l'écran dans cette expérience ?"},
        {"mess_Q22", "Que peut-on conclure de cette expérience ?"},
        {"mess_R21", "Sans obstacle, l'ordinateur n'enregistre que le son envoyé par l'émetteur."},
        {"mess_R22", "Avec un obstacle, l'ordinateur enregistre d'abord un son représenté en haut de son affichage."},
        {"mess_R23", "Le son qui atteint l'écran est réfléchi, puis l'ordinateur enregistre le signal capté par le récepteur."},

        {"mess_TP30", "Tu vas maintenant calculer la distance D entre l'obstacle et l'émetteur."},
        {"mess_TP31", "Clique sur la loupe pour voir en détail l'affichage de l'ordinateur."},
        {"mess_Q31", "Quel temps sépare les 2 signaux ?"},
        {"mess_Q32", "En appliquant la formule d\u00a0=\u00a0v\u00a0×\u00a0t, calcule la distance parcourue par le son entre l'émetteur "
                     "et le récepteur."},
        {"mess_Q33", "Donne en mètres la distance D entre l'émetteur et l'obstacle."},
        {"mess_R31", "Le premier signal commence à t1 = 0,5 ms, le second à t2 = 3,44 ms :\nt = 3,44 − 0,5 = 2,94 ms."},
        {"mess_R32", "Le son parcourt 340 m en 1 seconde, c'est-à-dire en 1000 ms ;\n"
                     "par proportionnalité (340 × 2,94) / 1000 = 0,999 m, soit 1 m."},
        {"mess_R33", "Le son fait l'aller jusqu'à l'obstacle et le retour :\nD est d divisé par 2 : D = 0,5 m."},

        {"mess_TP40", "Sur un bateau, un sonar est un émetteur et un récepteur placés côte à côte."},
        {"mess_TP41", "Déplace le bateau pour comprendre son fonctionnement."},
        {"mess_TP42", "L'émetteur envoie un ultrason qui est renvoyé dès qu'il rencontre un obstacle ; "
                      "le récepteur capte le signal de retour."},
        {"mess_TP43", "Le graphique montre les 2 signaux et le temps entre l'émission et la réception."},
        {"mess_TP44", "Sachant que dans l'eau les signaux sonores se propagent à 1500 m/s, le sonar peut afficher "
                      "la profondeur du fond."},
        {"mess_TP45", "Si tu as compris,\nclique sur le bouton \"Questions\"."},
        {"mess_Q41", "Les étiquettes ci-dessous donnent, dans le désordre, les actions du sonar qui mènent à la "
                     "profondeur affichée : fais-les glisser aux bons endroits pour les remettre dans l'ordre."},

        {"mess_TP50", "Tu vas maintenant calculer la profondeur pour plusieurs positions du bateau."},
        {"mess_TP51", "Dans l'eau, les signaux sonores se propagent à 1500 m/s."},
        {"mess_Q51", "Quel temps sépare les 2 signaux ?"},
        {"mess_Q52", "En appliquant la formule d\u00a0=\u00a0v\u00a0×\u00a0t, calcule la distance parcourue par le son entre l'émetteur "
                     "et le récepteur."},
        {"mess_Q53", "Donne en mètres la profondeur d'eau sous le bateau."},
        {"mess_Q82", "Après avoir calculé la distance d, donne en mètres la profondeur d'eau sous le bateau."},
        {"mess_Q83", "Que nous indique le signal du récepteur du sonar ?"},
        {"mess_R51", "Premier signal à t1 = 0 ms, second signal à t2 = 14,7 ms :\nt = 14,7 ms."},
        {"mess_R52", "Le son parcourt 1500 m en 1 seconde, c'est-à-dire en 1000 ms :\n"
                     "(1500 × 14,7) / 1000 = 22.05 m, soit 22 m."},
        {"mess_R53", "Le son descend puis remonte :\ndivisé par 2, P = 11 m."},
        {"mess_R61", "t1 = 0 ms, t2 = 12 ms :\nt = 12 ms."},
        {"mess_R62", "Le son parcourt 1500 m en 1000 ms :\n(1500 × 12) / 1000 = 18 m."},
        {"mess_R63", "Le son descend puis remonte :\ndivisé par 2, P = 9 m."},
        {"mess_R71", "t1 = 0 ms, t2 = 13,8 ms :\nt = 13,8 ms."},
        {"mess_R72", "Le son parcourt 1500 m en 1000 ms :\n(1500 × 13,8) / 1000 = 20,7 m."},
        {"mess_R73", "Le son descend puis remonte :\ndivisé par 2, P = 10.35 m."},
        {"mess_R81", "Le signal traverse le banc de poissons au bout de 8 ms et atteint le fond au bout de 15,9 ms."},
        {"mess_R82", "Le fond se trouve à 11,9 m, soit environ 12 m."},
        {"mess_R83", "Le banc de poissons se trouve à 6 m."},
    };
}

}  // namespace tp410
