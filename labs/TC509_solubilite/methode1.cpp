/*
 * Runs two screens of the lab: dissolving sugar until the solution is saturated, then dragging
 * labels onto the parts of that experiment. Mouse handlers only move or start clips; the update
 * functions, which count on being called again and again, look at clip frames and positions to
 * decide what comes next. On the first screen `etape` goes from 0 to 5 and selects what the pupil
 * may touch, with a timer holding some steps for a while. On the second there is no step: marks
 * and messages are worked out again from the label positions at each update.
 */
#include "kit/arreter_sur_image.h"
#include "kit/chrono.h"
#include "kit/deposer.h"
#include "mains_sucre.h"
#include "platform/core/text_field.h"
#include "tc509.h"

namespace tc509 {

namespace {
constexpr double kMainX = 510, kMainY = 330;
// Limits of the hand's drag: x from 250 to 530 and y from 180 to 350. Both the rest position (510,
// 330) and the drop point (315, 220) must stay inside.
const rt::Rect kZoneSucre{250, 180, 280, 170};

struct Etiquette {
    double x, y;
};
// Entry k - 1 is the home of label k, in a column with rows 30 apart.
constexpr Etiquette kMaisons[] = {{570, 100}, {570, 130}, {570, 160}, {570, 190}};

bool surDerniere(const rt::Clip& c) { return c.currentFrame() == c.totalFrames(); }
}

void TC509::definirMethode1()
{
    definirEcran(2, {.boutons = {"btIndex", "btSuite"},
                     .initialiser = [this] { initialiserImg2(); },
                     .actualiser = [this] { actualiserImg2(); }});
    definirEcran(3, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg3(); },
                     .actualiser = [this] { actualiserImg3(); }});
}

// ---------------------------------------------------------------- screen 2: dissolving

void TC509::initialiserImg2()
{
    preparerTexte();
    auto verre = child<rt::Clip>("verre2");
    verre->gotoAndStop(1);
    verre->setPosition(320, 300);
    verre->child<rt::TextField>("etiquette")->setText("");
    for (const char* c : {"verre2.trouble", "verre2.sucre"}) {
        kit::arreterSurImage(*this, c, 1, false);
    }
    auto sucrier = child<rt::Clip>("sucrier");
    sucrier->gotoAndStop(1);
    sucrier->setPosition(510, 340);
    auto main = kit::arreterSurImage(*this, "mainD", 1, false);
    main->setAlpha(1);
    main->setPosition(kMainX, kMainY);
    auto agitateur = child<rt::Clip>("agitateur2");
    agitateur->setPosition(320, 210);
    arreterAgitateur();
    etape = 0;
}

void TC509::appelerMainSucre()
{
    auto main = child<rt::Clip>("mainD");
    main->setPosition(kMainX, kMainY);
    main->setAlpha(1);
    main->setVisible(true);
    main->play();
}

void TC509::deplacerMainSucre()
{
    child<rt::Clip>("mainD.mainD0")->gotoAndStop(2);
    child("mainD")->startDrag(false, kZoneSucre);
}

// The lumps fall only if the hand is let go above the glass, with x strictly between 270 and 360
// and y under 240. Otherwise they go back to frame 1, ready for another try. Their last frame is
// what actualiserImg2 waits for to leave steps 0 and 2.
void TC509::arreterMainSucre()
{
    auto main = child("mainD");
    auto morceaux = child<rt::Clip>("mainD.mainD0");
    bool dessus = main->x() > 270 && main->x() < 360 && main->y() < 240;
    if (kit::deposerOuRamener(*main, dessus, {315, 220}, {kMainX, kMainY}))
        morceaux->play();
    else
        morceaux->gotoAndStop(1);
}

