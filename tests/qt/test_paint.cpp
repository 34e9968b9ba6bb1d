/*
 * Builds small stages by hand, paints them into images and checks the colour of chosen pixels, or
 * counts the pixels that meet a condition. A test puts objects on a fresh TestStage, calls
 * rtqt::renderImage, or rtqt::paintStage where it needs its own painter, and reads the result
 * back. Expected positions follow from an 800 x 600 stage scaled to fit the image and centred in
 * it, so at the default size one stage unit is one pixel. Drawing files live in a temporary
 * directory, which has to outlast the painting. Solid areas are compared exactly, blended colours
 * and edges with a tolerance.
 */
#include <cmath>
#include <functional>
#include <QDir>
#include <QTemporaryDir>

#include "platform/core/combo_box.h"
#include "platform/core/graphics.h"
#include "platform/core/text_field.h"
#include "qt_test_support.h"

namespace {

using Kind = rt::Primitive::Kind;

// The largest difference in any one channel, not a sum: (10, 0, 0) against (0, 4, 0) gives 10.
// Alpha is left out, so two colours that differ in opacity alone count as equal.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// `actual` is written out four times, so pass an expression without side effects. There is no
// closing semicolon, which lets a caller stream more text after it.
#define EXPECT_COLOUR_NEAR(actual, r, g, b, tol)                                                          \
    EXPECT_LE(channelDistance((actual), qRgb((r), (g), (b))), (tol))                                      \
        << "got " << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual)

// A drawing file written into `dir`, placed in `box`.
rt::Primitive svgDrawing(const QTemporaryDir& dir, const char* content, rt::Rect box)
{
    // The name is fixed, so a second drawing in the same directory overwrites the first; two
    // drawings in one test need a directory each.
    QString file = dir.filePath("square.svg");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    // Closing flushes the content to disk, so that the renderer, which gets just the path, finds
    // the whole file.
    f.close();
    // svgOpaque keeps its default here; a test that promises full cover sets it on the returned
    // primitive.
    rt::Primitive svg;
    svg.kind = Kind::Svg;
    svg.box = box;
    svg.svgFile = file.toStdString();
    return svg;
}

TEST(Paint, LetterboxBarsAreBlackAndTheStageWhite)
{
    // 1000 x 600 leaves the scale at 1 and 200 spare columns, 100 on each side, so x = 5 and x =
    // 995 lie in the bars. In 800 x 800 the same 100 pixels go above and below.
    TestStage t;
    QImage wide = rtqt::renderImage(t.stage, 1000, 600);
    EXPECT_EQ(pixel(wide, 5, 300), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(wide, 995, 300), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(wide, 500, 300), qRgb(255, 255, 255));
    QImage tall = rtqt::renderImage(t.stage, 800, 800);
    EXPECT_EQ(pixel(tall, 400, 50), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(tall, 400, 750), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(tall, 400, 400), qRgb(255, 255, 255));
}

TEST(Paint, ObjectsOutsideTheStageDoNotPaintOverTheBars)
{
    TestStage t;
    // In a 1000 pixel wide image the visible range is -100 to 900 in stage units. The rectangle
    // runs from -300 to 1100 and so reaches past both bars; clipping to the stage is what keeps x
    // = 5 black.
    t.stage.addChild(rectShape({-300, 0, 1400, 600}, 0x00ff00));
    QImage img = rtqt::renderImage(t.stage, 1000, 600);
    EXPECT_EQ(pixel(img, 5, 300), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(img, 500, 300), qRgb(0, 255, 0));
}

TEST(Paint, TintPaintsEveryPointInOneColourAndKeepsAlpha)
{
    TestStage t;
    auto group = std::make_shared<rt::DisplayObject>();
    group->addChild(rectShape({0, 0, 100, 100}, 0xff0000));
    group->addChild(rectShape({100, 0, 100, 100}, 0x00ff00, 128));  // half transparent
    // A tint replaces the colour and leaves coverage alone. The second square has alpha 128, so
    // blue over white gives 255 * (1 - 128 / 255) = 127 in red and green, while blue stays 255.
    group->setTint(rt::Rgb{0, 0, 255});
    group->setPosition(50, 50);
    t.stage.addChild(group);
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_COLOUR_NEAR(pixel(img, 100, 100), 0, 0, 255, 1);
    EXPECT_COLOUR_NEAR(pixel(img, 200, 100), 127, 127, 255, 2);
    EXPECT_COLOUR_NEAR(pixel(img, 300, 100), 255, 255, 255, 0);  // outside: untouched
}

