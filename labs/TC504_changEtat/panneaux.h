#pragma once

#include <array>

#include "platform/core/clip.h"
#include "platform/core/geometry.h"

namespace tc504 {

// Méthode 1's question panel `QuestMethod`: one frame per curve example, each refilling its
// lists with the five states and turning every mark wrong.
class QuestMethod : public rt::Clip {
public:
    QuestMethod();
    void initialiserQuestMet1();
};

// Méthode 1's curve picture `graphicMeth1`: each frame names the right state of each part.
class GraphicMeth1 : public rt::Clip {
public:
    GraphicMeth1();
};

// The question panel `questMeth` of Méthodes 2 (tin, frame 1) and 3 (lemonade, frame 2).
class QuestMeth : public rt::Clip {
public:
    QuestMeth();

private:
    void remplir(int frame);
};

// The curve viewer `tablette` of the question screens, one cooling curve a frame.
class Tablette : public rt::Clip {
public:
    Tablette();
};

// The beaker `becherTubeSonde`: empty on frame 1, a tube standing in it on frames 2 and 3.
class BecherTubeSonde : public rt::Clip {
public:
    BecherTubeSonde();
};

// The question panel `questTP` of the four liquids: a curve viewer, two markers dragged along
// the time axis, a value with its unit and three lists.
class QuestTP : public rt::Clip {
public:
    QuestTP();

    rt::Rect zonGliss1{360, 220, 100, 0};
    rt::Rect zonGliss2{460, 220, 100, 0};
    std::array<double, 3> X0{0, 360, 560};
    unsigned Xrep1 = 0, Xrep2 = 0;

    void initialiserClip();
    void glisserEtiq1();
    void glisserEtiq2();
    void poserEtiq12(rt::Event& e);

private:
    void remplir(int frame);
};

}  // namespace tc504
