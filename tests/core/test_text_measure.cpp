/*
 * Counts the calls a text field makes to its measurer, to show that an unchanged field answers
 * from what it already measured and that a change costs one new measurement.
 */
#include <gtest/gtest.h>

#include "platform/core/stage.h"
#include "platform/core/text_field.h"

namespace {

struct CountingMeasurer : rt::FixedTextMeasurer {
    int calls = 0;
    rt::TextMetrics measure(const rt::TextStyle& style, std::string_view text, double wrapWidth) override
    {
        ++calls;
        return FixedTextMeasurer::measure(style, text, wrapWidth);
    }
};

// Widgets that follow their text ask its height at every tick: it is measured again only
// once something it depends on changed.
TEST(TextMeasure, AFieldMeasuresAgainOnlyWhatChanged)
{
    // Declared before the stage, which holds a pointer to it, so that it is destroyed after the
    // stage.
    CountingMeasurer text;
    rt::Stage stage{rt::Services{&text, nullptr, nullptr}};
    auto f = std::make_shared<rt::TextField>();
    stage.addChild(f);
    f->setWordWrap(true);
    f->setText("Le zinc réagit avec l’acide chlorhydrique");
    // This first call does the measuring, so the thirty that follow must cost none.
    const double before = f->textHeight();
    text.calls = 0;
    for (int i = 0; i < 30; ++i) EXPECT_EQ(f->textHeight(), before);
    EXPECT_EQ(text.calls, 0);

    const std::vector<std::function<void()>> changes = {
        [&] { f->setText("Le fer"); },
        [&] { f->setBox(40, 20); },
        [&] { f->setPassword(true); },
        [&] {
            rt::TextStyle s = f->style();
            s.size = 30;
            f->setStyle(s);
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        // Reset after the change, so the count covers the two questions below: they must share a
        // single measurement.
        text.calls = 0;
        f->textHeight();
        f->numLines();
        EXPECT_EQ(text.calls, 1);
    }
}

}  // namespace
