#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/core/text_field.h"
#include "qt_test_support.h"

namespace {

rt::TextStyle sized(double size, bool bold = false)
{
    rt::TextStyle s;
    s.size = size;
    s.bold = bold;
    return s;
}

TEST(Fonts, TheBundledFaceIsTheOneUsed)
{
    qtApp();
    EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    QFont f = rtqt::fontFor(sized(14));
    EXPECT_EQ(QFontInfo(f).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(f).pixelSize(), 14);
    QFontMetricsF m(f);
    for (char32_t c : {U'é', U'à', U'’', U'•', U'²', U'€'}) EXPECT_TRUE(m.inFontUcs4(c)) << int(c);
    std::string error;
    EXPECT_TRUE(rtqt::loadBundledFont(&error)) << error;  // a second call is harmless
}

TEST(TextMeasurer, CountsLinesAndTheirHeight)
{
    qtApp();
    rtqt::QtTextMeasurer m;
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {{"", 1}, {"é à ’", 1}, {"a\nb", 2}, {"a\r\nb", 2}, {"a\rb\n", 3}, {"\n\n", 3}};
    for (const auto& c : cases) {
        rt::TextMetrics t = m.measure(sized(12), c.text, 0);
        EXPECT_EQ(t.lines, c.lines) << c.text;
        EXPECT_DOUBLE_EQ(t.height, t.lines * t.lineHeight) << c.text;
    }
    EXPECT_DOUBLE_EQ(m.measure(sized(12), "", 0).width, 0);
    rt::TextStyle spaced = sized(12);
    spaced.leading = 5;
    EXPECT_DOUBLE_EQ(m.measure(spaced, "a", 0).lineHeight, m.measure(sized(12), "a", 0).lineHeight + 5);
}

TEST(TextMeasurer, WidthsGrowWithTextSizeAndWeight)
{
    qtApp();
    rtqt::QtTextMeasurer m;
    double w = m.measure(sized(12), "Température", 0).width;
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 120);
    EXPECT_NEAR(m.measure(sized(24), "Température", 0).width, 2 * w, 0.1 * w);
    EXPECT_GT(m.measure(sized(12, true), "Température", 0).width, w);
    EXPECT_DOUBLE_EQ(m.measure(sized(12), "ab\nTempérature", 0).width, w);  // the widest line
}

TEST(TextMeasurer, WrapsAtWordsWithinTheWidth)
{
    qtApp();
    rtqt::QtTextMeasurer m;
    const char* text = "On chauffe doucement et l’on note la température toutes les minutes.";
    rt::TextMetrics one = m.measure(sized(12), text, 0);
    rt::TextMetrics wrapped = m.measure(sized(12), text, 120);
    EXPECT_EQ(one.lines, 1);
    EXPECT_GT(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, 120);
    // A word longer than the width is broken rather than let out.
    rt::TextMetrics longWord = m.measure(sized(12), "anticonstitutionnellement", 40);
    EXPECT_GT(longWord.lines, 1);
    EXPECT_LE(longWord.width, 40);
}

TEST(TextMeasurer, FieldsSizeThemselvesFromIt)
{
    TestStage t;
    auto f = std::make_shared<rt::TextField>();
    t.stage.addChild(f);
    f->setAutoSize(rt::TextField::AutoSize::Left);
    f->setText("é à ’");
    rt::TextMetrics m = t.text.measure(f->style(), "é à ’", 0);
    EXPECT_DOUBLE_EQ(f->textWidth(), m.width);
    EXPECT_DOUBLE_EQ(f->boxHeight(), m.height + 4);
}

}  // namespace
