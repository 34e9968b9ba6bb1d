#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QTransform>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace rt {
class Stage;
class DisplayObject;
struct Drawing;
class Graphics;
class TextField;
class ComboBox;
class ScrollBar;
}  // namespace rt

namespace rtqt {

// One painting pass: into the window or a PNG, or into a cached picture.
class PaintContext {
public:
    PaintContext(QPainter& painter, rt::Stage& st, const QTransform& toPainter, double ratio)
        : p(painter), stage(st), stageToPainter(toPainter), pixelRatio(ratio)
    {
    }

    // The painter's transform and opacity, set only when they change: every change makes
    // the raster engine recompute its state, and most objects share both with the last one.
    void setTransform(const QTransform& t)
    {
        if (transformKnown_ && t == transform_) return;
        p.setTransform(t);
        transform_ = t;
        transformKnown_ = true;
    }
    void applyOpacity(double o)
    {
        if (o == painterOpacity_) return;
        p.setOpacity(o);
        painterOpacity_ = o;
    }

    QPainter& p;
    rt::Stage& stage;
    QTransform stageToPainter;  // stage coordinates to the painter's coordinates
    double pixelRatio = 1;      // device pixels per painter unit
    double opacity = 1;         // of the object being painted, its parents' included
    bool intoPicture = false;   // painting a picture for the cache
    std::optional<QRectF> cull; // in device-independent pixels: what lies outside is not painted
    const rt::DisplayObject* hiddenUntil = nullptr;  // what is painted before it is covered by it
    // The tint of the subtree being painted: every colour becomes this one, its alpha kept.
    // Painting each object in one colour composes exactly as tinting the whole subtree would.
    std::optional<rt::Rgb> tint;

private:
    QTransform transform_;
    bool transformKnown_ = false;
    double painterOpacity_ = -1;
};

inline QTransform toQt(const rt::Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

// The colour an object paints with, under the current tint.
inline QColor ink(const PaintContext& ctx, const QColor& c)
{
    return ctx.tint ? QColor(ctx.tint->r, ctx.tint->g, ctx.tint->b, c.alpha()) : c;
}
inline QColor ink(const PaintContext& ctx, const rt::Rgba& c) { return ink(ctx, QColor(c.rgb.r, c.rgb.g, c.rgb.b, c.a)); }
inline QColor ink(const PaintContext& ctx, const rt::Rgb& c) { return ink(ctx, QColor(c.r, c.g, c.b)); }

// Draws `line` at `at` from the font's glyph images when its glyphs are larger than Qt's
// glyph cache takes on a painter only scaled and moved; false, drawing nothing, otherwise.
bool drawLargeLine(QPainter& p, const QTextLine& line, QPointF at, const QColor& colour, double size);

// Each draws one object's own content; `t` maps its local coordinates to the painter's.
void paintDrawing(PaintContext& ctx, const rt::Drawing& d, const QTransform& t);
void paintGraphics(PaintContext& ctx, const rt::Graphics& g, const QTransform& t);
void paintTextField(PaintContext& ctx, const rt::TextField& f, const QTransform& t);
void paintComboBox(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t);
// The rows of an open list, drawn after everything else.
void paintOpenList(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t);
void paintScrollBar(PaintContext& ctx, const rt::ScrollBar& s, const QTransform& t);

// A drawing painted primitive by primitive, and the same through the cache of pictures.
void paintDrawingDirectly(PaintContext& ctx, const rt::Drawing& d, const QTransform& t);
void paintDrawingCached(PaintContext& ctx, const rt::Drawing& d, const QTransform& t);

}  // namespace rtqt
