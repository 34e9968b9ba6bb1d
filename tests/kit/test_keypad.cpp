/*
 * Drives the numeric and letter keypads through simulated pointer actions and checks the buffer,
 * the frame and the keys shown. Each bench places one keypad on a small host, and keys are reached
 * by name under "clavier.". Frame 1 is the reset state, 3 the open one and 2 the folded one; the
 * character keys must be opened before they can be clicked. Much of the numeric part turns on
 * whether the point key is armed.
 */
#include <gtest/gtest.h>

#include "kit/clavier_alpha.h"
#include "kit/clavier_num.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "test_shell_bench.h"

namespace {

// A host holding one keypad and, for the TP403 converter, a result field.
std::string hoteAvec(const std::string& clavier, bool resultat = false)
{
    // The keypad is placed at (300, 40), which the drag test counts on. The result field starts
    // with "5810", so that a clear which empties it can be told from one that leaves it.
    std::string pl = R"({ "symbol": ")" + clavier + R"(", "name": "clavier", "x": 300, "y": 40 })";
    if (resultat) pl += R"(, { "field": { "name": "resultat", "box": [10, 10, 100, 20], "value": "5810" } })";
    return R"("hote": { "placements": [ )" + pl + " ] }";
}

struct Pave : BancKit {
    explicit Pave(const std::string& symbole, bool resultat = false) : BancKit(hoteAvec(symbole, resultat), "hote") {}
    kit::ClavierNumVirtuel& clavier() { return *get<kit::ClavierNumVirtuel>("clavier"); }
    // Presses keys by their names' endings: "1.5R" is touche1, toucheV, touche5, toucheR; "O" the open key.
    void taper(const std::string& touches)
    {
        for (char c : touches) {
            // Only the point, R and O have names of their own; other characters are appended as
            // they are, so '7' gives touche7.
            std::string nom = c == '.'   ? "toucheV"
                              : c == 'R' ? "toucheR"
                              : c == 'O' ? "toucheOpen"
                                         : "touche" + std::string(1, c);
            cliquer("clavier." + nom);
        }
    }
};

TEST(Keypad, KeySequencesOfEachVariant)
{
    struct Cas {
        const char* variante;
        const char* touches;
        const char* tampon;
    };
    const Cas cas[] = {
        // one point per number until re-armed
        {"clavierNumVirtuel2", "O1.5.", "1.5"},
        {"clavierNumVirtuel2", "O..7", ".7"},
        {"clavierNumVirtuel2", "O007", "007"},
        // clear re-arms the point key, except on the TC406 keypad
        {"clavierNumVirtuel2", "O1.5R2.5", "2.5"},
        {"clavierNumVirtuelTP403", "O1.5R2.5", "2.5"},
        {"clavierNumVirtuelTC406", "O1.5R2.5", "25"},
        // folding keeps the buffer; every opening arms the point key
        {"clavierNumVirtuel2", "O1.5OO.", "1.5."},
        {"clavierNumVirtuelTC406", "O1.5R2OO.5", "2.5"},
    };
    for (const auto& c : cas) {
        // A fresh bench for each row, so no buffer or spent point carries over. In "O1.5R2.5" on
        // the TC406 keypad, R empties the buffer but leaves the point spent: the second point is
        // dropped and "25" remains.
        Pave p(c.variante);
        p.taper(c.touches);
        EXPECT_EQ(p.clavier().nTotal, c.tampon) << c.variante << " " << c.touches;
    }
}

TEST(Keypad, FramesFoldAndReset)
{
    Pave p("clavierNumVirtuel2");
    auto& k = p.clavier();
    EXPECT_EQ(k.currentFrame(), 1);
    // The digit keys exist only while the keypad is open, so looking one up here finds nothing,
    // and the same holds once it is folded.
    EXPECT_FALSE(p.get("clavier.touche5"));
    p.taper("O");
    EXPECT_EQ(k.currentFrame(), 3);
    ASSERT_TRUE(p.get("clavier.touche5"));
    EXPECT_EQ(p.get<rt::TextField>("clavier.touche5.etiquette")->text(), "5");
    p.taper("42O");
    EXPECT_EQ(k.currentFrame(), 2);
    EXPECT_EQ(k.nTotal, "42");
    EXPECT_FALSE(p.get("clavier.touche5"));
    // Folding has kept "42"; going back to frame 1 is what empties the buffer.
    k.gotoAndStop(1);
    EXPECT_EQ(k.nTotal, "");
}

TEST(Keypad, KeysHighlightUnderThePointer)
{
    Pave p("clavierNumVirtuel2");
    p.taper("O");
    p.survoler("clavier.touche7");
    EXPECT_EQ(p.get<rt::Clip>("clavier.touche7")->currentFrame(), 2);
    p.survoler("clavier.touche8");
    EXPECT_EQ(p.get<rt::Clip>("clavier.touche7")->currentFrame(), 1);
    EXPECT_EQ(p.get<rt::Clip>("clavier.touche8")->currentFrame(), 2);
    p.cliquer("clavier.touche8");
    // The click puts the key back on its first frame although the pointer is still over it.
    EXPECT_EQ(p.get<rt::Clip>("clavier.touche8")->currentFrame(), 1);
    EXPECT_TRUE(p.get("clavier.touche8")->handCursor());
}

TEST(Keypad, StandardCaptionNamesTheOpenKeyWhileClosed)
{
    Pave p("clavierNumVirtuel2");
    auto* legende = p.get<rt::TextField>("clavier.etiquette");
    ASSERT_TRUE(legende);
    p.survoler("clavier.toucheOpen");
    EXPECT_EQ(legende->text(), "Clavier numérique");
    p.quitter();
    EXPECT_EQ(legende->text(), "");
    // The caption is brought back before the press, so that the check after the release shows that
    // opening removes it.
    p.survoler("clavier.toucheOpen");
    p.presser("clavier.toucheOpen");
    EXPECT_EQ(p.clavier().currentFrame(), 3);
    p.relacher();
    EXPECT_EQ(legende->text(), "");  // open: the caption would lie over the screen above the keys
    p.presser("clavier.toucheOpen");
    EXPECT_EQ(p.clavier().currentFrame(), 2);
    p.relacher();
    EXPECT_EQ(legende->text(), "");
}

TEST(Keypad, Tp403ClearEmptiesTheConvertersResult)
{
    Pave convertisseur("clavierNumVirtuelTP403", true);
    convertisseur.taper("O3.");
    // R must do two things here: empty the converter's field along with the buffer, and arm the
    // point again, or the ".5" typed next would read "5".
    convertisseur.taper("R");
    EXPECT_EQ(convertisseur.clavier().nTotal, "");
    EXPECT_EQ(convertisseur.get<rt::TextField>("resultat")->text(), "");
    convertisseur.taper(".5");
    EXPECT_EQ(convertisseur.clavier().nTotal, ".5");

    // The same field beside the standard keypad keeps its value, so the clearing belongs to the
    // TP403 variant.
    Pave standard("clavierNumVirtuel2", true);
    standard.taper("O3R");
    EXPECT_EQ(standard.get<rt::TextField>("resultat")->text(), "5810");
}

TEST(Keypad, HostRearmsThePointKey)
{
    Pave p("clavierNumVirtuel2");
    // The first point is taken and the second dropped, leaving "1.2" with the key disarmed.
    p.taper("O1.2.");
    EXPECT_FALSE(p.clavier().virguleArmee());
    // Arming does not look at the buffer: the next point is added even though "1.2" already has
    // one.
    p.clavier().rearmerVirgule();
    p.taper(".");
    EXPECT_EQ(p.clavier().nTotal, "1.2.");
}

TEST(Keypad, SignKeyShowsForSignedAnswersAndTogglesTheLeadingMinus)
{
    Pave p("clavierNumVirtuel2");
    p.taper("O");
    EXPECT_FALSE(p.get("clavier.toucheMoins")->visible());
    p.clavier().accepterSigne(true);
    ASSERT_TRUE(p.get("clavier.toucheMoins")->visible());
    p.taper("5");
    // The minus goes to the front of what is already typed, and typing goes on at the end: "5",
    // "-5", then "-5.5". A second click takes it off again.
    p.cliquer("clavier.toucheMoins");
    p.taper(".5");
    EXPECT_EQ(p.clavier().nTotal, "-5.5");
    p.cliquer("clavier.toucheMoins");
    EXPECT_EQ(p.clavier().nTotal, "5.5");
    // Folded and unfolded, the key stays as the host asked.
    p.taper("OO");
    EXPECT_TRUE(p.get("clavier.toucheMoins")->visible());
    p.clavier().accepterSigne(false);
    EXPECT_FALSE(p.get("clavier.toucheMoins")->visible());
}

TEST(Keypad, TypedTextBecomesTheBufferAndSpendsThePoint)
{
    Pave p("clavierNumVirtuel2");
    p.taper("O");
    // Adopted text sets the point key by its content. "-2.5" has a point, so ".1" adds only the 1
    // and gives "-2.51"; "3" has none, so the next point is accepted.
    p.clavier().adopter("-2.5");
    EXPECT_FALSE(p.clavier().virguleArmee());
    p.taper(".1");
    EXPECT_EQ(p.clavier().nTotal, "-2.51");
    p.clavier().adopter("3");
    p.taper(".");
    EXPECT_EQ(p.clavier().nTotal, "3.");
}

TEST(Keypad, FrameMovesTheOpenKeypadAndTheStageHoldsIt)
{
    Pave p("clavierNumVirtuel2");
    auto& k = p.clavier();
    p.taper("O");
    // A whole drag: press at the centre of the named part, one move to an absolute stage position,
    // release.
    auto glisser = [&](const std::string& depuis, rt::Point vers) {
        p.presser(depuis);
        p.h.stage.pointerMove(vers);
        p.relacher();
    };
    // A press on a key types; it never moves the keypad.
    glisser("clavier.touche5", {100, 300});
    EXPECT_EQ(k.x(), 300);
    EXPECT_FALSE(k.deplace());
    // The grip is held at its centre, so the keypad moves by the pointer's own displacement: 100
    // left and 200 down take it from (300, 40) to (200, 240).
    rt::Point prise = p.centre("clavier.poignee");
    glisser("clavier.poignee", {prise.x - 100, prise.y + 200});
    EXPECT_EQ(k.x(), 200);
    EXPECT_EQ(k.y(), 240);
    EXPECT_TRUE(k.deplace());
    // Pulled past a corner, the open keypad comes to rest against the edges that hold it:
    // the stage's sides, the launcher's buttons above, the navigation bar below.
    auto bord = [&](const char* touche) { return *p.get(std::string("clavier.") + touche)->bounds(); };
    // Far beyond the top right corner. Each edge is checked twice, for not being crossed and for
    // being less than 10 away, so a keypad that stopped short would fail too.
    glisser("clavier.poignee", {900, -100});
    EXPECT_LE(bord("touche0").right(), rt::Stage::kWidth);
    EXPECT_GT(bord("touche0").right(), rt::Stage::kWidth - 10);
    EXPECT_GE(bord("toucheOpen").y, kit::Clavier::kHautLibre);
    EXPECT_LT(bord("toucheOpen").y, kit::Clavier::kHautLibre + 10);
    glisser("clavier.poignee", {-100, 900});
    EXPECT_GE(bord("toucheOpen").x, 0);
    EXPECT_LT(bord("toucheOpen").x, 10);
    EXPECT_LE(bord("touche3").bottom(), kit::Clavier::kBasLibre);
    EXPECT_GT(bord("touche3").bottom(), kit::Clavier::kBasLibre - 10);
}

struct PaveAlpha : BancKit {
    PaveAlpha() : BancKit(hoteAvec("clavierAlphaVirtuel"), "hote") {}
    kit::ClavierAlphaVirtuel& clavier() { return *get<kit::ClavierAlphaVirtuel>("clavier"); }
    // Letter keys are numbered from 10 in alphabetical order: 'A' is touche10, 'F' touche15, 'Z'
    // touche35. Takes a capital whatever the case shown.
    void lettre(char l) { cliquer("clavier.touche" + std::to_string(10 + (l - 'A'))); }
};

TEST(Keypad, LetterKeypadOneLetterModeAndCase)
{
    PaveAlpha p;
    p.cliquer("clavier.toucheOpen");
    // In one-letter mode, the default, a new letter replaces the last: F, then E in lower case,
    // leaves "e".
    p.lettre('F');
    p.cliquer("clavier.toucheMin");
    p.lettre('E');
    EXPECT_EQ(p.clavier().lettreTotal, "e");

    PaveAlpha q;
    q.cliquer("clavier.toucheOpen");
    // With the mode off letters add up, and the case key affects only those typed after it, hence
    // "Fe".
    q.clavier().uneLettre = false;
    q.lettre('F');
    q.cliquer("clavier.toucheMin");
    q.lettre('E');
    EXPECT_EQ(q.clavier().lettreTotal, "Fe");
    q.cliquer("clavier.toucheR");
    EXPECT_EQ(q.clavier().lettreTotal, "");
}

TEST(Keypad, LetterKeypadLabelsModeAndCaseKeyAgree)
{
    PaveAlpha p;
    p.cliquer("clavier.toucheOpen");
    auto etiquette = [&](int k) {
        return p.get<rt::TextField>("clavier.touche" + std::to_string(k) + ".etiquette")->text();
    };
    EXPECT_EQ(etiquette(10), "A");
    EXPECT_EQ(etiquette(35), "Z");
    // One case key shows at a time, the one that leads to the other case.
    EXPECT_TRUE(p.get("clavier.toucheMin")->visible());
    EXPECT_FALSE(p.get("clavier.toucheMaj")->visible());
    p.cliquer("clavier.toucheMin");
    EXPECT_TRUE(p.clavier().lettreMin);
    EXPECT_EQ(etiquette(10), "a");
    EXPECT_FALSE(p.get("clavier.toucheMin")->visible());
    EXPECT_TRUE(p.get("clavier.toucheMaj")->visible());
    // Folding and unfolding comes back in capitals.
    p.cliquer("clavier.toucheOpen");
    p.cliquer("clavier.toucheOpen");
    EXPECT_FALSE(p.clavier().lettreMin);
    EXPECT_EQ(etiquette(10), "A");
    EXPECT_TRUE(p.get("clavier.toucheMin")->visible());
    p.lettre('A');
    EXPECT_EQ(p.clavier().lettreTotal, "A");
    // Reset: one-letter mode again, buffer empty.
    p.clavier().uneLettre = false;
    // Frame 1 restores the mode as well as the buffer, so a host that wants several letters must
    // set uneLettre again after a reset.
    p.clavier().gotoAndStop(1);
    EXPECT_TRUE(p.clavier().uneLettre);
    EXPECT_EQ(p.clavier().lettreTotal, "");
}

}  // namespace
