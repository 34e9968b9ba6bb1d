#include "text_field.h"

#include <algorithm>
#include <cmath>

#include "stage.h"
#include "utf8.h"

namespace rt {

namespace {
constexpr double kGutter = TextField::kGutter;

TextMeasurer& measurer()
{
    static FixedTextMeasurer fallback;
    if (auto* s = Stage::current(); s && s->services().text) return *s->services().text;
    return fallback;
}
}  // namespace

// ---- accepted characters -------------------------------------------------

CharSet::CharSet(std::string_view spec) : spec_(spec)
{
    std::u32string s = toUtf32(spec);
    bool exclude = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'^') {
            exclude = !exclude;
            continue;
        }
        if (c == U'\\' && i + 1 < s.size()) c = s[++i];
        char32_t hi = c;
        if (i + 2 < s.size() && s[i + 1] == U'-') {
            hi = s[i + 2];
            if (hi == U'\\' && i + 3 < s.size()) {
                hi = s[i + 3];
                ++i;
            }
            i += 2;
        }
        ranges_.push_back({std::min(c, hi), std::max(c, hi), exclude});
        any_ = true;
    }
}

bool CharSet::accepts(char32_t c) const
{
    if (!any_) return true;
    bool ok = ranges_.empty() || ranges_.front().exclude;
    for (const auto& r : ranges_)
        if (c >= r.lo && c <= r.hi) ok = !r.exclude;
    return ok;
}

// ---- field ------------------------------------------------------------------

TextField::TextField() = default;

void TextField::measureChanged()
{
    if (autoSize_ == AutoSize::Left) {
        TextMetrics m = metrics(wordWrap_);
        if (!wordWrap_) boxW_ = m.width + 2 * kGutter;
        boxH_ = m.height + 2 * kGutter;
    }
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
    Stage::touch();
}

void TextField::setText(std::string t)
{
    text_ = std::move(t);
    caret_ = int(toUtf32(text_).size());
    measureChanged();
}

void TextField::appendText(std::string_view t) { setText(text_ + std::string(t)); }

void TextField::setStyle(const TextStyle& s)
{
    style_ = s;
    measureChanged();
}

void TextField::setColour(Rgb c)
{
    style_.colour = c;
    Stage::touch();
}

void TextField::setFontSize(double s)
{
    style_.size = s;
    measureChanged();
}

void TextField::setBox(double w, double h)
{
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    measureChanged();
}

void TextField::setMultiline(bool v)
{
    multiline_ = v;
    measureChanged();
}

void TextField::setWordWrap(bool v)
{
    wordWrap_ = v;
    measureChanged();
}

void TextField::setAutoSize(AutoSize a)
{
    autoSize_ = a;
    measureChanged();
}

void TextField::setEditable(bool v)
{
    editable_ = v;
    if (v) static_ = false;
}

void TextField::setPassword(bool v)
{
    password_ = v;
    Stage::touch();
}

void TextField::setBorder(bool v)
{
    border_ = v;
    Stage::touch();
}

void TextField::setBackground(std::optional<Rgba> c)
{
    background_ = c;
    Stage::touch();
}

std::string TextField::shownText() const
{
    if (!password_) return text_;
    std::u32string bullets(toUtf32(text_).size(), U'\u2022');
    return toUtf8(bullets);
}

TextMetrics TextField::metrics(bool wrap) const
{
    return measurer().measure(style_, shownText(), wrap ? std::max(1.0, boxW_ - 2 * kGutter) : 0);
}

double TextField::textWidth() const { return text_.empty() ? 0 : metrics(wordWrap_).width; }
double TextField::textHeight() const { return text_.empty() ? 0 : metrics(wordWrap_).height; }
int TextField::numLines() const { return std::max(1, metrics(wordWrap_).lines); }

int TextField::maxScrollV() const
{
    TextMetrics m = metrics(wordWrap_);
    if (m.lineHeight <= 0) return 1;
    int visible = std::max(1, int(std::floor((boxH_ - 2 * kGutter) / m.lineHeight)));
    return std::max(1, m.lines - visible + 1);
}

void TextField::setScrollV(int v)
{
    scrollV_ = std::clamp(v, 1, maxScrollV());
    Stage::touch();
}

void TextField::setCaret(int c)
{
    caret_ = std::clamp(c, 0, int(toUtf32(text_).size()));
    Stage::touch();
}

void TextField::type(std::u32string_view chars)
{
    std::u32string t = toUtf32(text_);
    caret_ = std::clamp(caret_, 0, int(t.size()));
    // One insertion for the whole run, so that a long paste costs one pass.
    std::u32string typed;
    for (char32_t c : chars) {
        if (c == U'\r') c = U'\n';
        if (c == U'\n' && !multiline_) continue;
        if (c < 0x20 && c != U'\n') continue;
        // A French keyboard types the decimal comma: it means the point where only that is taken.
        if (c == U',' && !accepted_.accepts(c) && accepted_.accepts(U'.')) c = U'.';
        if (!accepted_.accepts(c)) continue;
        if (t.size() + typed.size() >= std::size_t(maxChars_)) break;
        typed += c;
    }
    if (typed.empty()) return;
    t.insert(std::size_t(caret_), typed);
    int caret = caret_ + int(typed.size());
    text_ = toUtf8(t);
    measureChanged();
    caret_ = caret;
}

void TextField::key(int keyCode)
{
    std::u32string t = toUtf32(text_);
    caret_ = std::clamp(caret_, 0, int(t.size()));
    switch (Key(keyCode)) {
    case Key::Backspace:
        if (caret_ == 0) return;
        t.erase(t.begin() + caret_ - 1);
        --caret_;
        break;
    case Key::Delete:
        if (caret_ >= int(t.size())) return;
        t.erase(t.begin() + caret_);
        break;
    case Key::Left: setCaret(caret_ - 1); return;
    case Key::Right: setCaret(caret_ + 1); return;
    case Key::Home: setCaret(0); return;
    case Key::End: setCaret(int(t.size())); return;
    case Key::Enter: type(U"\n"); return;
    default: return;
    }
    int caret = caret_;
    text_ = toUtf8(t);
    measureChanged();
    caret_ = caret;
}

void TextField::placeCaretAt(Point local)
{
    std::u32string t = toUtf32(shownText());
    if (multiline_ || t.size() > 200) {
        setCaret(int(t.size()));
        return;
    }
    int best = int(t.size());
    double bestDist = 1e18;
    for (std::size_t n = 0; n <= t.size(); ++n) {
        double w = n == 0 ? 0 : measurer().measure(style_, toUtf8(t.substr(0, n)), 0).width;
        double d = std::fabs(w + kGutter - local.x);
        if (d < bestDist) {
            bestDist = d;
            best = int(n);
        }
    }
    setCaret(best);
}

std::optional<Rect> TextField::ownBounds() const { return Rect{0, 0, boxW_, boxH_}; }

bool TextField::ownHit(Point local, bool) const { return Rect{0, 0, boxW_, boxH_}.contains(local); }

}  // namespace rt
