/*
 * Runs the four Méthode screens, each through a pair of methods that the TP410 constructor
 * registers: an initialiser that rewinds the clips and writes the first lines, and an updater that
 * works the screen out from its current state. That state is `etape`, the `ctrl` flags and the
 * frames the clips have reached, so the mouse handlers mostly change it and leave the drawing to
 * the next update. The screens share `etape` and `ctrl`, so an initialiser must reset the ones its
 * updater reads.
 */
#include "kit/brancher_si.h"
#include "kit/bulles.h"
#include "kit/equa_triangle.h"
#include "molecule.h"
#include "platform/core/text_field.h"
#include "tp410.h"

namespace tp410 {

namespace {
// The updater looks up molecules 12, 15, 20 and 28 by number, so this range must keep covering
// them.
constexpr int kPremiereMolecule = 10, kDerniereMolecule = 29;
constexpr int kTonnerreDansLaVideo = 40;
constexpr int kVideoCommencee = 10;

std::string molecule(int k) { return "expliVitSon.mol" + std::to_string(k); }
}

// ---------------------------------------------------------------- Méthode 1

void TP410::initialiserMet1()
{
    preparerMethode();
    bouton("btSuite")->setVisible(false);
    for (int k = kPremiereMolecule; k <= kDerniereMolecule; ++k) {
        auto m = child<rt::Clip>(molecule(k));
        // A molecule caught in mid-vibration is left running; while `etape` is 0, actualiserMet1
        // stops and hides it once it is back on frame 1.
        if (m->currentFrame() == 1) m->stop();
    }
    etape = 0;
    ecrireLignes("mess_MD10", "", "mess_MD11", "");
}

// The click only moves the step on; actualiserMet1 starts the loudspeaker and shows the molecules
// on its next run.
void TP410::ecouter() { etape = 1; }

void TP410::actualiserMet1()
{
    auto hp = child<rt::Clip>("expliVitSon.hp");
    if (etape == 0) {
        ecrireLignes("mess_MD10", "", "mess_MD11", "");
        auto oreille = child("expliVitSon.oreille");
        oreille->setHandCursor(true);
        oreille->on(rt::Ev::Click, this, &TP410::ecouter);
        hp->gotoAndStop(1);
        child("interrogation")->setVisible(true);
        for (int k = kPremiereMolecule; k <= kDerniereMolecule; ++k) {
            auto m = child<rt::Clip>(molecule(k));
            if (m->currentFrame() != 1) continue;
            m->stop();
            m->setVisible(false);
        }
        return;
    }
    ecrireLignes("mess_MD12", "", "", "");
    child("expliVitSon")->setVisible(true);
    child("interrogation")->setVisible(false);
    if (!hp->isPlaying()) hp->play();
    // The wave is a relay: each molecule starts when the one before it shows frame 10, and the
    // loudspeaker plays that part for molecule 10. A molecule just started is still short of frame
    // 10, so the next one waits for a later update.
    int precedent = hp->currentFrame();
    for (int k = kPremiereMolecule; k <= kDerniereMolecule; ++k) {
        auto m = child<rt::Clip>(molecule(k));
        m->setVisible(true);
        if (precedent == 10 && !m->isPlaying()) m->play();
        precedent = m->currentFrame();
    }
    auto cycle = [this](int k) { return child<BulleClp>(molecule(k))->ctrlCycle; };
    if (cycle(12)) ligne2 = message("mess_MD13");
    if (cycle(15)) ligne2 = message("mess_MD13") + "\n" + message("mess_MD14");
    if (cycle(20)) ligne2 = message("mess_MD13") + "\n" + message("mess_MD14") + "\n" + message("mess_MD15");
    if (cycle(28)) ligne4 = message("mess_MD02");
}

// ---------------------------------------------------------------- Méthode 2

void TP410::initialiserMet2()
{
    preparerMethode();
    child<rt::Clip>("relation")->gotoAndStop(1);
    etape = 0;
    ecrireLignes("mess_MD20", "mess_MD21", "mess_MD22", "mess_MD02");
}

// Nothing on this screen follows the clips, but definirMethode is given an updater for each
// screen.
void TP410::actualiserMet2() {}

// ---------------------------------------------------------------- Méthode 3

void TP410::initialiserMet3()
{
    preparerMethode();
    child<rt::Clip>("tablette.video")->gotoAndStop(1);
    child<rt::Clip>("tonnerre")->gotoAndStop(1);
    etape = 0;
    ctrl[1] = false;
    ctrl[2] = false;  // the video has passed its frame 10 during this visit
    ecrireLignes("mess_MD30", "mess_MD31", "", "");
}

// Press rewinds the video and release toggles the record button: from frame 1 it goes to 2 and
// sets `ctrl[1]`, which makes actualiserMet3 play the video; from frame 2 it goes back and clears
// the flag.
void TP410::voirFilm(rt::Event& e)
{
    auto video = child<rt::Clip>("tablette.video");
    auto main = child<rt::Clip>("tablette.mainTabD");
    if (e.type == rt::Ev::Press) {
        main->gotoAndStop(2);
        video->gotoAndStop(1);
        return;
    }
    main->gotoAndStop(1);
    auto bouton = child<rt::Clip>("tablette.btEnregistre");
    bool enregistre = bouton->currentFrame() == 1;
    bouton->gotoAndStop(enregistre ? 2 : 1);
    ctrl[1] = enregistre;
}

void TP410::actualiserMet3()
{
    auto bulle = child<rt::Clip>("bulle");
    if (bulle->currentFrame() == 2)
        bulle->child<rt::TextField>("etiquette")->setText(message("definition1") + "\n" + message("definition2") +
                                                          "\n" + message("definition3"));
    auto tablette = child("tablette");
    auto video = child<rt::Clip>("tablette.video");
    // The tablet reacts only with the video on its first or last frame. A press on the last frame
    // rewinds to frame 1, which still counts as rest, so the release that follows is heard too.
    bool auRepos = video->currentFrame() == 1 || video->currentFrame() == video->totalFrames();
    tablette->setHandCursor(auRepos);
    kit::brancherSi(auRepos, *tablette, rt::Ev::Press, this, &TP410::voirFilm);
    kit::brancherSi(auRepos, *tablette, rt::Ev::Release, this, &TP410::voirFilm);
    if (ctrl[1]) {
        auto tonnerre = child<rt::Clip>("tonnerre");
        // The thunder clip skips its first frame, whose script would stop and hide it, and is sent
        // back there once it has played to its end.
        if (video->currentFrame() == kTonnerreDansLaVideo) tonnerre->gotoAndPlay(10);
        if (tonnerre->currentFrame() == tonnerre->totalFrames()) tonnerre->gotoAndStop(1);
        if (video->currentFrame() < video->totalFrames()) {
            video->play();
        } else {
            // At the last frame the button and the flag go back to idle together, so that the next
            // release starts a new recording instead of cancelling one.
            video->stop();
            child<rt::Clip>("tablette.btEnregistre")->gotoAndStop(1);
            ctrl[1] = false;
        }
    }
    // The flag latches at frame 11, so the closing lines stay up even when a press rewinds the
    // video.
    if (video->currentFrame() > kVideoCommencee) ctrl[2] = true;
    if (ctrl[2]) ecrireLignes("mess_MD32", "mess_MD33", "", "mess_MD01");
}

// ---------------------------------------------------------------- Méthode 4

void TP410::initialiserMet4()
{
    preparerMethode();
    child<rt::Clip>("clipExplication")->gotoAndStop(1);
    child<rt::Clip>("clipExplication.relation")->gotoAndStop(1);
    auto exemples = child<rt::Clip>("aniMobiles");
    exemples->stop();
    exemples->setVisible(false);
    ecrireLignes("mess_MD401", "", "mess_MD40", "");
    ctrl[1] = ctrl[2] = ctrl[3] = false;
}

void TP410::actualiserMet4()
{
    struct Exemple {
        int image;
        const char *l1, *l3, *l4;
    };
    // Rows are indexed by the triangle's `grandeur`, while `image` is a frame of `aniMobiles`, and
    // the two orders differ: `grandeur` 1 shows frame 2 and `grandeur` 2 shows frame 1.
    static const Exemple exemples[] = {
        {0, "mess_MD40", "", "mess_MD01"},
        {2, "mess_MD42", "mess_MD421", "mess_MD422"},
        {1, "mess_MD41", "mess_MD411", "mess_MD412"},
        {3, "mess_MD43", "mess_MD431", "mess_MD432"},
    };
    unsigned g = child<kit::EquaTriangle>("triangle")->grandeur;
    // A value past the table leaves the screen as it was.
    if (g > 3) return;
    const Exemple& e = exemples[g];
    ecrireLignes(e.l1, "", e.l3, e.l4);
    auto images = child<rt::Clip>("aniMobiles");
    images->setVisible(g != 0);
    // Row 0 has no picture, so its `image` is not used: the clip is parked on frame 1, hidden.
    images->gotoAndStop(g == 0 ? 1 : e.image);
    if (g != 0) child("clipExplication")->setVisible(true);
}

}  // namespace tp410