TEST(Paint, TintOfAParentCoversTheTintOfAChild)
{
    TestStage t;
    auto outer = std::make_shared<rt::DisplayObject>();
    auto inner = rectShape({0, 0, 50, 50}, 0xffffff);
    inner->setTint(rt::Rgb{255, 0, 0});
    outer->addChild(inner);
    // The two tints are chosen so that each wrong rule shows: multiplying them would give black,
    // and letting the inner one win would give red.
    outer->setTint(rt::Rgb{0, 128, 0});
    t.stage.addChild(outer);
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_COLOUR_NEAR(pixel(img, 25, 25), 0, 128, 0, 1);
}

TEST(Paint, OpacityMultipliesDownTheTree)
{
    TestStage t;
    auto parent = std::make_shared<rt::DisplayObject>();
    auto child = rectShape({0, 0, 100, 100}, 0x000000);
    // 0.5 * 0.5 leaves a quarter of black over white, 255 * 0.75 = 191. Applying just one of the
    // two would give about 127.
    parent->setAlpha(0.5);
    child->setAlpha(0.5);
    parent->addChild(child);
    t.stage.addChild(parent);
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_COLOUR_NEAR(pixel(img, 50, 50), 191, 191, 191, 2);
}

TEST(Paint, InvisibleAndFullyTransparentObjectsPaintNothing)
{
    TestStage t;
    auto hidden = rectShape({0, 0, 100, 100}, 0x000000);
    hidden->setVisible(false);
    auto clear = rectShape({100, 0, 100, 100}, 0x000000);
    clear->setAlpha(0);
    auto parentHidden = std::make_shared<rt::DisplayObject>();
    parentHidden->addChild(rectShape({200, 0, 100, 100}, 0x000000));
    parentHidden->setVisible(false);
    // Each object has its own 100 pixel column, in this order, so the x printed on a failure tells
    // which of the three was painted.
    for (auto& o : std::vector<rt::ObjPtr>{hidden, clear, parentHidden}) t.stage.addChild(o);
    QImage img = rtqt::renderImage(t.stage);
    for (int x : {50, 150, 250}) EXPECT_EQ(pixel(img, x, 50), qRgb(255, 255, 255)) << x;
}

// Painted over transparent pixels: one left unpainted, wholly or in part, is not opaque.
QImage paintedOverNothing(rt::Stage& stage, int w, int h)
{
    // Starting from transparent rather than a solid colour is what lets alpha reveal a gap; a fill
    // of any opaque colour would hide it.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    rtqt::paintStage(p, stage, QRectF(0, 0, w, h));
    return img;
}

// Adds the bool result as 0 or 1 over the whole image, so a test can ask for none, some or an
// exact number.
int pixelsWhere(const QImage& img, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += test(img.pixel(x, y));
    return n;
}

