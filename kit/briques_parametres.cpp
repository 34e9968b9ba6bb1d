/*
 * Builds the pieces of a lab's record: feedback lines, index buttons, frame sequences, keypad
 * placement and wiring tables that tie a button and an event to a handler's name. The functions
 * that return by value give the caller its own copy, so one lab can trim its wiring with sans
 * without changing another's.
 */
#include "briques_parametres.h"

#include <algorithm>

namespace kit {

using rt::Ev;

const std::vector<std::string>& retoursStandard()
{
    // Built at the first call; callers then share this one list by reference.
    static const std::vector<std::string> retours = {
        "Bravo ! Tu peux poursuivre ton travail.",
        "Pour plus de renseignements, clique sur le bouton \"Expliquer\".",
        "Tu as fait des erreurs. Essaie de les corriger et poursuis ton travail.",
    };
    return retours;
}

std::vector<BoutonIndex> methodes(std::vector<std::pair<int, std::string>> ecransEtTitres, std::vector<int> suites)
{
    std::vector<BoutonIndex> b;
    for (std::size_t i = 0; i < ecransEtTitres.size(); ++i) {
        // Names and titles count from 1, the vectors from 0: entry 0 becomes bt_MD1, "Méthode 1
        // :".
        std::string k = std::to_string(i + 1);
        // `suites` may be shorter than the screens: three screens with {12} give bt_MD1 the suite
        // 12 and the other two 0.
        b.push_back({.nom = "bt_MD" + k,
                     .ecran = ecransEtTitres[i].first,
                     .ligne1 = "Méthode " + k + " :",
                     .ligne2 = ecransEtTitres[i].second,
                     .suite = i < suites.size() ? suites[i] : 0});
    }
    return b;
}

std::vector<BoutonIndex> unTP(std::string titre, int ecran)
{
    return {{.nom = "bt_TP1", .ecran = ecran, .ligne1 = "TP :", .ligne2 = std::move(titre)}};
}

std::vector<int> suiteDe(int premier, int n)
{
    // suiteDe(4, 3) gives 4, 5, 6; a count of zero or less gives an empty list.
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(premier + i);
    return v;
}

std::vector<Commande> sans(std::vector<Commande> base, const std::string& bouton)
{
    // Removes the button's entries for all events, so "btExplique" loses both its Press and its
    // Leave line. An unknown name removes nothing.
    std::erase_if(base, [&](const Commande& c) { return c.bouton == bouton; });
    return base;
}

std::vector<Commande> cablageStandard()
{
    return {
        {"btIndex", Ev::Click, "allerIndex"},           {"btFin", Ev::Click, "allerBilan"},
        {"btSuite", Ev::Click, "poursuivre"},           {"btVerif", Ev::Press, "validerReponse"},
        {"btQuestions", Ev::Press, "montrerQuestions"}, {"btExplique", Ev::Press, "expliquer"},
        {"btExplique", Ev::Leave, "expliquerRien"},     {"btReset", Ev::Click, "reset"},
    };
}

const std::vector<Commande> kCablageRoutes = {
    {"btSuite", Ev::Click, "poursuivre"},
    {"btIndex", Ev::Click, "allerIndex"},
    {"btFin", Ev::Click, "allerBilan"},
};

// The standard wiring less btIndex, btFin and btReset.
const std::vector<Commande> kCablageTPQuestions = {
    {"btSuite", Ev::Click, "poursuivre"},           {"btVerif", Ev::Press, "validerReponse"},
    {"btQuestions", Ev::Press, "montrerQuestions"}, {"btExplique", Ev::Press, "expliquer"},
    {"btExplique", Ev::Leave, "expliquerRien"},
};

ClavierLab clavierStandard(double x, double y)
{
    return {.instance = "clavier", .variante = VarianteClavier::Standard, .xIndex = x, .yIndex = y};
}

}  // namespace kit
