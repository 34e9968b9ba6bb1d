/*
 * Checks text in the Qt layer from the choice of font up to painted pixels: which faces are
 * registered, how lines and widths are measured, how a field sizes itself from those measures,
 * what long typing costs, and how large glyph images compare with Qt's own outlines. Tests that
 * build no TestStage call qtApp() first, because Qt's font classes need an application object.
 * Widths are checked as ranges, ratios or against one another rather than as fixed numbers, while
 * line counts are exact.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <chrono>
#include <fstream>
#include <unistd.h>

#include "platform/core/text_field.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/text_layout.h"
#include "platform/core/utf8.h"
#include "qt_test_support.h"

namespace {

// The remaining style fields keep their defaults, so two styles made here differ in size and
// weight alone.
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
    // The font folder's other families and widths (condensed, light, serif, mono) stay out;
    // the three generic names are Qt's own.
    QStringList families = QFontDatabase::families();
    for (const char* generic : {"Serif", "Sans Serif", "Monospace"}) families.removeAll(generic);
    EXPECT_EQ(families, QStringList{"DejaVu Sans"});
    // Tests for membership, not for all four styles: the oblique faces join with the first leaning
    // style, so the list depends on which tests ran earlier in the process.
    for (const QString& style : QFontDatabase::styles("DejaVu Sans"))
        EXPECT_TRUE(QStringList({"Book", "Bold", "Oblique", "Bold Oblique"}).contains(style)) << style.toStdString();
    QFont f = rtqt::fontFor(sized(14));
    // QFontInfo reports the face Qt really matched, whereas QFont would only repeat what was asked
    // for. The size in the style is in pixels, not points.
    EXPECT_EQ(QFontInfo(f).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(f).pixelSize(), 14);
    QFontMetricsF m(f);
    // Asks the face itself for each glyph, since drawing could hide a gap by borrowing the
    // character from another font.
    for (char32_t c : {U'é', U'à', U'’', U'•', U'²', U'€'}) EXPECT_TRUE(m.inFontUcs4(c)) << int(c);
    std::string error;
    EXPECT_TRUE(rtqt::loadBundledFont(&error)) << error;  // a second call is harmless
}

// The leaning faces are registered with the first leaning style: a text asked in italic must
// get DejaVu's own oblique glyphs, not upright ones slanted by the font library.
TEST(Fonts, ALeaningStyleGetsTheObliqueFaces)
{
    qtApp();
    for (bool bold : {false, true}) {
        rt::TextStyle s = sized(14, bold);
        s.italic = true;
        const QFontInfo info(rtqt::fontFor(s));
        EXPECT_EQ(info.family(), "DejaVu Sans");
        EXPECT_EQ(info.styleName(), bold ? "Bold Oblique" : "Oblique");
        // Asked again once the oblique faces are registered: they must not be picked for an
        // upright style.
        EXPECT_EQ(QFontInfo(rtqt::fontFor(sized(14, bold))).styleName(), bold ? "Bold" : "Book");
    }
}

TEST(TextMeasurer, CountsLinesAndTheirHeight)
{
    qtApp();
    rtqt::QtTextMeasurer m;
    struct Case {
        const char* text;
        int lines;
    };
    // "\r\n" is one break, while a lone "\r" or "\n" is a break too. A break at the end opens one
    // more empty line, so "a\rb\n" has 3, and empty text still takes one line.
    const Case cases[] = {{"", 1}, {"é à ’", 1}, {"a\nb", 2}, {"a\r\nb", 2}, {"a\rb\n", 3}, {"\n\n", 3}};
    for (const auto& c : cases) {
        // A width limit of 0 means no wrapping, so only the breaks in the text make lines.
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
    // The tolerance is a tenth of the smaller width: if w were 70, the text at size 24 would have
    // to measure between 133 and 147.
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
    // The width reported is that of the widest line after wrapping, so it may fall short of the
    // limit but not pass it.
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
    // The box is 4 taller than the measured text; textWidth() is the bare text width without such
    // a margin.
    EXPECT_DOUBLE_EQ(f->boxHeight(), m.height + 4);
}

#ifdef __SANITIZE_ADDRESS__
// Multiplies the time limit of the typing test: 10 seconds under the address sanitizer, whose
// checks slow each memory access, against 2 without it.
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif

// Takes the second number of statm, the resident pages, and turns it into kilobytes: with
// 4096-byte pages, 1000 pages give 4000. If the file cannot be read the result is 0.
long residentKb()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A pupil who keeps a key pressed: each keystroke lays out and paints the field anew, so
// its cost must stay bounded by the field's limit, not grow with the typing.
TEST(TextField, LongTypingStaysQuickAndSmall)
{
    TestStage t;
    auto f = std::make_shared<rt::TextField>();
    f->setEditable(true);
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setBox(700, 500);
    f->setMaxChars(1000);  // the largest limit the artwork may give
    t.stage.addChild(f);
    t.stage.setFocus(f.get());
    // Painted once before the memory is read, so that what the first paint sets up is not counted
    // as growth.
    rtqt::renderImage(t.stage, 800, 600);
    [[maybe_unused]] const long before = residentKb();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i) {
        // Every seventh character is a space, which gives the word wrap places to break. After the
        // first 1000 the field is full, and the other 9000 keystrokes must change nothing.
        t.stage.typeText(i % 7 == 6 ? " " : "é");
        if (i % 50 == 0) rtqt::renderImage(t.stage, 800, 600);
    }
    // Counted in characters because the limit is: "é" takes two bytes in UTF-8, so the byte length
    // would be well above 1000.
    EXPECT_EQ(rt::toUtf32(f->text()).size(), 1000u);
    // Ten times more deletions than characters, so most of them meet an empty field.
    for (int i = 0; i < 10000; ++i) {
        t.stage.keyPress(rt::Key::Backspace);
        if (i % 50 == 0) rtqt::renderImage(t.stage, 800, 600);
    }
    EXPECT_EQ(f->text(), "");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, kSlowdown * std::chrono::seconds(2)) << std::chrono::duration<double>(elapsed).count() << " s";
#ifndef __SANITIZE_ADDRESS__  // the sanitizer holds freed memory back for a while
    EXPECT_LT(residentKb() - before, 60 * 1024) << "KB";
#endif
}

// Large text drawn from glyph images lands where Qt's own outlines do, with the same ink.
TEST(LargeText, GlyphImagesMatchQtsOutlines)
{
    qtApp();
    rt::TextStyle style = sized(32, true);
    style.colour = rt::Rgb::fromHex(0x1d2733);
    auto block = rtqt::layoutText(style, QStringLiteral("Travaux pratiques, é à ’"), 0);
    // The line refers to the layout inside block, which must therefore stay alive as long as the
    // line is painted.
    const QTextLine line = block->layout.lineAt(0);
    const QColor ink(0x1d, 0x27, 0x33);
    // Paints the line on white, with glyph images if asked for and accepted, otherwise with Qt's
    // own drawing. The flag behind `drawn` tells which of the two happened, so a silent fallback
    // cannot pass for a match.
    auto paint = [&](bool glyphImages, const QTransform& t, bool* drawn = nullptr, double ratio = 1) {
        QImage img(1800, 300, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setTransform(t);
        p.setPen(ink);
        const bool used = glyphImages && rtqt::drawLargeLine(p, line, QPointF(3.3, 7.6), ink, style.size);
        if (!used) line.draw(&p, QPointF(3.3, 7.6));
        if (drawn) *drawn = used;
        return img;
    };
    // Gives the bounding box of all pixels that are not white and the sum of their darkness, from
    // 0 for white to 255 for black. The box shows where the text lies, the sum how heavy it is.
    auto inked = [](const QImage& img) {
        QRect box;
        long mass = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (int dark = 255 - qGray(img.pixel(x, y)); dark > 0) {
                    mass += dark;
                    box |= QRect(x, y, 1, 1);
                }
        return std::pair{box, mass};
    };
    bool used = false;
    struct Case {
        QTransform t;
        // Both cases give glyphs of 32 * 3.6 = 115.2 device pixels, once by the transform alone
        // and once as 1.8 times a ratio of 2. The ratio must count towards the size for the second
        // to be accepted.
        double ratio;
    } large[] = {{QTransform::fromScale(3.6, 3.6).translate(2.25, 1.5), 1}, {QTransform::fromScale(1.8, 1.8), 2}};
    for (const auto& c : large) {
        SCOPED_TRACE("device pixel ratio " + std::to_string(c.ratio));
        const auto [ours, ourMass] = inked(paint(true, c.t, &used, c.ratio));
        ASSERT_TRUE(used);
        const auto [qts, qtMass] = inked(paint(false, c.t, nullptr, c.ratio));
        for (int d : {ours.left() - qts.left(), ours.top() - qts.top(), ours.right() - qts.right(), ours.bottom() - qts.bottom()})
            EXPECT_LE(std::abs(d), 1) << "ink moved";
        EXPECT_NEAR(double(ourMass) / double(qtMass), 1.0, 0.02);
        // A stem's full coverage shows the ink itself.
        const QImage img = paint(true, c.t, nullptr, c.ratio);
        QRgb darkest = qRgb(255, 255, 255);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < qGray(darkest)) darkest = img.pixel(x, y);
        EXPECT_LE(std::abs(qRed(darkest) - ink.red()) + std::abs(qGreen(darkest) - ink.green()) + std::abs(qBlue(darkest) - ink.blue()), 3);
    }

    // Refused in turn: 32 * 1.5 = 48 pixels is too small, the second is turned, the third is
    // scaled unevenly, and 32 * 1e5 is far too large.
    for (const QTransform& t : {QTransform::fromScale(1.5, 1.5), QTransform().rotate(10).scale(3.6, 3.6),
                                QTransform::fromScale(3.6, 2), QTransform::fromScale(1e5, 1e5)}) {
        paint(true, t, &used);
        EXPECT_FALSE(used) << "only unturned, evenly scaled glyphs from 64 to 512 device pixels";
    }
}

}  // namespace

