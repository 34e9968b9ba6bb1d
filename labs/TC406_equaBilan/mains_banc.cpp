/*
 * Ties the poses of the clips nested in each hand to the frames of the hand's own timeline. The
 * constructors only register frame scripts; the children are looked up when a script runs, so a
 * hand can be built before they exist.
 */
#include "mains_banc.h"

namespace tc406 {

namespace {
void allerA(rt::Clip& parent, const char* chemin, int frame)
{
    parent.child<rt::Clip>(chemin)->gotoAndStop(frame);
}
}  // namespace

MainAllumette1::MainAllumette1()
{
    frameScript(1, [this] {
        stop();
        allerA(*this, "main0", 1);
    });
    frameScript(11, [this] {
        allerA(*this, "main0", 2);
        allerA(*this, "main0.allumette", 1);
    });
    frameScript(15, [this] {
        allerA(*this, "main0", 2);
        allerA(*this, "main0.allumette", 2);
    });
    // Sets frame 15's pose again, so the final hold does not depend on that script having run.
    frameScript(16, [this] {
        stop();
        allerA(*this, "main0", 2);
        allerA(*this, "main0.allumette", 2);
    });
}

MainCoupelDeplace1::MainCoupelDeplace1()
{
    // Pairs of hand frame and `main0` pose: reaching frame 13, for instance, puts `main0` on frame
    // 3. The pose is captured by value, as the loop variable dies with each pass.
    const std::pair<int, int> prises[] = {{1, 1}, {11, 2}, {13, 3}, {14, 4}, {15, 5}};
    for (auto [frame, pose] : prises) frameScript(frame, [this, pose] { allerA(*this, "main0", pose); });
}

MainCuillereDeplaceBlanc::MainCuillereDeplaceBlanc()
{
    frameScript(1, [this] {
        child("main.cuillere.sulfate")->setVisible(false);
        stop();
    });
    frameScript(11, [this] {
        child("main.cuillere.sulfate")->setVisible(true);
        stop();
    });
}

MainCuillereBlanc::MainCuillereBlanc()
{
    frameScript(1, [this] {
        stop();
        child("cuillere.sulfate")->setVisible(true);
    });
    frameScript(4, [this] {
        stop();
        child("cuillere.sulfate")->setVisible(false);
    });
}

MainTubeDeplace::MainTubeDeplace()
{
    frameScript(1, [this] { allerA(*this, "main0", 1); });
    frameScript(15, [this] { allerA(*this, "main0", 2); });
}

}  // namespace tc406