// What lies wholly under an opaque cover is skipped, the white background included; a
// cover that leaves any pixel showing through skips nothing.
TEST(Paint, OnlyWhatAnOpaqueCoverHidesWhollyIsSkipped)
{
    QTemporaryDir fullDir, halfDir;  // drawing files are cached by name
    const char* full = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" viewBox="0 0 8 6">)"
                       R"(<rect width="8" height="6" fill="#00ff00"/></svg>)";
    // The rectangle fills 4 of the 8 units in width, so the right half of the box stays
    // transparent.
    const char* halfClear = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" viewBox="0 0 8 6">)"
                            R"(<rect width="4" height="6" fill="#00ff00"/></svg>)";
    auto green = [] { return rectShape({0, 0, 800, 600}, 0x00ff00); };
    // The cover is a function so that each case builds its object inside the loop, for its own
    // stage. At 1280 x 800 the scale is 800 / 600 = 1.333, the stage is 1066.67 pixels wide and
    // its right edge falls at 1173.33: the last column is a third covered, and what lies beneath
    // must still be painted there. The cover starting at 0.5 does the same to the first column at
    // scale 1.
    struct Case {
        const char* name;
        std::function<rt::ObjPtr()> cover;
        int w, h;
        bool redShows;  // the red rectangle beneath shows somewhere
    } cases[] = {
        {"opaque rect", green, 800, 600, false},
        {"opaque rect, letterboxed", green, 1000, 600, false},
        {"opaque rect, the stage's last column partly covered", green, 1280, 800, true},
        {"faded object", [] { auto s = rectShape({0, 0, 800, 600}, 0x00ff00); s->setAlpha(0.5); return s; }, 800, 600, true},
        {"translucent fill", [] { return rectShape({0, 0, 800, 600}, 0x00ff00, 128); }, 800, 600, true},
        {"half a pixel short", [] { return rectShape({0.5, 0, 799.5, 600}, 0x00ff00); }, 800, 600, true},
        {"opaque svg", [&] { auto p = svgDrawing(fullDir, full, {0, 0, 800, 600}); p.svgOpaque = true; return shape({p}); }, 800, 600, false},
        {"svg not said opaque", [&] { return shape({svgDrawing(halfDir, halfClear, {0, 0, 800, 600})}); }, 800, 600, true},
    };
    // The red rectangle goes in first and the cover second, so the cover is on top. A fresh stage
    // keeps one case from hiding another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage t;
        t.stage.addChild(rectShape({0, 0, 800, 600}, 0xff0000));
        t.stage.addChild(c.cover());
        QImage img = paintedOverNothing(t.stage, c.w, c.h);
        // Catches skipping too much: if something is left out that the cover does not fully hide,
        // the transparent start shows through.
        EXPECT_EQ(pixelsWhere(img, [](QRgb p) { return qAlpha(p) < 255; }), 0) << "pixels left unpainted";
        // Green and the black bars have no red in them, but white has, so this also notices the
        // background coming through at an edge of the cover.
        EXPECT_EQ(pixelsWhere(img, [](QRgb p) { return qRed(p) > 0; }) > 0, c.redShows);
    }
}

TEST(Paint, RotationAndScaleFollowTheLocalMatrix)
{
    TestStage t;
    // The bar starts at its origin and is 5 thick on either side of its axis. Doubled along its
    // own x and then turned, it runs from y = 300 to y = 500; without the scale it would end at
    // 400 and miss the first check.
    auto bar = rectShape({0, -5, 100, 10}, 0x000000);
    bar->setPosition(400, 300);
    bar->setRotation(90);
    bar->setScaleX(2);
    t.stage.addChild(bar);
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_EQ(pixel(img, 400, 450), qRgb(0, 0, 0));        // 150 px down along the rotated, doubled axis
    EXPECT_EQ(pixel(img, 450, 300), qRgb(255, 255, 255));  // nothing left to the right
}

// A drawing that several shapes show is painted straight in the first pass and through its
// picture in the next: both land where each shape alone would have painted it.
TEST(Paint, ShapesSharingADrawingPaintWhereEachAloneWould)
{
    auto drawing = std::make_shared<rt::Drawing>();
    drawing->primitives = {box(Kind::RoundRect, {0, 0, 60, 40}, rgba(0x2060c0)), box(Kind::Ellipse, {10, 10, 20, 20}, rgba(0xffcc00))};
    drawing->primitives[0].radius = 8;
    // The fractions put edges between pixels, where painting through a picture is most likely to
    // differ from painting directly.
    const std::pair<double, double> places[] = {{100.25, 80.5}, {300.75, 80.5}, {500.5, 260.25}};
    auto placed = [](std::shared_ptr<rt::Drawing> d, std::pair<double, double> at) {
        auto s = std::make_shared<rt::Shape>(std::move(d));
        s->setPosition(at.first, at.second);
        return s;
    };
    TestStage together;
    for (auto at : places) together.stage.addChild(placed(drawing, at));
    // A braced list is evaluated from left to right, so the first image is the first pass over
    // this drawing and the second image the pass after it.
    const QImage passes[] = {rtqt::renderImage(together.stage, 1333, 1000), rtqt::renderImage(together.stage, 1333, 1000)};
    for (auto at : places) {
        SCOPED_TRACE(at.first);
        // A copy is a separate Drawing object, so this shape is the sole one to show it and its
        // painting is not influenced by the shared one.
        auto own = std::make_shared<rt::Drawing>(*drawing);
        TestStage one;
        one.stage.addChild(placed(own, at));
        const QImage alone = rtqt::renderImage(one.stage, 1333, 1000);
        // The 60 x 40 drawing covers about 100 x 67 pixels at this size. Four pixels of margin on
        // each side make 108 x 75, so a drawing that lands slightly off also shows up as a
        // difference.
        const QRect around = QRectF(at.first * 1333 / 800 - 4, at.second * 1000 / 600 - 4, 108, 75).toAlignedRect();
        for (const QImage& all : passes) {
            int worst = 0;
            // QRect's bottom() and right() are the last row and column inside the rectangle, hence
            // the <= in both loops.
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    worst = std::max(worst, channelDistance(all.pixel(x, y), alone.pixel(x, y)));
            EXPECT_LE(worst, 3);  // a blit and a direct paint round their edges apart
        }
    }
}

