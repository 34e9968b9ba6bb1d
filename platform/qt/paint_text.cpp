#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <array>

#include "paint_context.h"
#include "picture_cache.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "text_layout.h"

namespace rtqt {

namespace {
// A glyph's coverage in the colours of `ink`, one per coverage level.
QImage colouredGlyph(const QImage& alpha, const std::array<QRgb, 256>& ink)
{
    const QImage coverage = alpha.convertToFormat(QImage::Format_Alpha8);
    QImage glyph(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* from = coverage.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) to[x] = ink[from[x]];
    }
    return glyph;
}
}  // namespace

// Qt fills glyphs over its glyph cache's size (64 device pixels) as outlines at every
// paint, about five times what the font's own glyph images cost. Past a few hundred
// pixels a glyph's image would cost more than its outline, which Qt fills only where it
// shows.
bool drawLargeLine(QPainter& p, const QTextLine& line, QPointF at, const QColor& colour, double size)
{
    const QTransform t = p.worldTransform();
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double scale = t.m11() * ratio;  // device pixels per unit of the layout
    constexpr double kGlyphCacheLimit = 64, kLargestImage = 512;
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m11() != t.m22() || size * scale < kGlyphCacheLimit ||
        size * scale > kLargestImage)
        return false;
    // The colour at each coverage, premultiplied.
    const QRgb full = qPremultiply(colour.rgba());
    std::array<QRgb, 256> ink;
    for (int a = 0; a < 256; ++a) {
        auto part = [a](int c) { return (c * a + 127) / 255; };
        ink[a] = qRgba(part(qRed(full)), part(qGreen(full)), part(qBlue(full)), part(qAlpha(full)));
    }
    p.save();
    p.setWorldTransform(QTransform());
    for (const QGlyphRun& run : line.glyphRuns()) {
        QRawFont font = run.rawFont();
        font.setPixelSize(font.pixelSize() * scale);
        const auto glyphs = run.glyphIndexes();
        const auto places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QImage alpha = font.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
            if (alpha.isNull()) continue;  // a space
            QImage glyph = colouredGlyph(alpha, ink);
            glyph.setDevicePixelRatio(ratio);
            p.drawImage(t.map(at + places[i]) + font.boundingRect(glyphs[i]).topLeft() / ratio, glyph);
        }
    }
    p.restore();
    return true;
}

namespace {
constexpr double kGutter = rt::TextField::kGutter;

// Everything a field's picture shows.
struct TextLook {
    std::string text;
    rt::TextStyle style;
    double w = 0, h = 0;
    bool wrap = false, clip = false, border = false;
    std::optional<rt::Rgba> background;
    int scrollV = 1;
};

bool sameLook(const TextLook& a, const TextLook& b)
{
    const rt::TextStyle &s = a.style, &t = b.style;
    return a.text == b.text && s.font == t.font && s.size == t.size && s.colour == t.colour && s.bold == t.bold &&
           s.italic == t.italic && s.align == t.align && s.leading == t.leading && a.w == b.w && a.h == b.h &&
           a.wrap == b.wrap && a.clip == b.clip && a.border == b.border && a.background == b.background &&
           a.scrollV == b.scrollV;
}

double alignOffset(rt::TextStyle::Align a, double spare)
{
    spare = std::max(0.0, spare);
    switch (a) {
    case rt::TextStyle::Align::Centre: return spare / 2;
    case rt::TextStyle::Align::Right: return spare;
    default: return 0;
    }
}

std::shared_ptr<const TextBlock> blockOf(const TextLook& look)
{
    return layoutText(look.style, QString::fromStdString(look.text), look.wrap ? std::max(1.0, look.w - 2 * kGutter) : 0);
}

// What a field's picture must hold: its box when it paints one, else only its text, which
// static texts from the artwork may let run past the box.
QRectF extent(const TextLook& look)
{
    const QRectF box(0, 0, look.w, look.h);
    if (look.background || look.border || look.text.empty()) return box;
    auto block = blockOf(look);
    const int shown = block->lines - (std::clamp(look.scrollV, 1, std::max(1, block->lines)) - 1);
    const double x = kGutter + alignOffset(look.style.align, look.w - 2 * kGutter - block->width);
    const double slack = look.style.italic ? look.style.size / 4 : 1;  // glyphs lean out of their advance
    const QRectF text(x - slack, kGutter - 1, block->width + 2 * slack, shown * block->lineHeight + 2);
    return look.clip ? text.intersected(box) : text;
}

// `caret`: the caret's position in code points, or -1.
void paintLook(PaintContext& ctx, const TextLook& look, const QTransform& t, int caret)
{
    QPainter& p = ctx.p;
    ctx.setTransform(t);
    ctx.applyOpacity(ctx.opacity);
    QRectF box(0, 0, look.w, look.h);
    if (look.background) p.fillRect(box, ink(ctx, *look.background));
    if (look.border) {
        p.setPen(QPen(ink(ctx, QColor(Qt::black)), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
    if (look.text.empty() && caret < 0) return;
    const QString text = QString::fromStdString(look.text);
    auto block = blockOf(look);
    const double lh = block->lineHeight;
    const int first = std::clamp(look.scrollV, 1, std::max(1, block->lines)) - 1;
    const double area = look.w - 2 * kGutter;
    const double top = kGutter - first * lh;
    p.save();
    if (look.clip) p.setClipRect(box, Qt::IntersectClip);
    const QColor colour = ink(ctx, look.style.colour);
    p.setPen(colour);
    for (int i = first; i < block->lines; ++i) {
        if (look.clip && top + i * lh >= look.h) break;
        QTextLine line = block->layout.lineAt(i);
        const QPointF at(kGutter + alignOffset(look.style.align, area - line.naturalTextWidth()), top);
        if (!drawLargeLine(p, line, at, colour, look.style.size)) line.draw(&p, at);
    }
    if (caret >= 0 && block->lines > 0) {
        int pos = utf16Offset(text, caret);
        int i = 0;
        while (i + 1 < block->lines && pos >= block->layout.lineAt(i + 1).textStart()) ++i;
        QTextLine line = block->layout.lineAt(i);
        double x = kGutter + alignOffset(look.style.align, area - line.naturalTextWidth()) + line.cursorToX(pos);
        double y = top + i * lh;
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(x, y), QPointF(x, y + lh));
    }
    p.restore();
}
}  // namespace

void paintTextField(PaintContext& ctx, const rt::TextField& f, const QTransform& t)
{
    static PictureCache<TextLook, sameLook> cache(8 * 1024 * 1024, 2, 2000);
    TextLook look{f.shownText(), f.style(), f.boxWidth(), f.boxHeight(), f.wordWrap(), !f.isStatic(),
                  f.border(),    f.background(), f.scrollV()};
    if (look.text.empty() && !look.border && !look.background && !f.editable()) return;
    // The focused field changes with every key and shows its caret: it is drawn as it is.
    if (f.editable() && ctx.stage.focus() == &f) {
        paintLook(ctx, look, t, f.caret());
        return;
    }
    paintThroughPicture(
        cache, ctx, &f, look, t, [&] { return extent(look); },
        [&](PaintContext& c, const QTransform& local) { paintLook(c, look, local, -1); });
}

}  // namespace rtqt
