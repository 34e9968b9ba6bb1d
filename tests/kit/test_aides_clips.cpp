#include <gtest/gtest.h>

#include "kit/arreter_sur_image.h"
#include "kit/bloc_reponse.h"
#include "kit/etiquette_inerte.h"
#include "platform/core/combo_box.h"
#include "platform/core/missing_child.h"
#include "platform/core/text_field.h"
#include "widget_bench.h"

namespace {

class Etiquetee : public rt::Clip {
public:
    Etiquetee() { kit::figerAvecEtiquetteInerte(*this); }
};

const char* const kSymboles = R"({ "symbols": {
  "trois": { "frames": 3, "autoplay": true, "placements": [] },
  "etiquetee": { "class": "Etiquetee", "frames": 3, "autoplay": true, "placements": [
    { "name": "etiquette", "x": 0, "y": 0, "draw": [ { "rect": [0, 0, 20, 20] } ] } ] },
  "hote": { "placements": [
    { "symbol": "trois", "name": "anim", "x": 0, "y": 0 },
    { "symbol": "etiquetee", "name": "bouton", "x": 100, "y": 100 } ] } } })";

struct Banc {
    Harness h;
    rt::ClassRegistry classes;
    std::shared_ptr<rt::Clip> hote;
    Banc()
    {
        classes.add<Etiquetee>("Etiquetee");
        hote = h.place(h.library(kSymboles, classes), "hote");
    }
};

// The clip stands on the frame asked, shown or hidden, and stays there over the ticks.
TEST(AidesClips, ClipStoppedOnAFrameShownOrHidden)
{
    for (bool visible : {true, false}) {
        Banc b;
        auto anim = kit::arreterSurImage(*b.hote, "anim", 2, visible);
        b.h.stage.tick();
        b.h.stage.tick();
        ASSERT_TRUE(anim);
        EXPECT_TRUE(anim.is(b.hote->child("anim").get()));
        EXPECT_EQ(anim->currentFrame(), 2);
        EXPECT_EQ(anim->visible(), visible);
    }
}

// A name that is not there is reported at the lab's line, not inside the kit.
TEST(AidesClips, MissingClipIsReportedWhereTheLabAskedForIt)
{
    Banc b;
    std::vector<int> lignes;  // one report per use of the missing clip
    rt::MissingChildScope scope([&](const rt::MissingChild& m) { lignes.push_back(int(m.where.line())); });
    const int ici = __LINE__ + 1;
    kit::arreterSurImage(*b.hote, "anmi", 2, false);
    ASSERT_FALSE(lignes.empty());
    for (int l : lignes) EXPECT_EQ(l, ici);
}

// The labelled clip does not play on, and its label leaves the pointer to it.
TEST(AidesClips, LabelledClipStandsStillAndItsLabelLetsThePointerThrough)
{
    Banc b;
    auto bouton = b.hote->child<rt::Clip>("bouton");
    b.h.stage.tick();
    b.h.stage.tick();
    EXPECT_EQ(bouton->currentFrame(), 1);
    EXPECT_FALSE(bouton->child("etiquette")->mouseEnabled());
    EXPECT_TRUE(bouton->mouseEnabled());
    auto anim = b.hote->child<rt::Clip>("anim");
    EXPECT_NE(anim->currentFrame(), 1);  // a clip left alone plays on
}

// A block left with an answer comes back empty, titled, typed from its own set and listing its
// units alone; without a title it keeps the drawn one.
TEST(AidesClips, AnswerBlockComesBackEmptyWithItsTitleAndUnits)
{
    WidgetBench b(R"({ "symbol": "blocReponse2", "name": "reponse1", "x": 100, "y": 100 })");
    auto* titre = b.get<rt::TextField>("reponse1.titre");
    auto* valeur = b.get<rt::TextField>("reponse1.valeur");
    auto* cb = b.get<rt::ComboBox>("reponse1.cb");
    ASSERT_TRUE(titre && valeur && cb);
    valeur->setText("12,5");
    cb->addItem("km");
    kit::preparerBloc(*b.hote, "reponse1", "V = ", "0-9.", {"L", "mL"});
    EXPECT_EQ(titre->text(), "V = ");
    EXPECT_EQ(valeur->text(), "");
    EXPECT_TRUE(valeur->accepted().accepts(U'.'));
    EXPECT_FALSE(valeur->accepted().accepts(U','));
    ASSERT_EQ(cb->length(), 2);
    EXPECT_EQ(cb->itemAt(0), "L");
    EXPECT_EQ(cb->itemAt(1), "mL");

    kit::preparerBloc(*b.hote, "reponse1", nullptr, "0-9", {"s"});
    EXPECT_EQ(titre->text(), "V = ");
    EXPECT_FALSE(valeur->accepted().accepts(U'.'));
    EXPECT_EQ(cb->length(), 1);
}

}  // namespace
