/*
 * Paints combo boxes, their open lists and scroll bars through cached pictures. Each public
 * function gathers what the control shows into a "look", a plain value that the cache compares,
 * and a private function paints from that look alone. Anything new that affects the painting must
 * therefore go into the look too, or an outdated picture could be taken for a current one. The
 * colours pass through ink(), so a tint reaches every part.
 */
#include <QPolygonF>
#include <algorithm>

#include "paint_context.h"
#include "picture_cache.h"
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
const QColor kTrack(0xec, 0xec, 0xec);
const QColor kTrackFrame(0xa8, 0xa8, 0xa8);
const QColor kArrowButton(0xd6, 0xd6, 0xd6);
const QColor kThumb(0xbd, 0xbd, 0xbd);
const QColor kThumbFrame(0x8c, 0x8c, 0x8c);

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
    // The clip must not outlast the label. Transform and opacity are not changed in between, so
    // what the context remembers of them still holds after the restore.
    p.save();
    p.setClipRect(room, Qt::IntersectClip);
    p.setPen(ink(ctx, colour));
    block->layout.lineAt(0).draw(&p, QPointF(room.x() + 4, room.y() + (room.height() - block->lineHeight) / 2));
    p.restore();
}

// What each control's picture shows.
struct BoxLook {
    double width, fontSize;
    std::string label;
    bool chosen;
    bool operator==(const BoxLook&) const = default;
};

// The hovered row is part of the look, so moving the pointer to another row makes a different
// look.
struct ListLook {
    QRectF rect;
    double fontSize;
    std::vector<std::string> rows;  // the rows shown
    int first, hovered, selected, length;
    bool operator==(const ListLook&) const = default;
};

struct BarLook {
    double height;
    // Empty when the target has nothing to scroll; the bar is then painted without a thumb.
    std::optional<QRectF> thumb;
    bool operator==(const BarLook&) const = default;
};

// Wraps == in a function, because the cache takes its comparison as a template argument.
template <class T>
bool same(const T& a, const T& b)
{
    return a == b;
}

void paintBox(PaintContext& ctx, const BoxLook& look, const QTransform& t)
{
    ctx.setTransform(t);
    ctx.applyOpacity(ctx.opacity);
    const double w = look.width;
    frame(ctx, QRectF(0, 0, w, kRow), Qt::white, kFrame);
    // Stays inside the frame: for a width of 100 the button covers 82 to 99, leaving the border at
    // 99 to 100 visible.
    QRectF button(w - kArrowWidth, 1, kArrowWidth - 1, kRow - 2);
    ctx.p.fillRect(button, ink(ctx, kButton));
    QPointF mid = button.center();
    triangle(ctx, mid + QPointF(-4, -2), mid + QPointF(4, -2), mid + QPointF(0, 3));
    label(ctx, look.label, look.fontSize, look.chosen ? QColor(Qt::black) : kPrompt,
          QRectF(1, 1, w - kArrowWidth - 2, kRow - 2));
}

// Works in the control's local coordinates, where look.rect places the list. Row k of the picture
// shows item first + k, and hovered and selected are item indexes too.
void paintList(PaintContext& ctx, const ListLook& look, const QTransform& t)
{
    QPainter& p = ctx.p;
    ctx.setTransform(t);
    ctx.applyOpacity(ctx.opacity);
    const QRectF& r = look.rect;
    const int shown = int(look.rows.size());
    frame(ctx, r, Qt::white, kFrame);
    const bool scrolls = look.length > shown;
    // Leaves room for the indicator: in a list 100 wide that starts at 0, rows cover 1 to 91 and
    // the track 93 to 99.
    const double textRoom = r.width() - (scrolls ? kIndicatorWidth + 2 : 0);
    for (int k = 0; k < shown; ++k) {
        const int index = look.first + k;
        QRectF row(r.x() + 1, r.y() + k * kRow, textRoom - 2, kRow);
        QColor letters = Qt::black;
        // Hover is tested first, so a selected row under the pointer gets the hover colours and
        // white letters.
        if (index == look.hovered) {
            p.fillRect(row, ink(ctx, kHover));
            letters = Qt::white;
        } else if (index == look.selected) {
            p.fillRect(row, ink(ctx, kChosen));
        }
        label(ctx, look.rows[std::size_t(k)], look.fontSize, letters, row);
    }
    if (scrolls) {
        QRectF track(r.right() - kIndicatorWidth - 1, r.y() + 1, kIndicatorWidth, r.height() - 2);
        p.fillRect(track, ink(ctx, QColor(0xee, 0xee, 0xee)));
        // The thumb's share of the track is the share of rows shown, and its offset follows the
        // first row. With 20 items and 5 shown, it is a quarter of the track; first = 15 gives 15
        // / 15 of the free travel, putting it at the bottom.
        double h = track.height() * shown / look.length;
        double y = track.y() + (track.height() - h) * look.first / std::max(1, look.length - shown);
        p.fillRect(QRectF(track.x(), y, track.width(), h), ink(ctx, QColor(0xa0, 0xa0, 0xa0)));
    }
}

