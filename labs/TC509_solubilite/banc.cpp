/*
 * Runs the five solubility benches, one guided Méthode and four TPs, from the records in bancs_.
 * The variable etape drives them: 0 beaker on the table, 1 beaker on the balance, 2 balance at
 * zero, 3 pouring, 4 stirring, 5 clearing, 6 ready for another portion, 7 saturation notice, 8
 * questions. Mouse handlers raise flags or set the step, and the update then plays it. Steps 3 to
 * 6 repeat for each portion until saturante() holds. An update writes the text, attaches the
 * handlers, plays the step and, at step 8, marks the answers.
 */
#include <algorithm>

#include "kit/arreter_sur_image.h"
#include "kit/chrono.h"
#include "kit/deposer.h"
#include "kit/remettre.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "quest_tp.h"
#include "tc509.h"

namespace tc509 {

namespace {
// Rest position of the hand, to which it returns after a pour or a missed drop.
constexpr double kMainX = 590, kMainY = 320;
constexpr double kBecherX = 100, kBecherY = 330, kBecherEchelle = 1.3;
constexpr double kSurBalanceX = 300, kSurBalanceY = 265;
// Positions in the unit list of the answer sheet, compared with selectedIndex in reponseJuste.
constexpr int kUniteKg = 0, kUniteG = 1, kUniteML = 2, kUniteL = 3, kUniteGL = 4;

kit::Decimal d(const char* v) { return kit::Decimal::of(v); }

// Called on each update with a condition. off is given the same event, object and method as on, so
// that it names the very handler that was attached.
void attacher(rt::DisplayObject& o, bool actif, rt::Ev ev, TC509* lab, void (TC509::*m)())
{
    if (actif)
        o.on(ev, lab, m);
    else
        o.off(ev, lab, m);
}
}

void TC509::definirBancs()
{
    // Each record gives the frame, the TP number (0 for the Méthode), the title, the opening text,
    // the reading before zeroing, the readings after each portion, the colour opacities, then the
    // right volume in mL, mass in g and solubility in g/L, and the explanation lines. The last
    // three values must agree: 36 g in 100 mL is 36 / 0.1 = 360 g/L, and 37.5 g in 125 mL is 300
    // g/L. The readings are totals, not portions, and the last one matches the right mass.
    bancs_ = {
        {5, 0, "Solubilité du sel dans l'eau", "", "161.0", {"9.01", "17.10", "27.01", "36.00"}, {},
         d("100"), d("36"), d("360"), {"mess_R01", "mess_R02", "mess_R03", "mess_R04"}},
        {12, 3, "Solubilité du bicarbonate de sodium dans l'eau", "mess_TP30", "401.0", {"9.01", "18.00"}, {},
         d("200"), d("18"), d("90"), {"mess_R31", "mess_R32", "mess_R33", "mess_R34"}},
        {13, 4, "Solubilité du sulfate de cuivre dans l'eau", "mess_TP40", "164.3", {"9.01", "17.98", "27.01", "37.00"},
         {0.3, 0.6, 1, 1}, d("100"), d("37"), d("370"), {"mess_R41", "mess_R42", "mess_R43", "mess_R44"}},
        {14, 5, "Solubilité du café instantané dans l'eau", "mess_TP50", "401.0", {"6.5", "13.5", "20"},
         {0.6, 0.8, 1}, d("200"), d("20"), d("100"), {"mess_R51", "mess_R52", "mess_R53", "mess_R54"}},
        {15, 6, "Solubilité du sulfate de fer dans l'eau", "mess_TP60", "164.3",
         {"7.51", "14.98", "22.02", "30.01", "37.50"}, {0.3, 0.6, 0.8, 1, 1}, d("125"), d("37.5"), d("300"),
         {"mess_R61", "mess_R62", "mess_R63", "mess_R64"}},
    };
    for (const DonneesBanc& b : bancs_) {
        // The closures and banc_ keep pointers to these records, so bancs_ must not be refilled or
        // resized once the screens are defined.
        const DonneesBanc* p = &b;
        kit::Ecran e;
        e.boutons = b.tp ? std::vector<std::string>{"btQuestions", "btFin", "btCorrige"}
                         : std::vector<std::string>{"btIndex"};
        e.initialiser = [this, p] { initialiserBanc(*p); };
        e.actualiser = [this, p] { actualiserBanc(*p); };
        e.mise = kit::MiseEnLignes::Aucune;
        for (int k = 1; k <= 3; ++k) e.champs.push_back({.chemin = "questionTP.reponse" + std::to_string(k) + ".valeur"});
        for (int k = 1; k <= 3; ++k) e.listes.push_back("questionTP.reponse" + std::to_string(k) + ".cb");
        // The Méthode has no mark to record; questionsBanc checks its answers itself.
        if (b.tp) {
            e.notation.tp = b.tp;
            for (int k = 1; k <= 3; ++k)
                e.notation.items.push_back({"questionTP.smiley" + std::to_string(k), [this, p, k] { return reponseJuste(*p, k); }});
        }
        definirEcran(b.frame, e);
    }
}

bool TC509::reponseJuste(const DonneesBanc& b, int k) const
{
    std::string r = "questionTP.reponse" + std::to_string(k);
    std::string texte = child<rt::TextField>(r + ".valeur")->text();
    int unite = child<rt::ComboBox>(r + ".cb")->selectedIndex();
    switch (k) {
    case 1:
        // The volume is right in mL or in L: 100 mL, or 0.1 L after a shift of three decimal
        // places.
        return kit::egalAvecUnite(texte, unite, {{kUniteML, b.volume}, {kUniteL, b.volume.decale(-3)}});
    case 2:
        // The mass likewise: 18 g or 0.018 kg.
        return kit::egalAvecUnite(texte, unite, {{kUniteG, b.masse}, {kUniteKg, b.masse.decale(-3)}});
    default:
        return kit::egalAvecUnite(texte, unite, {{kUniteGL, b.solubilite}});
    }
}

void TC509::initialiserBanc(const DonneesBanc& b)
{
    banc_ = &b;
    etape = 0;
    item = 0;
    // One more than the number of portions, which caps the count in solvantOn.
    itemMax = int(b.masses.size()) + 1;
    // The beaker cannot be moved until the magnifier has been used, which sets ctrlLoupe.
    ctrlLoupe = ctrlTare = false;
    // Lets the first press on the hand count a portion.
    ctrlItem = true;
    ctrlValid = false;
    // Entry 0 is the reading at zero, so that item indexes the readings directly: for the salt,
    // item 2 gives "17.10".
    masseSolut = {"00.0"};
    masseSolut.insert(masseSolut.end(), b.masses.begin(), b.masses.end());
    preparerTexte();
    if (b.tp) {
        masquerA("afficheNote_TP", 490, 120);
    }
    ecrireBulle(b.explications, {2});

    auto becher = kit::remettre(child<rt::Clip>("becher"), kBecherX, kBecherY, kBecherEchelle);
    kit::arreterSurImage(*this, "becher.main", 1, false);
    child<rt::Clip>("coupelle")->gotoAndStop(1);
    child("coupelle.spatule")->setVisible(true);
    auto spatule = child<rt::Clip>("mainD");
    spatule->gotoAndStop(1);
    spatule->setPosition(kMainX, kMainY);
    auto balance = child<rt::Clip>("balance");
    balance->gotoAndStop(2);
    child<rt::TextField>("balance.etiquette1")->setText("00.00");
    child("balance.bt_OnOff")->setMouseEnabled(false);
    auto agitateur = child<rt::Clip>("agitateurMain");
    agitateur->setPosition(300, 180);
    agitateur->stop();
    agitateur->setVisible(false);
    child("becher.agitateur")->setVisible(true);
    auto trouble = child<rt::Clip>("becher.trouble");
    // The cloudiness starts transparent; step 4 brings it in and step 5 takes it out.
    trouble->setAlpha(0);
    trouble->gotoAndStop(1);
    child<rt::Clip>("becher.liquide")->gotoAndStop(1);
    auto couleur = child<rt::Clip>("becher.liquide2");
    couleur->gotoAndStop(1);
    couleur->setAlpha(0);
    auto avis = child("aviSature");
    avis->setPosition(322, 195);  // beside the question sheet, which it stays shown with
    avis->setVisible(false);

    auto feuille = child<QuestTP>("questionTP");
    feuille->gotoAndStop(1);
    // The sheet stays hidden until step 8.
    feuille->setVisible(false);
    feuille->initialiserQuestion1();
    child<rt::TextField>("questionTP.titre")->setText(b.titre);
    for (int k = 1; k <= 3; ++k) child("questionTP.smiley" + std::to_string(k))->setVisible(false);

    if (b.tp) {
        masquerA("aide", 120, 5);
        masquerA("avertissement", 50, 220);
    }
    auto loupe = child("bt_Loupe");
    loupe->on(rt::Ev::Press, this, &TC509::zoomer);
    loupe->on(rt::Ev::Release, this, &TC509::dezoomer);
    // Leaving the button counts as a release, so the beaker does not stay enlarged when the
    // pointer slides off while pressed.
    loupe->on(rt::Ev::Leave, this, &TC509::dezoomer);
}

void TC509::zoomer()
{
    auto becher = child("becher");
    // the scale's numbers are readable only enlarged
    child("becher.chiffres")->setVisible(true);
    // Frame 4 is not one of the benches defined here: its beaker has its own scale and does not
    // use ctrlLoupe.
    if (currentFrame() == 4) {
        becher->setScale(3);
        return;
    }
    becher->setScale(3);
    becher->setY(300);
    kit::arreterSurImage(*this, "becher.main", 1, false);
    // Stays true after the release, and this is what frees the beaker in brancherBanc.
    ctrlLoupe = true;
}

void TC509::dezoomer()
{
    auto becher = child("becher");
    child("becher.chiffres")->setVisible(false);
    if (currentFrame() == 4) {
        becher->setScale(1.2);
        return;
    }
    becher->setScale(kBecherEchelle);
    becher->setY(kBecherY);
    kit::arreterSurImage(*this, "becher.main", 1, false);
}

void TC509::mainBecherOn()
{
    kit::arreterSurImage(*this, "becher.main", 1, true);
}

void TC509::deplacerBecher()
{
    kit::arreterSurImage(*this, "becher.main", 2, true);
    child("becher")->startDrag(false);
}

void TC509::poserBecher()
{
    auto becher = child("becher");
    becher->stopDrag();
    auto balance = child("balance");
    // On the balance, this handler changes only the step; the next update places the beaker
    // exactly and hides its hand. Dropped elsewhere, the beaker goes back to its start.
    if (balance && becher->hitTestObject(*balance)) {
        etape = 1;
        return;
    }
    becher->setPosition(kBecherX, kBecherY);
    kit::arreterSurImage(*this, "becher.main", 1, false);
}

// Leaves a flag that step 1 consumes, so the change of step happens inside the update.
void TC509::mettreAZero() { ctrlTare = true; }

void TC509::appelerMain()
{
    auto main = child<rt::Clip>("mainD");
    if (main->currentFrame() == 1) main->gotoAndStop(2);
}

void TC509::solvantOn()
{
    auto main = child<rt::Clip>("mainD");
    main->gotoAndStop(2);
    main->startDrag(false);
    // A portion counts once: ctrlItem stays false until the solution has cleared in step 5, so
    // dropping the hand beside the beaker and picking it up again does not add another.
    if (ctrlItem && item < itemMax) {
        ++item;
        ctrlItem = false;
    }
    child("coupelle.spatule")->setVisible(false);
    // The dish has one frame per portion taken, and frame 1 is the untouched dish.
    child<rt::Clip>("coupelle")->gotoAndStop(item + 1);
}

void TC509::solvantOff()
{
    auto main = child("mainD");
    // The hand must be released above the beaker, strictly within 360 to 440 across and 100 to 200
    // down. A good drop is moved to (400, 145), the start of the pour.
    bool dessus = main->x() > 360 && main->x() < 440 && main->y() > 100 && main->y() < 200;
    if (kit::deposerOuRamener(*main, dessus, {400, 145}, {kMainX, kMainY}))
        etape = 3;
    else
        child("coupelle.spatule")->setVisible(true);
}

void TC509::afficherAvis() { etape = 7; }

// Each handler is attached only while its step holds, so nothing can be done out of turn.
void TC509::brancherBanc()
{
    bool tp = banc_ && banc_->tp;
    auto becher = child("becher");
    // Both conditions are needed: the scale must have been read, and the beaker must still be on
    // the table.
    bool becherActif = etape == 0 && ctrlLoupe;
    becher->setHandCursor(becherActif);
    attacher(*becher, becherActif, rt::Ev::Enter, this, &TC509::mainBecherOn);
    attacher(*becher, becherActif, rt::Ev::Press, this, &TC509::deplacerBecher);
    attacher(*becher, becherActif, rt::Ev::Release, this, &TC509::poserBecher);
    // Once the release handler is detached, nothing else would end a drag still in progress.
    if (!becherActif && becher->isDragged()) becher->stopDrag();

    auto tare = child("balance.bt_Tare");
    tare->setMouseEnabled(etape == 1);
    attacher(*tare, etape == 1, rt::Ev::Release, this, &TC509::mettreAZero);

    // A portion can be taken after zeroing or after the previous one has dissolved, not during the
    // pour or the stirring.
    bool spatuleActive = etape == 2 || etape == 6;
    attacher(*child("coupelle"), spatuleActive, rt::Ev::Enter, this, &TC509::appelerMain);
    auto main = child("mainD");
    main->setHandCursor(spatuleActive);
    attacher(*main, spatuleActive, rt::Ev::Press, this, &TC509::solvantOn);
    attacher(*main, spatuleActive, rt::Ev::Release, this, &TC509::solvantOff);
    if (!spatuleActive && main->isDragged()) main->stopDrag();
    // On a TP, a saturated solution stays at step 5 without a word. Going back to the hand, as if
    // to add more, brings up the notice.
    attacher(*main, tp && etape == 5 && saturante(), rt::Ev::Enter, this, &TC509::afficherAvis);
}

void TC509::actualiserBanc(const DonneesBanc& b)
{
    // These lines were written by the previous update, since etapesBanc runs after this.
    std::string texte = ligne1 + "\n" + ligne2 + "\n" + (b.tp ? "\n" : "") + ligne3 + "\n\n" + ligne4;
    champ("affichage")->setText(texte);
    // Attached before the step is played, so a step reached in this update gets its handlers in
    // the next one.
    brancherBanc();
    etapesBanc(b);
    // Comes after etapesBanc, so the sheet is marked in the same update that opens it.
    if (etape == 8) questionsBanc(b);
}

// The steps are successive ifs, not a switch: a step that ends by setting the next one lets that
// block run in the same update. Their order in the code is therefore the order of the experiment.
void TC509::etapesBanc(const DonneesBanc& b)
{
    bool methode = b.tp == 0;
    auto becher = child<rt::Clip>("becher");
    auto mainBecher = child("becher.main");
    auto balance = child<rt::TextField>("balance.etiquette1");
    auto loupe = child("bt_Loupe");
    auto main = child<rt::Clip>("mainD");
    auto trouble = child("becher.trouble");
    auto agitateur = child<rt::Clip>("agitateurMain");
    auto chrono = child<kit::ChronoTC310>("chronometre");
    auto surBalance = [&] {
        loupe->setVisible(false);
        becher->setPosition(kSurBalanceX, kSurBalanceY);
        mainBecher->setVisible(false);
    };
    // On a TP the instructions are wiped, so the pupil works without the Méthode's guidance.
    auto lignesTP = [&] {
        if (!methode) ecrireLignes("", "", "", "");
    };

    if (etape == 0) {
        if (methode)
            ecrireLignes("mess_MD40", "", ctrlLoupe ? "" : "mess_MD410", ctrlLoupe ? "mess_MD411" : "");
        else
            ecrireLignes(b.ouverture, "mess_TP31", "mess_TP32", "mess_TP04");
        loupe->setVisible(true);
        balance->setText("00.0");
    }
    if (etape == 1) {
        if (methode) ecrireLignes("", "mess_MD42", "", "");
        lignesTP();
        surBalance();
        child<rt::Clip>("becher.main")->gotoAndStop(1);
        balance->setText(b.lectureTare);
        // Consumes the request, so that it cannot act again on a later pass.
        if (ctrlTare) {
            ctrlTare = false;
            etape = 2;
        }
    }
    if (etape == 2) {
        if (methode) ecrireLignes("mess_MD43", "", "", "");
        lignesTP();
        balance->setText(masseSolut[0]);
        becher->setPosition(kSurBalanceX, kSurBalanceY);
        mainBecher->setVisible(false);
    }
    if (etape == 3) {
        if (methode) ecrireLignes("", "mess_MD44", "mess_MD45", "");
        lignesTP();
        surBalance();
        // The pour plays in three stages, one frame or move per update: the hand tips, the
        // beaker's clip runs, then the hand travels back.
        if (main->currentFrame() < main->totalFrames()) {
            main->nextFrame();
        } else {
            main->stop();
            // The reading, the liquid and the cloudiness change at frame 5 of the beaker, part-way
            // through its animation. The bounds matter because item can go up to itemMax, one past
            // the last reading.
            if (becher->currentFrame() == 5 && item >= 0 && item < int(masseSolut.size())) {
                balance->setText(masseSolut[std::size_t(item)]);
                child<rt::Clip>("becher.liquide")->gotoAndStop(item + 1);
                child<rt::Clip>("becher.trouble")->gotoAndStop(item + 1);
                // Colourless solutions have no opacities and skip this. For the copper sulphate,
                // portion 2 shows frame 3 at opacity 0.6.
                if (!b.opacites.empty() && item >= 1 && item <= int(b.opacites.size())) {
                    auto couleur = child<rt::Clip>("becher.liquide2");
                    couleur->gotoAndStop(item + 1);
                    couleur->setAlpha(b.opacites[std::size_t(item - 1)]);
                }
            }
            // Stops one frame short of the end, because the last frame is kept for an unsaturated
            // solution in step 4.
            if (becher->currentFrame() < becher->totalFrames() - 1) {
                becher->nextFrame();
            } else {
                becher->gotoAndStop(becher->totalFrames() - 1);
                // From (400, 145) the hand takes (590 - 400) / 5 = 38 moves and ends at y = 335,
                // so it is then set exactly on its rest position.
                if (main->x() < kMainX) {
                    main->setPosition(main->x() + 5, main->y() + 5);
                } else {
                    main->setPosition(kMainX, kMainY);
                    child("coupelle.spatule")->setVisible(true);
                    etape = 4;
                }
            }
        }
        // Readied throughout the pour, so the stirring of each portion starts from a fresh
        // chronometer.
        chrono->initialiserMoteur();
        chrono->chronoMax = 4;
    }
    if (etape == 4) {
        if (methode) ecrireLignes("", "mess_MD44", "", "");
        lignesTP();
        surBalance();
        main->gotoAndStop(1);
        // The cloudiness rises by 0.1 an update, so in about ten updates, and min keeps it from
        // passing 1.
        if (trouble->alpha() < 1) {
            trouble->setAlpha(std::min(1.0, trouble->alpha() + 0.1));
        } else {
            trouble->setAlpha(1);
            becher->gotoAndStop(saturante() ? becher->totalFrames() - 1 : becher->totalFrames());
        }
        agitateur->play();
        agitateur->setVisible(true);
        child("becher.agitateur")->setVisible(false);
        chrono->lancerUneFois();
        // The chronometer, not the cloudiness, ends the stirring.
        if (chrono->actionFin) etape = 5;
    }
    if (etape == 5) {
        agitateur->stop();
        agitateur->setVisible(false);
        child("becher.agitateur")->setVisible(true);
        // Clears at half the speed it appeared, in about twenty updates.
        if (trouble->alpha() > 0) {
            trouble->setAlpha(std::max(0.0, trouble->alpha() - 0.05));
        } else {
            trouble->setAlpha(0);
            // The portion is finished, so the next press may count a new one.
            ctrlItem = true;
            if (saturante()) {
                becher->gotoAndStop(becher->totalFrames() - 1);
                // The Méthode announces saturation itself. A TP remains at step 5 until the pupil
                // returns to the hand or asks for the questions.
                if (methode) etape = 7;
            } else {
                // Back to frame 1, so that the next pour passes through frame 5 again and updates
                // the balance.
                becher->gotoAndStop(1);
                etape = 6;
            }
        }
    }
    // On a TP, a visible btVerif means the questions were asked for. They open at once if the
    // solution is saturated and clearing; otherwise the warning is shown.
    if (!methode && bouton("btVerif")->visible()) {
        if (etape == 5 && saturante())
            etape = 8;
        else
            child("avertissement")->setVisible(true);
    }
    if (etape == 6 && methode) ecrireLignes("mess_MD46", "mess_MD47", "", "");
    if (etape == 7) {
        ecrireLignes("", "mess_MD48", "", "");
        bouton("btQuestions")->setVisible(true);
        child("aviSature")->setVisible(true);
        if (bouton("btVerif")->visible()) etape = 8;
    }
    if (etape == 8) {
        child("questionTP")->setVisible(true);
        bouton("btQuestions")->setVisible(false);
        if (!methode) {
            bouton("btCorrige")->setVisible(false);
            // The test above shows the warning again at steps 7 and 8, where etape is no longer 5,
            // so it has to be hidden on each update here.
            child("avertissement")->setVisible(false);
            child("aviSature")->setVisible(false);
        }
    }
}

void TC509::questionsBanc(const DonneesBanc& b)
{
    // The marking of a TP uses the items listed in definirBancs.
    if (b.tp) {
        noterEnDirect();
        return;
    }
    bool toutJuste = true;
    for (int k = 1; k <= 3; ++k) {
        // Computed apart from toutJuste, so that a wrong first answer does not stop the other
        // marks from being set.
        bool juste = reponseJuste(b, k);
        // The mark takes frame 1 or 2 straight away but is shown only once ctrlValid is true.
        kit::arreterSurImage(*this, "questionTP.smiley" + std::to_string(k), juste ? 1 : 2, ctrlValid);
        toutJuste = toutJuste && juste;
    }
    if (!ctrlValid) {
        ecrireLignes("mess_TP02", "", "", "");
        return;
    }
    bouton("btVerif")->setVisible(false);
    bouton("btExplique")->setVisible(true);
    ecrireLignes(toutJuste ? "mess_MD05" : "mess_MD06", "message002", "mess_MD02", "");
}

}  // namespace tc509
