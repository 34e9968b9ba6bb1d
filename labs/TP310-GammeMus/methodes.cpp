/*
 * Runs the three Méthode screens, numbered 2 to 4, each with a set-up method and an update method.
 * Screen 2 is a guided sequence held in etape: pointer handlers and clip playheads move it from 0
 * to 9, and the update acts on the current value. Screen 3 only shows text, and screen 4 checks
 * two typed frequencies with their units. Screens 2 and 4 write ligne1 to ligne4 to the display at
 * the start of an update, so a line assigned later in that update shows at the next one.
 */
#include "kit/decimal.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "tp310.h"

namespace tp310 {

namespace {
constexpr int kHz = 1;  // the unit lists hold "s" then "Hz"
}

void TP310::definirMethodes()
{
    definirMethode(2, &TP310::initialiserImg2, &TP310::actualiserImg2, kit::MiseEnLignes::Aucune);

    // This screen has nothing to animate or check, so its update is the plain text join itself.
    definirMethode(3, &TP310::initialiserImg3, &TP310::ecrireQuatreLignes, kit::MiseEnLignes::Aucune);

    auto m3 = ecranDe({"btIndex", "btFin", "btVerif"}, &TP310::initialiserImg4, &TP310::actualiserImg4,
                      kit::MiseEnLignes::Aucune);
    // The paths name fields inside the sheet and the characters they take; initialiserImg4 sets
    // the same digits-only rule on the fields themselves.
    m3.champs = {{"questionTP.reponse1.valeur", "0-9"}, {"questionTP.reponse2.valeur", "0-9"}};
    // Untouched unit lists read -1: "60" alone is not yet an answer.
    m3.listes = {"questionTP.reponse1.cb", "questionTP.reponse2.cb"};
    definirEcran(4, m3);
}

// --- Méthode 1: noise of a drill, sound of a flute -----------------------------------------
void TP310::initialiserImg2()
{
    // Puts back everything the sequence alters, so that entering the screen again starts from the
    // same picture. The flautist starts transparent rather than hidden because step 5 fades it in
    // through its alpha.
    bouton("btSuite")->setVisible(false);
    preparerTexteEtClavier();
    placerOrdi(0.7, 500, 280, true, 1);
    clip("ordi")->gotoAndStop(1);
    clip("ordi.graphique.courbeH")->gotoAndStop(1);
    clip("ordi.graphique.courbeB")->gotoAndStop(1);
    auto main = clip("mainClavier");
    main->gotoAndStop(1);
    main->setVisible(false);
    clip("perceuse")->gotoAndStop(1);
    clip("perceuse")->setAlpha(1);
    clip("perceuse.mandrin")->gotoAndStop(1);
    clip("flutiste")->gotoAndStop(1);
    clip("flutiste")->setAlpha(0);
    clip("bruit")->gotoAndStop(1);
    clip("bruit")->setVisible(false);
    child("Bt_Zoom")->setVisible(false);
    etape = 0;
}

// The step test makes a second press during the hand's animation do nothing. On a screen without
// the hand the step still becomes 1.
void TP310::lancerAcquisition()
{
    if (etape != 0) return;
    etape = 1;
    if (auto main = clip("mainClavier")) main->play();  // not on every screen this runs on
}

// Starts the drill but leaves etape at 2; actualiserImg2 moves on to 3 once the drill's clip has
// reached its last frame.
void TP310::percer()
{
    if (etape == 2) clip("perceuse")->play();
}

void TP310::jouerNote()
{
    if (etape != 6) return;
    clip("flutiste")->play();
    etape = 7;
}

// Enlarges the computer from the 0.7 set by initialiserImg2 to 1.2 and shifts it to the left. Step
// 9 then swaps the graph and fades the flautist out.
void TP310::zoomPlus()
{
    if (etape != 8) return;
    auto o = clip("ordi");
    o->setScale(1.2);
    o->setPosition(450, 280);
    etape = 9;
}

// Makes a target clickable only during its own step, and shows the hand cursor for just that time.
// It is called for the four targets at each update, with the handler given both to add and to
// remove it, so both calls must name the same method.
void TP310::armer(const std::string& cible, bool actif, void (TP310::*handler)())
{
    auto c = child(cible);
    c->setHandCursor(actif);
    if (actif)
        c->on(rt::Ev::Press, this, handler);
    else
        c->off(rt::Ev::Press, this, handler);
}

// The blocks are separate tests rather than a chain, so a step set by one block can be handled by
// the next in the same update. When the hand ends, for example, etape goes from 1 to 2 and the
// text for step 2 is chosen at once. The targets are armed before these blocks, so they follow a
// step change made here one update later.
void TP310::actualiserImg2()
{
    ecrireQuatreLignes();
    armer("ordi", etape == 0, &TP310::lancerAcquisition);
    armer("perceuse", etape == 2, &TP310::percer);
    armer("flutiste", etape == 6, &TP310::jouerNote);
    armer("Bt_Zoom", etape == 8, &TP310::zoomPlus);
    auto main = clip("mainClavier");
    auto perceuse = clip("perceuse");
    auto bruit = clip("bruit");
    auto flutiste = clip("flutiste");
    auto courbeH = clip("ordi.graphique.courbeH");
    auto courbeB = clip("ordi.graphique.courbeB");
    if (etape == 0) {
        ecrireLignes("mess_MD10", "mess_MD11", "", "");
        main->setVisible(false);
        main->gotoAndStop(1);
        child("ordi.accueil")->setVisible(true);
        courbeH->gotoAndStop(1);
        courbeB->gotoAndStop(1);
    }
    if (etape == 1) {
        ecrireLignes("", "", "", "");
        main->setVisible(true);
        courbeH->gotoAndStop(1);
        courbeB->gotoAndStop(1);
        if (main->currentFrame() == 10) child("ordi.accueil")->setVisible(false);
        // The hand's playhead times the acquisition's start: the drill becomes clickable only
        // after its last frame.
        if (main->currentFrame() == main->totalFrames()) {
            main->stop();
            main->setVisible(false);
            etape = 2;
        }
    }
    if (etape == 2) {
        ecrireLignes("", "mess_MD12", "", "");
        if (perceuse->currentFrame() == perceuse->totalFrames()) {
            perceuse->stop();
            clip("perceuse.mandrin")->play();
            // The noise clip is hidden, and its playhead serves as the clock for steps 3 and 4.
            // Starting at 20, it first passes the limit of 65 at frame 66, which is 46 frames
            // later.
            bruit->gotoAndPlay(20);
            etape = 3;
        }
    }
    if (etape == 3) {
        ecrireLignes("mess_MD13", "", "", "");
        if (courbeH->currentFrame() < courbeH->totalFrames())
            courbeH->play();
        else
            courbeH->stop();
        if (bruit->currentFrame() > 65) {
            clip("perceuse.mandrin")->stop();
            etape = 4;
        }
    }
    // Two things must finish in order: the noise clip plays to its end and returns to frame 1,
    // then the drill goes back one frame per update. A drill on frame 12 needs eleven such updates
    // before etape becomes 5. ligne1 is left alone, so the message of step 3 stays.
    if (etape == 4) {
        ligne2.clear();
        ligne3.clear();
        ligne4.clear();
        if (bruit->currentFrame() == bruit->totalFrames()) bruit->gotoAndStop(1);
        if (bruit->currentFrame() == 1 && perceuse->currentFrame() > 1) perceuse->prevFrame();
        if (bruit->currentFrame() == 1 && perceuse->currentFrame() == 1) etape = 5;
    }
    if (etape == 5) {
        ecrireLignes("", "mess_MD14", "", "");
        // At 0.05 per update the fade takes about twenty updates. Testing for at least 1 and then
        // storing exactly 1 absorbs the rounding of the repeated additions.
        if (flutiste->alpha() < 1) flutiste->setAlpha(flutiste->alpha() + 0.05);
        if (flutiste->alpha() >= 1) {
            flutiste->setAlpha(1);
            etape = 6;
        }
    }
    if (etape == 6) clip("ordi.graphique")->gotoAndStop(1);
    if (etape == 7) {
        ecrireLignes("mess_MD15", "", "", "");
        // The sound curve waits until the flautist's clip has passed frame 3, so the trace starts
        // after the gesture does.
        if (flutiste->currentFrame() > 3) {
            if (courbeB->currentFrame() < courbeB->totalFrames())
                courbeB->play();
            else
                courbeB->stop();
        }
        if (flutiste->currentFrame() == flutiste->totalFrames()) {
            flutiste->gotoAndStop(1);
            etape = 8;
        }
    }
    if (etape == 8) {
        ligne2.clear();
        ligne3 = message("mess_MD16");
        ligne4.clear();
        child("Bt_Zoom")->setVisible(true);
    }
    if (etape == 9) {
        ecrireLignes("mess_MD17", "mess_MD18", "mess_MD19", "mess_MD02");
        child("Bt_Zoom")->setVisible(false);
        // The last step fades by 0.05 but goes straight to 0 once no more than 0.05 is left, which
        // keeps alpha from going negative. No later step follows; only a new set-up returns etape
        // to 0.
        flutiste->setAlpha(flutiste->alpha() > 0.05 ? flutiste->alpha() - 0.05 : 0);
        clip("ordi.graphique")->gotoAndStop(2);
    }
}

// --- Méthode 2: what frequency is ------------------------------------------------------------
void TP310::initialiserImg3()
{
    bouton("btSuite")->setVisible(false);
    preparerTexteEtClavier();
    placerOrdi(1.2, 450, 280, false, 3);
    ligne1 = message("mess_MD20");
    ligne2 = message("mess_MD210") + message("mess_MD211") + message("mess_MD212");
    ligne3.clear();
    ligne4 = message("mess_MD02");
}

// --- Méthode 3: counting patterns in 0,1 s -----------------------------------------------------
void TP310::initialiserImg4()
{
    preparerTexteEtClavier();
    // Right of the sheet, so that the sheet leaves the start of both signals in sight.
    placerOrdi(1.2, 480, 280, false, 4);
    ecrireBulle(message("mess_RM40") + "\n" + message("mess_RM41") + "\n" + message("mess_RM42"));
    auto feuille = child("questionTP");
    feuille->setPosition(20, 180);
    feuille->setVisible(true);
    ctrlValid = false;
    for (const auto& [bloc, titre] : {std::pair{"reponse1", "F1 = "}, std::pair{"reponse2", "F2 = "}}) {
        const std::string b = std::string("questionTP.") + bloc;
        // Emptying the list first keeps a return to this screen from doubling the units. The order
        // of the two additions is what gives "Hz" the index kHz.
        auto cb = child<rt::ComboBox>(b + ".cb");
        cb->removeAll();
        cb->addItem("s");
        cb->addItem("Hz");
        auto valeur = child<rt::TextField>(b + ".valeur");
        valeur->setAccepted("0-9");
        valeur->setText("");
        child<rt::TextField>(b + ".titre")->setText(titre);
    }
    ecrireLignes("mess_MD30", "mess_MD31", "mess_MD32", "mess_MD33");
}

// Both parts must hold: the number equals the expected one and the unit is Hz. Typing 60 with "s"
// chosen fails, as does 60 with the list untouched, whose index is -1.
bool TP310::reponseMet3Juste(int bloc, const char* valeur) const
{
    const std::string b = "questionTP.reponse" + std::to_string(bloc);
    return kit::egal(child<rt::TextField>(b + ".valeur")->text(), kit::Decimal::of(valeur))
           && child<rt::ComboBox>(b + ".cb")->selectedIndex() == kHz;
}

void TP310::actualiserImg4()
{
    ecrireQuatreLignes();
    auto s1 = clip("questionTP.smiley1");
    auto s2 = clip("questionTP.smiley2");
    // Until validation, the marks are read from the frames the smileys were given at the end of
    // the previous update: frame 1 is right, frame 2 wrong. Once ctrlValid is set, notTPA and
    // notTPB are no longer rewritten here. With 60 Hz and 150 s, they hold 1 and 0, and the
    // message is mess_MD04.
    if (!ctrlValid) {
        s1->setVisible(false);
        s2->setVisible(false);
        bouton("btVerif")->setVisible(true);
        notTPA = s1->currentFrame() == 1 ? 1 : 0;
        notTPB = s2->currentFrame() == 1 ? 1 : 0;
    } else {
        s1->setVisible(true);
        s2->setVisible(true);
        ligne2.clear();
        ligne3 = message("message002");
        ligne4.clear();
        bouton("btVerif")->setVisible(false);
        ligne1 = message(notTPA == 1 && notTPB == 1 ? "mess_MD03" : "mess_MD04");
        bouton("btExplique")->setVisible(true);
    }
    s1->gotoAndStop(reponseMet3Juste(1, "60") ? 1 : 2);
    s2->gotoAndStop(reponseMet3Juste(2, "150") ? 1 : 2);
}

}  // namespace tp310
