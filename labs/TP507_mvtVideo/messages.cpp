/*
 * Holds the French texts shown by the lab, as one table of key and text pairs. The screens handle
 * keys, not sentences: they pass them to ecrireLignes or message, or assemble them from a prefix
 * and a number. A wording can therefore be changed here alone, while a renamed key must also be
 * changed wherever it is written or assembled. The mess_MD keys serve the method screens; mess_TP
 * and mess_Q serve the exercise steps and their question panel.
 */
#include "messages.h"

namespace tp507 {

// Some keys appear nowhere in full in the code that uses them, so a text search can miss them.
// actualiserBadges divides its first argument by 10 and adds a digit: 30 gives the base mess_MD3,
// then mess_MD30 and mess_MD31 while no badge is chosen, and badge 2 gives mess_MD33. The groups
// 30 to 34 and 40 to 44 must keep that numbering: title, instruction, then badges 1 to 3.
// initialiserEtape builds mess_Q1 to mess_Q3 the same way, but takes the fourth question's key
// from the step's question4.
kit::ActiviteTP::Messages messagesTP507()
{
    // Neighbouring string literals are joined with nothing between them, so a \n at the end of a
    // piece is what breaks the line on screen. Some sentences also run across two entries:
    // mess_MD271 ends with a comma and mess_MD272 finishes it, and actualiserMet2 writes them as
    // the second and third lines of item 8, so they must be edited together. mess_MD02 is shared:
    // it closes that last item and also replaces the instruction of a badge screen once its three
    // badges have been seen.
    return {
        {"message10", "Tu as enregistré des vidéos d'objets en mouvement.\n"
                      "Tu vas décomposer ces mouvements image par image pour les étudier."},
        {"message11", "Il sera alors possible de dire si la trajectoire est rectiligne,\n"
                      "circulaire ou curviligne, et si le mouvement est uniforme,\naccéléré ou ralenti."},
        {"message15", "Avant de commencer la série de travaux pratiques,\nvérifie que tu connais bien l'essentiel du cours."},
        {"message16", "Commencer la série de T.P."},

        {"mess_MD02", "Si tu as bien compris, tu peux revenir à l'index."},
        {"mess_MD10", "Un ballon est posé en haut d'une pente."},
        {"mess_MD11", "Une règle posée sur la paillasse permet de mesurer les distances."},
        {"mess_MD12", "La tablette va filmer le ballon en mouvement."},
        {"mess_MD13", "Pousse doucement le ballon sur le plan incurvé et lance l'enregistrement."},
        {"mess_MD14", "L'enregistrement est terminé : clique sur le bouton de traitement de la vidéo."},
        {"mess_MD20", "Le logiciel décompose la vidéo image par image et repère les positions d'un objet."},
        {"mess_MD21", "Les résultats (coordonnées, vitesse) sont donnés sous forme de graphique ou de tableau."},
        {"mess_MD22", "Passe en revue les icônes du logiciel et note à quoi chacune sert."},
        {"mess_MD221", "Cet outil fait avancer ou reculer la vidéo."},
        {"mess_MD226", "Cet outil pointe la position de l'objet en mouvement."},
        {"mess_MD227", "Cet outil enregistre la longueur réelle d'un objet de la vidéo."},
        {"mess_MD228", "Cet outil place un repère, si possible sur la première image."},
        {"mess_MD229", "Cet outil affiche les résultats (coordonnées, vitesse) dans un tableau."},
        {"mess_MD230", "Quand tu as terminé, commence par étalonner l'écran avec l'icône \"Echelle\"."},
        {"mess_MD231", "Clique sur deux points de la règle."},
        {"mess_MD232", "Note la distance entre les deux points et écris-la en bas de l'écran."},
        {"mess_MD233", "Utilise la loupe si la règle est difficile à lire."},
        {"mess_MD240", "Place maintenant un repère sur l'écran."},
        {"mess_MD241", "Clique sur l'icône \"Repère\"."},
        {"mess_MD242", "Clique sur le ballon pour placer l'origine du repère."},
        {"mess_MD243", "La première image a ainsi pour coordonnées\nx = 0\net y = 0."},
        {"mess_MD250", "Pointe maintenant les positions successives du mobile."},
        {"mess_MD260", "À partir des positions, donne les caractéristiques du mouvement du ballon."},
        {"mess_MD261", "La trajectoire est-elle rectiligne ?"},
        {"mess_MD262", "Le mouvement est-il uniforme ?"},
        {"mess_MD263", "Pour plus de détails, passe en mode \"Tableur\"."},
        {"mess_MD270", "Le tableau rend les résultats plus faciles à exploiter."},
        {"mess_MD271", "La dernière colonne (vitesse selon l'axe x) montre un mouvement d'abord accéléré\n"
                       "(points 1 à 8), puis uniforme (points 9 et 10),"},
        {"mess_MD272", "puis ralenti (points 11 et 12)."},
        {"mess_MD30", "Une trajectoire est l'ensemble des positions successives occupées par l'objet."},
        {"mess_MD31", "Clique sur les numéros pour distinguer les différents types de trajectoire."},
        {"mess_MD32", "Une trajectoire en ligne droite correspond à un mouvement rectiligne."},
        {"mess_MD33", "Une trajectoire en cercle ou en arc de cercle correspond à un mouvement circulaire."},
        {"mess_MD34", "Une trajectoire qui suit une autre courbe correspond à un mouvement curviligne."},
        {"mess_MD40", "Il existe trois types de mouvement."},
        {"mess_MD41", "Clique sur les numéros pour les distinguer."},
        {"mess_MD42", "Le mouvement du scooter est uniforme : sa vitesse est constante.\n"
                      "Les positions successives sont régulièrement espacées."},
        {"mess_MD43", "Le mouvement du scooter est accéléré : sa vitesse augmente.\n"
                      "Les positions successives sont de plus en plus espacées."},
        {"mess_MD44", "Le mouvement du scooter est ralenti : sa vitesse diminue.\n"
                      "Les positions successives sont de plus en plus rapprochées."},

        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Quand tu auras terminé, tu pourras répondre aux questions."},
        {"mess_TP04", "Clique sur le bouton \"Questions\"."},
        {"mess_TP13", "Suis bien les consignes mentionnées sur ta fiche TP."},
        {"mess_TP10", "On étudie la chute d'une balle."},
        {"mess_TP12", "Analyse le mouvement de la balle à l'aide des icônes disponibles."},
        {"mess_TP20", "On étudie le mouvement d'un boulet tiré par une maquette de canon ancien."},
        {"mess_TP22", "Analyse le mouvement du boulet à l'aide des icônes disponibles."},
        {"mess_TP30", "On étudie le mouvement d'une bille poussée sur une surface rugueuse (papier de verre)."},
        {"mess_TP32", "Analyse le mouvement de la bille à l'aide des icônes disponibles."},
        {"mess_TP40", "On fait tourner un aimant près d'une bobine pour produire de l'énergie électrique."},
        {"mess_TP42", "Analyse le mouvement de la partie rouge de l'aimant à l'aide des icônes disponibles."},

        {"mess_Q1", "Que peut-on dire de la trajectoire du mobile ?"},
        {"mess_Q2", "Comment varie la distance entre deux positions successives ?"},
        {"mess_Q3", "Qu'est-ce qui caractérise le mouvement ?"},
        {"mess_Q41", "Pourquoi les abscisses ne varient-elles pas dans le tableur ?"},
        {"mess_Q42", "À quoi correspond la dernière colonne du tableur ?"},
        {"mess_Q43", "Pourquoi les ordonnées ne varient-elles pas dans le tableur ?"},
        {"mess_Q44", "Quelle colonne du tableur permet de savoir si la vitesse varie ?"},
        {"mess_R11", "La distance entre deux points augmente : le mouvement est accéléré."},
        {"mess_R12", "Les abscisses restent les mêmes car la balle se déplace verticalement."},
        {"mess_R21", "La distance diminue pendant la montée et augmente quand le boulet retombe."},
        {"mess_R22", "La dernière colonne (vx) donne la vitesse selon x, celle du déplacement horizontal."},
        {"mess_R31", "Les frottements font diminuer la distance : le mouvement est ralenti."},
        {"mess_R32", "Les ordonnées restent les mêmes car la bille se déplace horizontalement."},
        {"mess_R41", "Les points forment un cercle à distances égales : le mouvement est circulaire et uniforme."},
        {"mess_R42", "Une formule ajoutée au tableur calcule la vitesse, qui reste la même."},
    };
}

}  // namespace tp507
