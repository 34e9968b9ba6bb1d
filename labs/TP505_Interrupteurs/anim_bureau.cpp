/*
 * Simulates five lamp circuits, one per frame. A frame's script resets switches, lamps and night
 * mask and binds the buttons; a click only flips a switch clip between frames 1 and 2, and
 * actualiserLampes later derives the lamps and the darkness from those frames. The switch frames
 * are thus the real state, and the lamps a result of it.
 */
#include "anim_bureau.h"

#include "kit/garde.h"

namespace tp505 {

namespace {
// Opacity of the night mask: 1.0 with no lamp lit, 0.7 with one of two; with full light the mask
// is hidden.
constexpr double kSombre = 1.0, kPenombre = 0.7;
}

AnimBureau::AnimBureau()
{
    for (int f = 1; f <= 5; ++f) frameScript(f, [this, f] { initialiserCircuit(f); });
}

void AnimBureau::initialiserCircuit(int circuit)
{
    stop();
    child<rt::Clip>("inter1")->gotoAndStop(1);
    if (auto k2 = child<rt::Clip>("inter2")) k2->gotoAndStop(1);  // desks of one switch
    // In circuit 2 an open switch already lights L2, so its resting state is half-dark.
    if (circuit == 2) {
        poserLampes(false, true);
        poserNuit(true, kPenombre);
    } else {
        poserLampes(false, false);
        poserNuit(true, kSombre);
    }
    // Subscribed on frame 1 alone: the handler reads currentFrame() itself, so the one
    // subscription also serves the later circuits.
    if (circuit == 1) on(rt::Ev::Refresh, this, &AnimBureau::actualiserLampes);
    kit::attacherGarde(*child("bt1"), rt::Ev::Click, this, &AnimBureau::allumer1);
    if (circuit >= 3) kit::attacherGarde(*child("bt2"), rt::Ev::Click, this, &AnimBureau::allumer1);
}

void AnimBureau::poserLampes(bool l1, bool l2)
{
    child<rt::Clip>("lampe1")->gotoAndStop(l1 ? 2 : 1);
    if (auto lampe2 = child<rt::Clip>("lampe2")) lampe2->gotoAndStop(l2 ? 2 : 1);  // desks of one lamp
}

void AnimBureau::poserNuit(bool visible, double opacite)
{
    auto nuit = child("nuit");
    nuit->setVisible(visible);
    nuit->setAlpha(opacite);
}

void AnimBureau::actualiserLampes()
{
    if (fixe) return;
    bool k1 = child<rt::Clip>("inter1")->currentFrame() == 2;
    auto inter2 = child<rt::Clip>("inter2");
    // A desk without inter2 counts as having it open.
    bool k2 = inter2 && inter2->currentFrame() == 2;
    int circuit = currentFrame();
    bool l1 = false, l2 = false;
    switch (circuit) {
        case 1: l1 = l2 = k1; break;
        case 2: l1 = k1; l2 = !k1; break;
        case 3: l1 = k1; l2 = k2; break;
        case 4: l1 = k1; l2 = k1 && k2; break;
        // Two-way switching: flipping either switch changes the lamp. With k1 closed and k2 open
        // it is lit; closing k2 as well puts it out.
        case 5: l1 = k1 != k2; break;
        default: return;
    }
    // Handled apart because its single lamp gives full light; the count below would see one lamp
    // lit and leave the mask at 0.7.
    if (circuit == 5) {
        child<rt::Clip>("lampe1")->gotoAndStop(l1 ? 2 : 1);
        poserNuit(!l1, kSombre);
        return;
    }
    poserLampes(l1, l2);
    int allumees = int(l1) + int(l2);
    if (allumees == 2) poserNuit(false, kSombre);
    else poserNuit(true, allumees == 1 ? kPenombre : kSombre);
}

void AnimBureau::basculer(const std::string& inter)
{
    auto k = child<rt::Clip>(inter);
    k->gotoAndStop(k->currentFrame() == 2 ? 1 : 2);
}

void AnimBureau::allumer1(rt::Event& e)
{
    if (!e.currentTarget) return;
    if (currentFrame() >= 3 && e.currentTarget->name() == "bt2") basculer("inter2");
    else basculer("inter1");
}

// Flips inter1 and sets the lamps at once, without going through actualiserLampes, so it works
// even when fixe is set. In circuit 2 exactly one lamp is lit either way, hence the constant 0.7.
void AnimBureau::synchroniserAvecDrag()
{
    int circuit = currentFrame();
    if (circuit > 2) return;
    basculer("inter1");
    bool ferme = child<rt::Clip>("inter1")->currentFrame() == 2;
    if (circuit == 1) {
        poserLampes(ferme, ferme);
        poserNuit(!ferme, kSombre);
    } else {
        poserLampes(ferme, !ferme);
        poserNuit(true, kPenombre);
    }
}

}  // namespace tp505
