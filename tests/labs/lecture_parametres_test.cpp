/*
 * Runs JSON records through lireParametres and checks both the parameters and the list of problems
 * that come back. The folders' own records must read without a problem, a compact record shows how
 * short forms are filled out, and a table of faulty records fixes the wording and the place given
 * in the messages.
 */
#include <gtest/gtest.h>

#include "labs/lecture_parametres.h"

namespace {

using lab_modules::lireParametres;

std::string problemes(const lab_modules::Lecture& l)
{
    std::string s;
    for (const auto& p : l.problemes) s += p + "\n";
    return s;
}

TEST(LectureParametres, EveryFolderRecordReads)
{
    for (const auto& f : lab_modules::folders()) {
        auto l = lireParametres(f.parametres, f.stem);
        EXPECT_TRUE(l.problemes.empty()) << problemes(l);
    }
    // The two lists must match in length, so a folder whose record is left out of labs() shows up
    // here.
    EXPECT_EQ(lab_modules::labs().size(), lab_modules::folders().size());
}

TEST(LectureParametres, ShortFormsExpandAsTheKitDoes)
{
    auto l = lireParametres(R"({"code": "TX1", "sujet": "bt_X", "chargeur": "charger_X",
        "methodes": [{"ecran": 2, "titre": "Un"}, {"ecran": 3, "titre": "Deux", "suite": 4}],
        "boutonsTP": [{"ligne2": "Le TP"}],
        "ecransTP": {"premier": 10, "nombre": 3},
        "retours": ["Bravo !", null, "Non."],
        "cablageIndex": {"depart": "standard", "sans": ["btReset"], "avec": [["btCorrige", "leave", "corriger"]]},
        "claviers": [{}, {"instance": "clavierN", "variante": "TC406", "xIndex": 466}]})",
                            "x.json");
    // Stops the test on a problem, since the checks below index into arrays that a failed read
    // could leave empty.
    ASSERT_TRUE(l.problemes.empty()) << problemes(l);
    const auto& p = l.lab.parametres;
    ASSERT_EQ(p.methodes.size(), 2u);
    // Name and title are numbered by place in the array, so the second entry gets 2.
    EXPECT_EQ(p.methodes[1].nom, "bt_MD2");
    EXPECT_EQ(p.methodes[1].ligne1, "Méthode 2 :");
    EXPECT_EQ(p.methodes[1].suite, 4);
    EXPECT_EQ(p.methodes[0].suite, 0);
    ASSERT_EQ(p.boutonsTP.size(), 1u);
    EXPECT_EQ(p.boutonsTP[0].nom, "bt_TP1");
    // The button gives no screen of its own; 10 is the first of ecransTP, which covers 3 screens
    // from 10 on.
    EXPECT_EQ(p.boutonsTP[0].ecran, 10);
    EXPECT_EQ(p.boutonsTP[0].ligne1, "TP :");
    EXPECT_EQ(p.ecransTP, (std::vector<int>{10, 11, 12}));
    ASSERT_EQ(p.retours.size(), 3u);
    // The null in second place yields this ready-made line, while the strings around it are kept
    // as given.
    EXPECT_EQ(p.retours[1], "Pour plus de renseignements, clique sur le bouton \"Expliquer\".");
    EXPECT_EQ(p.retours[2], "Non.");
    for (const auto& c : p.cablageIndex) EXPECT_NE(c.bouton, "btReset");
    // An "avec" entry goes after what is left of the standard wiring, hence back().
    EXPECT_EQ(p.cablageIndex.back().evenement, rt::Ev::Leave);
    EXPECT_EQ(p.cablageIndex.back().action, "corriger");
    ASSERT_EQ(p.claviers.size(), 2u);
    EXPECT_EQ(p.claviers[0].instance, "clavier");
    EXPECT_EQ(p.claviers[0].yIndex, 370);
    EXPECT_EQ(p.claviers[1].variante, kit::VarianteClavier::TC406);
    EXPECT_EQ(p.claviers[1].yIndex, 370);
    EXPECT_EQ(l.lab.sujet, "bt_X");
}

// Each bad record is said with its file, its line and what is wrong.
TEST(LectureParametres, ProblemsNameFileLineAndWhat)
{
    const std::string tete = "{\"code\": \"TX1\", \"sujet\": \"bt_X\", \"chargeur\": \"c\",\n";
    struct Cas {
        std::string texte;
        std::string attendu;
    } cas[] = {
        {"{\"sujet\": \"bt_X\", \"chargeur\": \"c\"}", "x.json:1: 'code' is missing"},
        {tete + "\"champsMaxi\": 3}", "x.json:2: unknown key 'champsMaxi'"},
        {tete + "\"nombreDeTP\": \"8\"}", "x.json:2: 'nombreDeTP' must be a whole number"},
        {tete + "\"formeBilan\": \"Sur10\"}", "x.json:2: 'formeBilan' is \"Sur10\", not one of \"Sur20\", \"TotalEtNote\", \"Serie\""},
        {tete + "\"cablageTP\": {\"avec\": [[\"btSuite\", \"tap\", \"poursuivre\"]]}}",
         "x.json:2: the event \"tap\" is not click, press, release or leave"},
        {tete + "\"cablageTP\": {\"depart\": \"tous\"}}", "x.json:2: 'depart' is \"tous\", not one of"},
        {tete + "\"retours\": [\"a\"]}", "x.json:2: 'retours' must be \"standard\" or an array of 3 lines"},
        {tete + "\"maxima\": [4, -1]}", "x.json:2: a maximum must be a whole number between 0 and 1000"},
        {tete + "\"methodes\": [{\"ecran\": 2}]}", "x.json:2: 'titre' is missing"},
        {tete + "\"champsMax\": 1,\n\"champsMax\": 2}", "x.json:3: key 'champsMax' is given twice"},
        {tete + "\"champsMax\": }", "x.json:2: bad JSON"},
    };
    for (const auto& c : cas) {
        auto l = lireParametres(c.texte, "x.json");
        // Finding attendu anywhere is enough, so it may stop early, as at "not one of", and other
        // problems may be listed beside it.
        EXPECT_NE(problemes(l).find(c.attendu), std::string::npos) << c.texte << "\n gave: " << problemes(l);
    }
}

}  // namespace
