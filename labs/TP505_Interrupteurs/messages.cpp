/*
 * Supplies the French texts of the activity as one table from message key to text. The screens
 * name a key, for instance in ecrireLignes or message, and the wording stays here. A key is
 * therefore a contract with those calls: rewording a text is a local change, renaming a key is
 * not.
 */
#include "messages.h"

namespace tp505 {

// Builds the table anew on each call and returns it by value, so the caller owns its copy. mess_R1
// to mess_R5 follow the circuit numbers used by AnimBureau: mess_R2 describes the opposite lamps
// of circuit 2, mess_R5 the two-way switching of circuit 5.
kit::ActiviteTP::Messages messagesTP505()
{
    // Neighbouring literals are joined with nothing between them, so a text split over two source
    // lines must carry its own space or line break: message006 keeps a space after "le ou les",
    // and mess_MD12 ends its first part with \n.
    return {
        {"message10", "Cette activité est une série de cinq travaux pratiques."},
        {"message11", "Elle va te permettre de comprendre le fonctionnement d'un circuit électrique"},
        {"message12", "et d'en dessiner le schéma\nen plaçant correctement les lampes et les interrupteurs."},
        {"mess_MD10", "Pour chacun des exemples proposés,\nmanoeuvre l'interrupteur\net observe son fonctionnement."},
        {"mess_MD11", "Recommence pour chacun des exemples ci-dessous."},
        {"mess_MD12", "L'interrupteur simple-allumage est un dipôle.\nLorsqu'il est fermé, le courant passe ;\n"
                      "lorsqu'il est ouvert, le courant ne passe pas."},
        {"mess_MD13", "L'interrupteur va-et-vient est un tripôle.\n"
                      "Il envoie le courant d'un côté ou de l'autre."},
        {"mess_MD20", "Passe sur chacun des éléments de ce circuit pour connaître son nom et son symbole."},
        {"mess_MD21", "Manoeuvre l'interrupteur."},
        {"mess_MD22", "Dessine sur ta fiche de TP les symboles normalisés de tous ces dipôles."},
        {"mess_MD01", "Lorsque tu as terminé, tu peux revenir à l'index."},
        {"mess_TP00", "Voici deux exemples de circuits. Clique sur le bouton \"Poursuivre\" pour commencer\n"
                      "la série : dans chaque TP, manoeuvre les interrupteurs puis complète le schéma."},
        {"mess_TP01", "Manoeuvre le ou les interrupteurs, puis réponds à la question ci-dessous."},
        {"mess_TP02", "Clique ensuite sur le bouton \"Vérifier\"."},
        {"mess_TP03", "Le schéma de droite doit représenter le montage de gauche."},
        {"mess_TP04", "Pour cela, place correctement les lampes et interrupteurs qui conviennent."},
        {"mess_R1", "Les lampes L1 et L2 s'allument et s'éteignent en même temps :\n"
                    "elles sont commandées simultanément par un seul interrupteur."},
        {"mess_R2", "Les lampes fonctionnent à l'inverse :\nquand L1 est allumée, L2 est éteinte, et inversement."},
        {"mess_R3", "Chaque lampe a son propre interrupteur :\n"
                    "L1 et L2 fonctionnent indépendamment l'une de l'autre."},
        {"mess_R4", "L2 ne peut s'allumer que si L1 est allumée :\n"
                    "K1 commande les deux lampes, K2 ne commande que L2."},
        {"mess_R5", "La lampe L1 est commandée de deux endroits différents\n"
                    "par deux interrupteurs va-et-vient : c'est un montage va-et-vient."},
        {"message001", "Bravo !\nTu peux poursuivre le TP."},
        {"message002", "Bravo !\nTu peux passer au TP suivant."},
        {"message003", "Tu as fait des erreurs.\nConsulte les réponses et poursuis le TP."},
        {"message005", "Tu as fait des erreurs\nUtilise le bouton \"Corriger\" pour placer les dipôles au bon endroit."},
        {"message006", "Si tu le souhaites, vérifie le bon fonctionnement des lampes en manoeuvrant le ou les "
                       "interrupteurs."},
        {"message007", "Passe ensuite au TP suivant."},
    };
}

}  // namespace tp505
