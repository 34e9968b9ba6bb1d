// TP310's Méthode 3 asks the pupil to count the patterns of two signals from their start.
#include <gtest/gtest.h>

#include "kit/activite_tp.h"
#include "lab_bench.h"

namespace {

TEST(TP310Methode3, NeitherTheSheetNorTheOpenKeypadCoversTheSignals)
{
    LabBench banc;
    ASSERT_TRUE(banc.host->load("TP310-GammeMus", banc.registry));
    auto* lab = dynamic_cast<kit::ActiviteTP*>(banc.host->content());
    ASSERT_TRUE(lab);
    lab->gotoAndStop(4);
    banc.stage.tick();
    // The keypad is shown and opened by hand, because its box has to be measured in the open
    // state.
    auto k = lab->clavier();
    k->setVisible(true);
    k->gotoAndStop(kit::Clavier::kOuvert);
    // The graph is nested inside `ordi`, so its box is taken without a reference clip, like those
    // of the sheet and the keypad, to compare them in one space.
    auto signaux = lab->child("ordi.graphique")->bounds();
    ASSERT_TRUE(signaux);
    for (const char* dessus : {"questionTP", "clavier"}) {
        auto b = lab->child(dessus)->bounds();
        ASSERT_TRUE(b) << dessus;
        EXPECT_FALSE(b->intersects(*signaux)) << dessus << " at " << b->x << ", " << b->y << " to " << b->right()
                                              << ", " << b->bottom() << "; signals from x " << signaux->x;
    }
    banc.host->unload();
}

}  // namespace
