// The video-analysis TP tablets: on every image the sheet lists, the filmed object stands where the
// sheet's coordinates put it at the filmed ruler's scale, so that the ruler on the picture reads
// what the sheet says.
#include <gtest/gtest.h>

#include <string>

#include "lab_bench.h"
#include "platform/core/clip.h"
#include "platform/core/text_field.h"

namespace {

double lire(std::string texte)
{
    for (char& c : texte)
        if (c == ',') c = '.';
    return std::stod(texte);
}

TEST(TP507Tablettes, TheFilmedObjectStandsWhereTheSheetPutsIt)
{
    struct Cas {
        const char *tablette, *video, *mobile;
        double origineX, origineY;  // the axes origin the tablet places
    };
    const Cas cas[] = {{"ordiTabletteTP1", "main", "balle", 110, 30},
                       {"ordiTabletteTP2", "canon", "boulet", 29, 127},
                       {"ordiTabletteTP3", "paillasse", "bille", 49, 127}};
    LabBench banc;
    auto lib = artworkDuLab("TP507_mvtVideo");
    ASSERT_TRUE(lib);
    for (const auto& c : cas) {
        auto tablette = lib->make(c.tablette);
        ASSERT_TRUE(tablette) << c.tablette;
        banc.stage.addChild(tablette);
        tablette->start();
        banc.stage.tick();
        // the filmed ruler: 10 of its units to the centimetre, shown at half size
        auto regle = tablette->child("regle");
        ASSERT_TRUE(regle);
        const double pxParCm = 10 * regle->scaleX();
        EXPECT_DOUBLE_EQ(pxParCm, 5) << c.tablette;
        auto video = tablette->child<rt::Clip>(c.video);
        int lignes = 0;
        for (int r = 1; r <= 12; ++r) {
            auto abs = tablette->child<rt::TextField>("f_Tableur.abs" + std::to_string(r));
            auto ord = tablette->child<rt::TextField>("f_Tableur.ord" + std::to_string(r));
            if (abs->text().empty()) continue;
            ++lignes;
            video->gotoAndStop(r);
            auto mobile = video->child(c.mobile);
            ASSERT_TRUE(mobile) << c.tablette << " image " << r;
            EXPECT_NEAR(video->x() + mobile->x(), c.origineX + pxParCm * lire(abs->text()), 0.01)
                << c.tablette << " row " << r;
            EXPECT_NEAR(video->y() + mobile->y(), c.origineY + pxParCm * lire(ord->text()), 0.01)
                << c.tablette << " row " << r;
        }
        EXPECT_GE(lignes, 11) << c.tablette;
        tablette->removeFromParent();
    }
}

}  // namespace
