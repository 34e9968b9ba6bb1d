/*
 * Sets up one layout of the question sheet per frame. A screen picks its layout by sending this
 * clip to a frame, and that frame's script then fills the lists or titles the answer blocks.
 * Frames 4 to 6 share the same three blocks and differ only in the order of the titles.
 */
#include "questions_tp5.h"

#include <string>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp403 {

QestionsTP5::QestionsTP5()
{
    frameScript(1, [this] { stop(); });
    frameScript(2, [this] { initialiserListes(); });
    frameScript(3, [this] {
        child<rt::TextField>("reponse1.titre")->setText("U = ");
        child<rt::ComboBox>("reponse1.cb")->removeAll();
        child<rt::TextField>("reponse1.valeur")->setAccepted("0-9.");
    });
    // The order of the titles must match the order of the screen's answer keys, as marking goes by
    // block number. Frame 6 asks for U, U2, U1, and TP 7, which uses it, lists 6.2, 2.78, 3.42.
    frameScript(4, [this] { titrer("U1 = ", "U2 = ", "U = "); });
    frameScript(5, [this] { titrer("U = ", "U1 = ", "U2 = "); });
    frameScript(6, [this] { titrer("U = ", "U2 = ", "U1 = "); });
}

void QestionsTP5::initialiserListes()
{
    auto cb1 = child<rt::ComboBox>("cb1");
    auto cb2 = child<rt::ComboBox>("cb2");
    // Emptying both lists first keeps a second visit to the frame from doubling the entries.
    cb1->removeAll();
    cb2->removeAll();
    // The order is part of the marking: TP 1 expects index 2 here and index 1 in the list below.
    for (const char* e : {"Ampèremètre", "Ohmmètre", "Voltmètre"}) cb1->addItem(e);
    for (const char* e : {"L'ampère (A)", "Le volt (V)", "L'ohm (Ω)"}) cb2->addItem(e);
}

void QestionsTP5::titrer(const char* t1, const char* t2, const char* t3)
{
    const char* titres[] = {t1, t2, t3};
    for (int k = 1; k <= 3; ++k) {
        std::string bloc = "reponse" + std::to_string(k);
        child<rt::TextField>(bloc + ".titre")->setText(titres[k - 1]);
        child<rt::TextField>(bloc + ".valeur")->setAccepted("0-9.");
    }
}

}  // namespace tp403
