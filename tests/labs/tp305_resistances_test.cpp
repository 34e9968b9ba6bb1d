// The Ohm's law lab draws each resistor with the colour code of the value its ohmmeter reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lab_bench.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace {

// The value the bands of one frame of `resistance` give: digit, digit, multiplier.
double valeurDesAnneaux(const rt::Symbol& resistance, int frame)
{
    // A colour's index is its digit: the third entry, d32f2f, stands for 2. The match is exact, so
    // a band drawn in a slightly different shade is not counted, and other filled rectangles are
    // passed over as long as their colour is not in the list.
    const rt::Rgb code[] = {{0x11, 0x11, 0x11}, {0x8d, 0x6e, 0x63}, {0xd3, 0x2f, 0x2f}, {0xff, 0x98, 0x00},
                            {0xff, 0xeb, 0x3b}, {0x43, 0xa0, 0x47}, {0x1e, 0x6f, 0xd9}, {0x8e, 0x44, 0xad},
                            {0x9e, 0x9e, 0x9e}, {0xff, 0xff, 0xff}};
    // Each band is kept as its x and its digit, so that the sort puts the digits in reading order
    // from left to right, whatever order they are drawn in.
    std::vector<std::pair<double, int>> anneaux;
    for (const auto& p : resistance.placements) {
        if (p.kind != rt::Placement::Kind::Drawing || frame < p.first || frame > p.last) continue;
        for (const auto& prim : p.drawing->primitives) {
            if (prim.kind != rt::Primitive::Kind::Rect || !prim.fill) continue;
            auto it = std::find(std::begin(code), std::end(code), prim.fill->rgb);
            if (it != std::end(code)) anneaux.emplace_back(prim.box.x, int(it - std::begin(code)));
        }
    }
    std::sort(anneaux.begin(), anneaux.end());
    // Three bands never give a negative value, so -1 marks a frame that does not carry exactly
    // three of them.
    if (anneaux.size() != 3) return -1;
    // Bands 2, 2, 1 give (2 × 10 + 2) × 10 = 220.
    return (anneaux[0].second * 10 + anneaux[1].second) * std::pow(10, anneaux[2].second);
}

TEST(TP305Resistances, EveryResistorCarriesTheCodeOfItsReading)
{
    // Names are paths from the lab's clip, with a dot for each level down. All the resistors
    // listed for a frame are held against its one ohmmeter.
    struct Ecran {
        int frame;
        const char* ohmmetre;
        std::vector<const char*> resistances;
    };
    const Ecran ecrans[] = {
        {3, "multimetreD", {"dipole", "dipoleHors"}},
        {4, "schema.multimetreD", {"schema.resistance", "schema.resistanceHors"}},
        {11, "multimetreD", {"resistG", "resistD"}},
        {12, "multimetreD", {"resistG", "resistD"}},
        {13, "multimetreD", {"resistG", "resistD"}},
        {14, "multimetreD", {"resistG", "resistD"}},
        {15, "multimetreD", {"resistG", "resistD"}},
        {16, "multimetreD", {"resistG", "resistD"}},
        {17, "multimetreD", {"resistG", "resistD"}},
    };
    auto lib = artworkDuLab("TP305_LoiOhm");
    ASSERT_TRUE(lib);
    const rt::Symbol* resistance = lib->find("resistance");
    ASSERT_TRUE(resistance);
    LabBench scene;
    ASSERT_TRUE(scene.host->load("TP305_LoiOhm", scene.registry));
    rt::Clip* lab = scene.host->content();
    scene.stage.tick();
    for (const auto& e : ecrans) {
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        lab->gotoAndStop(e.frame);
        std::string ohmmetre = e.ohmmetre;
        // Méthode 2 reads once the pupil has set the three meters right
        if (e.frame == 3)
            for (auto [nom, position] : {std::pair{"multimetreG", 9}, {"multimetreM", 2}, {"multimetreD", 5}})
                lab->child<rt::Clip>(std::string(nom) + ".boutons")->gotoAndStop(position);
        scene.stage.tick();
        scene.stage.tick();
        // The knob's frame is its position, which sets the unit of the text: 0.22 at position 4 is
        // 220 Ω.
        int position = lab->child<rt::Clip>(ohmmetre + ".boutons")->currentFrame();
        auto lecture = rt::readTypedNumber(lab->child<rt::TextField>(ohmmetre + ".affichage")->text());
        ASSERT_TRUE(lecture);
        // positions 4 and 5 read in kΩ, 6 in Ω
        double ohms = *lecture * (position == 6 ? 1 : 1000);
        for (const char* nom : e.resistances) {
            auto r = lab->child<rt::Clip>(nom);
            ASSERT_TRUE(r) << nom;
            // The live clip tells which frame is on show, the library's symbol what is drawn
            // there; the tolerance absorbs the rounding of the conversion.
            EXPECT_NEAR(valeurDesAnneaux(*resistance, r->currentFrame()), ohms, 1e-6) << nom;
        }
    }
    scene.host->unload();
}

}  // namespace
