#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drawing_compare.h"
#include "paint_context.h"
#include "platform/core/drawing.h"
#include "platform/core/graphics.h"
#include "svg_cache.h"

namespace rtqt {

namespace {
constexpr qsizetype kMaxCachedPaths = 2000;

QPainterPath toPainterPath(const rt::Path& path)
{
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    auto q = [](rt::Point p) { return QPointF(p.x, p.y); };
    for (const auto& s : path) {
        switch (s.op) {
        case rt::PathSegment::Op::Move: out.moveTo(q(s.p[0])); break;
        case rt::PathSegment::Op::Line: out.lineTo(q(s.p[0])); break;
        case rt::PathSegment::Op::Quad: out.quadTo(q(s.p[0]), q(s.p[1])); break;  // control, end
        case rt::PathSegment::Op::Cubic: out.cubicTo(q(s.p[0]), q(s.p[1]), q(s.p[2])); break;
        case rt::PathSegment::Op::Close: out.closeSubpath(); break;
        }
    }
    return out;
}

// Drawings are shared and immutable, but one may die and another take its address:
// the cached outline is checked against its source before use.
const QPainterPath& cachedPath(const rt::Primitive& prim)
{
    struct Entry {
        rt::Primitive source;
        QPainterPath path;
    };
    static QHash<const rt::Primitive*, Entry> cache;
    auto it = cache.find(&prim);
    if (it != cache.end() && sameOutline(it->source, prim)) return it->path;
    if (it == cache.end() && cache.size() >= kMaxCachedPaths) cache.clear();
    Entry& e = cache[&prim];
    e.source = prim;
    // Outlines are built from the parameters when the artwork gave none.
    e.path = toPainterPath(prim.path.empty() && prim.kind != rt::Primitive::Kind::Path ? rt::outlineOf(prim) : prim.path);
    return e.path;
}

QPen penFor(const QColor& colour, double width)
{
    return QPen(QBrush(colour), std::max(0.0, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintSvg(PaintContext& ctx, const rt::Primitive& prim, const QTransform& t)
{
    QRectF box = QRectF(prim.box.x, prim.box.y, prim.box.w, prim.box.h).normalized();
    if (box.isEmpty()) return;
    // Untinted, a drawing file is rendered where it goes: into a picture, or straight onto the
    // screen the first time it shows; only a tint needs an image of its own.
    if (ctx.intoPicture || !ctx.tint) {
        ctx.setTransform(t);
        renderSvg(ctx.p, prim.svgFile, box);
        return;
    }
    const double r = ctx.pixelRatio;
    // The image cache bounds the size; this keeps the conversion to whole pixels in range.
    auto side = [](double v) { return int(std::clamp(std::ceil(v), 0.0, 65536.0)); };
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        // Axis-aligned: one image pixel per device pixel, placed on the pixel grid.
        QRectF dev = t.mapRect(box);
        QSize px(side(dev.width() * r - 0.01), side(dev.height() * r - 0.01));
        QImage img = svgImage(prim.svgFile, px, r, ctx.tint);
        if (img.isNull()) return;
        ctx.setTransform(QTransform());
        ctx.p.drawImage(QPointF(std::round(dev.x() * r) / r, std::round(dev.y() * r) / r), img);
        return;
    }
    double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
    QSize px(side(box.width() * sx * r), side(box.height() * sy * r));
    QImage img = svgImage(prim.svgFile, px, 1, ctx.tint);
    if (img.isNull()) return;
    ctx.setTransform(t);
    ctx.p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    ctx.p.drawImage(box, img);
    ctx.p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}
}  // namespace

void paintDrawing(PaintContext& ctx, const rt::Drawing& d, const QTransform& t)
{
    // A plain filled rectangle is as quick to fill as to blit.
    const bool plainRect = d.primitives.size() == 1 && d.primitives[0].kind == rt::Primitive::Kind::Rect &&
                           !d.primitives[0].stroke && t.type() <= QTransform::TxScale;
    if (plainRect) paintDrawingDirectly(ctx, d, t);
    else paintDrawingCached(ctx, d, t);
}

void paintDrawingDirectly(PaintContext& ctx, const rt::Drawing& d, const QTransform& t)
{
    QPainter& p = ctx.p;
    ctx.applyOpacity(ctx.opacity);
    for (const auto& prim : d.primitives) {
        if (prim.kind == rt::Primitive::Kind::Svg) {
            paintSvg(ctx, prim, t);
            continue;
        }
        if (!prim.fill && !prim.stroke) continue;
        ctx.setTransform(t);
        if (prim.kind == rt::Primitive::Kind::Rect) {
            QRectF box = QRectF(prim.box.x, prim.box.y, prim.box.w, prim.box.h).normalized();
            if (prim.fill) p.fillRect(box, ink(ctx, *prim.fill));
            if (prim.stroke) {
                p.setPen(penFor(ink(ctx, *prim.stroke), prim.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
            }
            continue;
        }
        const QPainterPath& path = cachedPath(prim);
        // A line has no inside.
        if (prim.fill && prim.kind != rt::Primitive::Kind::Line) p.fillPath(path, ink(ctx, *prim.fill));
        if (prim.stroke) p.strokePath(path, penFor(ink(ctx, *prim.stroke), prim.lineWidth));
    }
}

void paintGraphics(PaintContext& ctx, const rt::Graphics& g, const QTransform& t)
{
    // Lines drawn by code keep their width whatever the object's scale: the outline
    // is taken to stage coordinates and only the stage's own scale applies to the pen.
    QTransform toStage = t * ctx.stageToPainter.inverted();
    ctx.setTransform(ctx.stageToPainter);
    ctx.applyOpacity(ctx.opacity);
    for (const auto& s : g.strokes()) {
        if (s.points.size() < 2) continue;
        QPainterPath path;
        path.moveTo(s.points[0].x, s.points[0].y);
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            bool curved = i - 1 < s.curved.size() && s.curved[i - 1] && i - 1 < s.controls.size();
            if (curved) path.quadTo(s.controls[i - 1].x, s.controls[i - 1].y, s.points[i].x, s.points[i].y);
            else path.lineTo(s.points[i].x, s.points[i].y);
        }
        ctx.p.strokePath(toStage.map(path), penFor(ink(ctx, s.colour), s.width));
    }
}

}  // namespace rtqt
