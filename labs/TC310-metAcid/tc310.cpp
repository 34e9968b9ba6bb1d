/*
 * Builds the lab's activity: the constructor publishes the lab values by name, then registers for
 * each screen number the callbacks that set it up, update it and clean it up. Screens 10 to 15
 * also carry notation(1) to notation(6), while 2 to 4 have an empty notation. Within a screen,
 * etape drives the update; montrerQuestions moves it to the question step.
 */
#include "tc310.h"

#include "messages.h"
#include "platform/core/text_field.h"

namespace tc310 {

namespace {

// Screens 10 and 12 share these eight lists and the pH field below, so a renamed path affects
// both. Screen 11 uses the four lists of kListesPage2.
const std::vector<std::string> kListesPage1 = {"questionTP.cb11", "questionTP.cb12", "questionTP.cb21",
                                               "questionTP.cb22", "questionTP.cb31", "questionTP.cb32",
                                               "questionTP.cb41", "questionTP.cb42"};
const std::vector<std::string> kListesPage2 = {"questionTP.cb1", "questionTP.cb2", "questionTP.cb3",
                                               "questionTP.cb4"};
const kit::Champ kChampPH{.chemin = "questionTP.reponse1.valeur"};

// Clean-up for the screens that have nothing to withdraw, whatever the route.
void rien(kit::Route) {}

}  // namespace

TC310::TC310() : kit::ActiviteTP(kit::labParams("TC310"), messagesTC310())
{
    exposerMembres();
    definirEcrans();
}

// Each name is registered with the address of its field, so the field's type matters as well as
// its name. X0 and the colours are not in the list.
void TC310::exposerMembres()
{
    auto& m = members();
    m.expose({{"noMetal", &noMetal}, {"Y0", &Y0}, {"X1", &X1}, {"X2", &X2}, {"Y1", &Y1}, {"Xacide", &Xacide},
              {"Yacide", &Yacide}, {"controlNitrate", &controlNitrate}, {"controlSoude", &controlSoude},
              {"controlPipRemplie", &controlPipRemplie}, {"controlPrecip1", &controlPrecip1},
              {"controlPrecip2", &controlPrecip2}});
    exposerParties(m);
}

void TC310::initialiserConstantes()
{
    // X1 and X2 are the places of the left and right tubes on the stand, at height Y1. etapeTubes
    // and etapeReactifs compare positions with them exactly.
    X1 = 307;
    X2 = 373;
    Y1 = 320;
    Xacide = 128;
    Yacide = 315;
    // Tubes are numbered from 1, so entry 0 is only a filler: tube 3 starts at X0[3] = 204, at
    // height Y0.
    X0 = {0, 140, 172, 204, 236};
    Y0 = 160;
    blanc = rt::Rgb::fromHex(0xFFFFFF);
    vert = rt::Rgb::fromHex(0x33642E);
    bleuFonc = rt::Rgb::fromHex(0x0000FF);
    rouille = rt::Rgb::fromHex(0xFF6633);
}

void TC310::definirEcrans()
{
    using kit::MiseEnLignes;
    using kit::Route;
    definirEcran(2, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg2(); },
                     .actualiser = [this] { actualiserImg2(); },
                     .nettoyer = rien,
                     .notation = {}});
    definirEcran(3, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg3(); },
                     .actualiser = [this] { actualiserImg3(); },
                     .nettoyer = rien,
                     .mise = MiseEnLignes::Aucune,
                     .cible = "affichage2",
                     .notation = {}});
    definirEcran(4, {.boutons = {"btIndex"},
                     .initialiser = [this] { initialiserImg4(); },
                     .actualiser = [this] { actualiserImg4(); },
                     .nettoyer = rien,
                     .notation = {}});
    // Going on to the next screen withdraws the beaker alone and leaves the tubes, flasks and
    // meter; the other routes clear the whole bench.
    definirEcran(10, {.boutons = {"btIndex", "btFin"},
                      .initialiser = [this] { initialiserImg10(); },
                      .actualiser = [this] { actualiserImg10(); },
                      .nettoyer = [this](Route r) { r == Route::Poursuivre ? retirer({"acide"}) : nettoyerScene(); },
                      .champs = {kChampPH},
                      .listes = kListesPage1,
                      .notation = notation(1)});
    definirEcran(11, {.boutons = {"btFin", "btReset"},
                      .initialiser = [this] { initialiserImg11(); },
                      .actualiser = [this] { actualiserImg11(); },
                      .nettoyer =
                          [this](Route r) {
                              // The hand and the match go on every route, as the list in
                              // nettoyerScene2 does not include them.
                              retirer({"mainFer", "mainAllum"});
                              r == Route::Poursuivre ? retirer({"solution"}) : nettoyerScene2();
                          },
                      .listes = kListesPage2,
                      .notation = notation(2)});
    definirEcran(12, {.boutons = {"btFin", "btReset"},
                      .initialiser = [this] { initialiserImg12(); },
                      .actualiser = [this] { actualiserImg12(); },
                      .nettoyer = [this](Route) { nettoyerScene(); },
                      .champs = {kChampPH},
                      .listes = kListesPage1,
                      .notation = notation(3)});
    definirEcran(13, {.boutons = {"btFin", "btVerif"},
                      .initialiser = [this] { initialiserImg13(); },
                      .actualiser = [this] { actualiserImg13(); },
                      .nettoyer = rien,
                      .notation = notation(4)});
    definirEcran(14, {.boutons = {"btFin", "btVerif"},
                      .initialiser = [this] { initialiserImg14(); },
                      .actualiser = [this] { actualiserImg14(); },
                      .nettoyer = rien,
                      .notation = notation(5)});
    definirEcran(15, {.boutons = {"btFin", "btVerif"},
                      .initialiser = [this] { initialiserImg15(); },
                      .actualiser = [this] { actualiserImg15(); },
                      .nettoyer = rien,
                      .mise = MiseEnLignes::Aucune,
                      .notation = notation(6)});
    placerClaviers(placesClavier());
}

void TC310::montrerQuestions()
{
    bouton("btVerif")->setVisible(true);
    // These are the last steps of actualiserImg11 and actualiserBanc, the ones that run
    // questionsEnDirect. The steps before them, 8 and 6, only show the button and wait, so both
    // numbers must follow if a step is added.
    etape = currentFrame() == 11 ? 9 : 7;
}

// The two buttons are set after the base reset, so whatever it does to them, these values are the
// ones that remain.
void TC310::reset()
{
    kit::ActiviteTP::reset();
    // The question step shows "Vérifier" again once it is reached.
    bouton("btVerif")->setVisible(false);
    bouton("btQuestions")->setVisible(true);
}

}  // namespace tc310
