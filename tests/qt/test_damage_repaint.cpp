#include <algorithm>

#include "platform/core/graphics.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/picture_cache.h"
#include "platform/core/text_field.h"
#include "qt_test_support.h"

namespace {

using Kind = rt::Primitive::Kind;

// Repainting only the damage after a change gives the picture a whole repaint gives,
// at a scale that puts the stage off the pixel grid.
TEST(DamageRepaint, MatchesAWholeRepaint)
{
    TestStage t;
    auto ball = shape({box(Kind::Ellipse, {0, 0, 41, 31}, rgba(0x2060a0), rgba(0x000000), 2)});
    ball->setPosition(100.3, 80.6);
    auto turned = shape({box(Kind::RoundRect, {0, 0, 60, 20}, rgba(0xd02020), rgba(0x000000), 1.5)});
    turned->setPosition(400, 300);
    auto label = std::make_shared<rt::TextField>();
    label->setStatic(true);
    label->setBox(40, 20);
    label->setText("U = 4,5 V");  // runs past its box
    label->setPosition(600, 200);
    auto lead = std::make_shared<rt::DisplayObject>();
    t.stage.addChild(ball);
    t.stage.addChild(turned);
    t.stage.addChild(label);
    t.stage.addChild(lead);
    t.stage.addChild(rectShape({0, 500, 800, 100}, 0xe0e0e0));

    const QRectF target(0, 0, 1283, 797);
    QImage partial(target.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&partial);
        rtqt::paintStage(p, t.stage, target);
    }
    t.stage.takeDamage();

    ball->setPosition(300.7, 90.2);
    turned->setRotation(33);
    label->setText("U = 12 V");
    lead->graphics().lineStyle(3, rt::Rgb{0xc0, 0x10, 0x10});
    lead->graphics().moveTo(50, 550);
    lead->graphics().curveTo(200, 400, 350, 560);
    const rt::Stage::Damage d = t.stage.takeDamage();
    ASSERT_FALSE(d.full);
    const QRegion dirty = rtqt::damageRegion(d, target);
    EXPECT_LT(dirty.boundingRect().width() * dirty.boundingRect().height(), int(target.width() * target.height() * 0.6));
    {
        QPainter p(&partial);
        rtqt::paintStage(p, t.stage, target, dirty);
    }
    const QImage whole = rtqt::renderImage(t.stage, int(target.width()), int(target.height()));
    // Content painted straight and through a picture may round a channel apart by one.
    int off = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = partial.pixel(x, y), b = whole.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 2)
                ++off;
        }
    EXPECT_EQ(off, 0);
}

}  // namespace

namespace {

// A drawing too large for one picture is kept in tiles, which join without a seam.
TEST(DamageRepaint, LargeDrawingsPaintTheSameInTiles)
{
    TestStage t;
    auto big = shape({box(Kind::Ellipse, {0, 0, 700, 500}, rgba(0x2060a0), rgba(0x000000), 3),
                      box(Kind::Polygon, {20, 20, 660, 460}, rgba(0xd02020, 160), rgba(0x000000), 2)});
    big->setPosition(50.5, 40);  // whole device pixels, where pictures are placed
    t.stage.addChild(big);
    const int w = 1600, h = 1200;  // the drawing covers some 1.5 million pixels
    rtqt::renderImage(t.stage, w, h);  // painted straight: the picture is made from the next pass
    const QImage tiled = rtqt::renderImage(t.stage, w, h);
    QImage direct(w, h, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::white);
    {
        QPainter p(&direct);
        p.setRenderHints(QPainter::Antialiasing);
        rtqt::PaintContext ctx(p, t.stage, QTransform::fromScale(2, 2), 1);
        rtqt::paintDrawingDirectly(ctx, *big->drawing(), QTransform::fromTranslate(50.5, 40) * QTransform::fromScale(2, 2));
    }
    int off = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = tiled.pixel(x, y), b = direct.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 6) ++off;
        }
    EXPECT_LT(off, 50);
}

// The inside of a large background, one opaque colour, is kept as that colour: its tiles hold
// no pixels, and the picture paints what the drawing paints.
TEST(DamageRepaint, ALargeBackgroundKeepsItsInsideAsAColour)
{
    TestStage t;
    auto ground = shape({box(Kind::Rect, {0, 0, 800, 600}, rgba(0xf4f1e8), rgba(0x203040), 2)});
    t.stage.addChild(ground);
    const QTransform twice = QTransform::fromScale(2, 2);
    const auto picture = rtqt::makePicture(
        t.stage, QRectF(0, 0, 800, 600), rtqt::pictureKey(twice, std::nullopt, 1, 1), std::nullopt,
        [&](rtqt::PaintContext& c, const QTransform& local) { rtqt::paintDrawingDirectly(c, *ground->drawing(), local); });
    ASSERT_TRUE(picture);
    int coloured = 0;
    for (const auto& tile : picture->tiles)
        if (tile.image.isNull()) {
            ++coloured;
            EXPECT_EQ(tile.colour, qRgb(0xf4, 0xf1, 0xe8));
        }
    EXPECT_GE(coloured, 2);  // the tiles clear of the outline
    EXPECT_LT(picture->bytes(), 1600 * 1200 * 4);

    const int w = 1600, h = 1200;
    const QImage straight = rtqt::renderImage(t.stage, w, h);
    const QImage blitted = rtqt::renderImage(t.stage, w, h);
    int off = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) off += straight.pixel(x, y) != blitted.pixel(x, y);
    EXPECT_EQ(off, 0);
}

}  // namespace
