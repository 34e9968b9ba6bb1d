#pragma once

#include "platform/core/clip.h"

namespace tc404 {

// The example panel of the proportionality screen (`aniMet3`): frames 2 to 5 hold examples
// 1 to 4; holding the spot of x (`btProp`) shows the worked answer and writes it as the
// host's third instruction line.
class AniProportion : public rt::Clip {
public:
    AniProportion();

    void montrerReponse();
    void masquerReponse();

private:
    void entrerExemple();
    void ecrireLigne3(const std::string& nom);
};

}  // namespace tc404
