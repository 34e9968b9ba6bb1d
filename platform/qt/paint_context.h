#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QTransform>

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

// One painting pass: into the window or a PNG, or into a tint layer.
struct PaintContext {
    QPainter& p;
    rt::Stage& stage;
    QTransform stageToPainter;  // stage coordinates to the painter's coordinates
    double pixelRatio = 1;      // device pixels per painter unit
    QRect viewport;             // painter coordinates that the stage covers
};

inline QTransform toQt(const rt::Matrix& m) { return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }
inline QColor toQt(const rt::Rgba& c) { return QColor(c.rgb.r, c.rgb.g, c.rgb.b, c.a); }
inline QColor toQt(const rt::Rgb& c) { return QColor(c.r, c.g, c.b); }

// Each draws one object's own content; `t` maps its local coordinates to the painter's.
void paintDrawing(PaintContext& ctx, const rt::Drawing& d, const QTransform& t);
void paintGraphics(PaintContext& ctx, const rt::Graphics& g, const QTransform& t);
void paintTextField(PaintContext& ctx, const rt::TextField& f, const QTransform& t);
void paintComboBox(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t);
// The rows of an open list, drawn after everything else.
void paintOpenList(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t);
void paintScrollBar(PaintContext& ctx, const rt::ScrollBar& s, const QTransform& t);

}  // namespace rtqt
