#include <QPolygonF>
#include <algorithm>

#include "paint_context.h"
#include "platform/core/combo_box.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "text_layout.h"

namespace rtqt {

namespace {
constexpr double kRow = rt::ComboBox::kRowHeight;
constexpr double kArrowWidth = 18;
constexpr double kIndicatorWidth = 6;

const QColor kFrame(0x7a, 0x7a, 0x7a);
const QColor kPrompt(0x8c, 0x8c, 0x8c);
const QColor kButton(0xe4, 0xe4, 0xe4);
const QColor kGlyph(0x50, 0x50, 0x50);
const QColor kHover(0x38, 0x75, 0xd7);
const QColor kChosen(0xdd, 0xe7, 0xf7);

void frame(PaintContext& ctx, const QRectF& r, const QColor& fill, const QColor& border)
{
    QPainter& p = ctx.p;
    p.fillRect(r, ink(ctx, fill));
    p.setPen(QPen(ink(ctx, border), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void triangle(PaintContext& ctx, QPointF a, QPointF b, QPointF c)
{
    QPainter& p = ctx.p;
    p.setPen(Qt::NoPen);
    p.setBrush(ink(ctx, kGlyph));
    p.drawPolygon(QPolygonF({a, b, c}));
}

// One line of a list's label, clipped to its room and centred on the row.
void label(PaintContext& ctx, const std::string& text, double size, const QColor& colour, const QRectF& room)
{
    QPainter& p = ctx.p;
    if (text.empty()) return;
    rt::TextStyle style;
    style.size = size;
    auto block = layoutText(style, QString::fromStdString(text), 0);
    if (block->lines == 0) return;
    p.save();
    p.setClipRect(room, Qt::IntersectClip);
    p.setPen(ink(ctx, colour));
    block->layout.lineAt(0).draw(&p, QPointF(room.x() + 4, room.y() + (room.height() - block->lineHeight) / 2));
    p.restore();
}
}  // namespace

void paintComboBox(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    QPainter& p = ctx.p;
    ctx.setTransform(t);
    const double w = c.boxWidth();
    frame(ctx, QRectF(0, 0, w, kRow), Qt::white, kFrame);
    QRectF button(w - kArrowWidth, 1, kArrowWidth - 1, kRow - 2);
    p.fillRect(button, ink(ctx, kButton));
    QPointF mid = button.center();
    triangle(ctx, mid + QPointF(-4, -2), mid + QPointF(4, -2), mid + QPointF(0, 3));
    bool chosen = c.selectedIndex() >= 0;
    label(ctx, chosen ? c.selectedLabel() : c.prompt(), c.fontSize(), chosen ? QColor(Qt::black) : kPrompt,
          QRectF(1, 1, w - kArrowWidth - 2, kRow - 2));
}

void paintOpenList(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    QPainter& p = ctx.p;
    ctx.setTransform(t);
    rt::Rect lr = c.listRect();
    QRectF r(lr.x, lr.y, lr.w, lr.h);
    const int shown = std::min(c.rowCount(), c.length());
    if (shown <= 0) return;
    frame(ctx, r, Qt::white, kFrame);
    const bool scrolls = c.length() > shown;
    const double textRoom = r.width() - (scrolls ? kIndicatorWidth + 2 : 0);
    const int hovered = c.rowAt(c.stageToLocal(ctx.stage.pointer()));
    for (int k = 0; k < shown; ++k) {
        int index = c.firstRow() + k;
        if (index >= c.length()) break;
        QRectF row(r.x() + 1, r.y() + k * kRow, textRoom - 2, kRow);
        QColor letters = Qt::black;
        if (index == hovered) {
            p.fillRect(row, ink(ctx, kHover));
            letters = Qt::white;
        } else if (index == c.selectedIndex()) {
            p.fillRect(row, ink(ctx, kChosen));
        }
        label(ctx, c.itemAt(index), c.fontSize(), letters, row);
    }
    if (scrolls) {
        QRectF track(r.right() - kIndicatorWidth - 1, r.y() + 1, kIndicatorWidth, r.height() - 2);
        p.fillRect(track, ink(ctx, QColor(0xee, 0xee, 0xee)));
        double h = track.height() * shown / c.length();
        double y = track.y() + (track.height() - h) * c.firstRow() / std::max(1, c.length() - shown);
        p.fillRect(QRectF(track.x(), y, track.width(), h), ink(ctx, QColor(0xa0, 0xa0, 0xa0)));
    }
}

void paintScrollBar(PaintContext& ctx, const rt::ScrollBar& s, const QTransform& t)
{
    ctx.setTransform(t);
    const double w = rt::ScrollBar::kWidth, h = s.barHeight();
    frame(ctx, QRectF(0, 0, w, h), QColor(0xec, 0xec, 0xec), QColor(0xa8, 0xa8, 0xa8));
    frame(ctx, QRectF(0, 0, w, w), QColor(0xd6, 0xd6, 0xd6), QColor(0xa8, 0xa8, 0xa8));
    frame(ctx, QRectF(0, h - w, w, w), QColor(0xd6, 0xd6, 0xd6), QColor(0xa8, 0xa8, 0xa8));
    triangle(ctx, {4, 10}, {12, 10}, {8, 5});
    triangle(ctx, {4, h - 10}, {12, h - 10}, {8, h - 5});
    const rt::TextField* target = s.target();
    if (!target || target->maxScrollV() <= 1) return;
    rt::Rect th = s.thumbRect();
    frame(ctx, QRectF(th.x + 1, th.y, th.w - 2, th.h), QColor(0xbd, 0xbd, 0xbd), QColor(0x8c, 0x8c, 0x8c));
}

}  // namespace rtqt
