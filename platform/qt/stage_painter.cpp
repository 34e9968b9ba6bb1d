#include "stage_painter.h"

#include "letterbox.h"
#include "paint_context.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace rtqt {

namespace {
constexpr auto kHints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

void paintObject(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& parent, double opacity);

void paintOwn(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& t, double opacity)
{
    ctx.p.setOpacity(opacity);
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

void paintSubtree(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& t, double opacity)
{
    paintOwn(ctx, o, t, opacity);
    for (const auto& c : o.children()) paintObject(ctx, *c, t, opacity);
}

// A tint paints every visible point of the subtree in one colour and keeps its alpha:
// the subtree goes into a transparent layer the size of its bounds, recoloured there.
void paintTinted(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& t, double opacity)
{
    auto b = o.bounds(nullptr);
    if (!b) return;
    const double pad = 2 + 4 * std::abs(ctx.stageToPainter.m11());
    QRectF area = ctx.stageToPainter.mapRect(QRectF(b->x, b->y, b->w, b->h)).adjusted(-pad, -pad, pad, pad);
    QRect box = area.toAlignedRect().intersected(ctx.viewport);
    if (box.isEmpty()) return;
    const double r = ctx.pixelRatio;
    QImage layer(QSize(int(std::ceil(box.width() * r)), int(std::ceil(box.height() * r))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(r);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(kHints);
        QTransform shift = QTransform::fromTranslate(-box.x(), -box.y());
        PaintContext sub{lp, ctx.stage, ctx.stageToPainter * shift, r, QRect(QPoint(0, 0), box.size())};
        paintSubtree(sub, o, t * shift, 1.0);
        lp.resetTransform();
        lp.setOpacity(1);
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(QRect(QPoint(0, 0), box.size()), toQt(*o.tint()));
    }
    ctx.p.setTransform(QTransform());
    ctx.p.setOpacity(opacity);
    ctx.p.drawImage(box.topLeft(), layer);
}

void paintObject(PaintContext& ctx, const rt::DisplayObject& o, const QTransform& parent, double opacity)
{
    if (!o.visible()) return;
    opacity *= o.alpha256() / 256.0;
    if (opacity <= 0) return;
    QTransform t = toQt(o.localMatrix()) * parent;
    if (o.tint()) paintTinted(ctx, o, t, opacity);
    else paintSubtree(ctx, o, t, opacity);
}

void paintListOnTop(PaintContext& ctx)
{
    rt::ComboBox* list = ctx.stage.openList();
    if (!list || !list->onStage()) return;
    double opacity = 1;
    for (const rt::DisplayObject* o = list; o; o = o->parent()) {
        if (!o->visible()) return;
        opacity *= o->alpha256() / 256.0;
    }
    if (opacity <= 0) return;
    ctx.p.setOpacity(opacity);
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

void paintStage(QPainter& p, rt::Stage& stage, const QRectF& target)
{
    p.save();
    const QTransform world = p.worldTransform();
    const QRectF sr = stageRectIn(target);
    fillBars(p, target, sr);
    if (sr.isEmpty()) {
        p.restore();
        return;
    }
    p.setClipRect(sr, Qt::IntersectClip);
    p.fillRect(sr, Qt::white);
    p.setRenderHints(kHints);
    const QTransform base = stageToTarget(target) * world;
    PaintContext ctx{p, stage, base, p.device() ? p.device()->devicePixelRatioF() : 1.0,
                     world.mapRect(sr).toAlignedRect()};
    paintObject(ctx, stage, base, 1.0);
    paintListOnTop(ctx);
    p.restore();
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
    return !img.isNull() && img.save(QString::fromStdString(file), "PNG");
}

}  // namespace rtqt
