/*
 * Reads a JSON text in up to two attempts and explains a failure. QuickReader goes through the
 * text once by recursive descent, writing values straight into the document; if it declines,
 * parseDocument throws away the partial result and gives the whole text to the general parser. A
 * failure of that second attempt leaves a message and, where it can be found, a byte position,
 * which errorReason and errorLine turn into a plain reason and a line number.
 */
#include "json_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "utf8.h"

namespace rt::detail {

namespace {

// Reads well-formed JSON without the general parser's bookkeeping (positions, token
// copies, callbacks). It gives up on anything else, a fault or a rare form alike, and the
// general parser then reads the text again: its result and its messages stand.
class QuickReader {
public:
    // Keeps pointers into the text, which must outlive the reader.
    explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool read(JsonDocument& doc)
    {
        if (!value(doc.value, doc, 0)) return false;
        skipSpace();
        // Only white space may follow the value, so "{} x" is declined.
        return p_ == end_;
    }

private:
    // Deeper texts are rare and read by the general parser, which does not recurse.
    static constexpr int kMaxDepth = 256;

    // On success each reading method leaves p_ just past what it read. On false, p_ and the output
    // may be left half way, so the whole read has to be given up.
    bool value(Json& out, JsonDocument& doc, int depth)
    {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
        case '{':
            // depth counts the containers already open: 256 nested ones are read and the 257th is
            // declined.
            return depth < kMaxDepth && object(out, doc, depth + 1);
        case '[':
            return depth < kMaxDepth && array(out, doc, depth + 1);
        case '"': {
            std::string s;
            if (!string(s)) return false;
            out = std::move(s);
            return true;
        }
        case 't':
            return literal("true", true, out);
        case 'f':
            return literal("false", false, out);
        case 'n':
            return literal("null", nullptr, out);
        default:
            return number(out);
        }
    }

    bool object(Json& out, JsonDocument& doc, int depth)
    {
        ++p_;
        out = Json::object();
        // Members are filled in place through this reference, which avoids building a value and
        // then copying it in.
        auto& members = *out.get_ptr<Json::object_t*>();
        skipSpace();
        if (take('}')) return true;
        for (;;) {
            skipSpace();
            std::string key;
            // A key must follow each comma, so a trailing one as in {"a":1,} is declined.
            if (p_ == end_ || *p_ != '"' || !string(key)) return false;
            skipSpace();
            if (!take(':')) return false;
            // A repeated key yields the slot already there, and the new value overwrites it:
            // {"a":1,"a":2} ends with 2 and repeatedKey set.
            auto [it, fresh] = members.try_emplace(std::move(key));
            if (!fresh) doc.repeatedKey = true;
            if (!value(it->second, doc, depth)) return false;
            skipSpace();
            if (take('}')) return true;
            if (!take(',')) return false;
        }
    }

    bool array(Json& out, JsonDocument& doc, int depth)
    {
        ++p_;
        out = Json::array();
        auto& elements = *out.get_ptr<Json::array_t*>();
        skipSpace();
        if (take(']')) return true;
        for (;;) {
            // The reference from emplace_back stays valid during the recursion, because this array
            // grows again only after the element is complete.
            if (!value(elements.emplace_back(), doc, depth)) return false;
            skipSpace();
            if (take(']')) return true;
            if (!take(',')) return false;
        }
    }

