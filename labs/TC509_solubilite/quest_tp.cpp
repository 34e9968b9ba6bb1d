/*
 * Fills the weighing bench's question sheet and runs the ranking panel's drag and drop. The sheet
 * only writes its texts and empties its answers when asked. The panel sets itself up from its
 * frame 1 script, which puts the four solids at home and wires their mouse events. A press starts
 * a drag kept within `zoneGliss`, and the release either snaps the solid to a step or sends it
 * home. The solid's number is read from its instance name each time.
 */
#include "quest_tp.h"

#include "kit/bloc_reponse.h"
#include "kit/nom_instance.h"
#include "platform/core/text_field.h"

namespace tc509 {

namespace {
constexpr std::size_t kPlaceDuNumero = 4;  // drag2

// An acceptance window, then the point where the solid lands. A solid released at (130, 100)
// passes the second window and moves to (145, 125).
struct Marche {
    double xMin, xMax, yMin, yMax, x, y;
};
// Bounds are exclusive: a solid on a border between two steps goes home.
constexpr Marche kMarches[] = {
    {45, 125, 50, 150, 70, 100},
    {125, 200, 80, 170, 145, 125},
    {200, 275, 100, 200, 220, 150},
    {275, 350, 130, 230, 300, 175},
};
}

QuestTP::QuestTP() { frameScript(1, [this] { stop(); }); }

void QuestTP::initialiserQuestion1()
{
    const char* questions[] = {"Quel est le volume du solvant ?", "Quelle est la masse du soluté ?",
                               "Calcule la solubilité de ce solide."};
    const char* titres[] = {"V = ", "M = ", "s = "};
    for (int k = 1; k <= 3; ++k) {
        std::string r = "reponse" + std::to_string(k);
        child<rt::TextField>("question" + std::to_string(k))->setText(questions[k - 1]);
        child<rt::TextField>(r + ".titre")->setText(titres[k - 1]);
        child<rt::TextField>(r + ".valeur")->setText("");
        kit::remplirListe(*this, r + ".cb", {"kg", "g", "mL", "L", "g/L"});
    }
}

QuestTP2::QuestTP2()
{
    members().expose("noBt", &noBt);
    frameScript(1, [this] { demarrer(); });
}

// Solids are numbered from 1, so entry 0 of `X`, `Y` and `solides` is only padding.
void QuestTP2::demarrer()
{
    stop();
    child<rt::TextField>("nomProduit")->setText("");
    for (int k = 1; k <= 4; ++k) {
        auto s = child("drag" + std::to_string(k));
        s->setPosition(X[std::size_t(k)], Y[std::size_t(k)]);
        s->setHandCursor(true);
        s->on(rt::Ev::Enter, this, &QuestTP2::nomOn);
        s->on(rt::Ev::Leave, this, &QuestTP2::nomOff);
        s->on(rt::Ev::Press, this, &QuestTP2::glisserObj);
        s->on(rt::Ev::Release, this, &QuestTP2::lacherObj);
    }
}

void QuestTP2::nomOn(rt::Event& e)
{
    if (!e.currentTarget) return;
    noBt = kit::chiffreDuNom(*e.currentTarget, kPlaceDuNumero);
    // The range check protects the five-entry array from a name that carries another digit.
    if (noBt >= 1 && noBt <= 4) child<rt::TextField>("nomProduit")->setText(solides[noBt]);
}

void QuestTP2::nomOff() { child<rt::TextField>("nomProduit")->setText(""); }

void QuestTP2::glisserObj(rt::Event& e)
{
    if (!e.currentTarget) return;
    noBt = kit::chiffreDuNom(*e.currentTarget, kPlaceDuNumero);
    e.currentTarget->startDrag(false, zoneGliss);
}

void QuestTP2::lacherObj(rt::Event& e)
{
    auto* s = e.currentTarget;
    if (!s) return;
    s->stopDrag();
    nomOff();
    // The test uses the solid's own position, not the pointer's. The landing x is what TP 7's
    // marking compares, so a change here must be repeated in its table.
    for (const Marche& m : kMarches)
        if (s->x() > m.xMin && s->x() < m.xMax && s->y() > m.yMin && s->y() < m.yMax) {
            s->setPosition(m.x, m.y);
            return;
        }
    unsigned k = kit::chiffreDuNom(*s, kPlaceDuNumero);
    if (k >= 1 && k <= 4) s->setPosition(X[k], Y[k]);
}

}  // namespace tc509
