/*
 * Reads CSS text in one pass and returns the first thing that leads out of it, or nothing. run()
 * looks at the character under the cursor i_ and hands over to a reader for names, strings or the
 * inside of url(, and these readers decode escapes as they move the cursor on. The decoded text
 * goes through check() to staysInside(), which decides whether it counts as outside. The first
 * problem found ends the loop, so one message is returned at most.
 */
#include "style_refs.h"

#include <vector>

#include "utf8.h"

namespace rt::detail {

namespace {

// CSS counts the form feed as a blank too, which XML does not.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool isNameChar(char c)
{
    // Bytes from 0x80 up belong to characters beyond ASCII, which CSS allows in names, so their
    // bytes stay together in one name.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           (static_cast<unsigned char>(c) >= 0x80);
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Functions whose strings CSS reads as addresses.
bool takesAddresses(const std::string& function)
{
    return function == "url" || function == "src" || function == "image" || function == "image-set" ||
           function == "-webkit-image-set" || function == "cross-fade";
}

class StyleReader {
public:
    explicit StyleReader(std::string_view css) : s_(css) {}

    std::optional<std::string> run()
    {
        std::vector<std::string> functions;  // open ones, innermost last
        while (!problem_ && i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '/' && s_.substr(i_, 2) == "/*") {
                auto end = s_.find("*/", i_ + 2);
                i_ = end == std::string_view::npos ? s_.size() : end + 2;
            } else if (c == '"' || c == '\'') {
                std::string text = quoted();
                // A string elsewhere, as in content: "a.png", is plain text to CSS and is passed
                // over.
                if (!functions.empty() && takesAddresses(functions.back())) check(text);
            } else if (c == '@') {
                ++i_;
                if (name() == "import") problem_ = "imports a style sheet from outside itself";
            } else if (startsName()) {
                std::string n = name();
                if (i_ < s_.size() && s_[i_] == '(') {
                    ++i_;
                    if (n == "url") check(unquotedUrl());
                    else functions.push_back(n);
                }
            } else {
                if (c == ')' && !functions.empty()) functions.pop_back();
                ++i_;
            }
        }
        return problem_;
    }

private:
    bool startsName() const { return isNameChar(s_[i_]) || (s_[i_] == '\\' && i_ + 1 < s_.size()); }

    void check(const std::string& ref)
    {
        if (!problem_ && !staysInside(ref)) problem_ = "refers to " + shortQuote(ref) + " outside itself";
    }

    // After a backslash: up to six hex digits and one blank, or the character itself.
    void escape(std::string& out)
    {
        ++i_;
        if (i_ >= s_.size()) return;
        if (!isHex(s_[i_])) {
            const Utf8Char ch = decodeUtf8(s_, i_);
            out.append(s_.substr(i_, ch.length));
            i_ += ch.length;
            return;
        }
        // `\75 rl(` gives 7 * 16 + 5 = 117, which is 'u'; the blank that ends the number is
        // swallowed next, and name() goes on to read "url".
        char32_t code = 0;
        for (int k = 0; k < 6 && i_ < s_.size() && isHex(s_[i_]); ++k, ++i_)
            code = code * 16 + char32_t(s_[i_] <= '9' ? s_[i_] - '0' : lower(s_[i_]) - 'a' + 10);
        if (i_ < s_.size() && isSpace(s_[i_])) ++i_;
        // Zero, surrogates and values past the last code point are no characters; CSS puts U+FFFD
        // in their place, and toUtf8 gets a valid code.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = U'\uFFFD';
        out += toUtf8(std::u32string(1, code));
    }

    // A name with its escapes decoded, in lower case.
    std::string name()
    {
        std::string n;
        while (i_ < s_.size()) {
            if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] != '\n') escape(n);
            else if (isNameChar(s_[i_])) n += s_[i_++];
            else break;
        }
        for (char& c : n) c = lower(c);
        return n;
    }

    std::string quoted()
    {
        const char quote = s_[i_++];
        std::string text;
        while (i_ < s_.size() && s_[i_] != quote) {
            if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') i_ += 2;
            else if (s_[i_] == '\\') escape(text);
            else text += s_[i_++];
        }
        // For a string without its closing quote this leaves i_ one past the end, so readers must
        // test i_ with < and not with !=.
        ++i_;
        return text;
    }

    // What url( holds, quoted or not, up to its ')'.
    std::string unquotedUrl()
    {
        while (i_ < s_.size() && isSpace(s_[i_])) ++i_;
        if (i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'')) return quoted();
        // Blanks before the ')' are kept here; staysInside() and shortQuote() trim them.
        std::string text;
        while (i_ < s_.size() && s_[i_] != ')') {
            if (s_[i_] == '\\') escape(text);
            else text += s_[i_++];
        }
        return text;
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::optional<std::string> problem_;
};

}  // namespace

bool staysInside(std::string_view ref)
{
    ref = trimmed(ref);
    if (ref.empty() || ref.front() == '#') return true;
    // Five characters are enough to tell: "DATA:image/png" gives "data:" and stays, "a.png" and
    // "http:" do not, so a relative file name counts as outside.
    std::string scheme(ref.substr(0, 5));
    for (char& c : scheme) c = lower(c);
    return scheme == "data:";
}

std::string shortQuote(std::string_view s)
{
    s = trimmed(s);
    // Keeps the message short: 61 bytes are cut to 60 and end in dots.
    return "'" + std::string(s.substr(0, 60)) + (s.size() > 60 ? "...'" : "'");
}

std::optional<std::string> styleReferenceProblem(std::string_view css) { return StyleReader(css).run(); }

}  // namespace rt::detail
