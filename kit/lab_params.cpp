#include "lab_params.h"

#include "kit/barre_navigation.h"
#include "kit/clavier_num.h"

namespace kit {

namespace {

using rt::Ev;

const std::vector<std::string> kRetours = {
    "Bravo ! Tu peux poursuivre ton travail.",
    "Pour plus de renseignements, clique sur le bouton \"Expliquer\".",
    "Tu as fait des erreurs. Essaie de les corriger et poursuis ton travail.",
};

std::vector<BoutonIndex> methodes(std::vector<std::pair<int, std::string>> ecransEtTitres, std::vector<int> suites = {})
{
    std::vector<BoutonIndex> b;
    for (std::size_t i = 0; i < ecransEtTitres.size(); ++i) {
        std::string k = std::to_string(i + 1);
        b.push_back({.nom = "bt_MD" + k,
                     .ecran = ecransEtTitres[i].first,
                     .ligne1 = "Méthode " + k + " :",
                     .ligne2 = ecransEtTitres[i].second,
                     .suite = i < suites.size() ? suites[i] : 0});
    }
    return b;
}

std::vector<BoutonIndex> unTP(std::string titre, int ecran = 10)
{
    return {{.nom = "bt_TP1", .ecran = ecran, .ligne1 = "TP :", .ligne2 = std::move(titre)}};
}

std::vector<int> suiteDe(int premier, int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(premier + i);
    return v;
}

std::vector<LigneBilan> lignes(const std::vector<unsigned>& maxima)
{
    std::vector<LigneBilan> l;
    for (std::size_t i = 0; i < maxima.size(); ++i) l.push_back({{int(i) + 1}, maxima[i]});
    return l;
}

std::vector<Commande> avec(std::vector<Commande> base, const std::vector<Commande>& plus)
{
    base.insert(base.end(), plus.begin(), plus.end());
    return base;
}

std::vector<Commande> sans(std::vector<Commande> base, const std::string& bouton)
{
    std::erase_if(base, [&](const Commande& c) { return c.bouton == bouton; });
    return base;
}

// The index of the labs that wire their TP buttons on each TP screen.
const std::vector<Commande> kCablageRoutes = {
    {"btSuite", Ev::Click, "poursuivre"},
    {"btIndex", Ev::Click, "allerIndex"},
    {"btFin", Ev::Click, "allerBilan"},
};

const std::vector<Commande> kCablageTPQuestions = {
    {"btSuite", Ev::Click, "poursuivre"},           {"btVerif", Ev::Press, "validerReponse"},
    {"btQuestions", Ev::Press, "montrerQuestions"}, {"btExplique", Ev::Press, "expliquer"},
    {"btExplique", Ev::Leave, "expliquerRien"},
};

ClavierLab clavierStandard(double x = 90, double y = 370)
{
    return {.instance = "clavier", .variante = VarianteClavier::Standard, .xIndex = x, .yIndex = y};
}

std::vector<LabParams> construire()
{
    std::vector<LabParams> labs;

    labs.push_back({
        .code = "TC310",
        .stem = "TC310-metAcid",
        .methodes = methodes({{2, "Tests de reconnaissance de quelques ions"},
                              {3, "L'échelle des pH"},
                              {4, "Comment identifier le dihydrogène ?"}}),
        .boutonsTP = {{"bt_TP1", 10, "TP - série 1 :", "Le fer et l'acide chlorhydrique"},
                      {"bt_TP2", 10, "TP - série 2 :", "Le zinc et l'acide chlorhydrique"},
                      {"bt_TP3", 10, "TP - série 3 :", "L'aluminium et l'acide chlorhydrique"}},
        .tpStockeNumero = true,
        .nombreDeTP = 6,
        .ecransTP = suiteDe(10, 6),
        .maxima = {4, 4, 4, 2, 4, 2},
        .ecranBilan = 16,
        .formeBilan = FormeBilan::Sur20,
        .lignesBilan = lignes({4, 4, 4, 2, 4, 2}),
        .retours = kRetours,
        .cablageIndex = cablageStandard(),
        .claviers = {clavierStandard()},
        .champsMax = 1,
    });

    labs.push_back({
        .code = "TC311",
        .stem = "TC311_acBase",
        .methodes = methodes({{2, "L'échelle des pH"}, {3, "Peut-on mélanger un acide et une base ?"}}),
        .boutonsTP = unTP("Réactions acides-bases"),
        .nombreDeTP = 5,
        .ecransTP = suiteDe(10, 4),
        .maxima = {5, 2, 4, 6, 6},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 14,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = {{{1}, 5}, {{2, 3}, 6}, {{4}, 6}, {{5}, 6}},
        .totalBilan = 23,
        .nombreLignes = 5,
        .retours = kRetours,
        .barre = VarianteBarre::TC311,
        .cablageIndex =
            avec(cablageStandard(), {{"btGraph", Ev::Click, "graphikOn"}, {"btCorrige", Ev::Click, "corriger"}}),
        .claviers = {clavierStandard()},
        .champsMax = 3,
    });

    labs.push_back({
        .code = "TC404",
        .stem = "TC404_relMassVol",
        .methodes = methodes({{2, "Comment calculer la masse volumique ?"},
                              {3, "Appliquer la relation entre masse et volume"},
                              {4, "Tableau de proportionnalité"},
                              {5, "Comment mesurer le volume d'un solide ?"}}),
        .boutonsTP = unTP("Appliquer la relation de proportionnalité"),
        .nombreDeTP = 7,
        .ecransTP = suiteDe(10, 8),
        .maxima = {4, 4, 4, 4, 4, 4, 4},
        .notesRemisesAZero = 7,
        .notesSommees = 7,
        .bilanRecalcule = true,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({4, 4, 4, 4, 4, 4, 4}),
        .totalBilan = 28,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = kRetours,
        .cablageIndex = cablageStandard(),
        .claviers = {clavierStandard()},
        .champsMax = 3,
    });

    labs.push_back({
        .code = "TC406",
        .stem = "TC406_equaBilan",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Connaître quelques formules moléculaires"},
                              {3, "Distinguer réactifs et produits"},
                              {5, "Utiliser les modèles moléculaires"},
                              {6, "Établir une équation de réaction chimique"},
                              {7, "Équilibrer une équation de réaction"}},
                             {0, 4}),
        .boutonsTP = unTP("Établir des équations de réaction chimique"),
        .nombreDeTP = 6,
        .ecransTP = suiteDe(10, 7),
        .maxima = {4, 4, 4, 4, 4, 4},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 17,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({4, 4, 4, 4, 4, 4}),
        .totalBilan = 24,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = kRetours,
        .barre = VarianteBarre::TC406,
        .cablageIndex = avec(cablageStandard(), {{"btTableau", Ev::Press, "montrerTableau"},
                                                 {"btTableau", Ev::Leave, "masquerTableau"},
                                                 {"btCorrige", Ev::Click, "corriger"}}),
        .claviers = {{.instance = "clavierA", .alpha = true, .xIndex = 520, .yIndex = 125},
                     {.instance = "clavierN", .variante = VarianteClavier::TC406, .xIndex = 466, .yIndex = 125}},
        .activerVirgule = false,
        .champsMax = 14,
    });

