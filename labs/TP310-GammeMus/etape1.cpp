/*
 * Runs the step where eight note labels are dragged onto a virtual piano. With `etape` at 0 the
 * labels stay hidden until the piano reports the scale as played; they can then be moved,
 * glisserNote and poserNote sharing the dragged label's number in `noBt`. An update sets the
 * smiley from the labels' places, and the following one turns its frame into the mark. After
 * verification the mark is frozen and the correction may be applied.
 */
#include "piano.h"
#include "platform/core/text_field.h"
#include "tp310.h"

namespace tp310 {

namespace {
// Entry 0 is filler, so that index k matches the names pastille1 to pastille8 and cib1 to cib8.
constexpr std::array<double, 9> kX0 = {0, 150, 50, 200, 100, 100, 50, 200, 150};
constexpr std::array<double, 9> kY0 = {0, 300, 300, 300, 350, 300, 350, 350, 350};
constexpr std::array<double, 9> kXcib = {0, 358, 387, 416, 445, 473, 501, 531, 560};
constexpr double kYcib = 325;
// Index of the character just after "pastille", which has 8 letters. Only one digit is read,
// enough for labels 1 to 8.
constexpr std::size_t kPlaceDuChiffre = 8;  // pastille<k>
}

void TP310::definirEtape1()
{
    auto e = ecranDe({"btIndex", "btFin"}, &TP310::initialiserImg10, &TP310::actualiserImg10,
                     kit::MiseEnLignes::Aucune);
    definirEcran(10, e);
}

std::string TP310::pastille(std::size_t k) const { return "pastille" + std::to_string(k); }
std::string TP310::cible(std::size_t k) const { return "cib" + std::to_string(k); }

void TP310::initialiserImg10()
{
    preparerEtape(1);
    // the mark is read before it is set: a right mark left from an earlier visit would score
    clip("smiley")->gotoAndStop(2);
    child("smiley")->setVisible(false);
    for (int k = 1; k <= 8; ++k) clip("ordi.solfege.note" + std::to_string(k))->gotoAndStop(1);
    clip("ordi")->gotoAndStop(1);
    clip("ordi.solfege")->gotoAndStop(1);
    auto piano = child<PianoVirtuel>("ordi.pianoVirt");
    piano->montrerMarque("not0", false);
    for (int k = 0; k <= 6; ++k) piano->montrerMarque("diz" + std::to_string(k), false);
    for (std::size_t k = 1; k <= 8; ++k) {
        auto p = clip(pastille(k));
        p->gotoAndStop(int(k));
        p->setPosition(kX0[k], kY0[k]);
        p->on(rt::Ev::Press, this, &TP310::glisserNote);
        p->on(rt::Ev::Release, this, &TP310::poserNote);
        auto c = child(cible(k));
        c->setPosition(kXcib[k], kYcib);
        // The targets serve only for hit tests and positions, so they take no mouse events.
        c->setMouseEnabled(false);
    }
}

void TP310::glisserNote(rt::Event& e)
{
    const std::string& nom = e.currentTarget ? e.currentTarget->name() : std::string();
    if (nom.size() <= kPlaceDuChiffre) return;
    // "pastille3" gives '3' - '0' = 3. A result outside 1 to 8 is stored all the same, and
    // poserNote then ignores the release.
    noBt = nom[kPlaceDuChiffre] - '0';
    if (noBt < 1 || noBt > 8) return;
    mettreDessus(nom);
    e.currentTarget->startDrag();
}

void TP310::poserNote(rt::Event& e)
{
    if (!e.currentTarget || noBt < 1 || noBt > 8) return;
    auto& p = *e.currentTarget;
    p.stopDrag();
    const auto k = std::size_t(noBt);
    // The first place is tested by overlap with its target, before the keys, which is why the loop
    // below starts at 2. Any label may be dropped on any place; whether it belongs there is judged
    // in etiquettesJustes.
    if (p.hitTestObject(*child(cible(1)))) {
        p.setPosition(kXcib[1], kYcib);
        return;
    }
    // the key under the label's middle: the label reaches over the edge of the next key
    const double milieuX = p.x() + 11, milieuY = p.y() + 10;
    for (std::size_t n = 2; n <= 8; ++n) {
        if (child("ordi.pianoVirt.not" + std::to_string(n))->hitTestPoint(milieuX, milieuY)) {
            p.setPosition(kXcib[n], kYcib);
            return;
        }
    }
    // Dropped on neither the first target nor a key, the label returns to its own start: label 3
    // goes back to (200, 300).
    p.setPosition(kX0[k], kY0[k]);
}

bool TP310::etiquettesJustes() const
{
    auto sur = [this](std::size_t p, std::size_t c) { return child(pastille(p))->hitTestObject(*child(cible(c))); };
    bool milieu = true;
    for (std::size_t k = 2; k <= 7; ++k) milieu = milieu && sur(k, k);
    // Labels 2 to 7 must be on their own targets, but 1 and 8 may be swapped. Both on the same end
    // would fail, since each pairing needs both targets covered.
    return milieu && ((sur(1, 1) && sur(8, 8)) || (sur(1, 8) && sur(8, 1)));
}

void TP310::actualiserImg10()
{
    ecrireLignesEspacees();
    auto piano = child<PianoVirtuel>("ordi.pianoVirt");
    for (std::size_t k = 1; k <= 8; ++k)
        clip("ordi.solfege.note" + std::to_string(k))->gotoAndStop(piano->ctrlNot[k] ? 2 : 1);
    piano->retirerDiez();
    if (etape == 0) {
        ecrireLignes("mess_TP10", "mess_TP11", "mess_TP12", "mess_TP13");
        for (std::size_t k = 1; k <= 8; ++k) child(pastille(k))->setVisible(false);
        // There is no return here, so the update that completes the scale goes straight on to show
        // the labels.
        if (piano->ctrlGamme == 7) etape = 1;
    }
    if (etape != 1) return;
    ecrireLignes("mess_TP14", "mess_TP15", "", "mess_TP01");
    for (std::size_t k = 1; k <= 8; ++k) child(pastille(k))->setVisible(true);
    bouton("btVerif")->setVisible(true);
    auto smiley = clip("smiley");
    if (!ctrlValid) {
        smiley->setVisible(false);
        bouton("btCorrige")->setVisible(false);
        // The displayed mark is copied before the new one is worked out, so it trails by one
        // update.
        notAffiche = notTP[1];
        maxAffiche = maxTP[1];
        child("afficheNote_TP")->setVisible(false);
        // Reads the frame that the end of the previous update set: 2 points for the right face,
        // otherwise 0. This happens only before verification, so a later correction can't raise
        // the mark.
        notTP[1] = smiley->currentFrame() == 1 ? 2 : 0;
    } else {
        smiley->setVisible(true);
        ligne1 = message(notAffiche == maxAffiche ? "message001" : "message003");
        ligne2 = message("message004");
        ligne4.clear();
        bouton("btVerif")->setVisible(false);
        bouton("btSuite")->setVisible(true);
        bouton("btCorrige")->setVisible(true);
        child("afficheNote_TP")->setVisible(true);
        // Moves the labels before the last line tests them, so the face turns right after a
        // correction although the mark stays as it was.
        if (ctrlCorrige)
            for (std::size_t k = 1; k <= 8; ++k) child(pastille(k))->setPosition(kXcib[k], kYcib);
    }
    child<rt::TextField>("afficheNote_TP.etiquetteNote")->setText(std::to_string(notAffiche));
    child<rt::TextField>("afficheNote_TP.etiquetteMax")->setText(std::to_string(maxAffiche));
    smiley->gotoAndStop(etiquettesJustes() ? 1 : 2);
}

}  // namespace tp310