// The line width of code-drawn lines stays in stage pixels whatever the object's scale.
int darkRun(const QImage& img, int x, int fromY, int toY)
{
    // Counts dark pixels in one column from fromY up to, not including, toY. They need not touch
    // each other, so the range should hold a single line. A row less than half covered by black
    // stays above 128 and is not counted.
    int n = 0;
    for (int y = fromY; y < toY; ++y)
        if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(Paint, CodeDrawnLinesKeepTheirWidthWhateverTheScale)
{
    TestStage t;
    auto lead = std::make_shared<rt::DisplayObject>();
    lead->graphics().lineStyle(2, rt::Rgb{0, 0, 0});
    lead->graphics().moveTo(0, 10);
    // All points have y = 10, so the curve is flat and its thickness can be read down one column.
    // Scaled by 5 and moved by 100 it lies at y = 150, inside the range 100 to 200.
    lead->graphics().curveTo(50, 10, 100, 10);
    lead->setScale(5);
    lead->setPosition(100, 100);
    t.stage.addChild(lead);
    EXPECT_EQ(darkRun(rtqt::renderImage(t.stage), 300, 100, 200), 2);
    // Only the stage's own scale applies: twice the window, twice the pixels.
    EXPECT_EQ(darkRun(rtqt::renderImage(t.stage, 1600, 1200), 600, 200, 400), 4);
}

TEST(Paint, ArtworkLinesScaleWithTheirObject)
{
    TestStage t;
    rt::Primitive line;
    line.kind = Kind::Line;
    line.points = {{0, 10}, {100, 10}};
    line.stroke = rgba(0x000000);
    line.lineWidth = 2;
    // The outline is derived from the primitive as filled in so far, so this comes after the kind,
    // points and width are set.
    line.path = rt::outlineOf(line);
    auto s = shape({line});
    // The width grows with the object here: 2 * 5 = 10 rows around y = 150, where a line drawn by
    // code would stay at 2.
    s->setScale(5);
    s->setPosition(100, 100);
    t.stage.addChild(s);
    EXPECT_EQ(darkRun(rtqt::renderImage(t.stage), 300, 100, 200), 10);
}

TEST(Paint, AnOpenListIsDrawnOverObjectsStackedAboveIt)
{
    TestStage t;
    auto list = std::make_shared<rt::ComboBox>();
    list->setBoxWidth(150);
    for (auto s : {"rouge", "vert", "bleu"}) list->addItem(s);
    list->setPosition(100, 100);
    t.stage.addChild(list);
    // Added after the list, so it is stacked above it, and it covers both the closed box and the
    // area where the rows open.
    t.stage.addChild(rectShape({100, 100, 150, 200}, 0x000000));
    list->open();
    // Stops here if the list did not open, since the pixel checks below would then just see the
    // black rectangle.
    ASSERT_TRUE(list->isOpen());
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_EQ(pixel(img, 240, 185), qRgb(255, 255, 255));  // last row, clear of its text
    EXPECT_EQ(pixel(img, 175, 111), qRgb(0, 0, 0));                          // the closed box itself is covered
    list->close();
    EXPECT_EQ(pixel(rtqt::renderImage(t.stage), 240, 185), qRgb(0, 0, 0));
}

TEST(Paint, TheHoveredRowOfAnOpenListIsHighlighted)
{
    TestStage t;
    auto list = std::make_shared<rt::ComboBox>();
    list->setBoxWidth(150);
    for (auto s : {"rouge", "vert", "bleu"}) list->addItem(s);
    t.stage.addChild(list);
    list->open();
    // The list is at the stage's origin: 22 for the closed box, 22 for the first row and 11 to the
    // middle of the second. The move has to come before the render, which shows the hover state of
    // that moment.
    t.stage.pointerMove({140, 22 + 22 + 11});  // over the second row
    QImage img = rtqt::renderImage(t.stage);
    // Both samples lie 3 pixels below the top of their row and near the right edge, so the same
    // spot is compared in a highlighted and a plain row.
    QRgb hovered = pixel(img, 145, 22 + 22 + 3), other = pixel(img, 145, 22 + 3);
    EXPECT_NE(hovered, qRgb(255, 255, 255));
    EXPECT_GT(qGray(other), qGray(hovered));
}

TEST(Paint, AMissingDrawingFilePaintsNothingAndDoesNotStopTheRest)
{
    TestStage t;
    rt::Primitive svg;
    svg.kind = Kind::Svg;
    svg.box = {0, 0, 100, 100};
    svg.svgFile = "/nonexistent/drawing.svg";
    // The missing file comes first, so the black rectangle proves that painting goes on within the
    // same shape after the failure.
    auto s = shape({svg, box(Kind::Rect, {100, 0, 50, 50}, rgba(0x000000))});
    t.stage.addChild(s);
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_EQ(pixel(img, 50, 50), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(img, 125, 25), qRgb(0, 0, 0));
}

TEST(Paint, SvgDrawingsFillTheirBoxAtEveryScale)
{
    TestStage t;
    QTemporaryDir dir;
    // A square drawing in a 40 x 20 box has to be stretched. Keeping its proportions would leave a
    // 20 x 20 square and uncovered ends, which the corner checks would notice.
    rt::Primitive svg = svgDrawing(dir,
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                                   R"(<rect x="0" y="0" width="10" height="10" fill="#0000ff"/></svg>)",
                                   {10, 10, 40, 20});
    auto s = shape({svg});
    s->setPosition(100, 100);
    t.stage.addChild(s);
    // The box spans 110 to 150 across and 110 to 130 down. Two points lie 2 units inside opposite
    // corners, the others 2 units beyond the right and bottom edges, and all of them grow with the
    // image.
    for (int scale : {1, 2}) {
        QImage img = rtqt::renderImage(t.stage, 800 * scale, 600 * scale);
        EXPECT_EQ(pixel(img, 112 * scale, 112 * scale), qRgb(0, 0, 255)) << scale;
        EXPECT_EQ(pixel(img, 148 * scale, 128 * scale), qRgb(0, 0, 255)) << scale;
        EXPECT_EQ(pixel(img, 152 * scale, 125 * scale), qRgb(255, 255, 255)) << scale;
        EXPECT_EQ(pixel(img, 130 * scale, 132 * scale), qRgb(255, 255, 255)) << scale;
    }
    // A quarter turn sends (x, y) to (-y, x), so the box now spans 70 to 90 across and 110 to 150
    // down. The point (125, 120) was inside before and is outside now.
    s->setRotation(90);  // the box now runs down and to the left of the origin
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_EQ(pixel(img, 80, 125), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(img, 125, 120), qRgb(255, 255, 255));
}

// Code may compute any scale: one out of all proportion shows nothing and stops nothing.
TEST(Paint, RunawayTransformsPaintNothingAndOverflowNothing)
{
    TestStage t;
    QTemporaryDir dir;
    rt::Primitive svg = svgDrawing(
        dir, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)",
        {0, 0, 10, 10});
    const double huge = 1e308, nan = std::nan("");
    struct Case {
        double scale, rotation, x;
    };
    // Huge values overflow to infinity once multiplied by a size, and NaN makes comparisons false,
    // so a simple range check can miss it. 1e6 at 45 degrees stays finite but is far beyond any
    // image size.
    const Case cases[] = {{huge, 0, 0}, {1, huge, 0}, {1e6, 45, 0}, {1, 0, -huge}, {nan, 0, 0}, {1, nan, 0}};
    for (const auto& c : cases) {
        // Runs each transform through two ways of painting, a vector ellipse and a drawing file.
        // The text child inherits the transform, so text is put through it as well.
        for (bool picture : {true, false}) {
            auto s = picture ? shape({box(Kind::Ellipse, {0, 0, 10, 10}, rgba(0xff0000))}) : shape({svg});
            s->setScale(c.scale);
            s->setRotation(c.rotation);
            s->setPosition(c.x, 0);
            auto text = std::make_shared<rt::TextField>();
            text->setText("abc");
            s->addChild(text);
            t.stage.addChild(s);
        }
    }
    // Added last, so its pixel is painted after all the runaway objects have been dealt with.
    t.stage.addChild(rectShape({300, 300, 50, 50}, 0x00ff00));
    QImage img = rtqt::renderImage(t.stage);
    EXPECT_EQ(pixel(img, 325, 325), qRgb(0, 255, 0));
}

