#pragma once

#include <optional>
#include <string>

#include "platform/core/clip.h"

namespace kit {

// What the numeric and the letter keypad share: frame 1 closed and reset, 2 closed after
// use, 3 open; the open key `toucheOpen`; keys with a rest and a highlighted frame.
// A host reads ouvert() and tampon(), empties the buffer, shows frame 1 to reset.
// The pupil moves the open keypad by its frame (a press beside the keys), so that it never
// has to stay over what a step asks to read; the drag keeps the open keypad on the stage,
// below the launcher's corner buttons and above the navigation bar.
class Clavier : public rt::Clip {
public:
    static constexpr int kFermeReinit = 1, kFermeApresUsage = 2, kOuvert = 3;
    static constexpr double kHautLibre = 48, kBasLibre = 550;  // stage rows the drag keeps

    Clavier();

    bool ouvert() const { return currentFrame() == kOuvert; }
    // The buffer: `nTotal` or `lettreTotal`.
    virtual std::string& tampon() { return sansTampon_; }
    // Whether the pupil moved the keypad since the host last forgot it.
    bool deplace() const { return deplace_; }
    void oublierDeplacement() { deplace_ = false; }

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
    void saisirCadre(rt::Event& e);
    void lacherCadre();
    std::optional<rt::Rect> bornesGlisse() const;

    std::string sansTampon_;  // a plain clip found where a keypad was expected
    bool deplace_ = false;
};

}  // namespace kit
