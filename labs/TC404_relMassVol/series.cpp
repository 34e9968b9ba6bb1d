/*
 * Runs the introduction screen and the seven series on the bench. definirSerie ties a series to a
 * screen; initialiserSerie resets the bench, then each pass of actualiserSerie moves etape through
 * measuring (0 to 3), questions (4) and checked answers (5). Step 4 is set by montrerQuestions.
 * The answers are judged in justes, for the hidden marks and for the notation items alike, and the
 * mark clips carry the result: frame 1 is right, frame 2 is wrong.
 */
#include "kit/arreter_sur_image.h"
#include "platform/core/clip.h"
#include "platform/core/combo_box.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "tc404.h"

namespace tc404 {

namespace {
// These values are positions in the unit list that viderFeuille fills, because justeValeur hands
// them over along with selectedIndex: g/dm3 is 6 in both. The two orders must change together.
enum Unite { Kg, G, Dm3, Cm3, KgParDm3, GParCm3, GParDm3 };
constexpr double kTableX = 475, kTableY = 210;
constexpr double kPanneauX = 490, kPanneauY = 120;

// A text that does not read as a number counts as 0.
double nombre(const char* texte) { return rt::readTypedNumber(texte).value_or(0); }
}  // namespace

kit::Ecran TC404::ecranTP(std::vector<std::string> boutons)
{
    kit::Ecran e;
    e.boutons = std::move(boutons);
    e.champs = {{"questionTP.reponse1.valeur"}, {"questionTP.reponse2.valeur"}, {"questionTP.reponse3.valeur"}};
    e.nettoyer = [this](kit::Route r) { nettoyerBanc(r); };
    return e;
}

// ---------------------------------------------------------------- TP introduction

void TC404::initialiserImg10()
{
    indEprouv = childIndex(child("eprouvette").get());
    indQuest = childIndex(child("questionTP").get());
    indLoupe = childIndex(child("bt_loupe").get());
    auto k = clavier();
    k->setVisible(false);
    k->gotoAndStop(1);
    child("no_TP")->setVisible(false);
    masquerA("afficheNote_TP", kPanneauX, kPanneauY);
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("balance.etiquette1")->setText("00.00");
    child("bt_loupe")->setVisible(false);
    child<rt::Clip>("objet")->gotoAndStop(1);
    child<rt::Clip>("eprouvette")->gotoAndStop(1);
    child("eprouvette.metal")->setVisible(false);
    auto table = child("tableauMV");
    table->setPosition(kTableX, kTableY);
    table->setVisible(true);
    kit::arreterSurImage(*this, "questionTP", 1, false);
}

void TC404::actualiserImg10() { ecrireLignes("mess_TP05", "mess_TP06", "", "mess_TP07"); }

// ---------------------------------------------------------------- series

bool TC404::justeValeur(int reponse, const kit::Decimal& cle, int uniteBase, std::vector<int> unitesMille) const
{
    std::string bloc = "questionTP.reponse" + std::to_string(reponse);
    std::vector<kit::ValeurUnite> cles{{uniteBase, cle}};
    // Each larger unit takes the key moved three decimal places: a mass of 176 g is also right as
    // 0.176 kg.
    for (int u : unitesMille) cles.push_back({u, cle.decale(-3)});
    return kit::egalAvecUnite(child<rt::TextField>(bloc + ".valeur")->text(),
                              child<rt::ComboBox>(bloc + ".cb")->selectedIndex(), cles);
}

std::array<bool, 4> TC404::justes(const Serie& s) const
{
    auto m = kit::Decimal::of(s.masse), v = kit::Decimal::of(s.volume), ro = kit::Decimal::of(s.masseVolumique);
    // A density key of 8800 g/dm3 may also be answered as 8.8 g/cm3 or 8.8 kg/dm3.
    return {justeValeur(1, m, G, {Kg}), justeValeur(2, v, Cm3, {Dm3}),
            justeValeur(3, ro, GParDm3, {GParCm3, KgParDm3}),
            child<rt::ComboBox>("questionTP.reponse4")->selectedIndex() == s.matiere};
}

// Before the question step the marks already follow the answers, hidden.
void TC404::suivreReponses(const Serie& s)
{
    auto j = justes(s);
    for (std::size_t i = 0; i < j.size(); ++i)
        child<rt::Clip>("questionTP.smiley" + std::to_string(i + 1))->gotoAndStop(j[i] ? 1 : 2);
}

void TC404::definirSerie(int frame, Serie s)
{
    kit::Ecran e = ecranTP({"btQuestions", "btFin", "btReset"});
    // Each lambda keeps its own copy of s, since the parameter ends with this call. The copy holds
    // only pointers to the texts, so these must outlive the screen, as string literals do.
    e.initialiser = [this, s] { initialiserSerie(s); };
    e.actualiser = [this, s] { actualiserSerie(s); };
    e.notation.tp = s.numero;
    // Each item recomputes the results when it is asked, so it follows the answers as they then
    // stand.
    for (int i = 0; i < 4; ++i)
        e.notation.items.push_back(
            {"questionTP.smiley" + std::to_string(i + 1), [this, s, i] { return justes(s)[std::size_t(i)]; }});
    definirEcran(frame, e);
}

void TC404::initialiserSerie(const Serie& s)
{
    montrerBoutons({"btQuestions", "btFin", "btReset"});
    child("barreMenu")->setMouseEnabled(false);
    etape = 0;
    numeroDuTP = s.numero;
    maxTP[std::size_t(s.numero)] = 4;
    ctrlValid = false;
    noImg0 = s.noImg0;
    noImg1 = s.noImg1;
    valeurM = nombre(s.masse);
    valeurV = nombre(s.volume);
    valeurRo = nombre(s.masseVolumique);
    // Series 7 has its own spot on the balance, set before the update compares the object's place
    // with it.
    if (s.numero == 7) X1 = 280, Y1 = 300;
    preparerTexteEtClavier();
    ecrireNumeroTP(s.numero);
    if (s.numero == 1) child("no_TP")->setVisible(true);
    masquerA("afficheNote_TP", kPanneauX, kPanneauY);
    masquerA("bulleExplic", 25, 50);

    auto loupe = child("bt_loupe");
    loupe->setVisible(true);
    loupe->on(rt::Ev::Press, this, &TC404::zoomerPlus);
    loupe->on(rt::Ev::Release, this, &TC404::zoomerMoins);
    loupe->on(rt::Ev::Leave, this, &TC404::zoomerMoins);
    montee_ = false;
    auto eprouvette = child<rt::Clip>("eprouvette");
    eprouvette->setScale(1);
    eprouvette->gotoAndStop(noImg0);
    child("eprouvette.metal")->setVisible(false);
    auto objet = child<rt::Clip>("objet");
    objet->stopDrag();
    placerObjet(X0, 360, 1);
    objet->setVisible(true);
    auto table = child("tableauMV");
    table->setPosition(kTableX, kTableY);
    table->setVisible(true);
    kit::arreterSurImage(*this, "questionTP", s.feuille, false);
    for (int i = 1; i <= 4; ++i) child("questionTP.smiley" + std::to_string(i))->setVisible(false);
    gererPlans();
}

void TC404::actualiserSerie(const Serie& s)
{
    lireBalance();
    cablerObjet(s);
    monter();
    etapesMesure(s);
    // Steps 4 and 5 are tested in this order so that a sheet found checked gets its step 5
    // treatment in the same pass.
    if (etape == 4) {
        child("questionTP")->setVisible(true);
        if (ctrlValid)
            etape = 5;
        else
            noterEnDirect();
    }
    if (etape == 5) etapeVerifiee(s);
    // From step 4 on the marks are left to noterEnDirect, so they are not rewritten here.
    if (etape < 4) suivreReponses(s);
    notTPA = child<rt::Clip>("questionTP.smiley1")->currentFrame() == 1;
    notTPB = child<rt::Clip>("questionTP.smiley2")->currentFrame() == 1;
    notTPC = child<rt::Clip>("questionTP.smiley3")->currentFrame() == 1;
    notTPD = child<rt::Clip>("questionTP.smiley4")->currentFrame() == 1;
}

// Steps 0 to 3: the weighing and the immersion.
void TC404::etapesMesure(const Serie& s)
{
    const std::string n = std::to_string(s.numero);
    const std::string l1 = "mess_TP" + n + "0", l2 = "mess_TP" + n + "1";
    if (etape == 0) {
        ecrireLignes(l1, l2, "", "mess_TP04");
        // An immersion series skips step 1. The tests below are separate, so an object dropped in
        // the cylinder starts the rise in this same pass.
        if (s.genre == Genre::Immersion) {
            if (surLeSpot(X2, Y2)) etape = 2;
        } else if (surLeSpot(X1, Y1)) {
            etape = 1;
        }
    }
    if (etape == 1 && s.genre != Genre::Immersion) {
        bool allumee = balanceAllumee();
        const char* l4 = !allumee ? "mess_TP03" : s.genre == Genre::Pesee ? "mess_TP13" : "mess_TP09";
        ecrireLignes(l1, l2, "", l4);
        if (s.genre == Genre::PeseeEtImmersion && surLeSpot(X2, Y2)) etape = 2;
    }
    if (etape == 2) {
        child("eprouvette.metal")->setVisible(true);
        // montee_ is raised here and step 2 holds until it drops. A cylinder already at noImg1 has
        // no rise to make and goes straight on to step 3.
        if (!montee_ && child<rt::Clip>("eprouvette")->currentFrame() < noImg1) {
            montee_ = true;
            monter();
        }
        if (!montee_) etape = 3;
    }
    if (etape == 3) {
        ecrireLignes("", "mess_TP13", "", "");
        child("objet")->setVisible(false);
        child<rt::Clip>("eprouvette")->gotoAndStop(noImg1);
    }
}

void TC404::etapeVerifiee(const Serie& s)
{
    noterEnDirect();
    ligne3.clear();
    ligne4.clear();
    auto eprouvette = child<rt::Clip>("eprouvette");
    // Both measurements were made on the bench in this case. The other two kinds go on to show the
    // one the user did not make.
    if (s.genre == Genre::PeseeEtImmersion) return;
    montee_ = false;
    auto objet = child<rt::Clip>("objet");
    // While the explanation bubble is open, the object of an immersion series is put on the
    // balance, which the test on X1 and Y1 below then picks up.
    if (s.genre == Genre::Immersion && child("bulleExplic")->visible()) {
        placerObjet(X1, Y1, 1);
        objet->setVisible(true);
    }
    // The object is in one place at a time: taken out onto the pan, it leaves the liquid at the
    // level it started from.
    bool surLaBalance = s.genre == Genre::Immersion && surLeSpot(X1, Y1);
    eprouvette->gotoAndStop(surLaBalance ? noImg0 : noImg1);
    child("eprouvette.metal")->setVisible(!surLaBalance);
    if (s.genre == Genre::Pesee) {
        // The cylinder now shows its metal at level noImg1, so the separate object is hidden and
        // sent home.
        objet->setVisible(false);
        objet->setPosition(X0, Y0);
        child("questionTP")->setVisible(eprouvette->scaleX() != 3);
    }
}

}  // namespace tc404
