#include "questions.h"

#include <string>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp305 {

QuestImg03::QuestImg03()
{
    frameScript(1, [this] {
        stop();
        auto cb = child<rt::ComboBox>("cb1");
        cb->removeAll();
        for (const char* r : {"16.83 = 0.33 × 51", "16.83 = 330 × 0.051", "51 = 330 × 16.83", "330 = 16.83 × 51"})
            cb->addItem(r);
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
        if (coche != (k == 1 || k == 7 || k == 8)) return false;
    }
    return true;
}

void QuestImg12::initialiserQuest()
{
    auto cb = child<rt::ComboBox>("reponse1.cb");
    cb->removeAll();
    for (const char* u : {"A", "mA", "Ω", "kΩ", "V", "mV"}) cb->addItem(u);
    child<rt::TextField>("reponse1.valeur")->setAccepted("0-9.");
}

}  // namespace tp305
