/*
 * Drives the teacher panel, accesTP, from its opening on the start screen to its links. Page 1
 * asks for the password, page 2 shows a refusal and page 3 holds the worksheet links. Each test
 * starts a launcher with its own password record and host name, types through the stage as a
 * keyboard would, then reads the panel's frame and fields. Opened pages are only noted by the
 * recording system, so no browser starts.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// Builds settings with the quit button off. The launcher receives a record made from the password,
// not the text itself; an empty password stands for none configured.
launcher::Settings withPassword(const std::string& pw, const std::string& host = "tp.example.org")
{
    return {false, launcher::makePasswordRecord(pw), host};
}

rt::TextField* passwordField(LauncherHarness& h) { return dynamic_cast<rt::TextField*>(h.find("accesTP.motPasse")); }

// The click on the field matters: typed text goes to whatever holds the focus, and opening the
// panel is not relied on to give it.
void openAndType(LauncherHarness& h, const std::string& typed)
{
    h.click("bt_Professeur");
    h.click("accesTP.motPasse");
    h.stage().typeText(typed);
}

TEST(TeacherPanel, OpensOnThePasswordPageWithAMaskedEmptyField)
{
    LauncherHarness h(withPassword("abc"));
    h.click("bt_Professeur");
    auto* panel = h.clip("accesTP");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_EQ(h.text("accesTP.bt_Valider.etiquette"), "Valider");
    EXPECT_EQ(h.text("accesTP.bt_Masquer.etiquette"), "Retour");
    auto* field = passwordField(h);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->password());
    EXPECT_TRUE(field->editable());
    EXPECT_EQ(field->text(), "");
    h.click("accesTP.motPasse");
    h.stage().typeText("abc");
    // Three characters typed give three bullets, while text() still holds what was typed.
    EXPECT_EQ(field->shownText(), "•••");
}

TEST(TeacherPanel, OnlyTheExactPasswordOpensTheWorksheets)
{
    // Two different headings: a wrong password is told apart from a launcher that has none, where
    // even an empty entry is refused.
    const std::string wrong = "Mot de passe incorrect.", none = "Aucun mot de passe défini.";
    struct Case {
        const char* installed;  // "" when none is configured
        const char* typed;
        int page;
        std::string heading;  // on page 2
    } cases[] = {
        {"abc", "abc", 3, ""},     {"abc", "Abc", 2, wrong}, {"abc", "abc ", 2, wrong}, {"abc", " abc", 2, wrong},
        {"abc", "abd", 2, wrong},  {"abc", "", 2, wrong},    {"", "", 2, none},         {"", "abc", 2, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("installed '") + c.installed + "', typed '" + c.typed + "'");
        LauncherHarness h(withPassword(c.installed));
        openAndType(h, c.typed);
        h.click("accesTP.bt_Valider");
        EXPECT_EQ(h.clip("accesTP")->currentFrame(), c.page);
        EXPECT_TRUE(h.find("accesTP")->visible());
        // The heading belongs to the refusal page, so it is read only there.
        if (c.page == 2) {
            EXPECT_EQ(h.text("accesTP.titreRefus"), c.heading);
        }
    }
}

TEST(TeacherPanel, RetourHidesThePanelAndTheNextOpeningAsksAgain)
{
    // "abc" is accepted and leads to page 3, "zzz" is refused and leads to page 2, so both ways
    // out are covered.
    for (const char* typed : {"abc", "zzz"}) {
        SCOPED_TRACE(typed);
        LauncherHarness h(withPassword("abc"));
        openAndType(h, typed);
        h.click("accesTP.bt_Valider");
        const int page = h.clip("accesTP")->currentFrame();
        h.click("accesTP.bt_Masquer");
        EXPECT_FALSE(h.find("accesTP")->visible());
        // Page 3 stays as it was; page 2 goes back to the password page.
        EXPECT_EQ(h.clip("accesTP")->currentFrame(), page == 3 ? 3 : 1);
        h.click("bt_Professeur");
        // Whatever page was left, opening restarts at the password page, so an earlier success
        // does not carry over.
        EXPECT_EQ(h.clip("accesTP")->currentFrame(), 1);
        EXPECT_EQ(passwordField(h)->text(), "");
    }
}

TEST(TeacherPanel, HidingEmptiesTheFieldAndTakesItsKeyboardAway)
{
    LauncherHarness h(withPassword("abc"));
    openAndType(h, "ab");
    // A precondition: without focus here, finding none after hiding would prove nothing.
    ASSERT_EQ(h.stage().focus(), passwordField(h));
    h.click("accesTP.bt_Masquer");
    EXPECT_EQ(passwordField(h)->text(), "");
    EXPECT_EQ(h.stage().focus(), nullptr);
    // With no focus this letter must go nowhere; if the hidden field still received it, the next
    // opening would show it.
    h.stage().typeText("c");
    h.click("bt_Professeur");
    EXPECT_EQ(passwordField(h)->text(), "");
}

// One link with the host it is tried on. An empty opened means the click must open nothing for
// that host.
struct LinkCase {
    const char* host;
    const char* link;  // on page 1 without the password, on page 3 with it
    const char* opened;  // "" when nothing may open
};

class TeacherLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(TeacherLinks, OpenTheirPageOnTheHostAndHideThePanel)
{
    const LinkCase& c = GetParam();
    LauncherHarness h(withPassword("abc", c.host));
    // The site link is on page 1 and needs no password, so the field can hold any text when it is
    // clicked. The other links are on page 3 and need "abc" accepted first.
    const bool site = std::string(c.link) == "bt_ConnexionSite";
    // Nothing typed may reach a URL, the password field included.
    openAndType(h, site ? "x/../y?z" : "abc");
    if (!site) h.click("accesTP.bt_Valider");
    h.click(std::string("accesTP.") + c.link);
    if (*c.opened) {
        ASSERT_EQ(h.system().opened.size(), 1u);
        EXPECT_EQ(h.system().opened.back(), c.opened);
    } else {
        EXPECT_TRUE(h.system().opened.empty());
    }
    // The panel hides and resets in every case, even when the host was refused and no page opened.
    EXPECT_FALSE(h.find("accesTP")->visible());
    EXPECT_EQ(h.clip("accesTP")->currentFrame(), 1);
    EXPECT_EQ(passwordField(h)->text(), "");
}

// A host with a port is accepted. An empty one, one carrying a path or query, and one that is a
// script address open nothing.
const LinkCase kLinks[] = {
    {"tp.example.org", "bt_ConnexionSite", "https://tp.example.org/"},
    {"tp.example.org", "bt_FichPdfl", "https://tp.example.org/TP-pdf/IndexTP-pdf.html"},
    {"tp.example.org", "bt_FichDoc", "https://tp.example.org/TP-Doc/IndexTP-doc.htm"},
    {"localhost:8080", "bt_FichDoc", "https://localhost:8080/TP-Doc/IndexTP-doc.htm"},
    {"", "bt_ConnexionSite", ""},
    {"", "bt_FichPdfl", ""},
    {"evil.org/phish?", "bt_ConnexionSite", ""},
    {"javascript:alert(1)", "bt_FichDoc", ""},
};

INSTANTIATE_TEST_SUITE_P(Launcher, TeacherLinks, testing::ValuesIn(kLinks));

TEST(TeacherPanel, ItsButtonsDoubleWhileThePointerIsOverThem)
{
    LauncherHarness h(withPassword("abc"));
    h.click("bt_Professeur");
    for (const char* name : {"accesTP.bt_Valider", "accesTP.bt_Masquer"}) {
        SCOPED_TRACE(name);
        auto* button = h.find(name);
        ASSERT_NE(button, nullptr);
        const double rest = button->scaleX();
        ASSERT_NE(rest, 1.0) << "placed at another scale than 1, so that the test means something";
        // The resting scale is kept in the button's own members. Leaving goes back to these
        // values, so repeated hovering does not add up.
        EXPECT_EQ(button->members().get("echX"), rt::Value(rest));
        EXPECT_EQ(button->members().get("echY"), rt::Value(rest));
        h.over(name);
        EXPECT_DOUBLE_EQ(button->scaleX(), 2 * rest);
        EXPECT_DOUBLE_EQ(button->scaleY(), 2 * rest);
        h.away();
        EXPECT_DOUBLE_EQ(button->scaleX(), rest);
        EXPECT_DOUBLE_EQ(button->scaleY(), rest);
    }
    // Released over it: back to its size at once ("Retour" also hides the panel).
    auto* retour = h.find("accesTP.bt_Masquer");
    const double rest = retour->scaleX();
    // The press first moves the pointer over the button, so it is already doubled when the press
    // lands.
    h.press("accesTP.bt_Masquer");
    EXPECT_DOUBLE_EQ(retour->scaleX(), 2 * rest);
    h.release("accesTP.bt_Masquer");
    // The pointer has not left the button, so the release itself has to restore the size;
    // otherwise the hidden panel would reopen with it doubled.
    EXPECT_DOUBLE_EQ(retour->scaleX(), rest);
    EXPECT_FALSE(h.find("accesTP")->visible());
}

}  // namespace
