#include "text_layout.h"

#include <QFontMetricsF>
#include <QCoreApplication>
#include <QHash>
#include <QTextOption>

#include "fonts.h"

namespace rtqt {

namespace {
constexpr qsizetype kMaxCached = 1500;
// Each edit of a long field lays out a new text: the cache is bounded by what it holds too.
constexpr qsizetype kMaxCachedChars = 200000;
constexpr double kUnbounded = 1e7;

// What a layout depends on. Painting asks again for every field it paints: the key is cheap
// to make, no number is written out as text.
struct Key {
    std::string font;
    double size, leading, wrapWidth;
    bool bold, italic;
    QString text;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, QByteArrayView(k.font.data(), qsizetype(k.font.size())), k.size, k.leading, k.wrapWidth,
                      k.bold, k.italic, k.text);
}

QString withLineSeparators(QString t)
{
    t.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\r'), QChar::LineSeparator);
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

std::shared_ptr<TextBlock> build(const rt::TextStyle& style, const QString& text, double wrapWidth)
{
    auto b = std::make_shared<TextBlock>();
    QFont font = fontFor(style);
    b->lineHeight = QFontMetricsF(font).height() + style.leading;
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    b->layout.setFont(font);
    b->layout.setText(withLineSeparators(text));
    b->layout.setTextOption(option);
    b->layout.setCacheEnabled(true);
    b->layout.beginLayout();
    for (QTextLine line = b->layout.createLine(); line.isValid(); line = b->layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : kUnbounded);
        line.setPosition(QPointF(0, b->lines * b->lineHeight));
        b->width = std::max(b->width, line.naturalTextWidth());
        ++b->lines;
    }
    b->layout.endLayout();
    return b;
}
}  // namespace

std::shared_ptr<const TextBlock> layoutText(const rt::TextStyle& style, const QString& text, double wrapWidth)
{
    static QHash<Key, std::shared_ptr<const TextBlock>> cache;
    // Laid-out text holds on to Qt's fonts, which must go before the application does.
    static const bool cleared = (qAddPostRoutine([] { cache.clear(); }), true);
    (void)cleared;
    Key key{style.font, style.size, style.leading, wrapWidth, style.bold, style.italic, text};
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    static qsizetype chars = 0;
    if (cache.size() >= kMaxCached || chars + text.size() > kMaxCachedChars) {
        cache.clear();
        chars = 0;
    }
    auto b = build(style, text, wrapWidth);
    cache.insert(key, b);
    chars += text.size();
    return b;
}

int utf16Offset(const QString& text, int index)
{
    int pos = 0;
    for (int n = 0; n < index && pos < text.size(); ++n)
        pos += text.at(pos).isHighSurrogate() && pos + 1 < text.size() ? 2 : 1;
    return pos;
}

}  // namespace rtqt
