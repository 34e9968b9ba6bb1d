/*
 * Handles typed chemical formulas, one symbol and one index per element. The input clip shows a
 * hint and pointers for the field being entered and removes a needless index of 1 on refresh. The
 * container either just empties the fields on each TP frame, or, in its other mode, checks four
 * formulas itself and reveals their marks together.
 */
#include "formules.h"

#include <array>

#include "kit/arreter_sur_image.h"
#include "platform/core/text_field.h"

namespace tc406 {

namespace {
const char* const kSymbole = "Cliquer & écrire un symbole atomique";
const char* const kIndice = "Cliquer & écrire un indice";
}  // namespace

SaisieText::SaisieText(int elements) : elements_(elements)
{
    frameScript(1, [this] {
        stop();
        preparer();
    });
}

void SaisieText::preparer()
{
    // Hides the pointers at once, since they otherwise change only when a field is entered or
    // left.
    ecrireRien();
    kit::arreterSurImage(*this, "smiley", 1, false);
    for (int i = 1; i <= elements_; ++i) {
        for (const char* base : {"at", "ind"}) {
            auto f = child<rt::TextField>(base + std::to_string(i));
            f->setText("");
            f->setAccepted(base[0] == 'a' ? "^0-9" : "0-9");
            f->on(rt::Ev::Enter, this, &SaisieText::ecrireConsigne);
            f->on(rt::Ev::Leave, this, &SaisieText::ecrireRien);
        }
    }
    on(rt::Ev::Refresh, this, &SaisieText::actualiserAffichage);
}

// Picks the frame and arrow for a field from its name. With one element the digit separates symbol
// from index, so at1 gives cadre1 and ind1 gives cadre2. With two, a letter does that and the
// digit is the element's rank: ind2 gives cadreI2 and fechId2.
void SaisieText::montrerRepere(const std::string& champ)
{
    bool symbole = champ[0] == 'a';
    std::string rang = champ.substr(symbole ? 2 : 3);
    if (elements_ == 1) {
        child(symbole ? "cadre1" : "cadre2")->setVisible(true);
        child(symbole ? "fechAt" : "fechId")->setVisible(true);
    } else {
        child((symbole ? "cadreA" : "cadreI") + rang)->setVisible(true);
        child((symbole ? "fechAt" : "fechId") + rang)->setVisible(true);
    }
}

void SaisieText::ecrireConsigne(rt::Event& e)
{
    if (!e.currentTarget) return;
    // Clears the previous field's pointers first, so only one field is pointed at even if no leave
    // event came before.
    ecrireRien();
    const std::string& nom = e.currentTarget->name();
    if (nom.empty()) return;
    child<rt::TextField>("consigne")->setText(nom[0] == 'a' ? kSymbole : kIndice);
    montrerRepere(nom);
}

void SaisieText::ecrireRien()
{
    child<rt::TextField>("consigne")->setText("");
    for (const char* n : {"cadre1", "cadre2", "fechAt", "fechId", "cadreA1", "cadreA2", "cadreI1", "cadreI2",
                          "fechAt1", "fechAt2", "fechId1", "fechId2"})
        if (auto repere = child(n)) repere->setVisible(false);  // each formula has some of them
}

void SaisieText::actualiserAffichage()
{
    for (int i = 1; i <= elements_; ++i) {
        auto f = child<rt::TextField>("ind" + std::to_string(i));
        // An index of 1 is not written in a formula, and the keys in actualiserFormule expect an
        // empty text there.
        if (f->text() == "1") f->setText("");
    }
}

FormuleMolecules::FormuleMolecules(bool tp) : tp_(tp)
{
    frameScript(1, [this] {
        stop();
        // In TP mode no check is attached here; the fields are only emptied.
        if (tp_) {
            vider();
            return;
        }
        for (const char* m : {"reac1", "reac2", "prod1", "prod2"}) child(std::string(m) + ".smiley")->setVisible(false);
        on(rt::Ev::Refresh, this, &FormuleMolecules::actualiserFormule);
    });
    if (tp_)
        for (int f = 2; f <= 6; ++f) frameScript(f, [this] { vider(); });
}

void FormuleMolecules::vider()
{
    for (const char* c : {"reac1.at1", "reac1.ind1", "reac2.at1", "reac2.ind1", "prod1.at1", "prod1.ind1",
                          "prod1.at2", "prod1.ind2"})
        child<rt::TextField>(c)->setText("");
}

// Sets every mark on each refresh but shows them only once all symbols are filled in, so no result
// appears while the user is still typing the symbols.
void FormuleMolecules::actualiserFormule()
{
    struct Cle {
        const char* molecule;
        // An empty string is a real expectation, the field must stay blank, while nullptr means
        // the field is skipped.
        std::array<const char*, 4> textes;  // at1, ind1, at2, ind2; nullptr: no second element
    };
    static const std::array<Cle, 4> cles = {{{"reac1", {"C", "", "H", "4"}},
                                             {"reac2", {"O", "2", nullptr, nullptr}},
                                             {"prod1", {"H", "2", "O", ""}},
                                             {"prod2", {"C", "", "O", "2"}}}};
    static const std::array<const char*, 4> noms = {"at1", "ind1", "at2", "ind2"};
    bool symboles = true;
    for (const auto& c : cles) {
        bool bon = true;
        for (std::size_t i = 0; i < 4; ++i) {
            if (!c.textes[i]) continue;
            auto texte = child<rt::TextField>(std::string(c.molecule) + "." + noms[i])->text();
            // For prod1 the texts H, 2, O and a blank last index pass; a 2 in that last field
            // fails.
            bon = bon && texte == c.textes[i];
            // Even positions are the symbols at1 and at2. Indexes are left out of this test
            // because some are rightly blank.
            if (i % 2 == 0) symboles = symboles && !texte.empty();
        }
        child<rt::Clip>(std::string(c.molecule) + ".smiley")->gotoAndStop(bon ? 1 : 2);
    }
    // Nothing here hides the marks again, so once shown they stay visible if a symbol is erased.
    if (symboles)
        for (const auto& c : cles) child(std::string(c.molecule) + ".smiley")->setVisible(true);
}

}  // namespace tc406
