#include <gtest/gtest.h>

#include "kit/score.h"
#include "test_shell_bench.h"

namespace {

struct Barre : BancKit {
    Barre() : BancKit(R"("hote": { "placements": [ { "symbol": "score", "name": "barreScore", "x": 600, "y": 6 } ] })",
                      "hote") {}
    rt::Rect points(const char* rangee) { return *get(std::string("barreScore.") + rangee + ".points")->bounds(); }
};

// Every lab's maximum, up to 32, shows as one row of dots inside the bar, earned dots over
// the dots at stake.
TEST(Score, DotsStayOneRowInsideTheBarWhateverTheMaximum)
{
    for (unsigned max : {4u, 16u, 17u, 24u, 32u}) {
        SCOPED_TRACE(max);
        Barre b;
        kit::afficherScore(b.get("barreScore"), max / 2, max);
        rt::Rect bar = *b.get("barreScore")->bounds();
        rt::Rect enjeu = b.points("carre"), gagne = b.points("rond");
        EXPECT_GE(enjeu.x, bar.x);
        EXPECT_LE(enjeu.right(), bar.right());
        EXPECT_LT(enjeu.h, 10);  // one row of dots
        EXPECT_NEAR(gagne.x, enjeu.x, 1);  // the rings' stroke
        // half the points earned: half the row, at the same pitch, within a dot
        EXPECT_NEAR(gagne.w / enjeu.w, double(max / 2) / max, 1.0 / max);
    }
}

}  // namespace
