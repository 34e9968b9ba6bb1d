/*
 * Sets up the lab's main clip and holds the small helpers that its screens share. The constructor
 * loads the texts, exposes some members by name, then defines the Méthode screens, the bench and
 * the four question screens before placing the keypads. The helpers read lists and fields by path
 * and keep each verdict in the frame of its mark clip, from which the screens later read it back.
 */
#include "tc504.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc504 {

namespace {
constexpr int kBanc = 10;
}

TC504::TC504() : ActiviteTP(kit::labParams("TC504"), messagesTC504())
{
    // Gives the addresses of the members, so a read or write through these names reaches the live
    // values.
    members().expose({{"ctrlQuestion", &ctrlQuestion}, {"rep1", &rep1}, {"Y0", &Y0}});
    exposerParties(members());

    definirMethode1();
    definirMethode23(3);
    definirMethode23(4);
    definirBanc();
    using kit::Decimal;
    // Liquid A: markers at (420 - 360) / 20 = 3 min and (500 - 360) / 20 = 7 min, then 5 in unit
    // 2, "°C". The list answers 0, 0 and 2 read "un corps pur", "ne varie pas" and "du
    // cyclohexane".
    definirQuestion({1, 420, 500, {{2, Decimal::of("5")}}, 0, 0, 2, 5});
    definirQuestion({2, 440, 500, {{2, Decimal::of("0")}}, 0, 0, 1, 0});
    // A time is accepted in either unit: 3 min or 3 x 60 = 180 s.
    definirQuestion({3, 440, 520, {{0, Decimal::of("3")}, {1, Decimal::of("180")}}, 1, 1, 0, 3});
    definirQuestion({4, 440, 520, {{0, Decimal::of("4")}, {1, Decimal::of("240")}}, 0, 0, 3, 4});
    placerClaviers(placesClavier());
}

// Only the bench has an experiment to start again.
void TC504::reset()
{
    if (currentFrame() != kBanc) return;
    ActiviteTP::reset();
}

void TC504::montrerQuestions()
{
    if (currentFrame() != kBanc) return;
    // Without ctrlQuestion the pupil stays on the bench and gets the notice, whose four boxes show
    // frame 2 where ctrl is set and frame 1 elsewhere.
    if (ctrlQuestion) {
        allerA(11);
        return;
    }
    auto panneau = child<rt::Clip>("avertissement");
    panneau->setPosition(40, 198);
    for (int k = 1; k <= 4; ++k) child<rt::Clip>("avertissement.cac" + std::to_string(k))->gotoAndStop(ctrl[std::size_t(k)] ? 2 : 1);
    panneau->setVisible(true);
    bouton("btIndex")->setVisible(false);
}

void TC504::ecrireLectureEtape()
{
    child<rt::TextField>("etiquetEtape")->setText(kit::lectureEtape(etape, ctrlValid));
}

int TC504::choix(const std::string& chemin) const { return child<rt::ComboBox>(chemin)->selectedIndex(); }

std::string TC504::texte(const std::string& chemin) const { return child<rt::TextField>(chemin)->text(); }

// Frame 1 means right and frame 2 wrong. marqueJuste relies on this, so the two must change
// together.
void TC504::marquer(const std::string& marque, bool juste) { child<rt::Clip>(marque)->gotoAndStop(juste ? 1 : 2); }

bool TC504::marqueJuste(const std::string& marque) const { return child<rt::Clip>(marque)->currentFrame() == 1; }

void TC504::preparerMethode(const std::string& bulle)
{
    preparerTexteEtClavier();
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("bulleExplic.etiquette")->setText(bulle);
}

}  // namespace tc504
