/*
 * Runs the series of five TPs: resets it at the index, draws the TPs in random order, moves from
 * part A to part B and adds up the marks. The screens write their marks into notTP and maxTP while
 * an answer is open, and validerReponse sums them. The list exos and the bound aleaMax shrink
 * together at each draw, and an empty list leads to the "bilan" frame.
 */
#include "tp505.h"

#include <cmath>

#include "anim_bureau.h"
#include "kit/score.h"
#include "messages.h"
#include "platform/core/numbers.h"

namespace tp505 {

TP505::TP505() : ActiviteTP(kit::labParams("TP505"), messagesTP505())
{
    auto& m = members();
    for (int i = 1; i <= 5; ++i) {
        auto k = std::size_t(i);
        m.expose("notTP" + std::to_string(i) + "A", &notTPA[k]);
        m.expose("maxTP" + std::to_string(i) + "A", &maxTPA[k]);
        m.expose("notTP" + std::to_string(i) + "B", &notTPB[k]);
        m.expose("maxTP" + std::to_string(i) + "B", &maxTPB[k]);
    }
    m.expose({{"ctrlCorrige", &ctrlCorrige}, {"ctrlSerieTP", &ctrlSerieTP}, {"aleaMax", &aleaMax},
              {"aleaMin", &aleaMin}, {"noTpAffiche", &noTpAffiche}});

    definirMethodes();
    definirEcran(4, {.boutons = {"btIndex", "btFin", "btSuite"}, .initialiser = [this] { initialiserImg11(); }});
    for (int n = 1; n <= 5; ++n) definirTP(n);
    commande("corriger", [this] { corriger(); });
}

// ---------------------------------------------------------------- index

void TP505::initialiserIndex()
{
    notTPA = notTPB = maxTPA = maxTPB = {};
    numeroDuTP = 1;
    noTpAffiche = 1;
    ctrlSerieTP = true;
    ctrlValid = false;
    indexMasque = false;
    exos = {"exo1", "exo2", "exo3", "exo4", "exo5"};
    // Must equal the size of exos, since choixAleatoire uses it as the upper bound of the draw.
    aleaMax = 5;
    aleaMin = 0;

    auto desk = child<AnimBureau>("bureau");
    desk->fixe = true;
    desk->gotoAndStop(1);
    desk->child("nuit")->setMouseEnabled(false);
    desk->setMouseChildren(false);
    eclairerBureau(false);
    for (const char* nom : {"bt_MD1", "bt_MD2", "bt_TP"}) {
        auto bt = child(nom);
        bt->on(rt::Ev::Enter, this, &TP505::lumiereIndex);
        bt->on(rt::Ev::Leave, this, &TP505::ombreIndex);
    }
}

void TP505::eclairerBureau(bool allume)
{
    auto desk = child<AnimBureau>("bureau");
    if (!desk) return;  // the index screens without the desk
    desk->child("nuit")->setVisible(!allume);
    desk->child<rt::Clip>("lampe1")->gotoAndStop(allume ? 2 : 1);
    desk->child<rt::Clip>("lampe2")->gotoAndStop(allume ? 2 : 1);
}

void TP505::lumiereIndex(rt::Event&) { eclairerBureau(true); }

void TP505::ombreIndex() { eclairerBureau(false); }

// ---------------------------------------------------------------- introduction and series

rt::Ref<AnimBureau> TP505::figerBureau(const char* nom, int image)
{
    // The image is chosen first; initialiserImg11 then sets lamps and switches on the returned
    // office.
    auto bureau = child<AnimBureau>(nom);
    bureau->fixe = true;
    bureau->gotoAndStop(image);
    bureau->child("nuit")->setVisible(false);
    bureau->setMouseChildren(false);
    return bureau;
}

void TP505::initialiserImg11()
{
    champ("affichage")->setMouseEnabled(false);
    child("barreScore")->setVisible(false);
    // each still shows the switch positions that light its lamps
    auto g = figerBureau("bureauG", 3);
    g->child<rt::Clip>("lampe1")->gotoAndStop(1);
    g->child<rt::Clip>("lampe2")->gotoAndStop(2);
    g->child<rt::Clip>("inter2")->gotoAndStop(2);
    auto d = figerBureau("bureauD", 5);
    d->child<rt::Clip>("lampe1")->gotoAndStop(2);
    d->child<rt::Clip>("inter1")->gotoAndStop(2);
    ligne1 = message("mess_TP00");
}

void TP505::poursuivre()
{
    int f = currentFrame();
    // Frames 4 to 14 are the introduction and the TP screens; elsewhere the command is ignored.
    if (f < 4 || f > 14) return;
    quitterEcran(kit::Route::Poursuivre);
    // Part A is on odd frames and goes on to its part B, as 7 to 8. From the introduction or a
    // part B, on even frames, a new TP is drawn.
    if (f == 4 || f % 2 == 0) choixAleatoire();
    else gotoAndStop(f + 1);
}

void TP505::choixAleatoire()
{
    if (aleaMax == 0 || exos.empty()) {
        gotoAndStop("bilan");
        return;
    }
    // With five TPs left, a random value of 0.5 gives floor(2.5) = 2, the third label.
    auto k = unsigned(std::floor(rt::random().next() * double(aleaMax - aleaMin) + double(aleaMin)));
    // Keeps the index inside the list, as reading or erasing past its end would be undefined.
    if (k >= exos.size()) k = unsigned(exos.size()) - 1;
    std::string label = exos[k];
    gotoAndStop(label);
    // Removing the label prevents a second draw of the same TP, and aleaMax has to drop with it.
    exos.erase(exos.begin() + k);
    --aleaMax;
    ++noTpAffiche;
}

// Setting ctrlValid stops the screens from rewriting their marks at later refreshes. The totals
// are rebuilt from zero, so validating another part does not add earlier marks twice.
void TP505::validerReponse()
{
    ctrlValid = true;
    noteTot = 0;
    maxTot = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        noteTot += notTP[i];
        maxTot += maxTP[i];
    }
    actualiserNotation();
    // Outlasts this screen: montrerIndexSiPermis reads it on the next ones, until initialiserIndex
    // clears it.
    indexMasque = true;
    bouton("btIndex")->setVisible(false);
}

void TP505::actualiserNotation()
{
    kit::afficherScore(child("barreScore").get(), noteTot, maxTot, ctrlSerieTP);
}

void TP505::initialiserBilan()
{
    montrerBoutons({"btIndex"});
}

}  // namespace tp505
