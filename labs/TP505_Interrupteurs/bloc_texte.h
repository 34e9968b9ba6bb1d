#pragma once

#include "platform/core/clip.h"

namespace tp505 {

// The question block `blocTexte` of part A: the list `cb1` of lamp behaviours, its mark
// `smiley` and the explanation `etiquetteBas`; frame n draws circuit n.
class BlocTexte : public rt::Clip {
public:
    void initialiserCombo();
};

}  // namespace tp505
