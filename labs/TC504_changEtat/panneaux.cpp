/*
 * Prepares the lab's panels as they reach a frame. Each class attaches scripts to its frames in
 * its constructor, and a script stops the clip and fills or places what that frame holds. The main
 * clip chooses the frame, then reads list indexes, texts and marker positions back by path, so the
 * order of the words in a list is part of the answer key. QuestTP also moves its two time markers:
 * a press starts a drag along the axis, and the release snaps the marker to the grid on which the
 * right positions lie.
 */
#include "panneaux.h"

#include <cmath>
#include <string>

#include "kit/bloc_reponse.h"
#include "platform/core/text_field.h"

namespace tc504 {

QuestMethod::QuestMethod()
{
    for (int f = 1; f <= 5; ++f) frameScript(f, [this] { initialiserQuestMet1(); });
}

void QuestMethod::initialiserQuestMet1()
{
    stop();
    // Frames 3 and 5 are the boiling examples, whose curves have two parts. This test must agree
    // with the entries of kExemples whose cb3 is -1.
    bool trois = currentFrame() != 3 && currentFrame() != 5;
    for (int k = 1; k <= (trois ? 3 : 2); ++k) {
        kit::remplirListe(*this, "cb" + std::to_string(k),
                          {"Solide", "Liquide", "Gazeux", "Solide et liquide", "Liquide et gazeux"});
        // Frame 2 is the wrong mark, frame 1 the right one, as TC504::marquer uses them.
        child<rt::Clip>("smiley" + std::to_string(k))->gotoAndStop(2);
    }
}

GraphicMeth1::GraphicMeth1()
{
    // Row f gives the label frames of example f, each one more than the list index expected in
    // kExemples. Row 0 is a filler, because frames count from 1. The third number of rows 3 and 5
    // sets a label that actualiserImg2 hides.
    static const int etiquettes[6][3] = {{}, {2, 4, 1}, {1, 4, 2}, {2, 5, 1}, {2, 4, 1}, {2, 5, 1}};
    for (int f = 1; f <= 5; ++f)
        frameScript(f, [this, f] {
            stop();
            for (int k = 0; k < 3; ++k) child<rt::Clip>("etiq" + std::to_string(k + 1))->gotoAndStop(etiquettes[f][k]);
        });
}

QuestMeth::QuestMeth()
{
    for (int f = 1; f <= 2; ++f) frameScript(f, [this, f] { remplir(f); });
}

void QuestMeth::remplir(int frame)
{
    stop();
    for (int k = 1; k <= 2; ++k)
        kit::preparerBloc(*this, "reponse" + std::to_string(k), nullptr, frame == 2 && k == 1 ? "0-9\\-" : "0-9",
                          {"mn", "s", "°C"});
    kit::remplirListe(*this, "cb3", {"un corps pur", "un mélange", "hétérogène"});
    kit::remplirListe(*this, "cb4", {"ne varie pas", "varie", "est positive", "est négative"});
    // The fifth list names the change of state and so depends on the body: frame 1 is the tin and
    // the other frame the lemonade. Its order must match cb5 in methodes23.cpp.
    if (frame == 1)
        kit::remplirListe(*this, "cb5", {"Condensation de l'étain", "Congélation de l'étain",
                                         "Fusion de l'étain", "Vaporisation de l'étain"});
    else
        kit::remplirListe(*this, "cb5", {"Condensation de la citronade", "Congélation de la citronade",
                                         "Fusion du sorbet au citron", "Vaporisation de la citronade"});
}

Tablette::Tablette()
{
    for (int f = 1; f <= 4; ++f)
        frameScript(f, [this, f] {
            stop();
            auto palier = child<rt::Clip>("palier");
            // Keeps the plateau drawing from taking the mouse.
            palier->setMouseEnabled(false);
            palier->gotoAndStop(f);
        });
}

BecherTubeSonde::BecherTubeSonde()
{
    frameScript(1, [this] {
        stop();
        auto tube = child<rt::Clip>("tube");
        tube->stop();
        tube->setVisible(false);
    });
    for (int f = 2; f <= 3; ++f)
        frameScript(f, [this] {
            stop();
            auto tube = child<rt::Clip>("tube");
            tube->stop();
            tube->setVisible(true);
        });
}

QuestTP::QuestTP()
{
    for (int f = 1; f <= 4; ++f) frameScript(f, [this, f] { remplir(f); });
}

void QuestTP::remplir(int frame)
{
    // Right marker positions by frame, at 20 units a minute from 360: for liquid A, 420 is minute
    // 3 and 500 is minute 7. The definirQuestion calls in tc504.cpp carry the same numbers for the
    // marking, so a change goes in both places.
    static const unsigned reps[5][2] = {{}, {420, 500}, {440, 500}, {440, 520}, {440, 520}};
    stop();
    Xrep1 = reps[frame][0];
    Xrep2 = reps[frame][1];
    child<rt::Clip>("ordi")->gotoAndStop(frame);
    child("drag1")->on(rt::Ev::Press, this, &QuestTP::glisserEtiq1);
    child("drag2")->on(rt::Ev::Press, this, &QuestTP::glisserEtiq2);
    child("drag1")->on(rt::Ev::Release, this, &QuestTP::poserEtiq12);
    child("drag2")->on(rt::Ev::Release, this, &QuestTP::poserEtiq12);
    // A temperature for A and B, a time for C and D.
    child<rt::TextField>("reponse1.titre")->setText(frame <= 2 ? "T = " : "t = ");
    auto valeur = child<rt::TextField>("reponse1.valeur");
    valeur->setText("");
    valeur->setAccepted("0-9");
    // Positions 0, 1 and 2 are the unit numbers used in the accepted values of definirQuestion.
    kit::remplirListe(*this, "reponse1.cb", {"mn", "s", "°C"});
    kit::remplirListe(*this, "cb2", {"un corps pur", "un mélange", "homogène", "hétérogène"});
    kit::remplirListe(*this, "cb3",
                      {"ne varie pas lors du changement d'état", "varie lors du changement d'état",
                      "reste positive lors du changement d'état", "reste négative lors du changement d'état"});
    // The expected indexes are 2, 1, 0 and 3 for liquids A, B, C and D.
    kit::remplirListe(*this, "cb4", {"de l'eau de mer", "de l'eau pure", "du cyclohexane", "de l'oléine"});
}

// Puts the markers back at the two ends of the axis, 360 and 560. Neither is a right position, so
// an untouched sheet earns nothing for them.
void QuestTP::initialiserClip()
{
    for (int k = 1; k <= 2; ++k) {
        auto d = child<rt::Clip>("drag" + std::to_string(k));
        d->gotoAndStop(2);
        d->setX(X0[std::size_t(k)]);
        d->setY(220);
        d->setHandCursor(true);
    }
}

void QuestTP::glisserEtiq1()
{
    // Ends a drag still running on the other marker before this one starts.
    child("drag2")->stopDrag();
    auto d = child<rt::Clip>("drag1");
    d->gotoAndStop(1);
    // The zone has no height, so the marker slides along y = 220. Its x stays between 360 and 460,
    // and between 460 and 560 for the second marker, so the two cannot cross.
    d->startDrag(false, zonGliss1);
}

void QuestTP::glisserEtiq2()
{
    child("drag1")->stopDrag();
    auto d = child<rt::Clip>("drag2");
    d->gotoAndStop(1);
    d->startDrag(false, zonGliss2);
}

void QuestTP::poserEtiq12(rt::Event& e)
{
    auto* d = e.currentTarget;
    if (!d) return;
    d->stopDrag();
    // Rounds to the nearest multiple of 20, one minute on the axis: x = 433 gives floor(21.65 +
    // 0.5) = 22, hence 440. The marking compares positions with ==, so without this step a marker
    // dropped slightly off would count as wrong. The conversion to unsigned needs x to be
    // positive, which the drag zones ensure.
    d->setX(double(unsigned(std::floor(d->x() / 20 + 0.5)) * 20));
}

}  // namespace tc504
