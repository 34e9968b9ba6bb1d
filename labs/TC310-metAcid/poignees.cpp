/*
 * Attaches and detaches the pointer handlers of the bench objects according to etape. armerBanc
 * and armerTP2 run at the start of a screen's per-tick update and pass armer a condition such as
 * etape == 2: true attaches, false detaches. The handlers themselves move etape on, so the next
 * tick arms the next object.
 */
#include "tc310.h"

namespace tc310 {

void TC310::armer(const std::string& nom, bool actif, std::function<void()> brancher,
                  std::function<void()> debrancher, std::function<void()> finDeGlisse)
{
    // The callers look up the same name and capture the result unchecked; this return keeps their
    // lambdas from running on a null object.
    auto o = child(nom);
    if (!o) return;
    if (actif) {
        brancher();
        return;
    }
    // Taking the handlers away in mid-drag would leave the object stuck to the pointer.
    if (o->isDragged()) {
        o->stopDrag();
        if (finDeGlisse) finDeGlisse();
        // Cleared after finDeGlisse, because a drop handler may test it: lacherMetal, for one,
        // returns at once when it is empty.
        lacherEnCours_ = nullptr;
    }
    debrancher();
}

template <class Prendre, class Lacher>
void TC310::armerPrise(const std::string& nom, bool actif, Prendre prendre, Lacher lacher,
                       std::function<void()> finDeGlisse)
{
    auto o = child(nom);
    armer(
        nom, actif,
        [this, o, prendre, lacher] {
            o->on(rt::Ev::Press, this, prendre);
            o->on(rt::Ev::Release, this, lacher);
            o->setHandCursor(true);
        },
        [this, o, prendre, lacher] {
            o->off(rt::Ev::Press, this, prendre);
            o->off(rt::Ev::Release, this, lacher);
            o->setHandCursor(false);
        },
        std::move(finDeGlisse));
}

void TC310::armerSurvol(const std::string& nom, bool actif, void (TC310::*montrer)())
{
    auto o = child(nom);
    armer(
        nom, actif, [this, o, montrer] { o->on(rt::Ev::Enter, this, montrer); },
        [this, o, montrer] { o->off(rt::Ev::Enter, this, montrer); }, nullptr);
}

void TC310::armerAllumette(bool boite, bool allumette)
{
    armerSurvol("allumettes", boite, &TC310::montrerMainAllum);
    armerPrise("mainAllum", allumette, &TC310::prendreAllumette, &TC310::lacherAllumette,
               [this] { lacherAllumette(); });
}

void TC310::armerBanc()
{
    auto ph = child("phMetre");
    armer(
        "phMetre", etape == 0,
        [this, ph] {
            ph->on(rt::Ev::Press, this, &TC310::deplacerPH);
            ph->on(rt::Ev::Enter, this, &TC310::prendrePH);
            ph->on(rt::Ev::Release, this, &TC310::relacherPH);
            ph->setHandCursor(true);
        },
        [this, ph] {
            ph->off(rt::Ev::Press, this, &TC310::deplacerPH);
            ph->off(rt::Ev::Enter, this, &TC310::prendrePH);
            ph->off(rt::Ev::Release, this, &TC310::relacherPH);
            ph->setHandCursor(false);
        },
        [this] { relacherPH(); });

    // On frame 12 the loop arms tub3 and tub4; the other pair is left alone.
    PaireBanc p = paire();
    for (int n : {p.gauche, p.droite})
        armerPrise("tub" + std::to_string(n), etape == 2, &TC310::deplacerTubes, &TC310::relacherTube,
                   [this] { relacherTube(); });

    auto verre = child("acide");
    // A pour cut short does not run relacherVerre: the beaker goes straight back to its place and
    // the bench order is restored.
    armerPrise("acide", etape == 3, &TC310::deplacerVerre, &TC310::relacherVerre, [this, verre] {
        verre->setPosition(Xacide, Yacide);
        plansBanc();
    });

    for (int k = 1; k <= 2; ++k) {
        std::string nom = "flac" + std::to_string(k);
        auto f = child(nom);
        auto enlever = k == 1 ? &TC310::enleverBouchon1 : &TC310::enleverBouchon2;
        armer(
            nom, etape == 4,
            [this, f, enlever] {
                f->on(rt::Ev::Press, this, enlever);
                f->on(rt::Ev::Release, this, &TC310::appelerPipette);
            },
            [this, f, enlever] {
                f->off(rt::Ev::Press, this, enlever);
                f->off(rt::Ev::Release, this, &TC310::appelerPipette);
            },
            nullptr);
    }
}

// Hovering over "fer" at step 0 leads to step 1, where the hand can be pressed; the box answers at
// step 4 and the match at step 5. At the other steps all four are disarmed.
void TC310::armerTP2()
{
    armerSurvol("fer", etape == 0, &TC310::montrerMainFer);
    armerPrise("mainFer", etape == 1, &TC310::prendreMetal, &TC310::lacherMetal, nullptr);
    armerAllumette(etape == 4, etape == 5);
}

}  // namespace tc310
