/*
 * Measures a text from the block layoutText returns for the same style and wrap width; a block
 * without lines still counts as one.
 */
#include "text_measurer.h"

#include "text_layout.h"

namespace rtqt {

rt::TextMetrics QtTextMeasurer::measure(const rt::TextStyle& style, std::string_view text, double wrapWidth)
{
    auto block = layoutText(style, QString::fromUtf8(text.data(), qsizetype(text.size())), wrapWidth);
    rt::TextMetrics m;
    m.width = block->width;
    m.lines = std::max(1, block->lines);
    m.lineHeight = block->lineHeight;
    m.height = m.lines * m.lineHeight;
    return m;
}

}  // namespace rtqt
