#pragma once

#include "platform/core/clip.h"

namespace tp305 {

// Méthode 2's sheet: the list `cb1` of four relations, filled by its first frame.
class QuestImg03 : public rt::Clip {
public:
    QuestImg03();

    static constexpr int kRelationJuste = 1;
};

// TP step 2's sheet: the ten tick boxes `cac1` to `cac10` (kit `cac`, which toggle on click).
class QuestImg11 : public rt::Clip {
public:
    QuestImg11();

    static constexpr int kCases = 10;
    // Exactly boxes 1, 7 and 8 ticked.
    bool reponseJuste() const;
};

// The sheet of TP steps 3 to 8: answer block `reponse1` (value and unit list), `etiquette1`, `smiley1`.
class QuestImg12 : public rt::Clip {
public:
    QuestImg12() = default;

    // Unit entries by index: A, mA, Ω, kΩ, V, mV.
    static constexpr int kA = 0, kmA = 1, kOhm = 2, kkOhm = 3, kV = 4, kmV = 5;
    void initialiserQuest();
};

}  // namespace tp305
