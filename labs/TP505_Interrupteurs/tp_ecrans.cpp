/*
 * Sets up and refreshes the two screens of each TP: a question about the lamps, then the schematic
 * to complete. Until ctrlValid is set, a refresh recomputes the marks from the combo box or from
 * the schematic's notDrag; afterwards it shows the result. In part B, a right answer or a request
 * for the correction sets ctrlCorrige. From then on the office holds the state: clicks on the
 * schematic's switches act on the office, and refreshes copy its switches and lamps back to the
 * schematic.
 */
#include "anim_bureau.h"
#include "bloc_texte.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "schema_drag_drop.h"
#include "tp505.h"

namespace tp505 {

namespace {
// The right entry of `cb1` for circuits 1 to 5.
constexpr int kBonneReponse[6] = {-1, 1, 2, 0, 4, 3};
// Marks for part A and part B, so a complete TP is worth 1 + 3 = 4.
constexpr unsigned kMaxA = 1, kMaxB = 3;
const rt::Ev kClic = rt::Ev::Click;
}  // namespace

rt::Ref<AnimBureau> TP505::bureau5() const { return child<AnimBureau>("bureau5"); }

rt::Ref<SchemaDragDrop> TP505::schema() const { return child<SchemaDragDrop>("clipDrag"); }

void TP505::definirTP(int n)
{
    // TP 1 takes frames 5 and 6, TP 5 frames 13 and 14; poursuivre relies on part A being odd and
    // part B even.
    int a = 2 * n + 3;
    definirEcran(a, {.boutons = {"btFin", "btSuite"},
                     .initialiser = [this, n] { initialiserTPA(n); },
                     .actualiser = [this, n] { actualiserTPA(n); },
                     .mise = kit::MiseEnLignes::Suivies});
    definirEcran(a + 1, {.boutons = {"btFin", "btSuite"},
                         .initialiser = [this, n] { initialiserTPB(n); },
                         .actualiser = [this, n] { actualiserTPB(n); },
                         .nettoyer = [this](kit::Route) { debrancherCorrection(); },
                         .mise = kit::MiseEnLignes::Suivies});
}

void TP505::montrerIndexSiPermis()
{
    // Once an answer has been validated in the series, the index button stays hidden on later
    // screens.
    bouton("btIndex")->setVisible(!indexMasque);
}

// What every TP screen's entry does after its set-up.
void TP505::preparerBureau()
{
    bouton("btVerif")->setVisible(false);
    bouton("btCorrige")->setVisible(false);
    bouton("btSuite")->setVisible(true);
    champ("affichage")->setMouseEnabled(false);
    auto nuit = bureau5()->child("nuit");
    nuit->setMouseEnabled(false);
    nuit->setVisible(true);
}

void TP505::preparerTP()
{
    actualiserNotation();
    cabler(params().cablageTP);
    montrerIndexSiPermis();
}

// ---------------------------------------------------------------- part A

void TP505::initialiserTPA(int n)
{
    preparerBureau();
    auto bloc = child<BlocTexte>("clipQuestions");
    bloc->child<rt::Clip>("smiley")->gotoAndStop(1);
    bloc->setPosition(360, 150);
    bloc->setVisible(true);
    schema()->setVisible(false);
    // Shows the rank in the series, not the circuit: n, the TP drawn, is kept in numeroDuTP.
    ecrireNumeroTP(noTpAffiche);
    child("no_TP")->setVisible(true);
    masquerA("afficheNote_TP", 461, 340);
    numeroDuTP = n;
    ctrlValid = false;
    bloc->initialiserCombo();
    preparerTP();
}

void TP505::actualiserTPA(int n)
{
    auto k = std::size_t(n);
    auto bloc = child<BlocTexte>("clipQuestions");
    auto smiley = bloc->child<rt::Clip>("smiley");
    // For circuit 3 the right entry is index 0, the first of the list.
    bool juste = bloc->child<rt::ComboBox>("cb1")->selectedIndex() == kBonneReponse[n];
    smiley->gotoAndStop(juste ? 1 : 2);
    bureau5()->gotoAndStop(n);
    bloc->gotoAndStop(n);
    // These texts are written before the marks are recomputed below, so they can lag by one
    // refresh. It does not show: the block is hidden until ctrlValid, and the marks are no longer
    // rewritten after that.
    child<rt::TextField>("afficheNote_TP.etiquetteNote")->setText(std::to_string(notAffiche));
    child<rt::TextField>("afficheNote_TP.etiquetteMax")->setText(std::to_string(maxAffiche));
    auto bas = bloc->child<rt::TextField>("etiquetteBas");
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btSuite")->setVisible(false);
        child("afficheNote_TP")->setVisible(false);
        smiley->setVisible(false);
        // The smiley's frame carries the verdict even while it is hidden: 1 for right, 2 for
        // wrong.
        notTPA[k] = smiley->currentFrame() == 1 ? 1 : 0;
        maxTPA[k] = kMaxA;
        notTP[k] = notTPA[k];
        maxTP[k] = maxTPA[k];
        notAffiche = notTPA[k];
        maxAffiche = kMaxA;
        bas->setText("");
        ecrireLignes("mess_TP01", "", "", "mess_TP02");
    } else {
        bouton("btVerif")->setVisible(false);
        bouton("btSuite")->setVisible(true);
        child("afficheNote_TP")->setVisible(true);
        smiley->setVisible(true);
        bas->setText(message("mess_R" + std::to_string(n)));
        ecrireLignes(notAffiche == maxAffiche ? "message001" : "message003", "", "", "");
    }
    bloc->setVisible(true);
}

