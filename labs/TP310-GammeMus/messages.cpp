/*
 * Supplies the French texts that the activity shows to the pupil, as a table from key to text.
 * Nothing here decides when a text appears: the steps name a key, such as "mess_TP52", and the
 * text is looked up from it. A key is therefore shared with the code that names it and has to be
 * renamed on both sides, while the wording can be edited here alone.
 */
#include "messages.h"

namespace tp310 {

// Builds the table from literals and returns it by value, so the caller gets its own table. Steps
// 5 and 8 each have a key for the tune, "mess_TP52" and "mess_TP81", with the same text under
// both. A change to the tune has to be made twice, and the lists and strip stops of the melody
// steps depend on it too.
kit::ActiviteTP::Messages messagesTP310()
{
    // A "\n" inside a text is a line break on screen and adds to the breaks put between lines by
    // the code that joins them, so "mess_TP12" fills three lines although it is passed as one.
    // "mess_MD211" and "mess_MD212" begin with a break, which sets them apart from the text before
    // them. The worked answers scale a count over 0,1 s by ten: 6 motifs give 60 Hz and 15 give
    // 150 Hz. The numbers in those texts have to be changed together.
    return {
        {"message10", "Dans cette activité tu devras savoir :"},
        {"message11", "- utiliser un synthétiseur virtuel et un logiciel d'acquisition audio pour mesurer la fréquence des notes de musique,"},
        {"message12", "- calculer le rapport des fréquences entre deux octaves successives,"},
        {"message13", "- calculer le rapport entre deux notes successives,"},
        {"message14", "- comprendre ce que sont le ton et le demi-ton."},
        {"message15", "Avant de commencer la série de travaux pratiques,\nvérifie que tu connais bien l'essentiel du cours."},
        {"message16", "Commencer la série de T.P."},
        {"message001", "Bravo ! Tu peux poursuivre ton travail."},
        {"message002", "Pour plus de renseignements, clique sur le bouton \"Expliquer\"."},
        {"message003", "Tu as fait des erreurs. Essaie de les corriger et poursuis ton travail."},
        {"message004", "Tu peux utiliser le bouton \"Corriger\"."},

        {"mess_MD02", "Si tu as bien compris, tu peux revenir à l'index."},
        {"mess_MD03", "Bravo !\nSi tu as bien compris, tu peux revenir à l'index."},
        {"mess_MD04", "Tu as fait des erreurs. Essaie de les corriger."},
        {"mess_MD10", "Avec l'ordinateur, tu vas enregistrer le bruit d'une perceuse et le son produit par un flûtiste."},
        {"mess_MD11", "Lance le logiciel d'acquisition avec le clavier de l'ordinateur."},
        {"mess_MD12", "Prends la perceuse et fais-la fonctionner."},
        {"mess_MD13", "Observe le signal enregistré par l'ordinateur."},
        {"mess_MD14", "Demande au joueur de flûte de jouer une note de musique."},
        {"mess_MD15", "Observe le deuxième signal enregistré."},
        {"mess_MD16", "Clique sur la loupe pour voir l'écran plus en détail et réponds aux questions."},
        {"mess_MD17", "Question 1 : les deux signaux sont-ils identiques ?"},
        {"mess_MD18", "Question 2 : l'un d'eux répète le même motif à intervalles réguliers, on dit qu'il est périodique : lequel ?"},
        {"mess_MD19", "Question 3 : écris une phrase avec les quatre expressions :\nbruit, son, signal périodique, signal désordonné."},
        {"mess_MD20", "La fréquence est le nombre de motifs qui se répètent en une seconde. Elle s'exprime en hertz (Hz)."},
        {"mess_MD210", "Exemples ci-dessous :"},
        {"mess_MD211", "\nExemple 1 : 3 motifs en 1 seconde, la fréquence est de 3 hertz."},
        {"mess_MD212", "\nExemple 2 : 6 motifs en 1 seconde, la fréquence est de 6 hertz."},
        {"mess_MD30", "Deux signaux sonores ont été enregistrés avec un ordinateur."},
        {"mess_MD31", "Pour chacun, compte le nombre de motifs qui se répètent en 0,1 seconde."},
        {"mess_MD32", "Calcule le nombre de motifs qui doivent se répéter en 1 seconde."},
        {"mess_MD33", "Réponds aux questions\npuis clique sur le bouton \"Vérifier\"."},
        {"mess_RM40", "Quand il y a trop de motifs en une seconde, on les compte en 0,1 s, en 0,01 s, etc."},
        {"mess_RM41", "Acquisition 1 : 6 motifs en 0,1 s, donc 60 motifs en 1 s.\nF1 = 60 Hz"},
        {"mess_RM42", "Acquisition 2 : 15 motifs en 0,1 s, donc 150 motifs en 1 s.\nF2 = 150 Hz"},

        {"mess_TP01", "Quand tu as terminé,\nclique sur le bouton \"Vérifier\"."},
        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP05", "Quand tu as terminé,\nclique sur le bouton \"Question\"."},
        {"mess_TP06", "Après quelques essais,\nclique sur le bouton \"Question\"."},
        {"mess_TP10", "Pourquoi un piano possède-t-il des touches blanches et des touches noires ?"},
        {"mess_TP11", "Tu vas travailler sur le synthétiseur virtuel."},
        {"mess_TP12", "Joue toutes les notes avec les touches blanches :\nDo, Ré, Mi, Fa, Sol, La, Si, Do\n(clique sur chaque touche)."},
        {"mess_TP13", "Observe la portée."},
        {"mess_TP14", "Tu as joué les notes de la gamme."},
        {"mess_TP15", "Fais glisser les étiquettes des notes sur les touches correspondantes."},
        {"mess_TP52", "1 - 1 - 1 - 2 - 3 - 2 puis 1 - 3 - 2 - 2 - 1"},
        {"mess_TP81", "1 - 1 - 1 - 2 - 3 - 2 puis 1 - 3 - 2 - 2 - 1"},
    };
}

}  // namespace tp310