    labs.push_back({
        .code = "TC504",
        .stem = "TC504_changEtat",
        .methodes = methodes(
            {{2, "Déterminer l'état d'un corps"}, {3, "Reconnaître un corps pur"}, {4, "Reconnaître un mélange"}}),
        .boutonsTP = unTP("Changements d'état"),
        .nombreDeTP = 4,
        .ecransTP = suiteDe(10, 5),
        .maxima = {5, 5, 5, 5},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 15,
        .formeBilan = FormeBilan::Sur20,
        .lignesBilan = lignes({5, 5, 5, 5}),
        .retours = kRetours,
        .cablageIndex = avec(cablageStandard(), {{"btCorrige", Ev::Press, "corriger"}}),
        .claviers = {clavierStandard(290, 65)},
        .champsMax = 2,
    });

    labs.push_back({
        .code = "TC509",
        .stem = "TC509_solubilite",
        .methodes = methodes({{2, "Dissoudre un solide dans de l'eau"},
                              {4, "Qu'est-ce que la solubilité ?"},
                              {5, "Comment mesurer la solubilité ?"}},
                             {3}),
        .boutonsTP = unTP("Mesures de solubilités"),
        .nombreDeTP = 7,
        .ecransTP = suiteDe(10, 7),
        .maxima = {3, 2, 3, 3, 3, 3, 3},
        .notesSommees = 8,
        .ecranBilan = 17,
        .formeBilan = FormeBilan::Sur20,
        .lignesBilan = lignes({3, 2, 3, 3, 3, 3, 3}),
        .retours = kRetours,
        .barre = VarianteBarre::TC509,
        .cablageIndex =
            avec(cablageStandard(), {{"btCorrige", Ev::Press, "aiderOn"}, {"btCorrige", Ev::Leave, "aiderOff"}}),
        .resetRejoue = false,
        .claviers = {clavierStandard()},
        .champsMax = 3,
    });