// ---------------------------------------------------------------- part B

void TP505::initialiserTPB(int)
{
    preparerBureau();
    schema()->setVisible(true);
    child("clipQuestions")->setVisible(false);
    child<rt::TextField>("no_TP.etiqDer")->setText(std::to_string(nombreDeTP));
    child("no_TP")->setVisible(true);
    masquerA("afficheNote_TP", 220, 350);
    ctrlValid = false;
    ctrlCorrige = false;
    // Must precede the first refresh, which would otherwise score this circuit on the count of the
    // one before.
    schema()->remettreAZero();
    preparerTP();
    cabler({{"btCorrige", kClic, "corriger"}});
}

void TP505::actualiserTPB(int n)
{
    auto k = std::size_t(n);
    auto s = schema();
    // The schematic's frame is the circuit number, which selects its drop rules and its answer.
    s->gotoAndStop(n);
    bureau5()->gotoAndStop(n);
    child<rt::TextField>("afficheNote_TP.etiquetteNote")->setText(std::to_string(notAffiche));
    child<rt::TextField>("afficheNote_TP.etiquetteMax")->setText(std::to_string(maxAffiche));
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btSuite")->setVisible(false);
        child("afficheNote_TP")->setVisible(false);
        ecrireLignes("mess_TP03", "mess_TP04", "", "mess_TP02");
        // All or nothing: three well-placed dipoles out of four still give 0.
        notTPB[k] = s->notDrag == 4 ? kMaxB : 0;
        maxTPB[k] = kMaxB;
        notAffiche = notTPB[k];
        maxAffiche = kMaxB;
        // Adds the mark kept from part A, so a right question and a right schematic give 1 + 3 =
        // 4.
        notTP[k] = notTPA[k] + notTPB[k];
        maxTP[k] = maxTPA[k] + maxTPB[k];
    } else {
        bouton("btVerif")->setVisible(false);
        child("afficheNote_TP")->setVisible(true);
        ligne3.clear();
        ligne4.clear();
        bool juste = notAffiche == maxAffiche;
        // A right schematic is frozen as it lies and enters correction mode at once, in this same
        // refresh, without the correction button.
        if (juste) {
            s->stopperDragDrop();
            ctrlCorrige = true;
            bouton("btCorrige")->setVisible(false);
            bouton("btSuite")->setVisible(true);
            ligne1 = message("message002");
            ligne2 = message("message006");
        } else if (ctrlCorrige) {
            ligne1 = message("message006");
            ligne2 = message("message007");
            bouton("btSuite")->setVisible(true);
            bouton("btCorrige")->setVisible(false);
        } else {
            // Wrong and not yet corrected: the correction is the way forward offered, and
            // `btSuite` comes back once ctrlCorrige is set.
            ligne1 = message("message005");
            ligne2.clear();
            bouton("btSuite")->setVisible(false);
            bouton("btCorrige")->setVisible(true);
        }
    }
    // Tested after the branches above because the right-answer branch has just set it.
    if (ctrlCorrige) modeCorrection(n);
}

