/*
 * Builds the lab's main clip: the constructor exposes the fields by name, registers the screens
 * and gives the six computed steps their data. The rest is set-up and marking that the screens
 * share. A step's set-up goes through preparerTP, and its updates begin with noterEtape.
 */
#include "tp305.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "questions.h"

namespace tp305 {

TP305::TP305() : ActiviteTP(kit::labParams("TP305"), messagesTP305())
{
    // The names matter: the Méthode 2 tables refer to readings such as "ten2" by these strings,
    // and an unexposed name would be displayed as plain text.
    members().expose({{"ctrlCorrige", &ctrlCorrige}, {"valeurMaxi", &valeurMaxi}, {"valeurReponse", &valeurReponse},
                      {"int1", &int1}, {"int2", &int2}, {"int3", &int3}, {"ten1", &ten1}, {"ten2", &ten2},
                      {"ten3", &ten3}, {"res1", &res1}, {"res2", &res2}, {"res3", &res3}});

    definirMethodes();
    definirTP1();
    definirTP2();
    using V = kit::ValeurUnite;
    using D = kit::Decimal;
    using Q = QuestImg12;
    // Data for step 3: 0.330 × 18.0 = 5.94. With no question text, the sheet's label and value
    // field are left alone, and the final flag lets 5940 mV show the right face too.
    definirCalcul(12, {3, 3, {9, "5.94"}, {1, "18.0"}, {5, "0.330"}, 1, "multimetreG", "U = ", nullptr,
                       V{Q::kV, D::of("5.94")}, V{Q::kmV, D::of("5940")}, true});
    // Here 0.36 / 24 = 0.015, so 15 mA is the full answer and 0.015 A the lesser one.
    definirCalcul(13, {4, 2, {9, "0.36"}, {1, "15.0"}, {6, "24"}, 2, "multimetreM", "I = ",
                       "Valeur de l'intensité en milliampères :", V{Q::kmA, D::of("15")},
                       V{Q::kA, D::of("0.015")}});
    definirCalcul(14, {5, 10, {9, "18"}, {1, "12"}, {5, "1.5"}, 3, "multimetreD", "R = ",
                       "Valeur de la résistance en kilo-ohms :", V{Q::kkOhm, D::of("1.5")},
                       V{Q::kOhm, D::of("1500")}});
    definirCalcul(15, {6, 7, {9, "12.5"}, {2, "125"}, {6, "100"}, 4, "multimetreG", "U = ",
                       "Valeur de la tension en volts :", V{Q::kV, D::of("12.5")}, V{Q::kmV, D::of("12500")}});
    definirCalcul(16, {7, 9, {10, "24"}, {1, "16.0"}, {5, "1.5"}, 3, "multimetreM", "I = ",
                       "Valeur de l'intensité en milliampères :", V{Q::kmA, D::of("16")},
                       V{Q::kA, D::of("0.016")}});
    definirCalcul(17, {8, 10, {10, "18"}, {3, "0.75"}, {6, "24"}, 2, "multimetreD", "R = ",
                       "Valeur de la résistance en ohms :", V{Q::kOhm, D::of("24")}, V{Q::kkOhm, D::of("0.024")}});
    // Only records the request; the step's next update carries it out.
    commande("corriger", [this] { ctrlCorrige = true; });
}

void TP305::initialiserConstantes()
{
    valeurMaxi = "1______";
}

void TP305::initialiserBilan()
{
    clavier()->setPosition(290, 65);
}

void TP305::preparerMethode()
{
    bouton("btSuite")->setVisible(false);
    preparerTexteEtClavier();
    clavier()->setPosition(290, 65);
}

void TP305::preparerTP(double xNote, double yNote, double xBulle, double yBulle, double xClavier, double yClavier)
{
    // Without this reset, a correction asked for earlier would be applied as soon as the placement
    // step was verified again.
    ctrlCorrige = false;
    etape = 0;
    child("afficheNote_TP")->setPosition(xNote, yNote);
    child("bulleExplic")->setPosition(xBulle, yBulle);
    clavier()->setPosition(xClavier, yClavier);
}

void TP305::noterEtape()
{
    noterEnDirect();
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
}

}  // namespace tp305