void TC509::montrerMainAgit3()
{
    auto agitateur = child<rt::Clip>("agitateur2");
    // Frame 1 means the stirrer is idle. Without this test, the pointer coming back over it during
    // stirring would stop the loop on frame 2.
    if (agitateur->currentFrame() != 1) return;
    agitateur->gotoAndStop(2);
    child<rt::Clip>("agitateur2.agitateur0")->gotoAndStop(3);
}

void TC509::agiter3()
{
    child<rt::Clip>("agitateur2.agitateur0")->gotoAndStop(3);
    child<rt::Clip>("agitateur2")->play();
    auto sucre = child<rt::Clip>("verre2.sucre");
    auto trouble = child<rt::Clip>("verre2.trouble");
    // On the first helping the lumps give way to the cloudiness, which is not restarted once it
    // has reached its last frame. On the second the sugar stays in view, and the press itself
    // moves the lab on to step 4.
    if (etape == 1 && !surDerniere(*trouble)) {
        sucre->setVisible(false);
        trouble->setVisible(true);
        trouble->play();
    } else if (etape == 3) {
        sucre->setVisible(true);
        trouble->setVisible(true);
        trouble->play();
        etape = 4;
    }
}

void TC509::arreterAgitateur()
{
    auto agitateur = child<rt::Clip>("agitateur2");
    // Frame 1 also puts `compteur` back to 0, so turns made earlier cannot count for a later
    // stirring.
    agitateur->gotoAndStop(1);
    child<rt::Clip>("agitateur2.agitateur0")->gotoAndStop(1);
    agitateur->setHandCursor(false);
    agitateur->off(rt::Ev::Enter, this, &TC509::montrerMainAgit3);
    agitateur->off(rt::Ev::Press, this, &TC509::agiter3);
}

// Once the lumps have fallen the hand goes off to the right, fading out.
void TC509::eloignerMain()
{
    auto main = child<rt::Clip>("mainD");
    main->setHandCursor(false);
    main->off(rt::Ev::Press, this, &TC509::deplacerMainSucre);
    // Starting from x = 315, the hand is fully faded after 20 updates and passes 640 after 33.
    // Alpha has to be set back to 1 before the hand is used again, which appelerMainSucre does.
    if (main->x() < 640) {
        main->setPosition(main->x() + 10, main->y() - 5);
        main->setAlpha(main->alpha() - 0.05);
    } else {
        main->setPosition(kMainX, kMainY);
        main->gotoAndStop(1);
    }
}

