#include <QPolygonF>
#include <algorithm>

#include "paint_context.h"
#include "platform/core/combo_box.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "text_layout.h"

namespace rtqt {

namespace {
constexpr double kGutter = 2;  // the runtime's fields keep this much between box and text
constexpr double kRow = rt::ComboBox::kRowHeight;
constexpr double kArrowWidth = 18;
constexpr double kIndicatorWidth = 6;

const QColor kFrame(0x7a, 0x7a, 0x7a);
const QColor kPrompt(0x8c, 0x8c, 0x8c);
const QColor kButton(0xe4, 0xe4, 0xe4);
const QColor kGlyph(0x50, 0x50, 0x50);
const QColor kHover(0x38, 0x75, 0xd7);
const QColor kChosen(0xdd, 0xe7, 0xf7);

double alignOffset(rt::TextStyle::Align a, double spare)
{
    spare = std::max(0.0, spare);
    switch (a) {
    case rt::TextStyle::Align::Centre: return spare / 2;
    case rt::TextStyle::Align::Right: return spare;
    default: return 0;
    }
}

void frame(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border)
{
    p.fillRect(r, fill);
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void triangle(QPainter& p, QPointF a, QPointF b, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGlyph);
    p.drawPolygon(QPolygonF({a, b, c}));
}

// One line of a list's label, clipped to its room and centred on the row.
void label(QPainter& p, const std::string& text, double size, const QColor& colour, const QRectF& room)
{
    if (text.empty()) return;
    rt::TextStyle style;
    style.size = size;
    auto block = layoutText(style, QString::fromStdString(text), 0);
    if (block->lines == 0) return;
    p.save();
    p.setClipRect(room, Qt::IntersectClip);
    p.setPen(colour);
    block->layout.lineAt(0).draw(&p, QPointF(room.x() + 4, room.y() + (room.height() - block->lineHeight) / 2));
    p.restore();
}
}  // namespace

void paintTextField(PaintContext& ctx, const rt::TextField& f, const QTransform& t)
{
    QPainter& p = ctx.p;
    p.setTransform(t);
    QRectF box(0, 0, f.boxWidth(), f.boxHeight());
    if (f.background()) p.fillRect(box, toQt(*f.background()));
    if (f.border()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
    const bool caret = f.editable() && ctx.stage.focus() == &f;
    QString text = QString::fromStdString(f.shownText());
    if (text.isEmpty() && !caret) return;

    auto block = layoutText(f.style(), text, f.wordWrap() ? std::max(1.0, box.width() - 2 * kGutter) : 0);
    const double lh = block->lineHeight;
    const int first = std::clamp(f.scrollV(), 1, std::max(1, block->lines)) - 1;
    const double area = box.width() - 2 * kGutter;
    const double top = kGutter - first * lh;
    // Static texts from the artwork may run past their box; other fields show only their box.
    const bool clip = !f.isStatic();
    p.save();
    if (clip) p.setClipRect(box, Qt::IntersectClip);
    p.setPen(toQt(f.style().colour));
    for (int i = first; i < block->lines; ++i) {
        if (clip && top + i * lh >= box.height()) break;
        QTextLine line = block->layout.lineAt(i);
        line.draw(&p, QPointF(kGutter + alignOffset(f.style().align, area - line.naturalTextWidth()), top));
    }
    if (caret && block->lines > 0) {
        int pos = utf16Offset(text, f.caret());
        int i = 0;
        while (i + 1 < block->lines && pos >= block->layout.lineAt(i + 1).textStart()) ++i;
        QTextLine line = block->layout.lineAt(i);
        double x = kGutter + alignOffset(f.style().align, area - line.naturalTextWidth()) + line.cursorToX(pos);
        double y = top + i * lh;
        p.setPen(QPen(toQt(f.style().colour), 1));
        p.drawLine(QPointF(x, y), QPointF(x, y + lh));
    }
    p.restore();
}

void paintComboBox(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    QPainter& p = ctx.p;
    p.setTransform(t);
    const double w = c.boxWidth();
    frame(p, QRectF(0, 0, w, kRow), Qt::white, kFrame);
    QRectF button(w - kArrowWidth, 1, kArrowWidth - 1, kRow - 2);
    p.fillRect(button, kButton);
    QPointF mid = button.center();
    triangle(p, mid + QPointF(-4, -2), mid + QPointF(4, -2), mid + QPointF(0, 3));
    bool chosen = c.selectedIndex() >= 0;
    label(p, chosen ? c.selectedLabel() : c.prompt(), c.fontSize(), chosen ? QColor(Qt::black) : kPrompt,
          QRectF(1, 1, w - kArrowWidth - 2, kRow - 2));
}

void paintOpenList(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    QPainter& p = ctx.p;
    p.setTransform(t);
    rt::Rect lr = c.listRect();
    QRectF r(lr.x, lr.y, lr.w, lr.h);
    const int shown = std::min(c.rowCount(), c.length());
    if (shown <= 0) return;
    frame(p, r, Qt::white, kFrame);
    const bool scrolls = c.length() > shown;
    const double textRoom = r.width() - (scrolls ? kIndicatorWidth + 2 : 0);
    const int hovered = c.rowAt(c.stageToLocal(ctx.stage.pointer()));
    for (int k = 0; k < shown; ++k) {
        int index = c.firstRow() + k;
        if (index >= c.length()) break;
        QRectF row(r.x() + 1, r.y() + k * kRow, textRoom - 2, kRow);
        QColor ink = Qt::black;
        if (index == hovered) {
            p.fillRect(row, kHover);
            ink = Qt::white;
        } else if (index == c.selectedIndex()) {
            p.fillRect(row, kChosen);
        }
        label(p, c.itemAt(index), c.fontSize(), ink, row);
    }
    if (scrolls) {
        QRectF track(r.right() - kIndicatorWidth - 1, r.y() + 1, kIndicatorWidth, r.height() - 2);
        p.fillRect(track, QColor(0xee, 0xee, 0xee));
        double h = track.height() * shown / c.length();
        double y = track.y() + (track.height() - h) * c.firstRow() / std::max(1, c.length() - shown);
        p.fillRect(QRectF(track.x(), y, track.width(), h), QColor(0xa0, 0xa0, 0xa0));
    }
}

void paintScrollBar(PaintContext& ctx, const rt::ScrollBar& s, const QTransform& t)
{
    QPainter& p = ctx.p;
    p.setTransform(t);
    const double w = rt::ScrollBar::kWidth, h = s.barHeight();
    frame(p, QRectF(0, 0, w, h), QColor(0xec, 0xec, 0xec), QColor(0xa8, 0xa8, 0xa8));
    frame(p, QRectF(0, 0, w, w), QColor(0xd6, 0xd6, 0xd6), QColor(0xa8, 0xa8, 0xa8));
    frame(p, QRectF(0, h - w, w, w), QColor(0xd6, 0xd6, 0xd6), QColor(0xa8, 0xa8, 0xa8));
    triangle(p, {4, 10}, {12, 10}, {8, 5});
    triangle(p, {4, h - 10}, {12, h - 10}, {8, h - 5});
    const rt::TextField* target = s.target();
    if (!target || target->maxScrollV() <= 1) return;
    rt::Rect th = s.thumbRect();
    frame(p, QRectF(th.x + 1, th.y, th.w - 2, th.h), QColor(0xbd, 0xbd, 0xbd), QColor(0x8c, 0x8c, 0x8c));
}

}  // namespace rtqt
