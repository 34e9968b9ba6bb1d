#pragma once

#include <string>
#include <vector>

#include "platform/core/clip.h"

namespace tc406 {

// Molecule-model panels `dragMoleculesMet` (eleven models, four zones, marks shown while
// every zone holds a model) and `dragMoleculesTP` (twelve models, three zones, frame n for
// TP n): a model dropped on a zone takes its place and sends home what it overlaps.
class DragMolecules : public rt::Clip {
public:
    explicit DragMolecules(bool tp = true);

    std::vector<double> X0;
    double Y0 = 0;
    unsigned noMolec = 0;
    bool ctrlPos1 = false, ctrlPos2 = false, ctrlPos3 = false, ctrlPos4 = false;

    void dragMolec(rt::Event& e);
    void dropMolec();
    void actualiserDrag();
    // Sends model `numero` (101 ...) to its home slot.
    void rentrer(int numero);
    void rentrerTous();

private:
    void preparer(bool armer);
    int dernierModele() const { return tp_ ? 112 : 111; }
    int zones() const { return tp_ ? 3 : 4; }

    bool tp_;
};

class DragMoleculesMet : public DragMolecules {
public:
    DragMoleculesMet() : DragMolecules(false) {}
};
class DragMoleculesTP : public DragMolecules {
public:
    DragMoleculesTP() : DragMolecules(true) {}
};

}  // namespace tc406
