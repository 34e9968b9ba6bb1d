// The musical scale lab's piano flags and acquisition zoom, whatever order events come in.
#include <gtest/gtest.h>

#include "labs/TP310-GammeMus/acquisition.h"
#include "labs/TP310-GammeMus/piano.h"

namespace {

struct Touche {
    explicit Touche(const char* nom) { clip.setName(nom); }
    rt::Event evenement(rt::Ev type) { return rt::Event(type, &clip); }
    rt::Clip clip;
};

TEST(TP310Piano, AKeyLeftClearsItsOwnFlagEvenAfterTheNextKeyWasEntered)
{
    rt::MissingChildScope bare([](const rt::MissingChild&) {});  // a keyboard without its artwork
    tp310::PianoVirtuel piano;
    Touche do3("not1"), re3("not2"), doDiese("diz1");
    auto presse = do3.evenement(rt::Ev::Press);
    piano.jouerNote(presse);
    ASSERT_TRUE(piano.ctrlNot[1]);
    // the next key entered before the first one is left
    auto entre = re3.evenement(rt::Ev::Enter);
    piano.nommerNote(entre);
    auto quitte = do3.evenement(rt::Ev::Leave);
    piano.faireSilence(quitte);
    EXPECT_FALSE(piano.ctrlNot[1]);
    // a black key of the same digit keeps its own flag
    auto presseNoire = doDiese.evenement(rt::Ev::Press);
    piano.jouerDiez(presseNoire);
    piano.faireSilence(quitte);
    EXPECT_TRUE(piano.ctrlDies[1]);
    auto lacheNoire = doDiese.evenement(rt::Ev::Release);
    piano.faireSilence(lacheNoire);
    EXPECT_FALSE(piano.ctrlDies[1]);
}

TEST(TP310Acquisition, ZoomPressesStayWithinTheRecordingsLimits)
{
    rt::MissingChildScope bare([](const rt::MissingChild&) {});  // a recorder without its artwork
    tp310::AcquisAudio acquisition;
    Touche plus("Bt_ZoomP"), moins("Bt_ZoomM");
    auto p = plus.evenement(rt::Ev::Press);
    auto m = moins.evenement(rt::Ev::Press);
    // before any recording the limits are unset: nothing moves
    acquisition.zoomerCourbe(p);
    EXPECT_EQ(acquisition.zoom, 1);
    acquisition.enregistrer(8, 2, "52 motifs en 0,1 s");
    EXPECT_EQ(acquisition.zoom, 2);
    acquisition.zoomerCourbe(m);
    EXPECT_EQ(acquisition.zoom, 2);
    for (int i = 0; i < 12; ++i) acquisition.zoomerCourbe(p);
    EXPECT_EQ(acquisition.zoom, 10);
    for (int i = 0; i < 5; ++i) acquisition.zoomerCourbe(m);
    EXPECT_EQ(acquisition.zoom, 5);
    ASSERT_TRUE(acquisition.zoomOK);
    EXPECT_EQ(*acquisition.zoomOK, 5);
}

}  // namespace