void paintBar(PaintContext& ctx, const BarLook& look, const QTransform& t)
{
    ctx.setTransform(t);
    ctx.applyOpacity(ctx.opacity);
    const double w = rt::ScrollBar::kWidth, h = look.height;
    frame(ctx, QRectF(0, 0, w, h), kTrack, kTrackFrame);
    // The arrow buttons are squares as wide as the bar, one at each end, painted over the track.
    frame(ctx, QRectF(0, 0, w, w), kArrowButton, kTrackFrame);
    frame(ctx, QRectF(0, h - w, w, w), kArrowButton, kTrackFrame);
    triangle(ctx, {4, 10}, {12, 10}, {8, 5});
    triangle(ctx, {4, h - 10}, {12, h - 10}, {8, h - 5});
    // Painted last, so that it lies over the track.
    if (look.thumb) frame(ctx, *look.thumb, kThumb, kThumbFrame);
}
}  // namespace

void paintComboBox(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    static PictureCache<BoxLook, same<BoxLook>> cache(2 * 1024 * 1024, 2, 500);
    const bool chosen = c.selectedIndex() >= 0;
    // The prompt stands in when nothing is selected; the flag is kept as well because it decides
    // the label's colour, even if both texts are the same.
    const BoxLook look{c.boxWidth(), c.fontSize(), chosen ? c.selectedLabel() : c.prompt(), chosen};
    paintThroughPicture(
        cache, ctx, &c, look, t, [&] { return QRectF(0, 0, look.width, kRow); },
        [&](PaintContext& sub, const QTransform& local) { paintBox(sub, look, local); });
}

void paintOpenList(PaintContext& ctx, const rt::ComboBox& c, const QTransform& t)
{
    static PictureCache<ListLook, same<ListLook>> cache(2 * 1024 * 1024, 1, 8);
    const rt::Rect r = c.listRect();
    ListLook look{QRectF(r.x, r.y, r.w, r.h), c.fontSize(), {}, c.firstRow(),
                  c.rowAt(c.stageToLocal(ctx.stage.pointer())), c.selectedIndex(), c.length()};
    const int shown = std::min(c.rowCount(), c.length());
    // The second test stops at the end of the items: with 10 items, 4 rows and a first row of 8,
    // only items 8 and 9 are added.
    for (int k = 0; k < shown && c.firstRow() + k < c.length(); ++k) look.rows.push_back(c.itemAt(c.firstRow() + k));
    if (look.rows.empty()) return;
    paintThroughPicture(
        cache, ctx, &c, look, t, [&] { return look.rect; },
        [&](PaintContext& sub, const QTransform& local) { paintList(sub, look, local); });
}

void paintScrollBar(PaintContext& ctx, const rt::ScrollBar& s, const QTransform& t)
{
    static PictureCache<BarLook, same<BarLook>> cache(2 * 1024 * 1024, 2, 200);
    BarLook look{s.barHeight(), std::nullopt};
    // A missing target, or one whose largest scroll position is 1, leaves the thumb out.
    if (const rt::TextField* target = s.target(); target && target->maxScrollV() > 1) {
        rt::Rect th = s.thumbRect();
        // One unit narrower on each side, which keeps the track's frame visible beside the thumb.
        look.thumb = QRectF(th.x + 1, th.y, th.w - 2, th.h);
    }
    paintThroughPicture(
        cache, ctx, &s, look, t, [&] { return QRectF(0, 0, rt::ScrollBar::kWidth, look.height); },
        [&](PaintContext& sub, const QTransform& local) { paintBar(sub, look, local); });
}

}  // namespace rtqt
