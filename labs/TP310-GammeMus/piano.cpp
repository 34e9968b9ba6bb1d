/*
 * Plays and names the keys of the on-screen piano. A key is known by its instance name: the prefix
 * tells white from black, and the digit after it selects the note, the flag and the sound frame.
 * Pointer events reach the handlers attached by preparer; a press raises a flag and moves
 * sonClarinette, and a release or leave undoes both. ctrl and ctrlGamme outlast the release, since
 * they record which notes have been played since the last reset.
 */
#include "piano.h"

#include "platform/core/text_field.h"

namespace tp310 {

namespace {
// Indexed by the key's digit, so the order must follow the keys: not1 is Do_3 and not8 is Do_4. In
// the black table, diz1 is Do#_3 and diz5 is La#_3.
const std::array<const char*, 10> kBlanches = {"Si2",  "Do_3", "Ré_3", "Mi_3", "Fa_3",
                                               "Sol_3", "La_3", "Si_3", "Do_4", "Ré_4"};
const std::array<const char*, 7> kNoires = {"La#_2", "Do#_3", "Ré#_3", "Fa#_3", "Sol#_3", "La#_3", "Do#_4"};
constexpr std::size_t kPlaceDuChiffre = 3;
}

PianoVirtuel::PianoVirtuel()
{
    // The exposed names point straight at the array elements, which stay in place for the life of
    // the piano. Index 0 is left out because no sounding key uses it.
    for (int n = 1; n <= 8; ++n) members().expose("ctrlNot" + std::to_string(n), &ctrlNot[std::size_t(n)]);
    for (int n = 1; n <= 5; ++n) members().expose("ctrlDies" + std::to_string(n), &ctrlDies[std::size_t(n)]);
    members().expose("ctrlGamme", &ctrlGamme);
    members().expose("noNote", &noNote);
    frameScript(1, [this] { preparer(); });
}

void PianoVirtuel::preparer()
{
    stop();
    ctrlNot.fill(false);
    ctrlDies.fill(false);
    initialierPiano();
    // The outer black keys, 0 and 6, only show their names; keys 1 to 5 also sound. The white keys
    // follow the same rule below, with 0 and 9 silent.
    for (int n = 0; n <= 6; ++n) {
        auto k = child("diz" + std::to_string(n));
        k->on(rt::Ev::Enter, this, &PianoVirtuel::nommerNote);
        k->on(rt::Ev::Leave, this, &PianoVirtuel::nommerRien);
        k->on(rt::Ev::Release, this, &PianoVirtuel::nommerRien);
        if (n >= 1 && n <= 5) {
            k->on(rt::Ev::Press, this, &PianoVirtuel::jouerDiez);
            k->on(rt::Ev::Release, this, &PianoVirtuel::faireSilence);
            k->on(rt::Ev::Leave, this, &PianoVirtuel::faireSilence);
        }
    }
    for (int n = 1; n <= 8; ++n) {
        auto k = child("not" + std::to_string(n));
        k->on(rt::Ev::Press, this, &PianoVirtuel::jouerNote);
        k->on(rt::Ev::Release, this, &PianoVirtuel::faireSilence);
        k->on(rt::Ev::Leave, this, &PianoVirtuel::faireSilence);
    }
    for (int n = 0; n <= 9; ++n) {
        auto k = child("not" + std::to_string(n));
        k->on(rt::Ev::Enter, this, &PianoVirtuel::nommerNote);
        k->on(rt::Ev::Leave, this, &PianoVirtuel::nommerRien);
        k->on(rt::Ev::Release, this, &PianoVirtuel::nommerRien);
    }
}

// Forgets the notes counted so far and returns the sound clip to frame 1. The held-key flags are
// not touched here; preparer clears them itself.
void PianoVirtuel::initialierPiano()
{
    ctrl.fill(0);
    ctrlGamme = 0;
    auto son = child<rt::Clip>("sonClarinette");
    son->setVisible(false);
    son->gotoAndStop(1);
}

// Reads the one character after the three-letter prefix, so "diz4" gives 4. A missing target, a
// short name or a non-digit gives 0, which the two playing methods refuse.
unsigned PianoVirtuel::chiffre(const rt::Event& e)
{
    const std::string& nom = e.currentTarget ? e.currentTarget->name() : std::string();
    if (nom.size() <= kPlaceDuChiffre || nom[kPlaceDuChiffre] < '0' || nom[kPlaceDuChiffre] > '9') return 0;
    return unsigned(nom[kPlaceDuChiffre] - '0');
}

bool PianoVirtuel::blanche(const rt::Event& e)
{
    return e.currentTarget && e.currentTarget->name().rfind("not", 0) == 0;
}

void PianoVirtuel::nommerNote(rt::Event& e)
{
    noNote = chiffre(e);
    const bool b = blanche(e);
    if ((b && noNote >= kBlanches.size()) || (!b && noNote >= kNoires.size())) return;
    child<rt::TextField>("noteMus")->setText(b ? kBlanches[noNote] : kNoires[noNote]);
}

void PianoVirtuel::nommerRien() { child<rt::TextField>("noteMus")->setText(""); }

void PianoVirtuel::jouerNote(rt::Event& e)
{
    noNote = chiffre(e);
    if (noNote < 1 || noNote > 8) return;
    // White notes sit 50 frames apart: not1 goes to frame 50 and not8 to frame 400. The black keys
    // continue from there, diz1 at 500 and diz5 at 700.
    child<rt::Clip>("sonClarinette")->gotoAndStop(int(50 * noNote));
    ctrlNot[noNote] = true;
    ctrl[noNote] = 1;
    // Counted afresh from the marks, so a repeated key adds nothing: pressing keys 1, 1 and 3
    // gives 2. The value reaches 7 only when keys 1 to 7 have all been played.
    ctrlGamme = 0;
    for (std::size_t n = 1; n <= 7; ++n) ctrlGamme += unsigned(ctrl[n]);
}

void PianoVirtuel::jouerDiez(rt::Event& e)
{
    noNote = chiffre(e);
    if (noNote < 1 || noNote > 5) return;
    child<rt::Clip>("sonClarinette")->gotoAndStop(int(450 + 50 * noNote));
    ctrlDies[noNote] = true;
}

// The flag cleared is the one of the key left or released, whatever key the pointer entered
// last: a press slid onto the next key must not leave the first one held.
void PianoVirtuel::faireSilence(rt::Event& e)
{
    child<rt::Clip>("sonClarinette")->gotoAndStop(1);
    const unsigned n = chiffre(e);
    if (blanche(e)) {
        if (n >= 1 && n <= 8) ctrlNot[n] = false;
    } else if (n >= 1 && n <= 5) {
        ctrlDies[n] = false;
    }
}

// Removes only the press handler, so the black keys still show their names under the pointer. It
// has to come after preparer, which would attach the handler again.
void PianoVirtuel::retirerDiez()
{
    for (int n = 0; n <= 6; ++n) child("diz" + std::to_string(n))->off(rt::Ev::Press, this, &PianoVirtuel::jouerDiez);
}

void PianoVirtuel::prendrePointeur(const std::string& touche, bool actif)
{
    auto k = child(touche);
    k->setMouseEnabled(actif);
    k->setMouseChildren(actif);  // its marker would take the press for it
}

void PianoVirtuel::montrerMarque(const std::string& touche, bool visible)
{
    child(touche + ".btNote")->setVisible(visible);
}

}  // namespace tp310
