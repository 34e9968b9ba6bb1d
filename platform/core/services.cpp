#include "services.h"

#include <algorithm>

#include "utf8.h"

namespace rt {

TextMetrics FixedTextMeasurer::measure(const TextStyle& style, std::string_view text, double wrapWidth)
{
    const double glyph = style.size * 0.6;
    const double lineH = style.size * 1.2 + style.leading;
    std::u32string t = toUtf32(text);
    TextMetrics m;
    m.lineHeight = lineH;
    double lineW = 0;
    auto endLine = [&] {
        m.width = std::max(m.width, lineW);
        ++m.lines;
        lineW = 0;
    };
    for (char32_t c : t) {
        if (c == U'\n' || c == U'\r') {
            endLine();
            continue;
        }
        // At size 10 a glyph is 6 wide: with a wrap width of 20 three fit, and the fourth would
        // reach 24 and starts a new line. A glyph wider than the limit still gets a line, as an
        // empty one is never wrapped.
        if (wrapWidth > 0 && lineW + glyph > wrapWidth && lineW > 0) endLine();
        lineW += glyph;
    }
    // Closes the last line, so empty text counts as one.
    endLine();
    m.height = m.lines * lineH;
    return m;
}

int SilentSoundPlayer::play(const std::string& file, int)
{
    played.push_back(file);
    playing_.insert(next_);
    // Ids only grow and the set is sorted, so the first is the oldest.
    if (playing_.size() > kMaxPlaying) playing_.erase(playing_.begin());
    return next_++;
}

void SilentSoundPlayer::stop(int id) { playing_.erase(id); }

bool SilentSoundPlayer::isPlaying(int id) const { return playing_.count(id) != 0; }

}  // namespace rt
