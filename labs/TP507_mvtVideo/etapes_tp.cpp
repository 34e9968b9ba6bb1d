/*
 * Builds a practical exercise screen from an EtapeTP record. definirEtape registers the buttons,
 * the callbacks and the marking rules; the callbacks then reset the tablet and the question panel
 * on entry, refresh texts and marks while the screen runs, and stop the tablet's tools on the way
 * out. The tablet's progress (item, noPt, longueur) is read afresh at each update, and ctrlValid
 * freezes the notTP marks once it is set.
 */
#include "kit/arreter_sur_image.h"
#include "kit/decimal.h"
#include "kit/remettre.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "tablette.h"
#include "tp507.h"

namespace tp507 {

namespace {
// Must equal the constants of the same names in methode1.cpp: basculerZoom brings the tablet back
// to those when it zooms out.
constexpr double kX = 260, kY = 105, kEchelle = 1.5;
}  // namespace

void TP507::definirEtape(const EtapeTP& d)
{
    kit::Ecran e;
    e.boutons = d.tp == 1 ? std::vector<std::string>{"btIndex", "btQuestions", "btFin"}
                          : std::vector<std::string>{"btQuestions", "btFin"};
    // The callbacks copy d because they run after this call has returned, when the reference may
    // no longer be valid.
    e.initialiser = [this, d] { initialiserEtape(d); };
    e.actualiser = [this, d] { actualiserEtape(d); };
    e.nettoyer = [this](kit::Route) { quitterTablette(); };
    e.cible = "affichage2";
    e.champs = {{.chemin = "tablette3.mesure.valeur", .accepte = "0-9"}};
    e.listes = {"aniQuestions.cb1", "aniQuestions.cb2", "aniQuestions.cb3", "aniQuestions.cb4"};
    e.notation.tp = d.tp;
    e.notation.ligneRenseignement = 0;
    // One point per list: k = 0 pairs smiley1 and choix(1) with attendus[0]. With the length at 2
    // and the last two items at 1, the total is 8.
    for (int k = 0; k < 4; ++k)
        e.notation.items.push_back({"aniQuestions.smiley" + std::to_string(k + 1),
                                    [this, d, k] { return choix(k + 1) == d.attendus[std::size_t(k)]; }, 1});
    e.notation.items.push_back({"aniQuestions.smiley6", [this] { return longueurJuste(); }, 2});
    e.notation.items.push_back({"aniQuestions.smiley7", [this] { return child("tablette3.flechH")->visible(); }, 1});
    e.notation.items.push_back({"aniQuestions.smiley5", [this] { return noPtTablette() > 5; }, 1});
    definirEcran(d.frame, e);
}

bool TP507::longueurJuste() const
{
    auto t = child<TabletteTP>("tablette3");
    // A length of 0 is refused before the field is read, so typing 0 earns nothing.
    if (!t || t->longueur == 0) return false;
    return kit::egal(champ("tablette3.mesure.valeur")->text(), kit::Decimal::entier(t->longueur));
}

unsigned TP507::noPtTablette() const
{
    auto t = child<TabletteTP>("tablette3");
    return t ? unsigned(t->noPt) : 0;
}

void TP507::initialiserEtape(const EtapeTP& d)
{
    child("afficheNote_TP")->setPosition(270, 327);
    kit::remettre(child<rt::Clip>("tablette3"), kX, kY, kEchelle);
    auto zoom = child<rt::Clip>("tablette3.bt_Zoom");
    // basculerZoom takes image 1 as the normal size, so the button is reset together with the
    // tablet.
    zoom->gotoAndStop(1);
    zoom->setHandCursor(true);
    zoom->on(rt::Ev::Click, this, &TP507::zoomTablette);

    auto panneau = child<rt::Clip>("aniQuestions");
    // This visibility is also the state that actualiserEtape tests: marking starts once
    // montrerQuestions turns it on.
    panneau->setVisible(false);
    panneau->setPosition(3, 100);
    panneau->gotoAndStop(d.panneau);
    for (int k = 1; k <= 3; ++k)
        child<rt::TextField>("aniQuestions.etiquette" + std::to_string(k))->setText(message("mess_Q" + std::to_string(k)));
    child<rt::TextField>("aniQuestions.etiquette4")->setText(message(d.question4));
    for (int k = 1; k <= 8; ++k) {
        kit::arreterSurImage(*this, "aniQuestions.smiley" + std::to_string(k), 2, false);
    }
    auto a3 = champ("affichage3");
    a3->setText(message("message002"));
    a3->setVisible(false);
    child("bulleExplic")->setPosition(25, 125);
}

void TP507::actualiserEtape(const EtapeTP& d)
{
    champ("affichage")->setText("");
    auto tablette = child<TabletteTP>("tablette3");
    int item = tablette ? tablette->item : 0;
    if (item == 0) ecrireLignes(d.ligne1, d.ligne2, "", "mess_TP03");
    if (item == 0) ligne3 = "\n" + message("mess_TP13");
    if (item == 3) ecrireLignes("", "", "", "mess_TP04");
    auto panneau = child("aniQuestions");
    if (!panneau->visible()) return;
    bouton("btQuestions")->setVisible(false);
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
    noterItems(d);
    noterEnDirect();
    ligne2.clear();
    ligne3.clear();
    ligne4.clear();
    if (ctrlValid) champ("affichage3")->setVisible(true);
    // the length earns two points and shows them by two marks
    kit::arreterSurImage(*this, "aniQuestions.smiley8", longueurJuste() ? 1 : 2, ctrlValid);
}

void TP507::noterItems(const EtapeTP& d)
{
    // After validation the marks keep their last values, whatever changes in the lists or on the
    // tablet.
    if (ctrlValid) return;
    notTPA = choix(1) == d.attendus[0];
    notTPB = choix(2) == d.attendus[1];
    notTPC = choix(3) == d.attendus[2];
    notTPD = choix(4) == d.attendus[3];
    notTPE = longueurJuste() ? 2 : 0;
    notTPR = child("tablette3.flechH")->visible();
    // pointer() raises noPt after placing a marker, so a value above 5 means marker 5 is already
    // placed.
    notTPP = noPtTablette() > 5;
}

void TP507::montrerQuestions()
{
    child("aniQuestions")->setVisible(true);
}

void TP507::zoomTablette()
{
    basculerZoom("tablette3");
}

void TP507::quitterTablette()
{
    if (auto t = child<TabletteTP>("tablette3")) t->arreterOutils();
}

}  // namespace tp507
