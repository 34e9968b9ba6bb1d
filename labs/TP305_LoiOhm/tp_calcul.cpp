/*
 * Runs the six steps where one meter's reading has to be computed, all from one set of functions
 * driven by a Calcul. definirCalcul binds the data to a frame, initialiserCalcul sets the circuit
 * and the sheet, and actualiserCalcul lifts the mask and shows the smiley after verification.
 * reponseTient is the one test behind both the marks and the face.
 */
#include <string>
#include <tuple>

#include "platform/core/combo_box.h"
#include "platform/core/numbers.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "questions.h"
#include "tp305.h"

namespace tp305 {

namespace {
constexpr const char* kValeur = "question.reponse1.valeur";
}

void TP305::definirCalcul(int frame, Calcul c)
{
    kit::Ecran e;
    e.boutons = {"btIndex", "btFin", "btVerif"};
    // The data is captured by value, since these functions run after the parameter `c` is gone.
    e.initialiser = [this, c] { initialiserCalcul(c); };
    e.actualiser = [this, c] { actualiserCalcul(c); };
    e.champs = {{kValeur}};
    e.listes = {"question.reponse1.cb"};
    e.notation.tp = c.tp;
    // The mark is set by the screen: step 3 also shows the other unit's answer as right.
    e.notation.items = {{"", [this, c] { return reponseTient(c.juste); }, 3},
                        {"", [this, c] { return !reponseTient(c.juste) && reponseTient(c.approchee); }, 1}};
    definirEcran(frame, e);
}

void TP305::montrerCircuit(int generateur, const Reglage& g, const Reglage& m, const Reglage& d)
{
    // Keeps the exposed readings in step with what the three meters display.
    ten2 = g.lecture;
    int2 = m.lecture;
    res2 = d.lecture;
    reglerGenerateur(child<rt::Clip>("generateur"), generateur);
    for (auto [nom, reglage, boitier] : {std::tuple{"multimetreG", &g, 2}, {"multimetreM", &m, 3},
                                         {"multimetreD", &d, 3}}) {
        Multimetre mm = meter(nom);
        mm.verrouiller(true);
        mm.regler(reglage->position, reglage->lecture);
        mm.boitier(boitier);
    }
}

void TP305::initialiserCalcul(const Calcul& c)
{
    preparerTP(470, 102, 25, 50, 180, 335);
    montrerCircuit(c.generateur, c.voltmetre, c.amperemetre, c.ohmmetre);
    // Any name other than the first two selects the ohmmeter.
    const Reglage& demande = std::string(c.demande) == "multimetreG"   ? c.voltmetre
                             : std::string(c.demande) == "multimetreM" ? c.amperemetre
                                                                       : c.ohmmetre;
    // A reading that can't be parsed as a number gives 0.
    valeurReponse = rt::readTypedNumber(demande.lecture).value_or(0);
    child<rt::Clip>("resistG")->gotoAndStop(c.resistances);
    child<rt::Clip>("resistD")->gotoAndStop(c.resistances);
    // The blank kit block has no title: step 3 writes the one its artwork would carry.
    child<rt::TextField>("question.reponse1.titre")->setText(c.titre);
    if (c.question) {
        child<rt::TextField>("question.etiquette1")->setText(c.question);
        child<rt::TextField>(kValeur)->setText("");
    }
    // Fills the unit list whose selected index reponseTient compares.
    child<QuestImg12>("question")->initialiserQuest();
    ecrireLignes("mess_TP30", "mess_TP31", "", "mess_TP02");
}

bool TP305::reponseTient(const kit::ValeurUnite& v) const
{
    int unite = child<rt::ComboBox>("question.reponse1.cb")->selectedIndex();
    // Value and unit must both agree, so 15 with A selected does not pass for 15 mA.
    return unite == v.unite && kit::egal(child<rt::TextField>(kValeur)->text(), v.valeur);
}

void TP305::actualiserCalcul(const Calcul& c)
{
    noterEtape();
    auto masque = child("masq");
    if (!ctrlValid) {
        ecrireLignes("mess_TP30", "mess_TP31", "", "mess_TP02");
        masque->setVisible(true);
    } else {
        ligne3.clear();
        ligne4.clear();
        masque->setVisible(false);
    }
    auto smiley = child<rt::Clip>("question.smiley1");
    smiley->setVisible(ctrlValid);
    // The face can be kinder than the mark: in step 3, 5940 mV shows as right but meets only the
    // 1-point item.
    bool juste = reponseTient(c.juste) || (c.approcheeMarqueeJuste && reponseTient(c.approchee));
    smiley->gotoAndStop(juste ? 1 : 2);
}

}  // namespace tp305
