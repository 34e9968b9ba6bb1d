/*
 * Fills the question sheet's lists, empties its number fields and resets its marks, and sets the
 * readings of the explanation panels. Frames 1 and 2 prepare themselves through their scripts,
 * while frame 3 is prepared by the curve screens calling initialiserQ3. The order of the list
 * entries matters, since the screens mark answers by position.
 */
#include "questions.h"

#include <string>
#include <vector>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc311 {

QuestTP2::QuestTP2()
{
    frameScript(1, [this] {
        marquesAZero(5);
        remplir("cb1", {"Elle augmente", "Elle diminue", "Elle ne varie pas"});
        remplir("cb2", {"Energie chimique", "Energie mécanique", "Energie thermique", "Energie rayonnante",
                        "Energie électrique"});
        for (const char* nom : {"reponse31", "reponse32", "reponse33"}) viderChamp(nom);
        remplir("cb4", {"L'acide a été détruit par la soude", "La soude a été détruite par l'acide",
                        "L'acide et la soude sont neutralisés"});
    });
    frameScript(2, [this] {
        marquesAZero(3);
        std::vector<std::string> solutions{"C'est une solution acide", "C'est une solution neutre",
                                           "C'est une solution basique"};
        remplir("cb1", solutions);
        child("cb1")->setPosition(27, 47);
        remplir("cb2", solutions);
        child("cb2")->setPosition(27, 120);
        preparerVolume();
    });
}

// The sheet must already be on frame 3, where these lists are. The kCourbes keys count positions
// in them, so inserting or moving an entry means changing those keys.
void QuestTP2::initialiserQ3()
{
    marquesAZero(3);
    std::vector<std::string> ph{"pH=0", "pH=2", "pH=5", "pH=7", "pH=10", "pH=13", "pH=14"};
    std::vector<std::string> solutions{"Solution acide", "Solution neutre", "Solution basique"};
    remplir("cb11", ph);
    remplir("cb12", ph);
    remplir("cb21", solutions);
    remplir("cb22", solutions);
    preparerVolume();
}

void QuestTP2::remplir(const std::string& liste, const std::vector<std::string>& entrees)
{
    auto l = child<rt::ComboBox>(liste);
    // Emptied first, because a list filled again on a later visit would otherwise hold its entries
    // twice.
    l->removeAll();
    for (const auto& e : entrees) l->addItem(e);
}

void QuestTP2::viderChamp(const std::string& chemin)
{
    auto f = child<rt::TextField>(chemin);
    // Only digits and the point can be typed, so 0.022 is possible but a decimal comma is not.
    f->setAccepted("0-9.");
    f->setText("");
}

void QuestTP2::marquesAZero(int n)
{
    for (int k = 1; k <= n; ++k) child<rt::Clip>("smiley" + std::to_string(k))->gotoAndStop(2);
}

void QuestTP2::preparerVolume()
{
    child<rt::TextField>("reponse3.titre")->setText("V = ");
    viderChamp("reponse3.valeur");
    // mL must stay entry 0 and L entry 1: the curve screens choose the expected value by that
    // position.
    remplir("reponse3.cb", {"mL", "L"});
}

Explication::Explication(const char* debut, const char* fin)
{
    // The lambda copies this array, so the script can still read it after the constructor has
    // returned.
    std::string lectures[] = {debut, fin, "7"};
    frameScript(1, [this, lectures] {
        for (int k = 1; k <= 3; ++k) {
            std::string vue = "explic" + std::to_string(k);
            child<rt::Clip>(vue)->gotoAndStop(k);
            child<rt::TextField>(vue + ".phmet.valeur")->setText(lectures[k - 1]);
        }
    });
}

}  // namespace tc311
