#pragma once

#include <string>

#include "platform/core/clip.h"

namespace kit {

// What the numeric and the letter keypad share: frame 1 closed and reset, 2 closed after
// use, 3 open; the open key `toucheOpen`; keys with a rest and a highlighted frame.
// A host reads ouvert() and tampon(), empties the buffer, shows frame 1 to reset.
class Clavier : public rt::Clip {
public:
    static constexpr int kFermeReinit = 1, kFermeApresUsage = 2, kOuvert = 3;

    Clavier();

    bool ouvert() const { return currentFrame() == kOuvert; }
    // The buffer: `nTotal` or `lettreTotal`.
    virtual std::string& tampon() { return sansTampon_; }

    void tailleClavier();
    virtual void couleurRouge(rt::Event& e);
    virtual void couleurNoire(rt::Event& e);

protected:
    virtual void reinitialiser() {}  // frame 1
    virtual void ouvrir() {}         // frame 3
    // Rest frame, hand pointer and highlight handlers for one key.
    void armerTouche(const std::string& nom);
    void armerToucheOpen();

private:
    std::string sansTampon_;  // a plain clip found where a keypad was expected
};

}  // namespace kit
