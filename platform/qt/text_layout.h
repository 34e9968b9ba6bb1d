#pragma once

#include <QString>
#include <QTextLayout>
#include <memory>

#include "platform/core/services.h"

namespace rtqt {

// A text broken into lines, the one layout that both measurement and painting use,
// so that a field's measured size is what is drawn. Lines sit `lineHeight` apart from y = 0.
struct TextBlock {
    QTextLayout layout;
    double lineHeight = 0;
    double width = 0;  // widest line
    int lines = 0;
};

// wrapWidth <= 0: only explicit line breaks ("\n", "\r", "\r\n"). Laid-out texts are cached.
std::shared_ptr<const TextBlock> layoutText(const rt::TextStyle& style, const QString& text, double wrapWidth);

// The offset in UTF-16 units of the code point `index` of `text`, clamped to its end.
int utf16Offset(const QString& text, int index);

}  // namespace rtqt
