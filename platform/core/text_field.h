#pragma once

#include <string>

#include "display_object.h"
#include "services.h"

namespace rt {

// The characters a field accepts when typed: "0-9.", "A-Za-z", "^abc", "\\-" escapes.
// An empty set accepts everything.
class CharSet {
public:
    CharSet() = default;
    explicit CharSet(std::string_view spec);
    bool accepts(char32_t c) const;
    bool empty() const { return !any_; }
    const std::string& spec() const { return spec_; }

private:
    struct Range {
        char32_t lo, hi;
        bool exclude;
    };
    std::string spec_;
    std::vector<Range> ranges_;
    bool any_ = false;
};

// Static, dynamic and editable text. Code writes are never filtered; typing is.
class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left };
    static constexpr double kGutter = 2;  // between the box and the text, on each side
    static constexpr int kDefaultMaxChars = 40;

    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void appendText(std::string_view t);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s);
    void setColour(Rgb c);
    void setFontSize(double s);

    // The field's box, before scaling.
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setBox(double w, double h);

    bool multiline() const { return multiline_; }
    bool wordWrap() const { return wordWrap_; }
    void setMultiline(bool v);
    void setWordWrap(bool v);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);

    bool editable() const { return editable_; }
    void setEditable(bool v);
    bool isStatic() const { return static_; }
    void setStatic(bool v);
    bool password() const { return password_; }
    void setPassword(bool v);
    const CharSet& accepted() const { return accepted_; }
    void setAccepted(std::string_view spec) { accepted_ = CharSet(spec); }
    // Typing stops there; 0 or less gives the default, sized for an answer.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n > 0 ? n : kDefaultMaxChars; }
    bool border() const { return border_; }
    void setBorder(bool v);
    const std::optional<Rgba>& background() const { return background_; }
    void setBackground(std::optional<Rgba> c);
    // Keeps the system's on-screen keyboard closed when the field takes the focus.
    bool keepsSoftKeyboardClosed() const { return noSoftKeyboard_; }
    void setKeepSoftKeyboardClosed(bool v) { noSoftKeyboard_ = v; }

    // Measured through the front end's text measurement.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    int scrollV() const { return scrollV_; }
    // The bar that shows this field's scroll, repainted with it.
    void setScrollBar(std::weak_ptr<DisplayObject> bar) { scrollBar_ = std::move(bar); }
    void setScrollV(int v);
    int maxScrollV() const;

    // What is painted: the text, or bullets for a password.
    std::string shownText() const;

    // Editing (from the stage's keyboard delivery).
    int caret() const { return caret_; }
    void setCaret(int c);
    void type(std::u32string_view chars);  // through the accepted characters and maxChars
    void key(int keyCode);                 // see Key in events.h
    void placeCaretAt(Point local);

    std::optional<Rect> ownBounds() const override;
    std::optional<Rect> inkBounds() const override;
    bool ownHit(Point local, bool shape) const override;
    bool interactive() const override { return !static_; }

private:
    // Before anything the field shows changes.
    void willChange();
    void measureChanged();
    template <class T>
    void setLayout(T& field, T v);
    TextMetrics metrics(bool wrap) const;

    // The last measure, asked again at every tick by widgets that follow their text.
    struct Measured {
        const TextMeasurer* by = nullptr;
        TextStyle style;
        std::string text;
        bool password = false;
        double width = -1;
        TextMetrics metrics;
    };
    mutable Measured measured_;

    std::string text_;
    TextStyle style_;
    double boxW_ = 100, boxH_ = 20;
    bool multiline_ = false;
    bool wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool editable_ = false;
    bool static_ = false;
    bool password_ = false;
    CharSet accepted_;
    int maxChars_ = kDefaultMaxChars;
    bool border_ = false;
    std::optional<Rgba> background_;
    bool noSoftKeyboard_ = false;
    int scrollV_ = 1;
    int caret_ = 0;
    std::weak_ptr<DisplayObject> scrollBar_;
};

using TextPtr = std::shared_ptr<TextField>;

}  // namespace rt
