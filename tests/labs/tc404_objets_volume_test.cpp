// The objects of the mass and volume series: each is drawn at a size that follows the volume it
// displaces, and the object seen in the cylinder is the same object at the same size.
#include <gtest/gtest.h>

#include <algorithm>

#include "lab_bench.h"
#include "platform/core/clip.h"
#include "platform/core/library.h"

namespace {

struct Serie {
    int numero;
    double volume;    // cm3
    int niveauDebut;  // the cylinder's start frame
};

const Serie kSeries[] = {{1, 20, 1}, {2, 90, 11}, {3, 70, 22}, {4, 15, 32}, {5, 50, 52}, {6, 30, 63}, {7, 70, 73}};

TEST(TC404Objets, SizeFollowsVolumeAndTheCylinderShowsTheSameObject)
{
    auto lib = artworkDuLab("TC404_relMassVol");
    ASSERT_TRUE(lib);

    // Drawn area per cm3, from the boxes: the shapes fill from a little over half to all of theirs.
    std::vector<double> parVolume;
    for (const Serie& s : kSeries) {
        auto objet = std::dynamic_pointer_cast<rt::Clip>(lib->make("objet" + std::to_string(s.numero)));
        ASSERT_TRUE(objet);
        objet->gotoAndStop(1);
        auto boite = objet->bounds(objet.get());
        ASSERT_TRUE(boite);
        parVolume.push_back(boite->w * boite->h / s.volume);

        auto eprouvette = std::dynamic_pointer_cast<rt::Clip>(lib->make("eprouvetteTP"));
        ASSERT_TRUE(eprouvette);
        eprouvette->gotoAndStop(s.niveauDebut);
        auto metal = eprouvette->child("metal");
        ASSERT_TRUE(metal) << "series " << s.numero;
        auto dedans = metal->bounds(eprouvette.get());
        ASSERT_TRUE(dedans) << "series " << s.numero;
        EXPECT_NEAR(dedans->w, boite->w, 0.5) << "series " << s.numero;
        EXPECT_NEAR(dedans->h, boite->h, 0.5) << "series " << s.numero;
    }
    auto [petit, grand] = std::minmax_element(parVolume.begin(), parVolume.end());
    EXPECT_LT(*grand / *petit, 2.0);
}

}  // namespace
