#include "stage_painter.h"

#include <cmath>

#include "letterbox.h"
#include "paint_context.h"
#include "picture_cache.h"
#include "platform/core/combo_box.h"
#include "platform/core/drawing.h"
#include "platform/core/text_field.h"

namespace rtqt {

namespace {
// Smooth image scaling is asked for only where an image is scaled: on a blit to whole
// pixels it changes nothing and makes Qt take a much slower path.
constexpr auto kHints = QPainter::Antialiasing | QPainter::TextAntialiasing;

void paintOwn(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& t, double opacity)
{
    ctx.opacity = opacity;
    if (auto* s = dynamic_cast<const rt::Shape*>(&o)) {
        if (s->drawing()) paintDrawing(ctx, *s->drawing(), t);
    } else if (auto* f = dynamic_cast<const rt::TextField*>(&o)) {
        paintTextField(ctx, *f, t);
    } else if (auto* c = dynamic_cast<const rt::ComboBox*>(&o)) {
        paintComboBox(ctx, *c, t);
    } else if (auto* b = dynamic_cast<const rt::ScrollBar*>(&o)) {
        paintScrollBar(ctx, *b, t);
    }
    if (auto* g = o.graphicsIfAny(); g && !g->isEmpty()) paintGraphics(ctx, *g, t);
}

// A runaway scale or position, or a value that is no number, shows nothing sensible and
// would overflow the pixel arithmetic of pictures and drawings.
bool paintable(const QTransform& t)
{
    constexpr double kLimit = 1e7;  // device pixels
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        if (!(std::fabs(v) < kLimit)) return false;
    return true;
}

// Outside the region being repainted: its pixels there stay as they are.
bool outsideCull(const PaintContext& ctx, const rt::DisplayObject& o, const QTransform& t)
{
    if (!ctx.cull || o.graphicsIfAny()) return false;
    const std::optional<rt::Rect> ink = o.inkBounds();
    if (!ink) return true;
    return !ctx.cull->intersects(t.mapRect(QRectF(ink->x, ink->y, ink->w, ink->h)).adjusted(-2, -2, 2, 2));
}

// Whether the object's own drawing, unfaded, leaves no pixel of `area` showing through,
// where it is placed and where it lands once moved to whole pixels.
bool coversOpaquely(const rt::DisplayObject& o, const QTransform& t, double ratio, const QRectF& area)
{
    auto* s = dynamic_cast<const rt::Shape*>(&o);
    if (!s || !s->drawing() || t.m12() != 0 || t.m21() != 0) return false;
    const QTransform placed = onWholePixels(t, ratio);
    for (const auto& p : s->drawing()->primitives) {
        const QRectF box(p.box.x, p.box.y, p.box.w, p.box.h);
        if (p.coversBoxOpaquely() && t.mapRect(box).contains(area) && placed.mapRect(box).contains(area)) return true;
    }
    return false;
}

// The last object, in painting order, that hides the whole of `area`: nothing painted
// before it would show.
void findLastCover(const rt::DisplayObject& o, const QTransform& parent, bool faded, double ratio,
                   const QRectF& area, const rt::DisplayObject*& cover)
{
    if (!o.visible() || o.alpha256() <= 0) return;
    faded = faded || o.alpha256() < 256;
    const QTransform t = toQt(o.localMatrix()) * parent;
    if (!paintable(t)) return;
    if (!faded && coversOpaquely(o, t, ratio, area)) cover = &o;
    for (const auto& c : o.children()) findLastCover(*c, t, faded, ratio, area, cover);
}

void paintObject(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& parent, double opacity)
{
    if (!o.visible()) return;
    opacity *= o.alpha256() / 256.0;
    if (opacity <= 0) return;
    const QTransform t = toQt(o.localMatrix()) * parent;
    if (!paintable(t)) return;
    const std::optional<rt::Rgb> outer = ctx.tint;
    if (!outer && o.tint()) ctx.tint = o.tint();  // an outer tint covers the inner ones
    if (&o == ctx.hiddenUntil) ctx.hiddenUntil = nullptr;
    if (!ctx.hiddenUntil && !outsideCull(ctx, o, t)) paintOwn(ctx, o, t, opacity);
    for (const auto& c : o.children()) paintObject(ctx, *c, t, opacity);
    ctx.tint = outer;
}

void paintListOnTop(PaintContext& ctx)
{
    rt::ComboBox* list = ctx.stage.openList();
    if (!list || !list->onStage()) return;
    double opacity = 1;
    for (const rt::DisplayObject* o = list; o; o = o->parent()) {
        if (!o->visible()) return;
        opacity *= o->alpha256() / 256.0;
        if (o->tint()) ctx.tint = o->tint();  // the outermost one stays
    }
    if (opacity <= 0) return;
    ctx.opacity = opacity;
    paintOpenList(ctx, *list, toQt(list->stageMatrix()) * ctx.stageToPainter);
}

void fillBars(QPainter& p, const QRectF& target, const QRectF& stage)
{
    if (stage.x() > target.x()) {
        p.fillRect(QRectF(target.x(), target.y(), stage.x() - target.x(), target.height()), Qt::black);
        p.fillRect(QRectF(stage.right(), target.y(), target.right() - stage.right(), target.height()), Qt::black);
    }
    if (stage.y() > target.y()) {
        p.fillRect(QRectF(target.x(), target.y(), target.width(), stage.y() - target.y()), Qt::black);
        p.fillRect(QRectF(target.x(), stage.bottom(), target.width(), target.bottom() - stage.bottom()), Qt::black);
    }
}
}  // namespace

void paintStage(QPainter& p, rt::Stage& stage, const QRectF& target, const QRegion& dirty)
{
    p.save();
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    beginPaintPass(target.size() * ratio);
    const QTransform world = p.worldTransform();
    const QRectF sr = stageRectIn(target);
    if (!dirty.isEmpty()) p.setClipRegion(dirty, Qt::IntersectClip);
    fillBars(p, target, sr);
    if (sr.isEmpty()) {
        p.restore();
        return;
    }
    // A whole-pixel clip keeps Qt on its fast rectangle paths.
    p.setClipRect(sr.toRect(), Qt::IntersectClip);
    const QRect shown = dirty.isEmpty() ? sr.toRect() : dirty.boundingRect().intersected(sr.toRect());
    const QTransform base = stageToTarget(target) * world;
    // Only a repaint of the whole stage looks for a cover: on a small region the search
    // costs more than the painting it would spare.
    const rt::DisplayObject* cover = nullptr;
    if (shown == sr.toRect()) findLastCover(stage, base, false, ratio, world.mapRect(QRectF(shown)), cover);
    if (!cover) p.fillRect(shown, Qt::white);
    p.setRenderHints(kHints);
    PaintContext ctx(p, stage, base, ratio);
    ctx.hiddenUntil = cover;
    if (!dirty.isEmpty()) ctx.cull = world.mapRect(QRectF(dirty.boundingRect()));
    paintObject(ctx, stage, base, 1.0);
    paintListOnTop(ctx);
    p.restore();
}

QRegion damageRegion(const rt::Stage::Damage& damage, const QRectF& target)
{
    // The bars beside the stage change only with the window's size, which Qt repaints itself.
    if (damage.full) return QRegion(stageRectIn(target).toAlignedRect());
    // Many small rectangles make a slow clip: past this many, their union's bounds.
    constexpr int kMostRects = 24;
    const QTransform t = stageToTarget(target);
    QRegion region;
    QRect all;
    for (const auto& r : damage.rects) {
        const QRect q = t.mapRect(QRectF(r.x, r.y, r.w, r.h)).toAlignedRect().adjusted(-2, -2, 2, 2);
        region += q;
        all = all.united(q);
    }
    if (region.rectCount() > kMostRects) region = all;
    return region.intersected(target.toAlignedRect());
}

QImage renderImage(rt::Stage& stage, int width, int height)
{
    if (width <= 0 || height <= 0) return {};
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    paintStage(p, stage, QRectF(0, 0, width, height));
    p.end();
    return img;
}

bool renderPng(rt::Stage& stage, const std::string& file, int width, int height)
{
    QImage img = renderImage(stage, width, height);
    // Quality 80 is zlib level 1: a screenshot a scenario takes costs more to squeeze than to paint.
    return !img.isNull() && img.save(QString::fromStdString(file), "PNG", 80);
}

}  // namespace rtqt