// Moves the pieces to the answer and ends the dragging; the marks stay as validated. The next part
// B refresh then enters modeCorrection.
void TP505::corriger()
{
    schema()->corrigerPlacements();
    ctrlCorrige = true;
}

// Runs at each part B refresh while ctrlCorrige is set, copying the office's state to the
// schematic. Since compter accepts layouts with pieces swapped, it also moves pieces where needed
// so that each symbol stands for the right switch or lamp of the office.
void TP505::modeCorrection(int n)
{
    auto s = schema();
    auto b = bureau5();
    auto miroir = [&](const char* symbole, const char* clip) {
        s->child<rt::Clip>(symbole)->gotoAndStop(b->child<rt::Clip>(clip)->currentFrame());
    };
    auto interrupteur = [&](int k, const char* clip) { s->montrerPosition(k, b->child<rt::Clip>(clip)->currentFrame()); };
    // Circuits 1 and 2 use one switch, drag0 and drag1 respectively, and both follow the office's
    // inter1.
    if (n == 1) interrupteur(0, "inter1");
    if (n == 2) interrupteur(1, "inter1");
    if (n >= 3) {
        interrupteur(0, "inter1");
        interrupteur(1, "inter2");
    }
    miroir("drag2", "lampe1");
    // Circuit 5 has a single lamp; drag3 is hidden there.
    if (n <= 4) miroir("drag3", "lampe2");
    // Either switch may be in either branch, so each lamp takes the x of its own switch: with
    // drag0 at 218, L1 moves to 218 as well.
    if (n == 3) {
        s->child("drag2")->setX(s->child("drag0")->x());
        s->child("drag3")->setX(s->child("drag1")->x());
    }
    // the two-way switch's position 2 feeds the middle branch, where L1 then lights
    if (n == 2) {
        s->child("drag2")->setX(180);
        s->child("drag3")->setX(218);
    }
    // The two switches may have been accepted in each other's place; this puts inter1's switch at
    // the top and inter2's in the right branch. The figures repeat kHaut and kInterDroite and must
    // stay equal to them.
    if (n == 4) {
        s->poser(0, {115, 67, 0});
        s->poser(1, {218, 110, 90});
    }
    // Same reason for the two-way switches. The rotations matter too, since compter ignores them
    // in this circuit; the figures repeat the places given by solution.
    if (n == 5) {
        s->poser(0, {200, 95, 90});
        s->poser(1, {200, 200, -90});
        s->poser(2, {39, 145, 90});
        s->child("drag2.bouton")->setVisible(false);
    }
    brancherCorrection(n);
}

// A click does not flip the symbol itself: it acts on the office, and modeCorrection then copies
// the new position back.
void TP505::brancherCorrection(int n)
{
    auto s = schema();
    if (n == 1) s->child("drag0")->on(kClic, this, &TP505::actionSurBureau);
    if (n == 2) s->child("drag1")->on(kClic, this, &TP505::actionSurBureau);
    if (n >= 3) {
        s->child("drag0")->on(kClic, this, &TP505::action1SurBureau);
        s->child("drag1")->on(kClic, this, &TP505::action2SurBureau);
    }
}

// Removes the three handlers from both switches without needing to know which circuit attached
// which, so that none is left for the next TP.
void TP505::debrancherCorrection()
{
    auto s = schema();
    for (const char* nom : {"drag0", "drag1"}) {
        auto d = s->child(nom);
        d->off(kClic, this, &TP505::actionSurBureau);
        d->off(kClic, this, &TP505::action1SurBureau);
        d->off(kClic, this, &TP505::action2SurBureau);
    }
}

void TP505::actionSurBureau() { bureau5()->synchroniserAvecDrag(); }

void TP505::action1SurBureau() { bureau5()->basculer("inter1"); }

void TP505::action2SurBureau() { bureau5()->basculer("inter2"); }

}  // namespace tp505
