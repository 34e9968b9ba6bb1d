/*
 * Lets the pupil drop and erase points with one draggable cursor that acts as pen or eraser. Frame
 * 1's script resets everything and wires the buttons; choosing a tool only sets two flags, which
 * the refresh handler turns into visible buttons and the right cursor frame. The drop then reads
 * the same flags to place or erase. The noPt flags record which points are in use, and the total
 * is derived from them.
 */
#include "graphique.h"

#include "kit/garde.h"
#include "platform/core/text_field.h"

namespace tc311 {

namespace {
const char* const kAides[] = {"", "Placer des points", "Effacer un point", "Effacer tous les points"};
}

PointsAPlacer1::PointsAPlacer1()
{
    members().expose({{"ctrlCrayon", &ctrlCrayon}, {"ctrlGomme", &ctrlGomme}, {"noPT", &noPT}});
    for (int k = 1; k <= 7; ++k) members().expose("noPt" + std::to_string(k), &noPt[k]);
    frameScript(1, [this] { demarrer(); });
}

void PointsAPlacer1::demarrer()
{
    stop();
    zoneGliss = {30, -370, 210, 370};
    ctrlCrayon = ctrlGomme = false;
    for (int k = 1; k <= 7; ++k) {
        noPt[k] = 0;
        child("point" + std::to_string(k))->setVisible(false);
    }
    auto curseur = child("curseur");
    curseur->setPosition(0, 0);
    curseur->setVisible(false);
    child<rt::Clip>("smiley")->gotoAndStop(2);
    consigne("");
    for (int k = 1; k <= 3; ++k) {
        auto bt = child<rt::Clip>("bt" + std::to_string(k));
        bt->gotoAndStop(k);
        bt->on(rt::Ev::Enter, this, &PointsAPlacer1::afficherConsignes);
        bt->on(rt::Ev::Leave, this, &PointsAPlacer1::masquerConsignes);
        bt->on(rt::Ev::Release, this, &PointsAPlacer1::masquerConsignes);
        // The first two buttons choose a tool; the third empties the graph at once.
        if (k < 3)
            bt->on(rt::Ev::Click, this, &PointsAPlacer1::choixCurseur);
        else
            bt->on(rt::Ev::Click, this, &PointsAPlacer1::effacerPoints);
    }
    on(rt::Ev::Refresh, this, &PointsAPlacer1::actualiserGraphique);
}

void PointsAPlacer1::consigne(const std::string& t)
{
    child<rt::TextField>("consignes")->setText(t);
}

void PointsAPlacer1::actualiserGraphique()
{
    if (currentFrame() != 1) return;
    auto curseur = child("curseur");
    curseur->setHandCursor(true);
    kit::attacherGarde(*curseur, rt::Ev::Press, this, &PointsAPlacer1::dragCurseur);
    kit::attacherGarde(*curseur, rt::Ev::Release, this, &PointsAPlacer1::dropCurseur);
    // One frame per tick: frame 1 then 2 would rebuild the eraser at every tick.
    child<rt::Clip>("curseur.crayon")->gotoAndStop(!ctrlCrayon && ctrlGomme ? 2 : 1);
    // With neither tool chosen nothing is touched here, so the visibility set by demarrer or
    // effacerPoints stands.
    if (ctrlCrayon) {
        curseur->setVisible(true);
        child("bt1")->setVisible(false);
        child("bt2")->setVisible(true);
    } else if (ctrlGomme) {
        curseur->setVisible(true);
        child("bt1")->setVisible(true);
        child("bt2")->setVisible(false);
    }
    // Recounting from the flags at each refresh keeps the total right whichever handler changed
    // them.
    noPT = 0;
    for (int k = 1; k <= 7; ++k) noPT += noPt[k];
    child<rt::TextField>("nbPt")->setText(std::to_string(noPT));
}

void PointsAPlacer1::choixCurseur(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // Both flags come from the same name, so choosing one tool drops the other.
    ctrlCrayon = nom == "bt1";
    ctrlGomme = nom == "bt2";
    child("curseur")->setPosition(e.currentTarget->x(), e.currentTarget->y());
}

void PointsAPlacer1::effacerPoints()
{
    // The tool is dropped before the frame test, so this happens even away from frame 1.
    ctrlCrayon = ctrlGomme = false;
    if (currentFrame() != 1) return;
    for (int k = 1; k <= 7; ++k) {
        auto p = child("point" + std::to_string(k));
        p->setPosition(15, 130);
        p->setVisible(false);
        noPt[k] = 0;
    }
    child("curseur")->setVisible(false);
    child("bt1")->setVisible(true);
    child("bt2")->setVisible(true);
}

void PointsAPlacer1::afficherConsignes(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    // The last character is the index into kAides: "bt2" gives '2' - '0' = 2, "Effacer un point".
    // The range test keeps other names out of the table.
    if (nom.size() == 3 && nom[2] >= '1' && nom[2] <= '3') consigne(kAides[nom[2] - '0']);
}

void PointsAPlacer1::masquerConsignes()
{
    consigne("");
}

void PointsAPlacer1::dragCurseur()
{
    child("curseur")->startDrag(true, zoneGliss);
    consigne(ctrlCrayon ? "Placer un point" : "Effacer un point");
}

void PointsAPlacer1::dropCurseur()
{
    auto curseur = child("curseur");
    curseur->stopDrag();
    // The hint names what the drag does: once the point is placed it no longer applies.
    consigne("");
    if (ctrlCrayon) {
        auto crayon = child("curseur.crayon");
        for (int k = 1; k <= 7; ++k) {
            // The point takes the lowest free slot, so an erased one is used again; with all seven
            // taken the drop places nothing.
            if (noPt[k]) continue;
            auto p = child("point" + std::to_string(k));
            // The pen's position is relative to the cursor that holds it, so the sum gives the
            // point's place in this clip.
            p->setPosition(curseur->x() + crayon->x(), curseur->y() + crayon->y());
            p->setVisible(true);
            noPt[k] = 1;
            return;
        }
    } else if (ctrlGomme) {
        auto gomme = child("curseur.crayon.gomme");
        // The eraser tip is looked up inside the pen clip, which shows it on frame 2; without it
        // there is nothing to test against.
        if (!gomme) return;
        for (int k = 1; k <= 7; ++k) {
            auto p = child("point" + std::to_string(k));
            // The loop goes on after a hit, so one drop erases every point under the tip.
            if (p->hitTestObject(*gomme)) {
                p->setVisible(false);
                noPt[k] = 0;
            }
        }
    }
}

}  // namespace tc311
