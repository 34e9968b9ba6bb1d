#pragma once

#include "kit/activite_tp.h"
#include "platform/core/module.h"

namespace kitfixture {

// A small lab on the lab shell: an index, one Méthode screen, two TP screens with a question
// sheet (typed numbers, a unit list, a choice list, the keypad) and the final note.
class KitFixture : public kit::ActiviteTP {
public:
    KitFixture();

private:
    void initialiserImg2();
    void actualiserImg2();
    void mesurer();
    void initialiserImg10();
    void actualiserImg10();
    void prendreBecher();
    void lacherBecher();
    void initialiserImg11();
    void actualiserImg11();
    void remplirListe(const std::string& chemin, const std::vector<std::string>& entrees);
    bool tensionJuste() const;
};

// Registers the stem "kitfixture" with its artwork under tests/kitfixture/assets.
void registerModule(rt::ModuleRegistry& modules);

}  // namespace kitfixture
