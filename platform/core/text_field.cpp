/*
 * Holds a text field's content, layout and caret, and filters what is typed into it. Setters
 * compare first, call willChange while the old state still stands, assign, and call measureChanged
 * when the text's size or the box may differ. Sizes, line counts and scroll limits come from
 * metrics, which keeps the last measurement. Text is stored as UTF-8, but the caret counts code
 * points, so editing converts to UTF-32 and back.
 */
#include "text_field.h"

#include <algorithm>
#include <cmath>

#include "stage_link.h"
#include "utf8.h"

namespace rt {

namespace {
constexpr double kGutter = TextField::kGutter;

TextMeasurer& measurer()
{
    // Stands in when there is no current stage or it has no text service. Being static, it keeps
    // one address, which metrics compares to tell measurers apart.
    static FixedTextMeasurer fallback;
    if (auto* s = StageLink::current(); s && s->services().text) return *s->services().text;
    return fallback;
}
}  // namespace

// ---- accepted characters -------------------------------------------------

CharSet::CharSet(std::string_view spec) : spec_(spec)
{
    // Reads the specification left to right into ranges. A '^' flips between accepting and
    // excluding for what follows, and a backslash makes the next character literal. In "0-9." the
    // first range spans three characters and '.' becomes a range of one; a '-' with nothing after
    // it stands for itself.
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
    // The starting answer is yes when the first range excludes, so "^abc" takes everything but
    // those three. After that the last range containing the character decides: with "a-z^aeiou",
    // 'e' matches both and is refused.
    bool ok = ranges_.empty() || ranges_.front().exclude;
    for (const auto& r : ranges_)
        if (c >= r.lo && c <= r.hi) ok = !r.exclude;
    return ok;
}

// ---- field ------------------------------------------------------------------

TextField::TextField() = default;

void TextField::willChange()
{
    StageLink::changing(*this);
    if (auto bar = scrollBar_.lock()) StageLink::changing(*bar);  // its thumb shows the scroll
}

// The box is sized before the scroll is clamped, because maxScrollV depends on its height. A
// wrapped field keeps its width, which decides where lines break; otherwise text 50 wide and 12
// high gives a box of 54 by 16.
void TextField::measureChanged()
{
    if (autoSize_ == AutoSize::Left) {
        TextMetrics m = metrics(wordWrap_);
        if (!wordWrap_) boxW_ = m.width + 2 * kGutter;
        boxH_ = m.height + 2 * kGutter;
    }
    if (scrollV_ > 1) scrollV_ = std::clamp(scrollV_, 1, maxScrollV());  // 1 always fits, unmeasured
}

void TextField::setText(std::string t)
{
    // The caret goes to the end even when the text is unchanged, and it is counted in code points,
    // not bytes.
    const int end = int(toUtf32(t).size());
    if (t == text_) {
        setCaret(end);
        return;
    }
    willChange();
    text_ = std::move(t);
    caret_ = end;
    measureChanged();
}

void TextField::appendText(std::string_view t)
{
    if (!t.empty()) setText(text_ + std::string(t));
}

void TextField::setStyle(const TextStyle& s)
{
    if (s == style_) return;
    willChange();
    style_ = s;
    measureChanged();
}

void TextField::setColour(Rgb c)
{
    TextStyle s = style_;
    s.colour = c;
    setStyle(s);
}

void TextField::setFontSize(double size)
{
    TextStyle s = style_;
    s.size = size;
    setStyle(s);
}

void TextField::setBox(double w, double h)
{
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    if (w == boxW_ && h == boxH_) return;
    willChange();
    boxW_ = w;
    boxH_ = h;
    measureChanged();
}

// Shared by the settings that alter line breaking or box size, which need a new measure and not
// just a repaint.
template <class T>
void TextField::setLayout(T& field, T v)
{
    if (field == v) return;
    willChange();
    field = v;
    measureChanged();
}

void TextField::setMultiline(bool v) { setLayout(multiline_, v); }
void TextField::setWordWrap(bool v) { setLayout(wordWrap_, v); }
void TextField::setAutoSize(AutoSize a) { setLayout(autoSize_, a); }

// Both change how the field paints: an editable one shows its caret, a static one runs past its box.
void TextField::setEditable(bool v)
{
    // Enabling also has to clear the static flag, so a field that is already editable but static
    // still goes through.
    if (v == editable_ && (!v || !static_)) return;
    willChange();
    editable_ = v;
    if (v) static_ = false;
}

void TextField::setStatic(bool v)
{
    if (v == static_) return;
    willChange();
    static_ = v;
}

void TextField::setPassword(bool v)
{
    if (v == password_) return;
    willChange();
    password_ = v;
}

void TextField::setBorder(bool v)
{
    if (v == border_) return;
    willChange();
    border_ = v;
}

void TextField::setBackground(std::optional<Rgba> c)
{
    if (c == background_) return;
    willChange();
    background_ = c;
}

std::string TextField::shownText() const
{
    if (!password_) return text_;
    std::u32string bullets(toUtf32(text_).size(), U'\u2022');
    return toUtf8(bullets);
}

TextMetrics TextField::metrics(bool wrap) const
{
    TextMeasurer& by = measurer();
    // Width 0 asks for no wrapping, so a wrapped box narrower than its gutters is measured at 1
    // instead.
    const double width = wrap ? std::max(1.0, boxW_ - 2 * kGutter) : 0;
    Measured& m = measured_;
    // The raw text is compared rather than the bullets, hence the password flag in the key.
    // Anything new that affects the measure must be compared here too, or stale sizes are
    // returned.
    if (m.by != &by || m.width != width || m.password != password_ || m.style != style_ || m.text != text_)
        m = {&by, style_, text_, password_, width, by.measure(style_, shownText(), width)};
    return m.metrics;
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
    v = std::clamp(v, 1, maxScrollV());
    if (v == scrollV_) return;
    willChange();
    scrollV_ = v;
}

void TextField::setCaret(int c)
{
    c = std::clamp(c, 0, int(toUtf32(text_).size()));
    if (c == caret_) return;
    willChange();
    caret_ = c;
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
        // The limit covers existing text as well as this run. Text set by code may already exceed
        // it; typing then adds nothing but cuts nothing.
        if (t.size() + typed.size() >= std::size_t(maxChars_)) break;
        typed += c;
    }
    if (typed.empty()) return;
    willChange();
    // With the caret at 2 in "abcd", typing "XY" gives "abXYcd" and leaves the caret at 4.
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
    // Only the two erasing keys reach the code after the switch. The others leave through setCaret
    // or type, which announce their own changes; erasing at either end returns before willChange,
    // since nothing changes.
    switch (Key(keyCode)) {
    case Key::Backspace:
        if (caret_ == 0) return;
        willChange();
        t.erase(t.begin() + caret_ - 1);
        --caret_;
        break;
    case Key::Delete:
        if (caret_ >= int(t.size())) return;
        willChange();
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
    // Measures the prefix before each possible caret position and keeps the nearest, the earlier
    // one on a tie. With prefixes 0, 10 and 20 wide, a click at x = 13 is 11, 1 and 9 away, so the
    // caret goes to 1. Measuring shownText works for passwords because it has one bullet per code
    // point.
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

std::optional<Rect> TextField::inkBounds() const
{
    Rect box{0, 0, boxW_, boxH_};
    if (!static_ || text_.empty()) return box;
    // A static text may run past its box, to either side when it is not aligned left.
    TextMetrics m = metrics(wordWrap_);
    // Extra margin for glyphs that lean or reach past their measured width, larger for italics.
    const double slack = style_.italic ? style_.size / 4 : 1;
    // The overflow is allowed on both sides, whatever the alignment. Upright text 116 wide in a
    // box of 100 has 20 to spare, so the bounds run from -21 to 121.
    const double spare = std::max(0.0, m.width - (boxW_ - 2 * kGutter));
    const Rect text{-spare - slack, 0, boxW_ + 2 * spare + 2 * slack, m.height + 2 * kGutter + 2};
    return box.united(text);
}

bool TextField::ownHit(Point local, bool) const { return Rect{0, 0, boxW_, boxH_}.contains(local); }

}  // namespace rt
