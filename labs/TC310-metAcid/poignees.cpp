#include "tc310.h"

namespace tc310 {

void TC310::armer(const std::string& nom, bool actif, std::function<void()> brancher,
                  std::function<void()> debrancher, std::function<void()> finDeGlisse)
{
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
        lacherEnCours_ = nullptr;
    }
    debrancher();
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

    PaireBanc p = paire();
    for (int n : {p.gauche, p.droite}) {
        std::string nom = "tub" + std::to_string(n);
        auto t = child(nom);
        armer(
            nom, etape == 2,
            [this, t] {
                t->on(rt::Ev::Press, this, &TC310::deplacerTubes);
                t->on(rt::Ev::Release, this, &TC310::relacherTube);
                t->setHandCursor(true);
            },
            [this, t] {
                t->off(rt::Ev::Press, this, &TC310::deplacerTubes);
                t->off(rt::Ev::Release, this, &TC310::relacherTube);
                t->setHandCursor(false);
            },
            [this] { relacherTube(); });
    }

    auto verre = child("acide");
    armer(
        "acide", etape == 3,
        [this, verre] {
            verre->on(rt::Ev::Press, this, &TC310::deplacerVerre);
            verre->on(rt::Ev::Release, this, &TC310::relacherVerre);
            verre->setHandCursor(true);
        },
        [this, verre] {
            verre->off(rt::Ev::Press, this, &TC310::deplacerVerre);
            verre->off(rt::Ev::Release, this, &TC310::relacherVerre);
            verre->setHandCursor(false);
        },
        [this, verre] {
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

void TC310::armerTP2()
{
    auto fer = child("fer");
    armer(
        "fer", etape == 0, [this, fer] { fer->on(rt::Ev::Enter, this, &TC310::montrerMainFer); },
        [this, fer] { fer->off(rt::Ev::Enter, this, &TC310::montrerMainFer); }, nullptr);

    auto mainFer = child("mainFer");
    armer(
        "mainFer", etape == 1,
        [this, mainFer] {
            mainFer->on(rt::Ev::Press, this, &TC310::prendreMetal);
            mainFer->on(rt::Ev::Release, this, &TC310::lacherMetal);
            mainFer->setHandCursor(true);
        },
        [this, mainFer] {
            mainFer->off(rt::Ev::Press, this, &TC310::prendreMetal);
            mainFer->off(rt::Ev::Release, this, &TC310::lacherMetal);
            mainFer->setHandCursor(false);
        },
        nullptr);

    auto boite = child("allumettes");
    armer(
        "allumettes", etape == 4, [this, boite] { boite->on(rt::Ev::Enter, this, &TC310::montrerMainAllum); },
        [this, boite] { boite->off(rt::Ev::Enter, this, &TC310::montrerMainAllum); }, nullptr);

    auto allumette = child("mainAllum");
    armer(
        "mainAllum", etape == 5,
        [this, allumette] {
            allumette->on(rt::Ev::Press, this, &TC310::prendreAllumette);
            allumette->on(rt::Ev::Release, this, &TC310::lacherAllumette);
            allumette->setHandCursor(true);
        },
        [this, allumette] {
            allumette->off(rt::Ev::Press, this, &TC310::prendreAllumette);
            allumette->off(rt::Ev::Release, this, &TC310::lacherAllumette);
            allumette->setHandCursor(false);
        },
        [this] { lacherAllumette(); });
}

}  // namespace tc310
