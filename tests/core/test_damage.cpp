/*
 * Checks which parts of the stage are marked for repainting when objects on it change. Tests start
 * from a Scene that has already emptied the damage of its own setup, change something, then call
 * takeDamage() and look at the rectangles and the full flag it returns. Taking the damage also
 * clears it, so a second reading covers what happened since the first, and the order of changes
 * and readings matters. The last test asks for an object's painted bounds directly instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"
#include "platform/core/combo_box.h"
#include "platform/core/damage.h"
#include "platform/core/text_field.h"

namespace {

struct Scene {
    Harness h;
    std::shared_ptr<rt::DisplayObject> box = std::make_shared<rt::DisplayObject>();
    std::shared_ptr<rt::TextField> field = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::ComboBox> list = std::make_shared<rt::ComboBox>();

    Scene()
    {
        box->graphics().lineStyle(2, {0, 0, 0});
        box->graphics().lineTo(20, 10);
        box->setPosition(100, 100);
        field->setPosition(300, 300);
        field->setText("2,5 V");
        list->setPosition(500, 50);
        list->addItem("cuivre");
        // The order sets the stacking: box gets index 0 and list ends on top, which the stacking
        // cases below take as given.
        for (auto& o : {box, std::static_pointer_cast<rt::DisplayObject>(field), std::static_pointer_cast<rt::DisplayObject>(list)})
            h.stage.addChild(o);
        h.stage.takeDamage();
    }
};

// Looks at the rectangles alone, so a full repaint has to be checked through the full flag; an
// empty list covers nothing.
bool covers(const std::vector<rt::Rect>& rects, rt::Point p)
{
    for (const auto& r : rects)
        if (r.contains(p)) return true;
    return false;
}

// A setter given the value the object has changes nothing, so nothing gets repainted.
TEST(Damage, SettersGivenTheSameValueMarkNothing)
{
    Scene s;
    // One Scene serves the whole table, so a case that really changed something would spoil the
    // ones after it. The values match by meaning, not just by bits: a rotation of 360 equals 0,
    // and an alpha of 1.001 gives 256.256 steps, cut to the 256 already held.
    const std::pair<const char*, std::function<void(Scene&)>> same[] = {
        {"position", [](Scene& s) { s.box->setPosition(100, 100); }},
        {"x and y", [](Scene& s) { s.box->setX(100); s.box->setY(100); }},
        {"scale", [](Scene& s) { s.box->setScale(1); }},
        {"rotation", [](Scene& s) { s.box->setRotation(360); }},
        {"alpha within a step", [](Scene& s) { s.box->setAlpha(1.001); }},
        {"visible", [](Scene& s) { s.box->setVisible(true); }},
        {"no tint", [](Scene& s) { s.box->setTint(std::nullopt); }},
        {"height", [](Scene& s) { s.box->setHeight(s.box->height()); }},
        {"stacking", [](Scene& s) { s.h.stage.setChildIndex(s.box.get(), 0); }},
        {"added again on top", [](Scene& s) { s.h.stage.addChild(s.list); }},
        {"text", [](Scene& s) { s.field->setText("2,5 V"); }},
        {"colour", [](Scene& s) { s.field->setColour(s.field->style().colour); }},
        {"box", [](Scene& s) { s.field->setBox(100, 20); }},
        {"border", [](Scene& s) { s.field->setBorder(false); }},
        {"scroll", [](Scene& s) { s.field->setScrollV(1); }},
        {"choice", [](Scene& s) { s.list->setSelectedIndex(0); }},
        {"prompt", [](Scene& s) { s.list->setPrompt(""); }},
    };
    for (const auto& [what, set] : same) {
        SCOPED_TRACE(what);
        const auto revision = s.h.stage.revision();
        set(s);
        EXPECT_TRUE(s.h.stage.takeDamage().none());
        EXPECT_EQ(s.h.stage.revision(), revision);
    }
}

// A change repaints where the object was and where it is, and nowhere else.
TEST(Damage, AChangeMarksTheOldAndNewBounds)
{
    Scene s;
    s.box->setPosition(200, 150);
    s.box->setPosition(400, 150);  // never painted there: only the first and last places count
    rt::Stage::Damage d = s.h.stage.takeDamage();
    ASSERT_FALSE(d.full);
    // The box's line runs 20 by 10 from its position, so this is its midpoint when it stood at
    // (100, 100).
    EXPECT_TRUE(covers(d.rects, {110, 105}));
    EXPECT_TRUE(covers(d.rects, {410, 155}));
    EXPECT_TRUE(covers(d.rects, {420.5, 160.5}));  // the line's width past its end
    EXPECT_FALSE(covers(d.rects, {210, 155}));
    EXPECT_FALSE(covers(d.rects, {310, 305}));

    s.field->setText("3 V");
    d = s.h.stage.takeDamage();
    EXPECT_TRUE(covers(d.rects, {310, 310}));
    EXPECT_FALSE(covers(d.rects, {410, 155}));

    s.field->removeFromParent();
    EXPECT_TRUE(covers(s.h.stage.takeDamage().rects, {310, 310}));
    s.box->setVisible(false);
    EXPECT_TRUE(covers(s.h.stage.takeDamage().rects, {410, 155}));
    s.box->setX(0);  // hidden: nothing shows
    EXPECT_TRUE(s.h.stage.takeDamage().none());
}

// An open list is drawn over everything, so changing it repaints the whole stage.
TEST(Damage, AnOpenListRepaintsEverything)
{
    Scene s;
    s.list->addItem("zinc");
    EXPECT_FALSE(s.h.stage.takeDamage().full);
    s.list->open();
    EXPECT_TRUE(s.h.stage.takeDamage().full);
    s.list->setSelectedIndex(1);
    EXPECT_TRUE(s.h.stage.takeDamage().full);
}

// A static text that runs past its box is repainted whole, on either side of the box.
TEST(Damage, StaticTextRunningPastItsBox)
{
    Scene s;
    s.field->setStatic(true);
    s.field->setText("une phrase bien plus longue que sa boîte");
    // The text needs its own width and a gutter at both ends; what exceeds the box's width of 100
    // is the overhang.
    const double past = s.field->textWidth() + 2 * rt::TextField::kGutter - 100;
    ASSERT_GT(past, 0);
    auto b = rt::paintedBounds(*s.field);
    ASSERT_TRUE(b);
    EXPECT_LE(b->x, 300 - past);
    EXPECT_GE(b->right(), 400 + past);
}

}  // namespace