TEST(Paint, TextUsesTheFieldColourAndStaysInItsBox)
{
    TestStage t;
    auto field = std::make_shared<rt::TextField>();
    rt::TextStyle style;
    style.size = 40;
    style.colour = rt::Rgb{255, 0, 0};
    field->setStyle(style);
    // Eight wide letters at size 40 cannot fit in 60 units, so there is something to cut off at x
    // = 160.
    field->setBox(60, 50);
    field->setText("MMMMMMMM");
    field->setPosition(100, 100);
    t.stage.addChild(field);
    QImage img = rtqt::renderImage(t.stage);
    int red = 0, outside = 0;
    for (int y = 100; y < 150; ++y)
        for (int x = 100; x < 400; ++x) {
            QRgb c = img.pixel(x, y);
            // The thresholds take strong red and pass over white and faint edge pixels. The
            // conditional picks which counter to raise by the side of x = 160 the pixel is on.
            if (qRed(c) > 200 && qGreen(c) < 80) (x < 160 ? red : outside)++;
        }
    // Needed beside the next check: a field that painted no text at all would also leave nothing
    // outside.
    EXPECT_GT(red, 200);
    EXPECT_EQ(outside, 0);
}

// A window on a screen of pixel ratio 2 paints at full resolution, not an upscaled half.
TEST(Paint, HighDensityDevicesGetEveryDevicePixel)
{
    TestStage t;
    auto s = shape({box(Kind::Ellipse, {0, 0, 101, 61}, rgba(0x2060a0), rgba(0x000000), 1.5)});
    s->setPosition(100.25, 100.5);
    t.stage.addChild(s);
    auto label = std::make_shared<rt::TextField>();
    label->setBox(200, 30);
    label->setText("Température");
    label->setPosition(300, 100);
    t.stage.addChild(label);
    QImage dense(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that it works in 800 x 600 logical units on 1600 x 1200
    // pixels.
    dense.setDevicePixelRatio(2);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&dense);
        rtqt::paintStage(p, t.stage, QRectF(0, 0, 800, 600));
    }
    QImage big = rtqt::renderImage(t.stage, 1600, 1200);
    // The region takes in both objects. Differences up to 64 are put down to edge rounding, and
    // fewer than 40 of its 212,500 pixels may exceed that; an upscaled half would blur whole
    // outlines.
    int off = 0;
    for (int y = 150; y < 400; ++y)
        for (int x = 150; x < 1000; ++x)
            if (channelDistance(dense.pixel(x, y), big.pixel(x, y)) > 64) ++off;
    EXPECT_LT(off, 40);
}

TEST(Paint, RenderPngWritesTheAskedSize)
{
    TestStage t;
    QTemporaryDir dir;
    std::string file = dir.filePath("shot.png").toStdString();
    // An assertion, as the file is read back next. Further down, a directory that does not exist
    // and a width of zero must both be reported by the return value.
    ASSERT_TRUE(rtqt::renderPng(t.stage, file, 320, 240));
    QImage back(QString::fromStdString(file));
    EXPECT_EQ(back.size(), QSize(320, 240));
    EXPECT_TRUE(rtqt::renderPng(t.stage, dir.filePath("default.png").toStdString()));
    EXPECT_EQ(QImage(dir.filePath("default.png")).size(), QSize(800, 600));
    EXPECT_FALSE(rtqt::renderPng(t.stage, dir.filePath("no/such/dir/shot.png").toStdString()));
    EXPECT_FALSE(rtqt::renderPng(t.stage, dir.filePath("empty.png").toStdString(), 0, 600));
}

}  // namespace
