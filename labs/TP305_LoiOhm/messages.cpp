/*
 * Supplies the French texts of the Ohm's law lab as pairs of key and text. Screens refer to a text
 * by its key, so the wording can change freely, while a renamed key must be changed wherever it is
 * used. Some texts are whole messages and others are pieces meant to be joined, so their
 * punctuation and spaces count. The worked corrections repeat figures that must stay in step with
 * the readings the exercises show.
 */
#include "messages.h"

namespace tp305 {

// The corrections convert to volts, amperes and ohms before calculating, then return to the unit
// of the meter's range. In `mess_R41`, 0.36 V over 24 Ω gives 0.015 A, which the meter shows as 15
// because its range is in mA. In `mess_R51`, 18 V over 0.012 A gives 1500 Ω, shown as 1.5 in kΩ. A
// change to one value therefore means redoing the conversion, the result and the reading.
// Calculations use a decimal comma, while the quoted meter readings use a point.
kit::ActiviteTP::Messages messagesTP305()
{
    // `mess_Err1` to `mess_Err6` cover each wrong pairing of the three meter types, naming first
    // the type that was set and then the one needed. `mess_Err10` ends with a comma and a space
    // because one of the next three texts completes it: range too low, well suited, or not precise
    // enough. `mess_MD261` to `mess_MD263` and `mess_R21` share one set of readings, 330 Ω × 0.051
    // A = 16.83 V, and must be edited together.
    return {
        {"message10", "Dans cette activité tu devras savoir :"},
        {"message11", "- réaliser un circuit permettant de vérifier la loi d'Ohm,"},
        {"message12", "- régler un multimètre en ampèremètre, en voltmètre ou en ohmmètre,"},
        {"message13", "- appliquer la loi d'Ohm pour calculer une tension, une résistance ou une intensité."},
        {"message14", ""},
        {"message004", "Utilise éventuellement le bouton \"Corriger\"."},

        {"mess_MD03", "Réponds à la question.\nQuand la marque est verte, tu peux revenir à l'index."},
        {"mess_MD10", "Clique sur l'un des symboles normalisés ci-dessous\net réponds aux questions du paragraphe 1 de la fiche \"Méthode\"."},
        {"mess_MD11", "L'intensité du courant électrique se mesure avec un ampèremètre.\nIl se branche en série dans le circuit.\nSes unités sont l'ampère (A) et le milliampère (mA)."},
        {"mess_MD12", "La tension électrique se mesure avec un voltmètre.\nIl se branche en dérivation aux bornes d'un dipôle.\nSes unités sont le volt (V), le kilovolt (kV) et le millivolt (mV)."},
        {"mess_MD13", "La résistance électrique se mesure avec un ohmmètre.\nIl se branche aux bornes du dipôle, hors du circuit.\nSes unités sont l'ohm (Ω) et le kilo-ohm (kΩ)."},
        {"mess_MD210", "Règle ce multimètre pour mesurer la tension aux bornes du dipôle."},
        {"mess_MD220", "Règle ce multimètre pour mesurer l'intensité du courant."},
        {"mess_MD230", "Règle ce multimètre pour mesurer la résistance de ce dipôle."},
        {"mess_Err0", "Ce multimètre n'est pas réglé correctement."},
        {"mess_Err1", "Il est réglé en ampèremètre  alors qu'il devrait être réglé en ohmmètre."},
        {"mess_Err2", "Il est réglé en voltmètre alors qu'il devrait être réglé en ohmmètre."},
        {"mess_Err3", "Il est réglé en ohmmètre alors qu'il devrait être réglé en voltmètre."},
        {"mess_Err4", "Il est réglé en ampèremètre  alors qu'il devrait être réglé en voltmètre."},
        {"mess_Err5", "Il est réglé en ohmmètre alors qu'il devrait être réglé en ampèremètre."},
        {"mess_Err6", "Il est réglé en voltmètre alors qu'il devrait être réglé en ampèremètre."},
        {"mess_Err10", "Ce multimètre est réglé correctement, "},
        {"mess_Err11", "mais le calibre choisi est trop faible."},
        {"mess_Err12", "le calibre choisi est bien adapté."},
        {"mess_Err13", "mais le calibre choisi n'est pas assez précis."},
        {"mess_MD24", "Tous les multimètres sont bien réglés."},
        {"mess_MD25", "Quelle relation vérifie la loi d'Ohm ?"},
        {"mess_MD261", "Le voltmètre indique U = 16,83 V."},
        {"mess_MD262", "L'ampèremètre indique 51 mA, soit I = 0,051 A."},
        {"mess_MD263", "L'ohmmètre indique 0,33 kΩ, soit R = 330 Ω."},
        {"mess_MD30", "Utilise la méthode du triangle :\ncache avec la main la grandeur que tu veux calculer."},
        {"mess_MD31", "Je calcule la tension U."},
        {"mess_MD32", "Je calcule la résistance R."},
        {"mess_MD33", "Je calcule l'intensité I."},

        {"mess_TP01", "Clique sur le bouton \"Vérifier\" quand tu as terminé."},
        {"mess_TP02", "Réponds à la question puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP10", "On veut mesurer l'intensité du courant, la tension aux bornes de la résistance et la valeur de cette résistance."},
        {"mess_TP11", "Place chaque appareil de mesure au bon endroit."},
        {"mess_TP20", "Les indications des trois multimètres permettent de vérifier la loi d'Ohm."},
        {"mess_TP21", "Quelles sont les relations qui expriment cette loi ?"},
        {"mess_TP22", "Coche les bonnes réponses : il y en a 3."},
        {"mess_TP30", "Note les indications de deux des multimètres."},
        {"mess_TP31", "Quelle valeur doit indiquer le troisième multimètre ?"},
        {"mess_R11", "L'ampèremètre se branche en série dans le circuit et le voltmètre aux bornes de la résistance."},
        {"mess_R12", "L'ohmmètre mesure directement une résistance : il doit être placé hors du circuit."},
        {"mess_R21", "La loi d'Ohm s'écrit :\nU = R × I (16,83 V = 330 Ω × 0,051 A)\nR = U / I (330 Ω = 16,83 V / 0,051 A)\nI = U / R (0,051 A = 16,83 V / 330 Ω)"},
        {"mess_R31", "R = 0,33 kΩ = 330 Ω et I = 18 mA = 0,018 A.\nU = R × I\nU = 330 × 0,018 = 5,94 V\nLe calibre du multimètre est en V : il indique 5.94."},
        {"mess_R41", "U = 0,36 V et R = 24 Ω.\nI = U / R\nI = 0,36 / 24 = 0,015 A = 15 mA\nLe calibre du multimètre est en mA : il indique 15."},
        {"mess_R51", "U = 18 V et I = 12 mA = 0,012 A.\nR = U / I\nR = 18 / 0,012 = 1500 Ω = 1,5 kΩ\nLe calibre du multimètre est en kΩ : il indique 1.5."},
        {"mess_R61", "R = 100 Ω et I = 125 mA = 0,125 A.\nU = R × I\nU = 100 × 0,125 = 12,5 V\nLe calibre du multimètre est en V : il indique 12.5."},
        {"mess_R71", "U = 24 V et R = 1,5 kΩ = 1500 Ω.\nI = U / R\nI = 24 / 1500 = 0,016 A = 16 mA\nLe calibre du multimètre est en mA : il indique 16."},
        {"mess_R81", "U = 18 V et I = 0,75 A.\nR = U / I\nR = 18 / 0,75 = 24 Ω\nLe calibre du multimètre est en Ω : il indique 24."},
    };
}

}  // namespace tp305
