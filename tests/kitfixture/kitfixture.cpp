/*
 * Builds a small lab on kit::ActiviteTP from a parameter record, a message table and three
 * screens. Each screen gets a set-up that puts its artwork and state back to the start, and an
 * update that carries the work forward. Pointer handlers record progress in etape or ctrl[1],
 * which the updates read to change the messages and open the question sheet. The marking functions
 * read the typed text and the list choices when they are called.
 */
#include "kitfixture.h"

#include "kit/briques_parametres.h"
#include "kit/decimal.h"
#include "platform/core/combo_box.h"

namespace kitfixture {

namespace {

using kit::Decimal;

// Built on the first call and kept until the program ends, so the reference stays valid.
const kit::LabParams& parametres()
{
    static const kit::LabParams p = [] {
        kit::LabParams l;
        l.code = "kitfixture";
        l.stem = "kitfixture";
        l.lignesIntro = 3;
        l.methodes = {{.nom = "bt_MD1", .ecran = 2, .ligne1 = "Méthode 1 :", .ligne2 = "Lire une mesure"}};
        l.boutonsTP = {{.nom = "bt_TP1", .ecran = 10, .ligne1 = "TP :", .ligne2 = "Mesures et unités"}};
        l.nombreDeTP = 2;
        l.ecransTP = {10, 11};
        // One maximum per TP: 3 for the three items of screen 10, and 21 for screen 11, whose
        // second item counts 20. The summary lines repeat them, and 3 + 21 has to equal
        // totalBilan, 24.
        l.maxima = {3, 21};
        l.ecranBilan = 12;
        l.formeBilan = kit::FormeBilan::TotalEtNote;
        l.lignesBilan = {{{1}, 3}, {{2}, 21}};
        l.totalBilan = 24;
        l.retours = kit::retoursStandard();
        l.cablageIndex = kit::cablageStandard();
        l.claviers = {{.instance = "clavier", .xIndex = 90, .yIndex = 370}};
        l.champsMax = 2;
        return l;
    }();
    return p;
}

// Keys are matched with those passed to message() below, so a key renamed here must change there
// too.
kit::ActiviteTP::Messages messages()
{
    return {
        {"message10", "Dans cette activité de contrôle tu mesureras une masse et une tension."},
        {"message11", "Commence par la méthode, puis fais les deux T.P."},
        {"message12", "Ta note s'affichera à la fin."},
        {"mess_MD10", "Clique sur le bouton \"Mesurer\"."},
        {"mess_MD11", "La mesure est faite : lis-la sur l'écran."},
        {"mess_MD01", "Quand tu auras terminé, tu pourras revenir à l'index."},
        {"mess_TP01", "Clique ensuite sur le bouton \"Questions\"."},
        {"mess_TP02", "Réponds aux questions puis clique sur le bouton \"Vérifier\"."},
        {"mess_TP10", "Pose le bécher sur la plaque chauffante."},
        {"mess_TP11", "Fais-le glisser avec la souris ou le doigt."},
        {"mess_Q11", "Masse du bécher, en kg :"},
        {"mess_Q12", "Tension mesurée :"},
        {"mess_Q13", "Le bécher est en :"},
        {"mess_Q21", "Température lue, en °C (entre 6 et 6,1) :"},
        {"mess_Q22", "L'appareil utilisé est :"},
        {"mess_R11", "La balance indique 1.8 kg."},
        {"mess_R12", "2.01 V s'écrivent aussi 2010 mV."},
        {"mess_R13", "Le bécher est en verre."},
        {"mess_R21", "Le thermomètre indique environ 6 °C."},
    };
}

}  // namespace

KitFixture::KitFixture() : ActiviteTP(parametres(), messages())
{
    definirEcran(2, {.boutons = {"btIndex", "btFin"},
                     .initialiser = [this] { initialiserImg2(); },
                     .actualiser = [this] { actualiserImg2(); }});

    definirEcran(10, {.boutons = {"btIndex", "btFin", "btReset"},
                      .initialiser = [this] { initialiserImg10(); },
                      .actualiser = [this] { actualiserImg10(); },
                      .champs = {{"questionTP.reponse1.valeur"}, {"questionTP.reponse2.valeur"}},
                      .listes = {"questionTP.reponse2.cb", "questionTP.choix"},
                      .notation = {.tp = 1,
                                   .items = {{"questionTP.smiley1",
                                              [this] {
                                                  return kit::egal(champ("questionTP.reponse1.valeur")->text(),
                                                                   Decimal::of("1.8"));
                                              }},
                                             {"questionTP.smiley2", [this] { return tensionJuste(); }},
                                             {"questionTP.smiley3", [this] {
                                                  // Entry 1 is "verre" in the order in which
                                                  // initialiserImg10 fills the list.
                                                  return child<rt::ComboBox>("questionTP.choix")->selectedIndex() == 1;
                                              }}}}});

    // The typed answer is marked against a range here, not one value: 6.05 counts, and one end of
    // the interval is left out. Choice 0 is "un thermomètre", so it must stay first in
    // initialiserImg11.
    definirEcran(
        11, {.boutons = {"btFin", "btVerif"},
             .initialiser = [this] { initialiserImg11(); },
             .actualiser = [this] { actualiserImg11(); },
             .champs = {{"questionTP.reponse1.valeur"}},
             .listes = {"questionTP.choix"},
             .notation = {.tp = 2,
                          .items = {{"questionTP.smiley1",
                                     [this] {
                                         return kit::dansIntervalle(
                                             champ("questionTP.reponse1.valeur")->text(),
                                             kit::Intervalle::semiOuvert(Decimal::of("6"), Decimal::of("6.1")));
                                     }},
                                    {"questionTP.smiley2",
                                     [this] { return child<rt::ComboBox>("questionTP.choix")->selectedIndex() == 0; },
                                     20}}}});
}

void KitFixture::initialiserImg2()
{
    // The screens share etape; left at 1 by another screen, it would show the "mesure faite"
    // message before any click.
    etape = 0;
    gererPlans({"loupe"});
    ligne1 = message("mess_MD10");
    ligne3 = message("mess_MD01");
    child("btEssai")->on(rt::Ev::Click, this, &KitFixture::mesurer);
}

// Only notes the click; the text changes when actualiserImg2 next runs.
void KitFixture::mesurer()
{
    etape = 1;
}

void KitFixture::actualiserImg2()
{
    if (etape == 1) ligne1 = message("mess_MD11");
}

void KitFixture::initialiserImg10()
{
    etape = 0;
    // Left true by an earlier visit, this would carry actualiserImg10 past the beaker step at
    // once.
    ctrl[1] = false;
    auto becher = child("becher");
    becher->setPosition(110, 420);
    becher->on(rt::Ev::Press, this, &KitFixture::prendreBecher);
    becher->on(rt::Ev::Release, this, &KitFixture::lacherBecher);
    auto feuille = child<rt::Clip>("questionTP");
    // Frame 1 of the sheet serves this screen and frame 2 serves screen 11, so the frame is chosen
    // before the fields are filled.
    feuille->gotoAndStop(1);
    feuille->setVisible(false);
    champ("questionTP.question1")->setText(message("mess_Q11"));
    champ("questionTP.question2")->setText(message("mess_Q12"));
    champ("questionTP.question3")->setText(message("mess_Q13"));
    champ("questionTP.reponse1.valeur")->setText("");
    champ("questionTP.reponse2.valeur")->setText("");
    // tensionJuste counts on this order: 0 is kV, 1 is V and 2 is mV.
    remplirListe("questionTP.reponse2.cb", {"kV", "V", "mV"});
    remplirListe("questionTP.choix", {"plastique", "verre", "métal"});
    clavier()->setPosition(232, 112);
    gererPlans({"becher", "plaque"});
    bouton("btQuestions")->setVisible(false);
    // Has to start hidden, because actualiserImg10 takes a visible btVerif as the sign to open the
    // question sheet.
    bouton("btVerif")->setVisible(false);
}

// Old entries go first, so a second visit does not double the list. The order of entrees sets the
// index that the marking compares.
void KitFixture::remplirListe(const std::string& chemin, const std::vector<std::string>& entrees)
{
    auto liste = child<rt::ComboBox>(chemin);
    liste->removeAll();
    for (const auto& e : entrees) liste->addItem(e);
}

// Compares the text with the same voltage written in the chosen unit: moving 2.01 by three places
// gives 0.00201 for kV and 2010 for mV.
bool KitFixture::tensionJuste() const
{
    int unite = child<rt::ComboBox>("questionTP.reponse2.cb")->selectedIndex();
    const auto volts = Decimal::of("2.01");
    return kit::egalAvecUnite(child<rt::TextField>("questionTP.reponse2.valeur")->text(), unite,
                              {{0, volts.decale(-3)}, {1, volts}, {2, volts.decale(3)}});
}

void KitFixture::prendreBecher()
{
    if (etape != 0) return;
    mettreDessus("becher");
    child("becher")->startDrag();
}

// The drag ends before etape is checked, so the beaker is let go at every stage. Touching the
// plate is enough to snap it to (300, 420); a miss returns it to the place given in the set-up.
void KitFixture::lacherBecher()
{
    auto becher = child("becher");
    becher->stopDrag();
    if (etape != 0) return;
    if (becher->hitTestObject(*child("plaque"))) {
        becher->setPosition(300, 420);
        ctrl[1] = true;
    } else {
        becher->setPosition(110, 420);
    }
    gererPlans({"becher", "plaque"});
}

// The steps are separate ifs, so one call can cross several. With ctrl[1] set at etape 0, it
// writes mess_TP10, moves to etape 1, replaces that text with mess_TP01 and, while btVerif is
// hidden, shows btQuestions. Live marking waits for etape 2, when the sheet is open.
void KitFixture::actualiserImg10()
{
    if (etape == 0) {
        ligne1 = message("mess_TP10");
        ligne4 = message("mess_TP11");
        if (ctrl[1]) etape = 1;
    }
    if (etape == 1) {
        ligne1 = message("mess_TP01");
        ligne4.clear();
        if (!bouton("btVerif")->visible()) bouton("btQuestions")->setVisible(true);
        if (bouton("btVerif")->visible()) {
            etape = 2;
            child("questionTP")->setVisible(true);
            gererPlans({"clavier", "bulleExplic", "questionTP"});
        }
    }
    if (etape == 2) noterEnDirect();
}

// There is nothing to handle before the questions here, so the sheet is shown at once and marking
// runs from the first update.
void KitFixture::initialiserImg11()
{
    etape = 0;
    auto feuille = child<rt::Clip>("questionTP");
    feuille->gotoAndStop(2);
    feuille->setVisible(true);
    champ("questionTP.question1")->setText(message("mess_Q21"));
    champ("questionTP.question2")->setText(message("mess_Q22"));
    champ("questionTP.reponse1.valeur")->setText("");
    remplirListe("questionTP.choix", {"un thermomètre", "une balance", "un voltmètre"});
    clavier()->setPosition(232, 112);
    gererPlans({"clavier", "bulleExplic", "questionTP"});
}

void KitFixture::actualiserImg11()
{
    noterEnDirect();
}

// The class is bound when the lambda is called, not at registration. TESTS_DIR has to be a string
// literal, since it is joined to the path at compile time.
void registerModule(rt::ModuleRegistry& modules)
{
    modules.add({"kitfixture", "kitfixture", TESTS_DIR "/kitfixture/assets",
                 [](rt::ClassRegistry& classes) { classes.add<KitFixture>("KitFixture"); }});
}

}  // namespace kitfixture
