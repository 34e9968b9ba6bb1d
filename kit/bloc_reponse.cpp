#include "bloc_reponse.h"

#include "platform/core/text_field.h"

namespace kit {

BlocReponse::BlocReponse()
{
    // Filters typing only: the lab's own writes (a keypad buffer such as "1.5") go in unchanged.
    frameScript(1, [this] { child<rt::TextField>("valeur")->setAccepted("0-9"); });
}

}  // namespace kit
