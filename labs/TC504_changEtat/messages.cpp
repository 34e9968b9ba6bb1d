/*
 * Builds the table of French texts that this lab shows, as pairs of a key and a sentence. TC504's
 * constructor passes the whole table to its base class, and the screens then fetch sentences with
 * message() and a key written as a string. A key renamed here must therefore be renamed in the
 * screens too, because a wrong string still compiles. The mess_MD keys serve the Méthode screens,
 * the mess_MDR keys their explanation bubbles, and the mess_R keys hold the worked solutions of
 * liquids A to D, with the first digit giving the liquid.
 */
#include "messages.h"

namespace tc504 {

// A number and its unit are joined by a no-break space, so that no line ends between them.
kit::ActiviteTP::Messages messagesTC504()
{
    // Several sentences state values that the code also marks as right, so both must change
    // together. The tin's 10 and 16 min in mess_MDR21 and the lemonade's 0 and -5 °C are the
    // expected answers in methodes23.cpp. For liquid A, the 3 and 7 min of mess_R11 are marker
    // positions 420 and 500, at 20 units a minute from 360. For liquid D, 8 - 4 = 4 min is
    // accepted as 4 min or 240 s. mess_MD30 ends with a space because mess_MD31 is appended
    // directly to it.
    return {
        {"message10", "Dans cette activité tu devras :"},
        {"message11", "- faire congeler quatre liquides différents,"},
        {"message12", "- obtenir le graphique de chacun de ces changements d'état à l'aide d'un logiciel d'acquisition,"},
        {"message13", "- exploiter ces graphiques pour identifier les quatre liquides."},

        {"mess_MD10", "Voici un rappel des différents changements d'état."},
        {"mess_MD11", "Recopie-les sur la fiche \"Méthode\" et explique en quoi ils consistent."},
        {"mess_MD12", "Avance ensuite pas à pas pour étudier cinq exemples."},
        {"mess_MD13", "Tous ces changements d'état se font à la pression atmosphérique normale."},
        {"mess_MD14", "Réponds aux questions puis contrôle tes résultats en cliquant sur le bouton \"Vérifier\"."},
        {"mess_MD05", "Bonnes réponses !"},
        {"mess_MD06", "Tu as fait des erreurs. Essaie de les corriger."},
        {"mess_MDR11", "La solidification (ou congélation) de l'eau : l'eau liquide devient de la glace solide."},
        {"mess_MDR12", "La fusion : un corps solide devient liquide."},
        {"mess_MDR13", "L'ébullition (vaporisation) : un corps liquide devient gazeux."},
        {"mess_MDR14", "La solidification (congélation) : un corps liquide devient solide."},
        {"mess_MD20", "On chauffe de l'étain solide et on relève sa température à intervalles réguliers."},
        {"mess_MD21", "Le graphique représente la température de l'étain en fonction du temps."},
        {"mess_MDR20", "Fusion de l'étain :"},
        {"mess_MDR21", "de 10\u00a0min (début) à 16\u00a0min (fin), la température reste constante à 232\u00a0°C."},
        {"mess_MDR22", "Ce palier de température montre que l'étain est un corps pur."},
        {"mess_MD30", "On refroidit de la citronade (eau, sucre, citron) "},
        {"mess_MD31", "pour en faire un sorbet et on relève sa température à intervalles réguliers."},
        {"mess_MD32", "Le graphique représente la température de la citronade en fonction du temps."},
        {"mess_MDR30", "Congélation de la citronade :"},
        {"mess_MDR31", "à partir de 3\u00a0min la température est de 0\u00a0°C et la courbe s'aplatit : début du changement d'état ;"},
        {"mess_MDR32", "à 8\u00a0min elle est de -5\u00a0°C et la courbe redescend plus vite : fin du changement d'état."},
        {"mess_MDR33", "La température varie pendant le changement d'état, il n'y a pas de palier : la citronade est un mélange."},

        {"mess_TP01", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP110", "Quatre liquides (cyclohexane, eau, eau salée, oléine) sont posés sur la paillasse."},
        {"mess_TP111", "Pour chacun d'eux, étudie l'évolution de la température pendant le changement d'état."},
        {"mess_TP112", "Tu répondras ensuite à des questions pour identifier les quatre liquides."},
        {"mess_TP113", "Matériel : un bécher de mélange réfrigérant (glace + sel),\nun capteur de température relié à un ordinateur\nqui enregistre la courbe de refroidissement."},
        {"mess_TP114", "Choisis un tube et place-le dans le bécher\nde mélange réfrigérant."},
        {"mess_TP120", "Place d'abord le capteur de température dans le tube."},
        {"mess_TP121", "Tu étudies la congélation du liquide A."},
        {"mess_TP122", "Tu étudies la congélation du liquide B."},
        {"mess_TP123", "Tu étudies la congélation du liquide C."},
        {"mess_TP124", "Tu étudies la congélation du liquide D."},
        {"mess_TP125", "Lance ensuite l'acquisition avec le clavier de l'ordinateur."},
        {"mess_TP130", "Observe l'évolution du contenu du tube."},
        {"mess_TP140", "Recopie le graphique de l'acquisition sur ta fiche de T.P."},
        {"mess_TP141", "Recommence l'expérience avec un autre tube."},
        {"mess_TP142", "Si tu as bien compris, clique sur le bouton \"Répondre aux questions\",\nsinon recommence les expériences."},

        {"mess_R10", "Le liquide A est liquide de 0 à 3\u00a0minutes."},
        {"mess_R11", "De 3\u00a0min (début) à 7\u00a0min (fin), la température ne varie pas et reste à 5\u00a0°C : c'est le palier de congélation, le corps est liquide et solide."},
        {"mess_R12", "La congélation se fait à 5\u00a0°C."},
        {"mess_R13", "La congélation se termine à 7\u00a0min, le corps devient solide."},
        {"mess_R14", "Il y a un palier de congélation, c'est donc un corps pur : le cyclohexane."},
        {"mess_R20", "Le liquide B est liquide de 0 à 4\u00a0minutes."},
        {"mess_R21", "La température est de 0\u00a0°C au bout de 5\u00a0min."},
        {"mess_R22", "De 4\u00a0min à 7\u00a0min, la température reste à 0\u00a0°C : c'est le palier de congélation, le corps est liquide et solide."},
        {"mess_R23", "La congélation se termine à 7\u00a0min, le corps est solide."},
        {"mess_R24", "Il y a un palier de congélation, c'est donc un corps pur : l'eau."},
        {"mess_R30", "La température du liquide C est négative au bout de 3\u00a0min."},
        {"mess_R31", "Il est liquide de 0 à 4\u00a0minutes."},
        {"mess_R32", "De 4\u00a0min à 8\u00a0min, la température baisse plus lentement, sans palier de congélation : le corps est liquide et solide."},
        {"mess_R33", "La congélation se termine à 8\u00a0min, le corps est solide."},
        {"mess_R34", "Il n'y a pas de palier, c'est donc un mélange : l'eau de mer (eau salée)."},
        {"mess_R40", "Le liquide D est liquide de 0 à 4\u00a0minutes."},
        {"mess_R41", "De 4\u00a0min à 8\u00a0min, la température reste à -5\u00a0°C : c'est le palier de congélation, le corps est liquide et solide."},
        {"mess_R42", "La congélation dure 8 - 4 = 4\u00a0min."},
        {"mess_R43", "La congélation se termine à 8\u00a0min, le corps devient solide."},
        {"mess_R44", "Il y a un palier de congélation, c'est donc un corps pur : l'oléine."},
    };
}

}  // namespace tc504
