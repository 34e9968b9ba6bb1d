/*
 * Runs a bench where four tubes are cooled in turn and their temperature curve recorded. `etape`
 * goes from 0 to 4: choose a tube, move the sensor, start the recording, watch the curve, finish.
 * Mouse handlers only set flags or the step; `actualiserImg10` then rewires the handlers and
 * advances the clips a frame at a time. `ctrl` remembers the tubes already studied, and once all
 * four are done the questions open.
 */
#include "kit/brancher_si.h"
#include "platform/core/text_field.h"
#include "tc504.h"

namespace tc504 {

namespace {
// The empty first entry lets tube numbers 1 to 4 index the table directly, as they do `ctrl`, `X0`
// and `produits`.
const char* const kTubes[] = {"", "tub1", "tub2", "tub3", "tub4"};
constexpr int kDebutGel = 150;  // the curve's frame at which the tube in the beaker starts freezing

// Reads the tube's number from the fourth character of the target's name: `tub3` gives 3. It
// returns 0 for no target or another name, and callers must test for 0 before indexing.
int numeroTube(const rt::Event& e)
{
    if (!e.currentTarget) return 0;
    const std::string& nom = e.currentTarget->name();
    if (nom.size() < 4 || nom[3] < '1' || nom[3] > '4') return 0;
    return nom[3] - '0';
}

// Tubes 1 and 4 share frame 2 of the beaker, tubes 2 and 3 share frame 3; frame 1 is the beaker as
// step 0 shows it.
int apparenceBecher(int tube) { return tube == 1 || tube == 4 ? 2 : 3; }
}

void TC504::definirBanc()
{
    kit::Ecran e;
    e.boutons = {"btIndex", "btQuestions", "btFin"};
    e.initialiser = [this] {
        initialiserImg10();
        appliquerPlans();
    };
    e.actualiser = [this] { actualiserImg10(); };
    e.nettoyer = [this](kit::Route) { nettoyerBanc(); };
    definirEcran(10, e);
}

void TC504::nettoyerBanc()
{
    // Cleared here and not in `initialiserImg10`, so running the set-up again on the same screen
    // keeps the reset button available.
    resetMontre_ = false;
    // Every object the plan raised leaves, or the next screen's objects would come in under it.
    child("avertissement")->setVisible(false);
    retirer({"avertissement", "becher", "supportG", "tub1", "tub2", "tub3", "tub4"});
}

// Must name the same objects as `nettoyerBanc`: one added here and not there would stay behind on
// the next screen.
void TC504::appliquerPlans()
{
    gererPlans({"avertissement", "becher", "supportG", "tub1", "tub2", "tub3", "tub4"});
}

// True as soon as the last frame is reached, so a clip with a single frame counts as finished at
// once.
bool TC504::finDeClip(const std::string& chemin) const
{
    auto c = child<rt::Clip>(chemin);
    return c->currentFrame() >= c->totalFrames();
}

// Puts the whole bench back to step 0 and forgets the tubes studied, so it serves a restart as
// well as a first entry.
void TC504::initialiserImg10()
{
    numeroDuTP = 1;
    etape = 0;
    ctrlQuestion = false;
    for (int k = 1; k <= 4; ++k) ctrl[std::size_t(k)] = false;
    capteurLance_ = acquisitionLancee_ = false;
    tubeEtudie_ = 0;

    preparerTexteEtClavier();
    clavier()->setPosition(90, 370);
    ecrireNumeroTP(1);
    child("no_TP")->setVisible(false);
    masquerA("afficheNote_TP", 270, 327);
    masquerA("bulleExplic", 25, 50);

    for (const char* c : {"capteur", "becher", "ordi", "ordi.courbe", "ordi.clavier", "ordi.usb"})
        child<rt::Clip>(c)->gotoAndStop(1);
    child("ordi.usb")->setVisible(false);
    child("ordi.palier")->setVisible(false);
    child("capteur")->setVisible(true);
    child<rt::TextField>("supportG.etiquette")->setText("");

    masquerA("avertissement", 40, 198);

    for (int t = 1; t <= 4; ++t) {
        auto tube = child<rt::Clip>(kTubes[t]);
        // The screen may start again with a tube in hand; it must be let go before it is placed,
        // or it would go on following the pointer.
        tube->stopDrag();
        tube->setPosition(X0[std::size_t(t)], Y0);
        tube->setVisible(true);
        tube->gotoAndStop(1);
        child<rt::Clip>(std::string("avertissement.cac") + char('0' + t))->gotoAndStop(1);
        child<rt::Clip>(std::string(kTubes[t]) + ".tube0")->gotoAndStop(1);
        child(std::string(kTubes[t]) + ".sonde")->setVisible(false);
        tube->setHandCursor(true);
        // The hover handlers serve at every step and are attached here; those that pick up and
        // drop depend on the step and belong to `brancherTubes`.
        tube->on(rt::Ev::Enter, this, &TC504::nommerProduit);
        tube->on(rt::Ev::Leave, this, &TC504::nommerRien);
        tube->on(rt::Ev::Release, this, &TC504::nommerRien);
    }
}

void TC504::nommerProduit(rt::Event& e)
{
    if (int t = numeroTube(e)) {
        noBt = t;
        child<rt::TextField>("supportG.etiquette")->setText(produits[std::size_t(t)]);
    }
}

void TC504::nommerRien() { child<rt::TextField>("supportG.etiquette")->setText(""); }

void TC504::deplacerTube(rt::Event& e)
{
    int t = numeroTube(e);
    // A tube already studied stays on its rack, and nothing can be picked up once a tube is in the
    // beaker.
    if (t == 0 || ctrl[std::size_t(t)] || etape != 0) return;
    noBt = t;
    child<rt::Clip>(std::string(kTubes[t]) + ".tube0")->gotoAndStop(2);
    child(kTubes[t])->startDrag(false);
    mettreDessus(kTubes[t]);
}

void TC504::placerTube(rt::Event& e)
{
    int t = numeroTube(e);
    if (t == 0 || etape != 0) return;
    auto tube = child(kTubes[t]);
    // A release can arrive without a drag having begun; it must not count as a drop.
    if (!tube->isDragged()) return;
    tube->stopDrag();
    child<rt::Clip>(std::string(kTubes[t]) + ".tube0")->gotoAndStop(1);
    if (tube->hitTestObject(*child("becher"))) {
        // The beaker has a tube of its own, `becher.tube`, which stands in for this one from now
        // on.
        tube->setVisible(false);
        tubeEtudie_ = t;
        child<rt::Clip>("becher")->gotoAndStop(apparenceBecher(t));
        appliquerPlans();
        etape = 1;
    } else {
        // Back to its own place on the rack.
        tube->setVisible(true);
        tube->setPosition(X0[std::size_t(t)], Y0);
        appliquerPlans();
    }
}

// At step 4, pressing a tube not yet studied starts the next run. All four tubes go back to the
// rack, but `ctrl` is kept, so progress is not lost. The press only resets the bench:
// `deplacerTube` is attached by a later update, so picking the tube up takes another press.
void TC504::allerEtape0(rt::Event& e)
{
    int t = numeroTube(e);
    if (t == 0 || ctrl[std::size_t(t)] || etape != 4) return;
    etape = 0;
    capteurLance_ = acquisitionLancee_ = false;
    for (int k = 1; k <= 4; ++k) {
        auto tube = child(kTubes[k]);
        tube->setPosition(X0[std::size_t(k)], Y0);
        tube->setVisible(true);
        child(std::string(kTubes[k]) + ".sonde")->setVisible(false);
    }
    appliquerPlans();
}

void TC504::deplacerCapteur()
{
    // Only a flag is raised; `sceneEtape` moves the clip on, one frame per update.
    if (etape == 1) capteurLance_ = true;
}

void TC504::lancerAcquisition()
{
    if (etape == 2) acquisitionLancee_ = true;
}

// Attaches or detaches each gesture according to the current step, so it must run on every update.
void TC504::brancherTubes()
{
    for (int t = 1; t <= 4; ++t) {
        // A studied tube can be skipped because nothing is left attached to it: its handlers were
        // detached during steps 1 to 3, and `ctrl` is set only on reaching step 4.
        if (ctrl[std::size_t(t)]) continue;
        auto tube = child(kTubes[t]);
        kit::brancherSi(etape == 0, *tube, rt::Ev::Press, this, &TC504::deplacerTube);
        kit::brancherSi(etape == 0, *tube, rt::Ev::Release, this, &TC504::placerTube);
        kit::brancherSi(etape == 4, *tube, rt::Ev::Press, this, &TC504::allerEtape0);
    }
    auto capteur = child("capteur");
    capteur->setHandCursor(etape == 1);
    kit::brancherSi(etape == 1, *capteur, rt::Ev::Release, this, &TC504::deplacerCapteur);
    auto touches = child("ordi.clavier");
    touches->setHandCursor(etape == 2);
    kit::brancherSi(etape == 2, *touches, rt::Ev::Release, this, &TC504::lancerAcquisition);
}

// Draws the current step and decides when it ends. The tests are separate `if`s in rising order,
// so a step that ends runs straight into the next within the same update; reordering them or
// chaining them with `else` would change that.
void TC504::sceneEtape()
{
    auto capteur = child<rt::Clip>("capteur");
    auto becher = child<rt::Clip>("becher");
    auto tube = child<rt::Clip>("becher.tube");
    auto ordi = child<rt::Clip>("ordi");
    // Read before step 4 marks the current tube. When the fourth tube finishes, this update still
    // writes `mess_TP141`; the next one sees all four done, writes `mess_TP142` and shows the
    // reset button.
    bool tousAvant = ctrl[1] && ctrl[2] && ctrl[3] && ctrl[4];
    if (etape == 0) {
        capteur->gotoAndStop(1);
        capteur->setVisible(true);
        becher->gotoAndStop(1);
        tube->gotoAndStop(1);
        child<rt::Clip>("becher.tube.tube0")->gotoAndStop(1);
        ordi->gotoAndStop(1);
        child<rt::Clip>("ordi.courbe")->gotoAndStop(1);
        child<rt::Clip>("ordi.clavier")->gotoAndStop(1);
        child<rt::Clip>("ordi.usb")->gotoAndStop(1);
        child("ordi.usb")->setVisible(false);
        // The full instructions appear only before the first tube is finished; later runs get the
        // last line alone.
        bool aucun = !(ctrl[1] || ctrl[2] || ctrl[3] || ctrl[4]);
        ligne1 = aucun ? message("mess_TP110") : "";
        ligne2 = aucun ? message("mess_TP111") + "\n" + message("mess_TP112") : "";
        ligne3 = aucun ? message("mess_TP113") : "";
        ligne4 = message("mess_TP114");
    }
    if (etape == 1) {
        becher->gotoAndStop(apparenceBecher(tubeEtudie_));
        // The computer has one frame per tube, so the tube's number is also the frame.
        ordi->gotoAndStop(tubeEtudie_);
        child<rt::Clip>("ordi.courbe")->gotoAndStop(1);
        tube->setVisible(true);
        tube->gotoAndStop(1);
        child<rt::Clip>("becher.tube.tube0")->gotoAndStop(1);
        child("becher.tube.sonde")->setVisible(false);
        ligne1 = message("mess_TP12" + std::to_string(tubeEtudie_));
        ligne2 = message("mess_TP120");
        ligne3.clear();
        ligne4.clear();
        // Nothing moves until the sensor is clicked. Then each update advances it by one frame,
        // and its last frame opens step 2.
        if (capteurLance_) {
            if (capteur->currentFrame() < capteur->totalFrames()) capteur->nextFrame();
            if (finDeClip("capteur")) {
                capteur->stop();
                etape = 2;
            }
        }
    }
    if (etape == 2) {
        // The probe in the tube takes over from the free sensor, which is hidden below.
        child("becher.tube.sonde")->setVisible(true);
        child<rt::Clip>("ordi.usb")->gotoAndStop(2);
        child("ordi.usb")->setVisible(true);
        capteur->setVisible(false);
        ligne2 = message("mess_TP120");
        ligne3 = message("mess_TP125");
        ligne4.clear();
        auto touches = child<rt::Clip>("ordi.clavier");
        if (acquisitionLancee_) {
            if (touches->currentFrame() < touches->totalFrames()) touches->nextFrame();
            if (finDeClip("ordi.clavier")) etape = 3;
        }
    }
    if (etape == 3) {
        ligne1.clear();
        ligne2 = message("mess_TP130");
        ligne3.clear();
        ligne4.clear();
        auto courbe = child<rt::Clip>("ordi.courbe");
        // The curve sets the pace. From frame 150 the tube follows it frame by frame: the update
        // that takes the curve from 149 to 150 also moves the tube from 1 to 2. The tube stops at
        // its own last frame if the curve runs longer.
        if (courbe->currentFrame() < courbe->totalFrames()) courbe->nextFrame();
        if (courbe->currentFrame() >= kDebutGel && tube->currentFrame() < tube->totalFrames()) tube->nextFrame();
        if (finDeClip("ordi.courbe")) {
            courbe->stop();
            tube->stop();
            etape = 4;
        }
    }
    if (etape == 4) {
        // Repeated on every update at step 4, with no further effect once set.
        if (tubeEtudie_ >= 1 && tubeEtudie_ <= 4) ctrl[std::size_t(tubeEtudie_)] = true;
        ligne1 = message("mess_TP140");
        ligne2.clear();
        ligne3.clear();
        ligne4 = message(tousAvant ? "mess_TP142" : "mess_TP141");
        if (tousAvant) resetMontre_ = true;
    }
    // The flag outlasts step 4, so the button stays shown while another run is under way.
    if (resetMontre_) bouton("btReset")->setVisible(true);
}

// Handlers are wired for the step as it stands on entry, then the scene may change it; a new
// step's gestures are therefore attached on the next update.
void TC504::actualiserImg10()
{
    ecrireLectureEtape();
    brancherTubes();
    sceneEtape();
    bool tous = true;
    for (int t = 1; t <= 4; ++t) {
        auto tube = child<rt::Clip>(kTubes[t]);
        bool fait = ctrl[std::size_t(t)];
        // Shows a studied tube on its last frame and ticks its box in the notice; the others stay
        // on frame 1.
        tube->gotoAndStop(fait ? tube->totalFrames() : 1);
        if (fait) child<rt::Clip>(std::string("avertissement.cac") + char('0' + t))->gotoAndStop(2);
        tous = tous && child<rt::Clip>(std::string("avertissement.cac") + char('0' + t))->currentFrame() == 2;
    }
    // The index button is withheld while the notice is up.
    bouton("btIndex")->setVisible(!child("avertissement")->visible());
    // Only ever set here; `initialiserImg10` is what clears it.
    if (tous) ctrlQuestion = true;
}

}  // namespace tc504