void TC509::actualiserImg2()
{
    auto sucrier = child<rt::Clip>("sucrier");
    auto main = child<rt::Clip>("mainD");
    auto morceaux = child<rt::Clip>("mainD.mainD0");
    auto agitateur = child<MainAgitateur22>("agitateur2");
    auto sucre = child<rt::Clip>("verre2.sucre");
    auto trouble = child<rt::Clip>("verre2.trouble");
    auto chrono = child<kit::ChronoTC310>("chronometre");
    // Offers the bowl until the hand has played to its last frame, then offers the hand instead.
    // The bowl's Enter handler must go at that point: appelerMainSucre puts the hand back at its
    // rest position, so crossing the bowl during a drag would snatch it away. The argument is the
    // bowl's frame once this helping is taken, 2 then 3.
    auto offrirSucre = [&](int frameSucrier) {
        sucrier->setHandCursor(true);
        sucrier->on(rt::Ev::Enter, this, &TC509::appelerMainSucre);
        if (!surDerniere(*main)) return;
        sucrier->gotoAndStop(frameSucrier);
        main->stop();
        main->setHandCursor(true);
        main->on(rt::Ev::Press, this, &TC509::deplacerMainSucre);
        main->on(rt::Ev::Release, this, &TC509::arreterMainSucre);
        sucrier->setHandCursor(false);
        sucrier->off(rt::Ev::Enter, this, &TC509::appelerMainSucre);
    };
    auto offrirAgitateur = [&] {
        agitateur->setHandCursor(true);
        agitateur->on(rt::Ev::Enter, this, &TC509::montrerMainAgit3);
        agitateur->on(rt::Ev::Press, this, &TC509::agiter3);
    };

    switch (etape) {
    case 0:
        ecrireLignes("mess_MD10", "mess_MD11", "", "");
        offrirSucre(2);
        if (surDerniere(*morceaux)) {
            morceaux->stop();
            sucre->setVisible(true);
            // The timer is prepared on leaving the step, before step 1 starts reading `actionFin`.
            chrono->initialiserMoteur();
            chrono->chronoMax = 2;
            etape = 1;
        }
        break;
    case 1:
        // `compteur` goes up on each pass on frame 5, the first one included, so 4 means three
        // full loops of stirring.
        if (agitateur->compteur > 3)
            ecrireLignes("mess_MD12", "mess_MD13", "", "");
        else
            ecrireLignes("mess_MD11", "mess_MD04", "", "");
        eloignerMain();
        if (!surDerniere(*sucre)) sucre->play();
        offrirAgitateur();
        if (agitateur->compteur > 3) chrono->lancerUneFois();
        if (chrono->actionFin) {
            // Being on frame 1 also rewinds the lumps. Left on their last frame, they would make
            // step 2 end at once, with no sugar added.
            main->gotoAndStop(1);
            main->setVisible(false);
            etape = 2;
        }
        break;
    case 2:
        // Only this line of text is replaced, so the questions asked in step 1 stay on screen.
        ligne4 = message("mess_MD14");
        arreterAgitateur();
        main->setAlpha(1);
        offrirSucre(3);
        if (surDerniere(*morceaux)) {
            morceaux->stop();
            sucre->setVisible(true);
            sucre->gotoAndPlay(1);
            trouble->stop();
            etape = 3;
        }
        break;
    case 3:
        ecrireLignes("mess_MD15", "", surDerniere(*sucre) ? "mess_MD04" : "", "");
        eloignerMain();
        // The stirrer is offered only once the sugar has settled. No step change here: agiter3
        // sets step 4 when the stirrer is pressed.
        if (surDerniere(*sucre)) {
            sucre->stop();
            offrirAgitateur();
        }
        break;
    case 4:
        ligne3.clear();
        if (trouble->currentFrame() < 30) {
            trouble->play();
        } else {
            trouble->gotoAndStop(30);
            chrono->initialiserMoteur();
            chrono->chronoMax = 4;
            etape = 5;
        }
        break;
    case 5:
        chrono->lancerUneFois();
        if (chrono->actionFin) {
            arreterAgitateur();
            // The cloudiness clears one frame per update, from 30 down to 1, and the conclusion is
            // written only after that. This is the last step, so the same two lines are then
            // rewritten at each update.
            if (trouble->currentFrame() > 1) {
                trouble->prevFrame();
            } else {
                ligne2 = message("mess_MD16");
                ligne4 = message("mess_MD03");
            }
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- screen 3: labels

void TC509::initialiserImg3()
{
    bouton("btSuite")->setVisible(false);
    preparerTexte();
    for (int k = 1; k <= 3; ++k) {
        std::string v = "verre" + std::to_string(k);
        child<rt::Clip>(v)->gotoAndStop(1);
        child<rt::TextField>(v + ".etiquette")->setText("N°" + std::to_string(k));
        kit::arreterSurImage(*this, v + ".sucre", 1, false);
        kit::arreterSurImage(*this, v + ".trouble", 1, k == 3);
    }
    // The order is the answer key: label k belongs on container k, and marquerCible compares
    // nothing but these numbers.
    const char* textes[] = {"Soluté", "Solvant", "Solution", "Solution saturée"};
    for (int k = 1; k <= 4; ++k) {
        auto p = child<rt::Clip>("pancarte" + std::to_string(k));
        p->child<rt::TextField>("etiquette")->setText(textes[k - 1]);
        p->setPosition(kMaisons[k - 1].x, kMaisons[k - 1].y);
        p->setHandCursor(true);
        p->on(rt::Ev::Press, this, &TC509::deplacerPancarte);
        p->on(rt::Ev::Release, this, &TC509::lacherPancarte);
        auto c = child<rt::Clip>("conteneur" + std::to_string(k));
        c->gotoAndStop(1);
        child("conteneur" + std::to_string(k) + ".smiley")->setVisible(false);
    }
}

void TC509::deplacerPancarte(rt::Event& e)
{
    if (e.currentTarget) e.currentTarget->startDrag(false);
}

void TC509::lacherPancarte(rt::Event& e)
{
    auto* p = e.currentTarget;
    if (!p) return;
    p->stopDrag();
    // A label that lands on none of the four containers goes home.
    if (kit::deposerSur(*p, *this, "conteneur", 4)) return;
    // Home is the label's own row of the column.
    for (int k = 1; k <= 4; ++k)
        if (child("pancarte" + std::to_string(k)).is(p)) p->setPosition(kMaisons[k - 1].x, kMaisons[k - 1].y);
}

// Sets the mark of container k: frame 1 if label k touches it, frame 2 if only other labels do,
// hidden if none does. The right label is tested first, so it wins even when a wrong one overlaps
// too.
void TC509::marquerCible(int k)
{
    auto cible = child("conteneur" + std::to_string(k));
    auto marque = child<rt::Clip>("conteneur" + std::to_string(k) + ".smiley");
    auto recouvre = [&](int n) {
        auto p = child("pancarte" + std::to_string(n));
        return p && cible && p->hitTestObject(*cible);
    };
    bool autre = false;
    for (int n = 1; n <= 4; ++n)
        if (n != k && recouvre(n)) autre = true;
    if (recouvre(k)) {
        marque->gotoAndStop(1);
        marque->setVisible(true);
    } else if (autre) {
        marque->gotoAndStop(2);
        marque->setVisible(true);
    } else {
        marque->setVisible(false);
    }
}

void TC509::actualiserImg3()
{
    marquerCible(1);
    marquerCible(2);
    // Labels 1 and 2 never share the place of the sugar or of the water.
    auto p1 = child("pancarte1"), p2 = child("pancarte2");
    auto c1 = child("conteneur1"), c2 = child("conteneur2");
    // True if the label's bounds, edges included, take in the position of container 1 or 2; merely
    // touching a container is not enough.
    auto contientCible = [&](const rt::DisplayObject& p) {
        auto b = p.bounds(this);
        if (!b) return false;
        for (const auto& c : {c1, c2})
            if (c && c->x() >= b->x && c->x() <= b->right() && c->y() >= b->y && c->y() <= b->y + b->h) return true;
        return false;
    };
    if (p1 && p2) {
        // Label 2 is tested first. If both lie on container 1, label 2 goes back to (570, 130),
        // the overlap is gone, and label 1 keeps its place.
        if (p1->hitTestObject(*p2) && contientCible(*p2)) p2->setPosition(kMaisons[1].x, kMaisons[1].y);
        if (p2->hitTestObject(*p1) && contientCible(*p1)) p1->setPosition(kMaisons[0].x, kMaisons[0].y);
    }
    marquerCible(3);
    marquerCible(4);

    // A hidden mark keeps the frame it last had, so `justes` means something only when `toutes` is
    // true, and `toutes` must be tested first.
    bool toutes = true, justes = true;
    for (int k = 1; k <= 4; ++k) {
        auto m = child<rt::Clip>("conteneur" + std::to_string(k) + ".smiley");
        toutes = toutes && m->visible();
        justes = justes && m->currentFrame() == 1;
    }
    if (!toutes)
        ecrireLignes("mess_MD28", "", "mess_MD27", "");
    else if (justes)
        ecrireLignes("", "", "", "mess_MD02");
    else
        ecrireLignes("mess_MD25", "", "mess_MD26", "");
}

}  // namespace tc509