    bool string(std::string& s)
    {
        ++p_;
        for (;;) {
            // Runs of plain ASCII are appended in one go; a quote, a backslash, a control
            // character or a byte from 0x80 up ends the run.
            const char* run = p_;
            while (p_ != end_ && plain(*p_)) ++p_;
            s.append(run, p_);
            if (p_ == end_) return false;
            auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!escape(s)) return false;
            } else if (c >= 0x80) {
                if (!utf8(s)) return false;
            } else {
                return false;  // a control character
            }
        }
    }

    static bool plain(char ch)
    {
        auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    }

    bool escape(std::string& s)
    {
        // p_ is on the backslash here; a text that ends right after it is declined.
        if (++p_ == end_) return false;
        char c = *p_++;
        switch (c) {
        case '"': s += '"'; return true;
        case '\\': s += '\\'; return true;
        case '/': s += '/'; return true;
        case 'b': s += '\b'; return true;
        case 'f': s += '\f'; return true;
        case 'n': s += '\n'; return true;
        case 'r': s += '\r'; return true;
        case 't': s += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        long cp = hex4();
        // A low surrogate with no high one before it is declined. A -1 from hex4 falls outside
        // both surrogate ranges and is caught further down.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            long low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // Joins the pair's ten bits each: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (cp < 0) return false;
        s += toUtf8(std::u32string(1, char32_t(cp)));
        return true;
    }

    // Four hex digits as a number, or -1.
    long hex4()
    {
        if (end_ - p_ < 4) return -1;
        long v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = *p_++;
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    }

    // One well-formed UTF-8 sequence, copied.
    bool utf8(std::string& s)
    {
        const Utf8Char ch = decodeUtf8(std::string_view(p_, std::size_t(end_ - p_)), 0);
        if (!ch.wellFormed) return false;
        s.append(p_, ch.length);
        p_ += ch.length;
        return true;
    }

    bool number(Json& out)
    {
        const char* start = p_;
        bool negative = take('-');
        // Nothing more is taken after a leading zero, so 012 stops at the 1 and the caller,
        // finding no separator there, declines it.
        if (!take('0')) {
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+')) take('-');
            if (!digit()) return false;
            while (digit()) ++p_;
        }
        // Whole numbers the 64-bit types cannot hold become floating point, as in the general parser.
        if (whole) {
            // Negative numbers go to the signed type and the rest to the unsigned one.
            // 18446744073709551616 is one too many for 64 bits and goes on to the double below.
            bool held = negative ? wholeNumber<Json::number_integer_t>(start, out)
                                 : wholeNumber<Json::number_unsigned_t>(start, out);
            if (held) return true;
        }
        double d = 0;
        auto [end, ec] = std::from_chars(start, p_, d);
        // 1e999 is out of range for a double and is declined, so the general parser gets to report
        // it.
        if (ec != std::errc() || end != p_ || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    template <class N>
    bool wholeNumber(const char* start, Json& out) const
    {
        N n = 0;
        auto [end, ec] = std::from_chars(start, p_, n);
        // On overflow out is not touched, and number() can read the same characters again as a
        // double.
        if (ec != std::errc() || end != p_) return false;
        out = n;
        return true;
    }

    bool digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }
    bool take(char c)
    {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool literal(std::string_view word, Json v, Json& out)
    {
        // The length is checked before the comparison, so a text cut off inside the word is
        // declined without reading past its end.
        if (std::size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(v);
        return true;
    }
    void skipSpace()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

JsonDocument parseDocument(const std::string& text)
{
    JsonDocument doc;
    if (QuickReader(text).read(doc)) return doc;
    // The quick attempt may have left half a value and a set repeatedKey behind.
    doc = {};
    try {
        doc.value = Json::parse(text);
        doc.repeatedKey = true;  // the general parser does not tell
    } catch (const Json::exception& e) {
        doc.failed = true;
        doc.error = e.what();
        if (const auto* pe = dynamic_cast<const Json::parse_error*>(&e)) {
            // Takes what stands between the first and last quote of the message, as in "number
            // overflow parsing '1e999'", and searches the text for it. With fewer than two quotes
            // open is not below close and no position is set.
            doc.errorByte = pe->byte;
        } else if (auto open = doc.error.find('\''), close = doc.error.rfind('\''); open < close && close != std::string::npos) {
            // A number too large to hold names no position, only itself: its first place.
            const std::string number = doc.error.substr(open + 1, close - open - 1);
            // One is added because errorByte counts from 1, with 0 meaning that no position is
            // known.
            if (auto at = text.find(number); !number.empty() && at != std::string::npos) doc.errorByte = at + 1;
        }
    }
    return doc;
}

int errorLine(const JsonDocument& doc, const std::string& text)
{
    std::size_t byte = std::min(doc.errorByte > 0 ? doc.errorByte - 1 : 0, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(byte), '\n'));
}

// "[json.exception...] parse error at line 3, column 5: " is left out.
std::string errorReason(const JsonDocument& doc)
{
    const std::string& what = doc.error;
    auto column = what.find("column");
    if (column != std::string::npos) {
        auto colon = what.find(": ", column);
        return colon == std::string::npos ? what : what.substr(colon + 2);
    }
    // The search runs backwards from the first space, so it finds the bracket that closes the
    // prefix and not one later in the message.
    auto prefix = what.rfind("] ", what.find(' '));
    return !what.empty() && what[0] == '[' && prefix != std::string::npos ? what.substr(prefix + 2) : what;
}

}  // namespace rt::detail
