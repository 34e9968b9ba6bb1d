/*
 * Keeps the coefficients chosen with the arrows and mirrors them on screen. On each refresh a
 * selector updates its number and arrows, while the balancing panel reads the selectors to show
 * the matching model slots. The atom table only compares texts written into it from outside. A
 * separate animation clip waits on its first and last stops for a click.
 */
#include "equilibrage.h"

#include "platform/core/text_field.h"

namespace tc406 {

CoeffMolec::CoeffMolec()
{
    members().expose("k", &k);
    members().expose("kMax", &kMax);
    frameScript(1, [this] {
        stop();
        remettreAUn();
        kMax = 3;
        on(rt::Ev::Refresh, this, &CoeffMolec::actualiserCoeff);
    });
}

// EquiliMolec also calls this on entering each TP frame, so a coefficient never carries over to
// another equation.
void CoeffMolec::remettreAUn()
{
    k = 1;
    child<rt::TextField>("coeff")->setText("");
}

void CoeffMolec::augmenter()
{
    if (k < int(kMax)) ++k;
}

void CoeffMolec::diminuer()
{
    if (k > 1) --k;
}

void CoeffMolec::actualiserCoeff()
{
    // A coefficient of 1 is left unwritten, as in a chemical equation.
    child<rt::TextField>("coeff")->setText(k == 1 ? "" : std::to_string(k));
    auto haut = child("btUp");
    // At a limit the arrow is dimmed and disabled; augmenter and diminuer test the limit again
    // themselves.
    bool monte = k < int(kMax);
    haut->setMouseEnabled(monte);
    haut->setAlpha(monte ? 1 : 0.3);
    if (monte) haut->on(rt::Ev::Click, this, &CoeffMolec::augmenter);
    auto bas = child("btDown");
    bool descend = k > 1;
    bas->setMouseEnabled(descend);
    bas->setAlpha(descend ? 1 : 0.3);
    if (descend) bas->on(rt::Ev::Click, this, &CoeffMolec::diminuer);
}

EquiliMolec::EquiliMolec(bool tp) : tp_(tp)
{
    frameScript(1, [this] {
        stop();
        preparer();
    });
    if (tp_)
        for (int f = 2; f <= 6; ++f) frameScript(f, [this] { preparer(); });
}

void EquiliMolec::preparer()
{
    // Each equation's artwork has the slots its molecules need, not all of them.
    for (const char* m : {"rea1", "rea2", "pro1", "pro2"})
        for (const char* slot : {"1", "3"})
            if (auto o = child(std::string(m) + slot)) o->setVisible(false);
    if (auto o = child("rea14")) o->setVisible(false);
    if (tp_)
        for (const char* s : {"coeffR1", "coeffR2", "coeffP1"}) child<CoeffMolec>(s)->remettreAUn();
    on(rt::Ev::Refresh, this, &EquiliMolec::equilibrerEquation);
}

// Shows the extra models for a coefficient: 1 shows none of these slots, 2 adds slot 1, 3 adds
// slot 3. Slot 4 is touched only when the caller says the artwork has it.
void EquiliMolec::montrerSlots(const std::string& prefixe, const std::string& selecteur, int slots)
{
    int k = child<CoeffMolec>(selecteur)->k;
    child(prefixe + "1")->setVisible(k >= 2);
    child(prefixe + "3")->setVisible(k >= 3);
    if (slots == 4) child(prefixe + "4")->setVisible(k >= 4);
}

void EquiliMolec::equilibrerEquation()
{
    bool quatre = tp_ && currentFrame() == 6;
    // Set on each refresh because the selector's own first frame puts kMax back to 3.
    if (tp_) child<CoeffMolec>("coeffR1")->kMax = quatre ? 4 : 3;
    montrerSlots("rea1", "coeffR1", quatre ? 4 : 3);
    montrerSlots("rea2", "coeffR2", 3);
    montrerSlots("pro1", "coeffP1", 3);
    if (!tp_) montrerSlots("pro2", "coeffP2", 3);
}

TableauEquiTP::TableauEquiTP()
{
    // Shared by every listed frame, so each starts on the balanced picture until the first
    // comparison.
    auto preparer = [this] {
        child<rt::Clip>("equilibre")->gotoAndStop(1);
        on(rt::Ev::Refresh, this, &TableauEquiTP::verifEquilibre);
    };
    frameScript(1, [this, preparer] {
        stop();
        preparer();
    });
    for (int f : {2, 3, 4, 5, 6, 10}) frameScript(f, preparer);
}

void TableauEquiTP::verifEquilibre()
{
    // The cells are compared as text, so two empty cells count as equal.
    auto texte = [this](const char* nom) { return child<rt::TextField>(nom)->text(); };
    bool egal = texte("r1") == texte("p1") && texte("r2") == texte("p2");
    if (currentFrame() == 10) egal = egal && texte("r3") == texte("p3");
    child<rt::Clip>("equilibre")->gotoAndStop(egal ? 1 : 2);
}

EquationAnime::EquationAnime()
{
    frameScript(1, [this] {
        stop();
        child("btGo")->setHandCursor(true);
        child("btGo")->on(rt::Ev::Click, this, &EquationAnime::jouer);
    });
    frameScript(60, [this] {
        stop();
        child("btRetour")->setHandCursor(true);
        child("btRetour")->on(rt::Ev::Click, this, &EquationAnime::aller1);
    });
}

void EquationAnime::jouer() { play(); }

void EquationAnime::aller1() { gotoAndStop(1); }

}  // namespace tc406
