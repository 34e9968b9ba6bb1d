/*
 * Fills the question sheets' lists and checks the tick boxes. Two sheets set themselves up when
 * their first frame runs; the third waits for a call to initialiserQuest.
 */
#include "questions.h"

#include <string>

#include "kit/bloc_reponse.h"
#include "platform/core/text_field.h"

namespace tp305 {

QuestImg03::QuestImg03()
{
    frameScript(1, [this] {
        stop();
        kit::remplirListe(*this, "cb1",
                          {"16.83 = 0.33 × 51", "16.83 = 330 × 0.051", "51 = 330 × 16.83", "330 = 16.83 × 51"});
    });
}

QuestImg11::QuestImg11()
{
    frameScript(1, [this] {
        stop();
        for (int k = 1; k <= kCases; ++k) {
            auto c = child<rt::Clip>("cac" + std::to_string(k));
            c->gotoAndStop(1);
            c->setHandCursor(true);
        }
    });
}

bool QuestImg11::reponseJuste() const
{
    for (int k = 1; k <= kCases; ++k) {
        bool coche = child<rt::Clip>("cac" + std::to_string(k))->currentFrame() == 2;
        // Each box must match, so an extra tick fails as surely as a missing one: 1, 7, 8 and 3
        // ticked stops at box 3.
        if (coche != (k == 1 || k == 7 || k == 8)) return false;
    }
    return true;
}

void QuestImg12::initialiserQuest()
{
    // The order must match the unit indices in the class, because answers are compared by selected
    // index.
    kit::remplirListe(*this, "reponse1.cb", {"A", "mA", "Ω", "kΩ", "V", "mV"});
    child<rt::TextField>("reponse1.valeur")->setAccepted("0-9.");
}

}  // namespace tp305