    labs.push_back({
        .code = "TP305",
        .stem = "TP305_LoiOhm",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Comment mesurer une grandeur électrique ?"},
                              {3, "Comment régler un multimètre ?"},
                              {4, "Comment appliquer la loi d'Ohm ?"}}),
        .boutonsTP = unTP("La loi d'Ohm"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {2, 3, 3, 3, 3, 3, 3, 3},
        .notesRemisesAZero = 8,
        .notesSommees = 8,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({2, 3, 3, 3, 3, 3, 3, 3}),
        .totalBilan = 23,
        .retours = kRetours,
        .cablageIndex = avec(sans(cablageStandard(), "btReset"), {{"btCorrige", Ev::Press, "corriger"}}),
        .claviers = {clavierStandard()},
        .activerVirgule = false,
        .champsMax = 1,
    });

    labs.push_back({
        .code = "TP310",
        .stem = "TP310-GammeMus",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Différence entre bruit et son"},
                              {3, "Qu'est-ce que la fréquence ?"},
                              {4, "Comment connaître la fréquence ?"}}),
        .boutonsTP = unTP("La gamme de musique"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {2, 6, 6, 4, 3, 5, 2, 2},
        .notesRemisesAZero = 8,
        .notesSommees = 8,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({2, 6, 6, 4, 3, 5, 2, 2}),
        .totalBilan = 30,
        .nombreLignes = 5,
        .lectureEtape = false,  // its artwork has no step read-out
        .retours = kRetours,
        .cablageIndex = avec(cablageStandard(), {{"btCorrige", Ev::Press, "corriger"}}),
        .resetRejoue = false,
        .claviers = {clavierStandard()},
        .champsMax = 6,
    });

    labs.push_back({
        .code = "TP403",
        .stem = "TP403_Tension",
        .lignesIntro = 5,
        .methodes = methodes({{2, "Comment mesurer une tension ?"},
                              {3, "Comment régler un multimètre en voltmètre ?"},
                              {4, "Les unités de tension"}}),
        .boutonsTP = unTP("Mesures de tensions"),
        .nombreDeTP = 10,
        .ecransTP = suiteDe(10, 10),
        .maxima = {2, 2, 2, 2, 3, 3, 3, 3, 3, 3},
        .ecranBilan = 20,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({2, 2, 2, 2, 3, 3, 3, 3, 3, 3}),
        .totalBilan = 26,
        .retours = kRetours,
        .cablageIndex = kCablageRoutes,
        .cablageTP = kCablageTPQuestions,
        .claviers = {{.instance = "clavier", .variante = VarianteClavier::TP403, .xIndex = 290, .yIndex = 100}},
        .activerVirgule = false,
        .champsMax = 3,
    });

    labs.push_back({
        .code = "TP410",
        .stem = "TP410_SonDistance",
        .methodes = methodes({{2, "Nature du son"},
                              {3, "Comment calculer une vitesse ?"},
                              {4, "Vitesse de propagation du son"},
                              // no-break spaces: the relation never wraps across two lines
                              {5, "Comment appliquer la relation d\u00a0=\u00a0v\u00a0×\u00a0t\u00a0?"}}),
        .boutonsTP = unTP("Son et mesure de distances"),
        .nombreDeTP = 8,
        .ecransTP = suiteDe(10, 8),
        .maxima = {3, 2, 3, 1, 3, 3, 3, 3},
        .notesSommees = 8,
        .bilanRecalcule = true,
        .ecranBilan = 18,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({3, 2, 3, 1, 3, 3, 3, 3}),
        .totalBilan = 21,
        .retours = {"Bravo ! Tu peux passer au TP suivant.", kRetours[1],
                    "Tu as fait des erreurs. Essaie de les corriger et passe au TP suivant."},
        .cablageIndex = avec(kCablageRoutes, {{"btReset", Ev::Click, "resetTP"}}),
        .cablageTP = kCablageTPQuestions,
        .claviers = {clavierStandard(290, 100)},
        .champsMax = 3,
    });

    labs.push_back({
        .code = "TP505",
        .stem = "TP505_Interrupteurs",
        .lignesIntro = 3,
        .methodes = methodes({{2, "Les 2 types d'interrupteurs"}, {3, "Les éléments d'un circuit électrique"}}),
        .boutonsTP = {{.nom = "bt_TP", .ecran = 4, .ligne1 = "Commencer les T.P."}},
        .nombreDeTP = 5,
        .ecransTP = suiteDe(4, 11),
        .maxima = {4, 4, 4, 4, 4},
        .notesRemisesAZero = 5,
        .indexRemetMaxTotAZero = true,
        .notesSommees = 5,
        .poursuivreRecalcule = false,
        .ecranBilan = 15,
        .formeBilan = FormeBilan::Serie,
        .lignesBilan = {},
        .lectureEtape = false,
        .barre = VarianteBarre::TP505,
        .cablageIndex = kCablageRoutes,
        .cablageTP = {{"btVerif", Ev::Click, "validerReponse"}, {"btSuite", Ev::Click, "poursuivre"}},
    });

    labs.push_back({
        .code = "TP507",
        .stem = "TP507_mvtVideo",
        .lignesIntro = 2,
        .methodes = methodes(
            {{2, "Comment utiliser le logiciel"}, {4, "La trajectoire"}, {5, "Les différents types de mouvement"}},
            {3}),
        .boutonsTP = {{.nom = "bt_TP1", .ecran = 10, .ligne1 = "TP : Études de mouvements"}},
        .nombreDeTP = 4,
        .ecransTP = suiteDe(10, 4),
        .maxima = {8, 8, 8, 8},
        .notesRemisesAZero = 4,
        .notesSommees = 4,
        .bilanRecalcule = true,
        .ecranBilan = 14,
        .formeBilan = FormeBilan::TotalEtNote,
        .lignesBilan = lignes({8, 8, 8, 8}),
        .totalBilan = 32,
        .lectureEtape = false,
        .retours = {"Bravo !\nTu peux passer au TP suivant.", kRetours[1],
                    "Des erreurs ! Corrige-les et passe au TP suivant."},
        .barre = VarianteBarre::TP505,
        .cablageIndex = kCablageRoutes,
        .cablageTP = {{"btQuestions", Ev::Click, "montrerQuestions"},
                      {"btSuite", Ev::Click, "poursuivre"},
                      {"btVerif", Ev::Press, "validerReponse"},
                      {"btExplique", Ev::Press, "expliquer"},
                      {"btExplique", Ev::Release, "expliquerRien"},
                      {"btExplique", Ev::Leave, "expliquerRien"}},
        .claviers = {{.instance = "clavier", .placeALIndex = false, .fermeALIndex = false}},
        .activerVirgule = false,
        .brancheClavier = BrancheClavier::AfficherSeulement,
        .champsMax = 1,
    });

    return labs;
}

}  // namespace

std::vector<Commande> cablageStandard()
{
    return {
        {"btIndex", Ev::Click, "allerIndex"},           {"btFin", Ev::Click, "allerBilan"},
        {"btSuite", Ev::Click, "poursuivre"},           {"btVerif", Ev::Press, "validerReponse"},
        {"btQuestions", Ev::Press, "montrerQuestions"}, {"btExplique", Ev::Press, "expliquer"},
        {"btExplique", Ev::Leave, "expliquerRien"},     {"btReset", Ev::Click, "reset"},
    };
}

const std::vector<LabParams>& allLabParams()
{
    static const std::vector<LabParams> labs = construire();
    return labs;
}

const LabParams& labParams(std::string_view codeOrStem)
{
    static const LabParams vide;
    for (const auto& p : allLabParams())
        if (p.code == codeOrStem || p.stem == codeOrStem) return p;
    return vide;
}

std::string LabParams::symboleBarre() const
{
    return BarreNavigation::symbole(barre);
}

std::string LabParams::symboleClavier(const ClavierLab& c) const
{
    return c.alpha ? "clavierAlphaVirtuel" : ClavierNumVirtuel::symbole(c.variante);
}

}  // namespace kit
