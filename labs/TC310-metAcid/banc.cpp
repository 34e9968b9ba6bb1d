/*
 * Runs the bench's gestures: pH meter, tubes, acid glass, pipette, match and chronometer. Each
 * drag stores a handler in `lacherEnCours_`, and the release methods act only while it is set,
 * clearing it at once so that a second release of the same drag does nothing. A release then reads
 * where the object was dropped and either snaps it to a working place or sends it home. Flags left
 * by one gesture, such as `controlNitrate` and `controlPipRemplie`, decide what the next one does.
 */
#include "classes.h"
#include "kit/chrono.h"
#include "kit/nom_instance.h"
#include "platform/core/text_field.h"
#include "tc310.h"

namespace tc310 {

namespace {

// Both bounds are excluded. Where two drop zones touch, the callers give the shared bound to the
// right-hand one with an explicit >=.
bool dans(double v, double bas, double haut)
{
    return v > bas && v < haut;
}

}  // namespace

// ---------------------------------------------------------------- pH meter

void TC310::prendrePH()
{
    child<rt::Clip>("phMetre")->gotoAndStop(2);
}

void TC310::deplacerPH()
{
    auto m = child<rt::Clip>("phMetre");
    mettreDessus("phMetre");
    m->gotoAndStop(3);
    // The label is emptied at pick-up, so an earlier reading does not travel with the meter.
    child<rt::TextField>("phMetre.phMetre0.etiquette")->setText("");
    m->startDrag();
    suivreLacher([this] { relacherPH(); });
}

void TC310::relacherPH()
{
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    auto m = child<rt::Clip>("phMetre");
    mettreDessus("phMetre");
    m->stopDrag();
    plansBanc();
    auto ecran = child<rt::Clip>("phMetre.phMetre0");
    // Both coordinates must fall inside: a drop at (249, 150) snaps to (175, 230), while (250,
    // 150) goes home with the label emptied and the screen back on frame 1.
    if (dans(m->x(), 100, 250) && dans(m->y(), 100, 300)) {
        m->setPosition(175, 230);
        m->gotoAndStop(4);
        ecran->gotoAndStop(2);
    } else {
        m->setPosition(570, 304);
        m->gotoAndStop(1);
        child<rt::TextField>("phMetre.phMetre0.etiquette")->setText("");
        ecran->gotoAndStop(1);
    }
}

// ---------------------------------------------------------------- tubes

void TC310::deplacerTubes(rt::Event& e)
{
    if (!e.currentTarget) return;
    // The number is the fourth character of the name, so `tub3` gives 3; a name without a digit
    // there gives 0 and is refused below.
    int n = int(kit::chiffreDuNom(*e.currentTarget, 3));
    if (n < 1 || n > 4) return;
    noBt = n;
    bool premiere = currentFrame() == 10;
    // Frame 10 works with tubes 1 and 2, other frames with 3 and 4. The flags are set as soon as
    // the tube is picked up, wherever it is dropped.
    if (n == (premiere ? 1 : 3)) ctrl[1] = true;
    if (n == (premiere ? 2 : 4)) ctrl[2] = true;
    e.currentTarget->startDrag();
    mettreDessus(e.currentTarget->name());
    suivreLacher([this] { relacherTube(); });
}

void TC310::relacherTube()
{
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    if (noBt < 1 || noBt > 4) return;
    auto t = child("tub" + std::to_string(noBt));
    t->stopDrag();
    plansBanc();
    poserTube(noBt);
}

void TC310::poserTube(int n)
{
    auto t = child("tub" + std::to_string(n));
    // Only the height decides. Tube 3 dropped at y 221 goes to (X1, Y1), since odd numbers take
    // the left place; at y 220 it returns to X0[3].
    if (t->y() > 220)
        t->setPosition(n % 2 ? X1 : X2, Y1);
    else
        t->setPosition(X0[std::size_t(n)], Y0);
}

void TC310::modifierTailleTubes(rt::Event& e)
{
    auto* t = dynamic_cast<TubeVide*>(e.currentTarget);
    if (!t) return;
    // The comparison is exact: a tube even slightly off its own `abscisse` or `ordonnee` is drawn
    // at 1.5.
    t->setScale(t->x() == t->abscisse && t->y() == t->ordonnee ? 1 : 1.5);
}

// ---------------------------------------------------------------- glass

void TC310::deplacerVerre()
{
    mettreDessus("acide");
    child<rt::Clip>("acide.acide0")->gotoAndStop(2);
    glisserBorne(child("acide").get(), {100, 200, 300, 200}, [this] { relacherVerre(); });
}

void TC310::relacherVerre()
{
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    auto v = child("acide");
    v->stopDrag();
    int cote = 0;
    // Only x counts: 229 pours into the left tube, 230 into the right, and 160 or 300 sends the
    // glass home without pouring.
    if (dans(v->x(), 160, 230)) {
        v->setPosition(200, 250);
        cote = 1;
    } else if (v->x() >= 230 && v->x() < 300) {
        v->setPosition(260, 250);
        cote = 2;
    } else {
        v->setPosition(Xacide, Yacide);
        child<rt::Clip>("acide.acide0")->gotoAndStop(1);
        plansBanc();
        return;
    }
    child<rt::Clip>("acide.acide0")->gotoAndPlay(2);
    // `paire` turns the side into a tube number.
    verser(cote == 1 ? paire().gauche : paire().droite);
}

void TC310::verser(int tube)
{
    auto liquide = child<rt::Clip>("tub" + std::to_string(tube) + ".liquide");
    // The liquid starts only from frame 1, so pouring into a tube whose liquid has already moved
    // on does not restart it.
    if (!liquide || liquide->currentFrame() != 1) return;
    liquide->gotoAndPlay(1);
    plansVerse();
}

// ---------------------------------------------------------------- flasks and pipette

void TC310::enleverBouchon1()
{
    enleverBouchon(1);
}

void TC310::enleverBouchon2()
{
    enleverBouchon(2);
}

// Opening one flask closes the other.
void TC310::enleverBouchon(int flacon)
{
    auto p = child<rt::Clip>("mainPip");
    // The pipette is hidden and rewound beside the flask being opened; its frame 1 is what makes
    // `appelerPipette` show and play it again.
    p->setVisible(false);
    p->gotoAndStop(1);
    p->setPosition(flacon == 1 ? 456 : 556, 180);
    child<rt::Clip>("flac" + std::to_string(3 - flacon))->gotoAndStop(1);
    // A flask already past frame 1 is left alone, so its opening is not replayed.
    if (auto f = child<rt::Clip>("flac" + std::to_string(flacon)); f->currentFrame() == 1) f->gotoAndPlay(1);
}

void TC310::appelerPipette(rt::Event& e)
{
    if (!e.currentTarget) return;
    auto p = child<rt::Clip>("mainPip");
    if (p->currentFrame() == 1) {
        p->setVisible(true);
        p->gotoAndPlay(1);
        child<rt::Clip>("mainPip.mainPip0")->gotoAndStop(1);
    }
    // The flask clicked sets what the pipette holds; exactly one of the two flags is true
    // afterwards, and the drop tests rely on it.
    bool nitrate = e.currentTarget->name() == "flac1";
    controlNitrate = nitrate;
    controlSoude = !nitrate;
    controlPipRemplie = true;
    p->setHandCursor(true);
    p->on(rt::Ev::Press, this, &TC310::deplacerPipette);
    p->on(rt::Ev::Release, this, &TC310::relacherPipette);
}

void TC310::deplacerPipette()
{
    child<rt::Clip>("mainPip.mainPip0")->gotoAndStop(controlPipRemplie ? 3 : 2);
    child("mainPip")->startDrag();
    mettreDessus("mainPip");
    suivreLacher([this] { relacherPipette(); });
}

void TC310::relacherPipette()
{
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    auto p = child("mainPip");
    p->stopDrag();
    plansPipette();
    auto gouttes = child<rt::Clip>("mainPip.mainPip0");
    // Each content has its own zone: nitrate dropped at x 300 goes to the left place, but at x 400
    // it matches neither test and goes home.
    bool gauche = controlNitrate && dans(p->x(), 240, 340);
    bool droite = controlSoude && p->x() >= 340 && p->x() < 440;
    if (gauche || droite) {
        p->setPosition(gauche ? X1 : X2, Y1 - 80.0);
        // The drops play once per filling. An emptied pipette dropped again over its tube still
        // snaps into place, but without drops.
        if (controlPipRemplie) {
            gouttes->gotoAndPlay(3);
            controlPipRemplie = false;
        } else {
            gouttes->gotoAndStop(1);
        }
        return;
    }
    p->setPosition(controlNitrate ? 456 : 556, 180);
    // Going home refills the pipette, so the next drag shows it full and can pour again.
    controlPipRemplie = true;
    gouttes->gotoAndStop(1);
}

// ---------------------------------------------------------------- match

void TC310::montrerMainAllum()
{
    auto m = child<rt::Clip>("mainAllum");
    m->setVisible(true);
    m->play();
}

void TC310::prendreAllumette()
{
    auto m = child("mainAllum");
    // The match can be dragged only on frames 4 and 11, each with its own bounds.
    if (currentFrame() == 4) {
        zoneDepAllum = {230, 186, 220, 180};
    } else if (currentFrame() == 11) {
        zoneDepAllum = {100, 100, 500, 300};
        mettreDessus("mainAllum");
    } else {
        return;
    }
    glisserBorne(m.get(), zoneDepAllum, [this] { lacherAllumette(); });
}

void TC310::lacherAllumette()
{
    if (!lacherEnCours_) return;
    lacherEnCours_ = nullptr;
    auto m = child("mainAllum");
    m->stopDrag();
    // The target depends on the frame: a drop at (250, 200) snaps to (260, 210) on frame 4, but on
    // frame 11 it is outside the target and goes back to (450, 366).
    if (currentFrame() == 4 && dans(m->x(), 240, 300) && dans(m->y(), 190, 230))
        m->setPosition(260, 210);
    else if (currentFrame() == 11 && dans(m->x(), 100, 220) && dans(m->y(), 150, 300))
        m->setPosition(170, 240);
    else
        m->setPosition(450, 366);
}

// ---------------------------------------------------------------- chronometer

void TC310::demarrerChrono()
{
    auto c = child<kit::Chrono>("chronometre");
    // Without a chronometer, or before it has a timer, nothing is started.
    if (c && c->moteur) c->moteur->start();
}

void TC310::attendre(unsigned secondes)
{
    auto c = child<kit::ChronoTC310>("chronometre");
    c->initialiserMoteur();
    // The limit is set after the timer is initialised and before it starts, so it is in place for
    // the first tick.
    c->chronoMax = secondes;
    demarrerChrono();
}

bool TC310::attenteFinie() const
{
    auto c = child<kit::Chrono>("chronometre");
    // With no chronometer present, the wait reads as unfinished.
    return c && c->actionFin;
}

// ---------------------------------------------------------------- drags

void TC310::glisserBorne(rt::DisplayObject* o, const rt::Rect& zone, std::function<void()> lacher)
{
    // A missing object leaves `lacherEnCours_` as it was, with no release to follow.
    if (!o) return;
    o->startDrag(false, zone);
    suivreLacher(std::move(lacher));
}

void TC310::suivreLacher(std::function<void()> lacher)
{
    // A release that misses the dragged object (bounds, or a hand drawn under the pointer)
    // still ends its drag.
    lacherEnCours_ = std::move(lacher);
    relachement_.attacher(this, &TC310::relacherAilleurs);
}

void TC310::relacherAilleurs()
{
    if (!lacherEnCours_) return;
    auto lacher = std::move(lacherEnCours_);
    lacherEnCours_ = nullptr;
    lacher();
}

}  // namespace tc310
