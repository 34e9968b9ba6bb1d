/*
 * Runs the bench experiment with sound (screen 11) and the reading of its recorded graph (screen
 * 12). A definirImg method registers a kit::Ecran whose initialiser resets the scene and whose
 * actualiser is a polled state machine on etape. Mouse handlers do little more than set noBt,
 * etape or a clip's playhead; the next pass of the actualiser turns that into texts, visibility
 * and bindings. Both screens share preparerOrdi, which clears the measuring marks, and
 * montrerDecalage, which draws them again from T1 and T2. Progress often hangs on a clip reaching
 * its last frame, so playheads are part of the state.
 */
#include "kit/arreter_sur_image.h"
#include "kit/chrono.h"
#include "kit/deposer.h"
#include "platform/core/text_field.h"
#include "tp410.h"

namespace tp410 {

namespace {
constexpr double kXEcran = 120, kYEcran = 310;  // the screen standing apart
constexpr double kXPose = 210, kYPose = 320;    // the screen on the bench
constexpr double kXSeuil = 140;                 // dropped from here on, it snaps onto the bench
// While mainClavier is on frames 1 to 9 the welcome picture stays up; from frame 10 it is hidden.
constexpr int kLogicielOuvert = 10;             // frame of the typing hand that opens the software
// Indexed by noBt, which runs from 1 to 4; entry 0 is padding so that no offset is needed.
const char* const kLegendes[] = {"", "mess_TP211", "mess_TP212", "mess_TP213", "mess_TP214"};
}

// ---------------------------------------------------------------- TP 2

void TP410::definirImg11()
{
    kit::Ecran e;
    e.boutons = {"btFin"};
    e.initialiser = [this] {
        zoneGliss = {80, 200, 200, 140};
        // items 2 and 3 explained beside the loudspeaker and the receiver, not right of the bench
        Xbul = {0, 340, 330, 330, 160};
        // As in Xbul, index 0 is a filler: revueMatos reads both arrays with noBt itself, so item
        // 3 takes x 330 and y 305.
        Ybul = {0, 230, 330, 305, 270};
        initialiserImg11();
        // The digit at the end of the button's name is what decrireMatos reads back, so the names
        // must keep ending in 1 to 4.
        for (int k = 1; k <= 4; ++k) {
            auto b = child("btAvis" + std::to_string(k));
            b->on(rt::Ev::Press, this, &TP410::decrireMatos);
            b->on(rt::Ev::Leave, this, &TP410::decrireRien);
        }
    };
    e.actualiser = [this] { actualiserImg11(); };
    e.listes = {"aniQuest1.cb1", "aniQuest1.cb2"};
    e.notation.tp = 2;
    e.notation.items = {
        {"aniQuest1.smiley1", [this] { return choix("aniQuest1.cb1") == 1; }},
        {"aniQuest1.smiley2", [this] { return choix("aniQuest1.cb2") == 3; }},
    };
    definirEcran(11, e);
}

// Puts the computer on the given frame at its bench size and removes the marks of an earlier
// measurement. The frame is set before the children of ordi.graphique are looked up.
// actualiserImg12 later overrides the scale and position chosen here.
void TP410::preparerOrdi(int frame)
{
    auto ordi = child<rt::Clip>("ordi");
    ordi->gotoAndStop(frame);
    ordi->setScale(0.86);
    ordi->setPosition(372, 277);
    for (const char* nom : {"ordi.graphique.reticH", "ordi.graphique.reticB", "ordi.graphique.decalage"})
        child(nom)->setVisible(false);
    child("ordi.graphique.reticH")->setX(0);
    child("ordi.graphique.reticB")->setX(0);
}

void TP410::initialiserImg11()
{
    // Abscissas of the two curves on the graph: T1 for the emitted sound, T2 for the second
    // signal. Their difference, 105 - 14 = 91, becomes the width of the gap drawn by
    // montrerDecalage.
    T1 = 14;
    T2 = 105;
    preparerTP();
    attendre(2);
    // ctrl[k] remembers that item k has been looked at. Flags left from an earlier run would let
    // step 0 finish before the pupil has passed over the four items.
    for (int k = 1; k <= 4; ++k) ctrl[std::size_t(k)] = false;
    noBt = 0;
    montrerBoutons({"btFin"});
    auto bulle = child("bulleExplic");
    bulle->setVisible(false);
    child<rt::TextField>("bulleExplic.etiquette")->setText(explications(2));
    auto ecran = child<rt::Clip>("ecran");
    ecran->gotoAndStop(1);
    ecran->setPosition(kXEcran, kYEcran);
    preparerOrdi(1);
    kit::arreterSurImage(*this, "mainClavier", 1, false);
    // Back on frame 1, the graph no longer counts as drawn, which holds step 3 until a sound has
    // been emitted.
    auto graphique = kit::arreterSurImage(*this, "ordi.graphique", 1, true);
    // a new run records the emitted sound alone until the screen is in place
    child("ordi.graphique.courbeB")->setX(T1);
    child("ordi.accueil")->setVisible(true);
    for (const char* nom : {"bruit2", "bruit22"}) {
        child<rt::Clip>(nom)->gotoAndStop(1);
        child(nom)->setVisible(false);
    }
    kit::arreterSurImage(*this, "aniQuest1", 3, false);
    // Frame 2 of a cac clip is its state before the item is seen; revueMatos moves it to frame 1.
    for (int k = 1; k <= 4; ++k) child<rt::Clip>("cac" + std::to_string(k))->gotoAndStop(2);
    kit::arreterSurImage(*this, "bulle", 1, false);
}

// Takes the item number from the last character of the button's name: btAvis3 gives '3' - '0' = 3.
// A name ending otherwise leaves noBt as it was. The caption itself is drawn by revueMatos on the
// next pass.
void TP410::decrireMatos(rt::Event& e)
{
    if (!e.currentTarget) return;
    const std::string& nom = e.currentTarget->name();
    if (!nom.empty() && nom.back() >= '1' && nom.back() <= '4') noBt = nom.back() - '0';
}

void TP410::decrireRien() { noBt = 0; }

// Brings the caption in line with noBt during step 0. A value outside 1 to 4 hides it and returns
// before the arrays are indexed; otherwise the item is marked as seen and its text is placed at
// Xbul, Ybul.
void TP410::revueMatos()
{
    auto legende = child<rt::Clip>("bulle");
    if (noBt < 1 || noBt > 4) {
        legende->setVisible(false);
        return;
    }
    auto k = std::size_t(noBt);
    ctrl[k] = true;
    child<rt::Clip>("cac" + std::to_string(noBt))->gotoAndStop(1);
    legende->setVisible(true);
    legende->gotoAndStop(noBt == 4 ? 1 : 4);
    legende->setPosition(Xbul[k], Ybul[k]);
    legende->child<rt::TextField>("etiquette")->setText(message(kLegendes[k]));
}

// Starts the typing hand from its first frame and opens step 2, which watches that clip to its end
// and then hides it.
void TP410::lancerAcquisition()
{
    auto main = child<rt::Clip>("mainClavier");
    main->setVisible(true);
    main->gotoAndPlay(1);
    etape = 2;
}

// Plays the sound and sets the graph going. Up to step 4 the clip is bruit2, from step 5 on
// bruit22. A press in step 5 also opens step 6; later presses in step 6 replay the sound and the
// trace without changing the step.
void TP410::emmettreSon()
{
    child<rt::Clip>(etape < 5 ? "bruit2" : "bruit22")->gotoAndPlay(10);
    child<rt::Clip>("ordi.graphique")->play();
    if (etape == 5) etape = 6;
}

// Returns the screen to its frame 1 look for the time of the drag, which zoneGliss bounds.
void TP410::deplacerEcran()
{
    auto ecran = child<rt::Clip>("ecran");
    ecran->gotoAndStop(1);
    ecran->startDrag(false, zoneGliss);
}

// Decides on the drop by abscissa alone: released at x 139 the screen goes back to (120, 310), at
// x 140 it lands on (210, 320) and step 5 opens. After a failed drop etape stays at 4, so the
// pupil can try again.
void TP410::placerEcran()
{
    auto ecran = child<rt::Clip>("ecran");
    if (kit::deposerOuRamener(*ecran, ecran->x() >= kXSeuil, {kXPose, kYPose}, {kXEcran, kYEcran})) {
        ecran->gotoAndStop(2);
        etape = 5;
    } else {
        ecran->gotoAndStop(1);
    }
}

// Halts the graph on its last frame, the position the other tests read as a finished trace. It has
// to be polled while the graph plays, since it compares with that one frame.
void TP410::arreterGraphique()
{
    auto g = child<rt::Clip>("ordi.graphique");
    if (g->currentFrame() == g->totalFrames()) g->stop();
}

// The graph as the echo left it: both signals, their reticles and the gap between them.
void TP410::montrerDecalage()
{
    auto h = child("ordi.graphique.courbeH");
    auto b = child("ordi.graphique.courbeB");
    h->setX(T1);
    b->setX(T2);
    // These labels are fixed texts and do not follow T1 and T2. Their difference, 3.44 - 0.5 =
    // 2.94, is the value definirImg12 expects in reponse1, so the three numbers must change
    // together.
    child<rt::TextField>("ordi.graphique.reticH.bulle.etiquette")->setText("0.5");
    child<rt::TextField>("ordi.graphique.reticB.bulle.etiquette")->setText("3.44");
    auto rh = child("ordi.graphique.reticH");
    auto rb = child("ordi.graphique.reticB");
    rh->setX(h->x());
    rb->setX(b->x());
    rh->setVisible(true);
    rb->setVisible(true);
    auto d = child("ordi.graphique.decalage");
    // The gap starts at the first curve and reaches the second: x 14 and width 91 with the present
    // T1 and T2. The curves must therefore be placed first.
    d->setX(h->x());
    d->setWidth(b->x() - h->x());
    d->setVisible(true);
}

void TP410::actualiserImg11()
{
    auto bouton = child("emmetteur.bouton");
    auto ordi = child("ordi");
    auto ecran = child("ecran");
    auto graphique = child<rt::Clip>("ordi.graphique");
    auto main = child<rt::Clip>("mainClavier");
    // Nothing is recorded before the graph has been drawn whole.
    if (auto signal = child("ordi.signalEnregistre"))  // only on the computer's recording frames
        signal->setVisible(graphique->currentFrame() == graphique->totalFrames());
    switch (etape) {
        case 0:
            ecrireLignes("mess_TP20", "", "mess_TP210", "");
            bouton->setMouseEnabled(false);
            for (int k = 1; k <= 4; ++k) child("btAvis" + std::to_string(k))->setVisible(true);
            revueMatos();
            // Asking for noBt == 0 as well keeps the last caption readable until the pointer
            // leaves its item.
            if (noBt == 0 && ctrl[1] && ctrl[2] && ctrl[3] && ctrl[4]) etape = 1;
            break;
        case 1:
            ecrireLignes("", "mess_TP22", "", "");
            for (int k = 1; k <= 4; ++k) child("btAvis" + std::to_string(k))->setVisible(false);
            // The computer answers a press from this step on; step 2 unbinds it so that a second
            // press cannot restart the typing hand.
            ordi->on(rt::Ev::Press, this, &TP410::lancerAcquisition);
            ordi->setHandCursor(true);
            break;
        case 2:
            for (int k = 1; k <= 4; ++k) child<rt::Clip>("cac" + std::to_string(k))->gotoAndStop(2);
            child("ordi.accueil")->setVisible(main->currentFrame() < kLogicielOuvert);
            ordi->off(rt::Ev::Press, this, &TP410::lancerAcquisition);
            ordi->setHandCursor(false);
            // The hand's last frame ends the step; the clip is stopped and hidden there, leaving
            // the computer in view for step 3.
            if (main->currentFrame() == main->totalFrames()) {
                main->stop();
                main->setVisible(false);
                etape = 3;
            }
            break;
        case 3: {
            ecrireLignes("mess_TP23", "", "", "");
            bouton->setMouseEnabled(true);
            bouton->setHandCursor(true);
            bouton->on(rt::Ev::Press, this, &TP410::emmettreSon);
            child("ordi.accueil")->setVisible(false);
            // The graph waits on frame 1 until emmettreSon plays it, so the passes before and
            // during the trace leave here. Once it is whole, the lines below replace mess_TP23 and
            // the chrono starts.
            if (graphique->currentFrame() != graphique->totalFrames()) break;
            graphique->stop();
            ecrireLignes("", "mess_TP24", "", "");
            auto chrono = child<kit::Chrono>("chrono");
            chrono->lancerUneFois();
            // Step 4 opens when the chrono reports its end, not as soon as the trace is complete.
            // Its motor is stopped first, where there is one.
            if (chrono->actionFin) {
                if (chrono->moteur) chrono->moteur->stop();
                etape = 4;
            }
            break;
        }
        case 4:
            ecrireLignes("", "mess_TP24", "", "mess_TP25");
            arreterGraphique();
            ecran->setHandCursor(true);
            // Press and release work as a pair: one begins the drag, the other judges the drop.
            // Step 5 removes both, which fixes the screen on the bench.
            ecran->on(rt::Ev::Press, this, &TP410::deplacerEcran);
            ecran->on(rt::Ev::Release, this, &TP410::placerEcran);
            break;
        case 5:
            ecrireLignes("mess_TP26", "", "", "");
            arreterGraphique();
            ecran->setPosition(kXPose, kYPose);
            child<rt::Clip>("ecran")->gotoAndStop(2);
            ecran->setHandCursor(false);
            ecran->off(rt::Ev::Press, this, &TP410::deplacerEcran);
            ecran->off(rt::Ev::Release, this, &TP410::placerEcran);
            break;
        case 6:
            ecrireLignes("mess_TP27", "", "mess_TP28", "");
            child<rt::Clip>("ordi")->gotoAndStop(2);
            this->bouton("btReset")->setVisible(true);
            this->bouton("btQuestions")->setVisible(true);
            // Separates the curves that initialiserImg11 had laid on the same abscissa: courbeH at
            // 14, courbeB at 105.
            child("ordi.graphique.courbeH")->setX(T1);
            child("ordi.graphique.courbeB")->setX(T2);
            // Emitting again in this step replays the graph, so the gap is hidden while the trace
            // is incomplete and drawn again at its last frame.
            if (graphique->currentFrame() < graphique->totalFrames()) {
                child("ordi.graphique.decalage")->setVisible(false);
            } else {
                graphique->stop();
                montrerDecalage();
            }
            // The move to the questions is detected from btVerif being visible, not from a click
            // handled here.
            if (this->bouton("btVerif")->visible()) etape = 7;
            break;
        default: {
            bouton->setMouseEnabled(false);
            bouton->setHandCursor(false);
            bouton->off(rt::Ev::Press, this, &TP410::emmettreSon);
            // Before validation the two buttons are hidden on each pass; once ctrlValid is set
            // their visibility is no longer touched here.
            if (!ctrlValid) {
                this->bouton("btReset")->setVisible(false);
                this->bouton("btQuestions")->setVisible(false);
            }
            arreterGraphique();
            auto feuille = child<rt::Clip>("aniQuest1");
            feuille->setVisible(true);
            feuille->child<rt::TextField>("etiquette1")->setText(message("mess_Q21"));
            feuille->child<rt::TextField>("etiquette2")->setText(message("mess_Q22"));
            noterEnDirect();
        }
    }
}

// ---------------------------------------------------------------- TP 3

void TP410::definirImg12()
{
    kit::Ecran e;
    e.boutons = {"btFin"};
    e.initialiser = [this] {
        initialiserImg12();
        child("Bt_Zoom")->on(rt::Ev::Press, this, &TP410::zoomPlus);
    };
    e.actualiser = [this] { actualiserImg12(); };
    // An answer is a pair, the typed field valeur and the list cb beside it, and both have to be
    // registered for the three blocks.
    for (int k = 1; k <= 3; ++k) {
        std::string bloc = "aniQuest1.reponse" + std::to_string(k);
        e.champs.push_back({bloc + ".valeur"});
        e.listes.push_back(bloc + ".cb");
    }
    e.notation.tp = 3;
    // Halves the points, rounding up: the three items carry 2 each, so 6 gives 3, 3 gives 2 and 0
    // stays 0.
    e.notation.regle = [](unsigned points) { return (points + 1) / 2; };
    using D = kit::Decimal;
    e.notation.items = {
        {"aniQuest1.smiley1", [this] { return valeurEgale("aniQuest1.reponse1", D::of("2.94")); }, 2},
        {"aniQuest1.smiley2", [this] { return distanceDans("aniQuest1.reponse2", {D::of("0.99"), D::of("1"), false, true}); }, 2},
        {"aniQuest1.smiley3", [this] { return metresDans("aniQuest1.reponse3", {D::of("0.49"), D::of("0.5"), false, true}); }, 2},
    };
    definirEcran(12, e);
}

// Builds the end state of the bench directly, with the screen in place and the graph complete, so
// this screen does not depend on the clips screen 11 left behind. The marks stay hidden until the
// zoom, since preparerOrdi clears them.
void TP410::initialiserImg12()
{
    T1 = 14;
    T2 = 105;
    preparerTP();
    for (int k = 1; k <= 4; ++k) ctrl[std::size_t(k)] = false;
    auto bulle = child("bulleExplic");
    bulle->setVisible(false);
    child<rt::TextField>("bulleExplic.etiquette")->setText(explications(3));
    preparerOrdi(2);
    auto graphique = child<rt::Clip>("ordi.graphique");
    graphique->gotoAndStop(graphique->totalFrames());
    graphique->setVisible(true);
    child("ordi.accueil")->setVisible(false);
    auto ecran = child<rt::Clip>("ecran");
    ecran->setPosition(kXPose, kYPose);
    ecran->gotoAndStop(2);
    ecran->setHandCursor(false);
    auto zoom = child("Bt_Zoom");
    zoom->setVisible(true);
    zoom->setHandCursor(true);
    kit::arreterSurImage(*this, "aniQuest1", 4, false);
    kit::arreterSurImage(*this, "schemaExp", 1, false);
}

// Records the request only; the next pass of actualiserImg12 enlarges the computer and opens the
// questions.
void TP410::zoomPlus() { etape = 1; }

void TP410::actualiserImg12()
{
    // One list serves both steps, so what step 0 shows is exactly what the zoom hides. A new bench
    // element belongs here.
    const char* banc[] = {"recepteur", "emmetteur", "ecran", "Bt_Zoom", "distanceD"};
    if (etape == 0) {
        ecrireLignes("mess_TP30", "mess_TP31", "", "");
        child("emmetteur.bouton")->setMouseEnabled(false);
        bouton("btReset")->setVisible(false);
        for (const char* nom : banc) child(nom)->setVisible(true);
        return;
    }
    auto ordi = child("ordi");
    ordi->setScale(1.2);
    // enlarged, it keeps clear of the question sheet at x 580
    ordi->setPosition(420, 280);
    for (const char* nom : banc) child(nom)->setVisible(false);
    montrerDecalage();
    auto feuille = child<rt::Clip>("aniQuest1");
    feuille->setVisible(true);
    feuille->gotoAndStop(4);
    for (int k = 1; k <= 3; ++k)
        feuille->child<rt::TextField>("etiquette" + std::to_string(k))->setText(message("mess_Q3" + std::to_string(k)));
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btReset")->setVisible(true);
    }
    noterEnDirect();
    // Written after noterEnDirect, so these two texts are the ones that remain. The return keeps
    // the schemaExp handling below for validated answers.
    if (!ctrlValid) {
        ligne1 = message("mess_TP02");
        ligne2 = message("mess_TP03");
        return;
    }
    auto schema = child<rt::Clip>("schemaExp");
    // The animation follows the explanation bubble: it plays once and rests on its last frame
    // while the bubble is open. Closing the bubble rewinds it to frame 1, so reopening plays it
    // from the start.
    if (child("bulleExplic")->visible()) {
        schema->setVisible(true);
        if (schema->currentFrame() == schema->totalFrames())
            schema->stop();
        else if (!schema->isPlaying())
            schema->play();
    } else {
        schema->gotoAndStop(1);
        schema->setVisible(false);
    }
}

}  // namespace tp410
