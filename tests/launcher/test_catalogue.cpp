/*
 * Walks the six catalogue pages and compares them with tables written out by hand. kTopics gives
 * each topic's caption and whether it can be opened, kPages gives each page's frame and summary
 * layout, and topicsOf() joins the two by button name. The parameterised tests run once for each
 * page, starting from the level button on the start screen. Availability depends on the offers
 * that the harness makes from the lab records before the launcher starts, so a change in those
 * records can change the expected opacities.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "harness.h"

namespace {

// One expected topic. Its place among the entries of its page matters: the page test counts from 1
// in table order, and that count is also the expected summary frame and the expected noBt.
struct Topic {
    const char* button;
    const char* title;
    bool available;
};

// Every topic as the pupil must read it, with the straight and typographic apostrophes
// that the titles hold.
const Topic kTopics[] = {
    {"bt_ItemP501", "Sources, formes et transferts d'énergie", false},
    {"bt_ItemP502", "Le circuit électrique", false},
    {"bt_ItemP503", "Montages électriques", false},
    {"bt_ItemP504", "Une installation électrique", false},
    {"bt_ItemP505", "Placer des\ninterrupteurs", true},
    {"bt_ItemP506", "Schématiser des circuits électriques", false},
    {"bt_ItemP507", "Utiliser un logiciel de traitement vidéo", true},
    {"bt_ItemP508", "Propagation de la lumière", false},
    {"bt_ItemP509", "Optique et mathématiques", false},
    {"bt_ItemP510", "Les éclipses", false},
    {"bt_ItemP401", "Convertisseurs d’énergie", false},
    {"bt_ItemP402", "Intensité", false},
    {"bt_ItemP403", "Tension", true},
    {"bt_ItemP404", "Mesurer et calculer des intensités", false},
    {"bt_ItemP405", "Mesurer et calculer des tensions", false},
    {"bt_ItemP406", "Adaptation", false},
    {"bt_ItemP407", "La Vitesse", false},
    {"bt_ItemP408", "Mouvement et vitesse", false},
    {"bt_ItemP409", "Vitesse de la lumière", false},
    {"bt_ItemP410", "Son et mesure de distances", true},
    {"bt_ItemP301", "L’énergie cinétique", false},
    {"bt_ItemP302", "La distance d’arrêt", false},
    {"bt_ItemP303", "Résistance d’un conducteur", false},
    {"bt_ItemP304", "Le code des couleurs dans les résistances", false},
    {"bt_ItemP305", "La loi d’Ohm", true},
    {"bt_ItemP306", "Puissance électrique", false},
    {"bt_ItemP307", "Le poids et la masse", false},
    {"bt_ItemP308", "Les variations du poids", false},
    {"bt_ItemP309", "Interactions et équilibre", false},
    {"bt_ItemP310", "La gamme musicale", true},
    {"bt_ItemC501", "Masse volumique d'un solide", false},
    {"bt_ItemC502", "Masse et volume d’un liquide", false},
    {"bt_ItemC503", "Masse, volume et dissolution", false},
    {"bt_ItemC504", "Changements d’état", true},
    {"bt_ItemC505", "Masse, volume et changement d’état", false},
    {"bt_ItemC506", "Obtenir de l’eau pure", false},
    {"bt_ItemC507", "Liquides non-miscibles", false},
    {"bt_ItemC508", "Reconnaître un liquide", false},
    {"bt_ItemC509", "La solubilité", true},
    {"bt_ItemC510", "Le gaz d’une eau pétillante", false},
    {"bt_ItemC401", "Identifier des gaz", false},
    {"bt_ItemC402", "Quel est le gaz le plus dense ?", false},
    {"bt_ItemC403", "Flotte ou coule ?", false},
    {"bt_ItemC404", "Relation entre masse et volume", true},
    {"bt_ItemC405", "Atomes et molécules", false},
    {"bt_ItemC406", "Transformations chimiques", true},
    {"bt_ItemC407", "Combustion d’un gaz", false},
    {"bt_ItemC408", "Conservation de la masse", false},
    {"bt_ItemC409", "Dioxygène ou dioxyde de carbone ?", false},
    {"bt_ItemC410", "Le fer et le dioxygène", false},
    {"bt_ItemC301", "Électrolyse de l’eau", false},
    {"bt_ItemC302", "Reconnaître des matériaux", false},
    {"bt_ItemC303", "Atome ou ion ?", false},
    {"bt_ItemC304", "Reconnaissance des ions", false},
    {"bt_ItemC305", "Migrations d’ions", false},
    {"bt_ItemC306", "Métallisations", false},
    {"bt_ItemC307", "Le fer & l’ion cuivre", false},
    {"bt_ItemC308", "Dilutions", false},
    {"bt_ItemC309", "Variations du pH", false},
    {"bt_ItemC310", "Métal et l’acide chlorhydrique", true},
    {"bt_ItemC311", "Solutions acides et solutions basiques", true},
    {"bt_ItemC312", "Le noyau atomique", false},
};

// What one page must show. The screen is the launcher's frame for that page, from 2 to 7. The
// numbers in summaryLeft are the topics' 1-based places on the page: with C300, topic 11 has its
// summary at x 10 and topic 9 at x 380.
struct CataloguePage {
    const char* levelButton;
    const char* levelCaption;
    int screen;
    double summaryY;
    std::set<unsigned> summaryLeft;  // the topics whose summary goes to x 10, the others to x 380
    bool summaryLetsPointerThrough;
};

const CataloguePage kPages[] = {
    {"bt_ItemP500", "TP-Phys\nniveau 1", 2, 150, {3, 4, 7, 8, 10}, false},
    {"bt_ItemP400", "TP-Phys\nniveau 2", 3, 150, {3, 4, 7, 8, 10}, false},
    {"bt_ItemP300", "TP-Phys\nniveau 3", 4, 140, {3, 4, 7, 8, 9, 10}, false},
    {"bt_ItemC500", "TP-Chim\nniveau 1", 5, 150, {3, 6, 9, 10}, true},
    {"bt_ItemC400", "TP-Chim\nniveau 2", 6, 150, {3, 6, 9, 10}, true},
    {"bt_ItemC300", "TP-Chim\nniveau 3", 7, 140, {3, 4, 7, 8, 11, 12}, true},
};

std::vector<Topic> topicsOf(const CataloguePage& page)
{
    // Nine characters keep the subject and the level digit: "bt_ItemP500" gives "bt_ItemP5", which
    // matches bt_ItemP501 to bt_ItemP510 and no button of another level.
    std::string prefix = std::string(page.levelButton).substr(0, 9);
    std::vector<Topic> out;
    // Table order is kept, since the callers number the topics by it.
    for (const auto& t : kTopics)
        if (std::string(t.button).rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// Walks up the parents, counting the object itself as under its ancestor. A null object gives
// false, so an empty spot under the pointer fails the check instead of crashing.
bool under(const rt::DisplayObject* o, const rt::DisplayObject* ancestor)
{
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

TEST(StartScreen, CaptionsEveryButtonInBothLayers)
{
    LauncherHarness h;
    ASSERT_EQ(h.frame(), 1);
    for (const auto& page : kPages) {
        // Both layers are read because each is a separate text field; one left unwritten would
        // show as a missing title or a missing shadow.
        EXPECT_EQ(h.text(std::string(page.levelButton) + ".texteR.etiquette"), page.levelCaption);
        EXPECT_EQ(h.text(std::string(page.levelButton) + ".texteJ.etiquette"), page.levelCaption);
    }
    EXPECT_EQ(h.text("bt_Professeur.texteR.etiquette"), "Accès aux T. P.");
    EXPECT_EQ(h.text("bt_Professeur.texteJ.etiquette"), "Accès aux T. P.");
}

TEST(StartScreen, AsksForFullScreenAndHidesThePanel)
{
    LauncherHarness h;
    // Two facts are recorded: that full screen was requested, and the state that resulted.
    EXPECT_TRUE(h.system().fullScreenAsked);
    EXPECT_TRUE(h.system().fullScreen);
    auto* panel = h.find("accesTP");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->x(), 320);
    EXPECT_EQ(panel->y(), 200);
}

TEST(StartScreen, PutsAnEmptyHostOnTop)
{
    LauncherHarness h;
    auto* host = h.host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->content(), nullptr);
    // The last child index is the topmost, so a module loaded into the host would cover the rest
    // of the screen.
    EXPECT_EQ(h.lanceur().childIndex(host), h.lanceur().numChildren() - 1);
}

class CataloguePageTest : public testing::TestWithParam<CataloguePage> {};

// The whole page as a pupil walks it: its level button, every topic's caption and
// opacity, the summary of each, and the way back.
TEST_P(CataloguePageTest, ShowsEveryTopicAndItsSummary)
{
    const CataloguePage& page = GetParam();
    LauncherHarness h;
    h.click(page.levelButton);
    ASSERT_EQ(h.frame(), page.screen);
    // After the click the pointer still rests where the level button was, which may be over a
    // topic of the new page. Moving it away makes the hidden summary below a fair starting point.
    h.away();

    auto* summary = h.clip("sommaire");
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->visible());
    EXPECT_EQ(summary->mouseEnabled(), !page.summaryLetsPointerThrough);
    const auto topics = topicsOf(page);
    // One summary frame for each topic: 10 on most pages, 12 on C300. A topic added to the table
    // without its frame fails here, before the loop.
    EXPECT_EQ(summary->totalFrames(), int(topics.size()));

    unsigned k = 0;
    for (const auto& t : topics) {
        ++k;
        SCOPED_TRACE(t.button);
        const std::string b = t.button;
        EXPECT_EQ(h.text(b + ".texteR.etiquette"), t.title);
        EXPECT_EQ(h.text(b + ".texteJ.etiquette"), t.title);
        ASSERT_NE(h.find(b), nullptr);
        // Full opacity marks a topic that opens a module, half opacity one that does not.
        EXPECT_EQ(h.find(b)->alpha(), t.available ? 1.0 : 0.5);

        h.over(b);
        EXPECT_TRUE(summary->visible());
        // The frame must follow the topic hovered last; as the loop visits the topics in order, a
        // summary that stuck on an earlier one would be caught.
        EXPECT_EQ(summary->currentFrame(), int(k));
        EXPECT_EQ(summary->x(), page.summaryLeft.count(k) ? 10 : 380);
        EXPECT_EQ(summary->y(), page.summaryY);
        // The launcher keeps the number of the hovered topic among its own members, stored as a
        // double, hence the conversion before comparing.
        EXPECT_EQ(h.lanceur().members().get("noBt"), rt::Value(double(k)));
        // Both bounds are taken with the same null reference, so the rectangles can be compared
        // directly.
        auto shown = summary->bounds(nullptr), button = h.find(b)->bounds(nullptr);
        ASSERT_TRUE(shown && button);
        EXPECT_FALSE(shown->intersects(*button)) << "the summary covers its own topic";
        // Still over the topic once the summary shows: it does not take the pointer away.
        h.stage().settle();
        // The object hit may be a part nested inside the button, so an ancestor check is used
        // rather than equality. If the summary took the pointer, the topic would lose it and the
        // summary would hide again.
        EXPECT_TRUE(under(h.stage().objectUnderPointer(), h.find(b)));
        EXPECT_TRUE(summary->visible());

        h.away();
        EXPECT_FALSE(summary->visible());
    }

    EXPECT_EQ(h.text("bt_ItemRet.texteR.etiquette"), "RETOUR");
    h.click("bt_ItemRet");
    EXPECT_EQ(h.frame(), 1);
}

// Dimmed topics show their summary like the others but a click on them does nothing.
TEST_P(CataloguePageTest, DimmedTopicsOnlyAnswerThePointerPassingOver)
{
    const CataloguePage& page = GetParam();
    LauncherHarness h;
    h.click(page.levelButton);
    for (const auto& t : topicsOf(page)) {
        if (t.available) continue;
        SCOPED_TRACE(t.button);
        h.click(t.button);
        EXPECT_EQ(h.frame(), page.screen);
        // The click moves the pointer onto the topic first, so the summary shows through hovering
        // alone; the press and release must neither hide it nor change the page.
        EXPECT_TRUE(h.find("sommaire")->visible());
        ASSERT_NE(h.host(), nullptr);
        EXPECT_EQ(h.host()->content(), nullptr);
    }
}

// A lab can only offer its module on a topic the catalogue has.
TEST(Catalogue, OffersAModuleOnlyOnOneOfItsTopics)
{
    // The P5 topics run from 501 to 510, so 599 names none of them. The false result is what the
    // harness turns into a test failure when a lab record names an unknown topic.
    EXPECT_FALSE(launcher::offerModule("bt_ItemP599", "charger_TP599", "TP599_Essai"));
    EXPECT_FALSE(launcher::offerModule("", "charger_TP599", "TP599_Essai"));
}

// Names each case after its level button. The names must be unique and hold only letters, digits
// and underscores, which these buttons satisfy.
INSTANTIATE_TEST_SUITE_P(Launcher, CataloguePageTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<CataloguePage>& i) { return std::string(i.param.levelButton); });

}  // namespace
