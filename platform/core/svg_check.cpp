/*
 * Reads SVG text from front to back and returns the first thing wrong with it as a message, or
 * nothing. svgFileProblem() limits the size and loads the file; Scanner then checks the encoding
 * and moves the cursor i_ from one piece of markup to the next, with open_ and prefixes_ as stacks
 * of what is in scope. Attribute values have their character references checked, are decoded, and
 * are then searched for links that lead out of the file. Elements, ids and `use` links are
 * gathered in uses_, which is judged once the whole text has been read.
 */
#include "svg_check.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "artwork_limits.h"
#include "style_refs.h"
#include "svg_uses.h"
#include "utf8.h"

namespace rt::detail {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// SVG's names are ASCII; beyond it, parsers differ on which letters a name may hold.
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    // Only `s` is lowered, so `prefix` has to be given in lower case.
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
           });
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A name without its prefix, in lower case.
std::string lowerLocalName(std::string_view name)
{
    // Both xlink:href and HREF give "href", so a link is found whatever prefix or case the file
    // uses.
    const auto colon = name.find(':');
    std::string local(colon == std::string_view::npos ? name : name.substr(colon + 1));
    for (char& c : local) c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return local;
}

std::string_view prefixOf(std::string_view name)
{
    auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// Where `s` stops being UTF-8 text that XML allows (control characters included), or npos.
std::size_t badUtf8At(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)(s[i]);
        if (c < 0x20 && !isSpace(char(c))) return i;
        const Utf8Char ch = decodeUtf8(s, i);
        if (!ch.wellFormed || ch.code == 0xFFFE || ch.code == 0xFFFF) return i;
        i += ch.length;
    }
    return std::string_view::npos;
}

// The text must be UTF-8 anyway: these names only say so, or name an encoding it also is.
bool knownEncoding(std::string_view name)
{
    static const char* const kNames[] = {"utf-8", "utf8", "us-ascii", "ascii", "iso-8859-1", "latin1", "iso-8859-15",
                                         "windows-1252"};
    // The equal length turns the prefix test into a comparison of the whole name: "UTF-8" matches
    // "utf-8", while "utf-8x" does not.
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) {
        return name.size() == std::strlen(n) && startsWithNoCase(name, n);
    });
}

// The text a value stands for; its references were checked already.
std::string decoded(std::string_view s)
{
    static const std::pair<std::string_view, char> kPredefined[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (std::size_t k = 0; k < s.size(); ++k) {
        auto semi = s[k] == '&' ? s.find(';', k) : std::string_view::npos;
        if (semi == std::string_view::npos) {
            out += s[k];
            continue;
        }
        std::string_view name = s.substr(k + 1, semi - k - 1);
        char c = '?';  // beyond ASCII: no character that matters to a reference
        for (const auto& [n, ch] : kPredefined)
            if (name == n) c = ch;
        // In "&#117;rl(" the name is "#117"; from_chars reads 117, which is below 0x80, so 'u'
        // comes out and the text becomes "url(". Without this step the style reader would not
        // recognise the link.
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            unsigned long code = 0;
            std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
            if (code < 0x80) c = char(code);
        }
        out += c;
        k = semi;
    }
    return out;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : t_(text) {}

    std::optional<std::string> run()
    {
        // Done over the whole text first, so the code after it can compare single bytes: in UTF-8
        // no byte of a longer character looks like '<', '&' or a quote.
        if (auto bad = badUtf8At(t_); bad != std::string_view::npos) {
            failAt(bad, (unsigned char)(t_[bad]) < 0x20 ? "holds a control character" : "is not UTF-8 text");
            return problem_;
        }
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
        // After a byte order mark the text starts at 3. An XML declaration is allowed only at this
        // place, and a file holding nothing but the mark counts as empty.
        const std::size_t start = i_;
        while (!problem_ && i_ < t_.size()) {
            if (t_[i_] != '<') text();
            else if (rest().substr(0, 4) == "<!--") comment();
            else if (rest().substr(0, 9) == "<![CDATA[") cdata();
            else if (rest().substr(0, 2) == "<!") declaration();
            else if (rest().substr(0, 2) == "<?") instruction(i_ == start);
            else if (rest().substr(0, 2) == "</") endTag();
            else startTag();
        }
        // At the end open_ should be empty; the innermost element left is named, with the line
        // where it was opened.
        if (!problem_ && !open_.empty()) failAt(open_.back().at, "element <" + open_.back().name + "> is not closed");
        if (!problem_)
            if (auto problem = uses_.problem(kMaxSvgElements)) problem_ = *problem;
        if (!problem_ && !rootSeen_) {
            if (t_.size() == start) problem_ = "is empty";
            else fail("holds no <svg> element");
        }
        return problem_;
    }

private:
    // An element whose end tag has not come yet. `at` is the place of its '<', for messages, and
    // `prefixes` is the size that prefixes_ goes back to when it closes.
    struct Open {
        std::string name;
        std::size_t at;
        std::size_t prefixes;  // declared prefixes before it
        int element;           // in uses_
    };

    std::string_view rest() const { return t_.substr(i_); }

    void failAt(std::size_t at, const std::string& what)
    {
        // Only the first problem is kept, so a caller may go on after a failed check without its
        // message being replaced.
        if (problem_) return;
        at = std::min(at, t_.size());
        problem_ = "line " + std::to_string(1 + std::count(t_.begin(), t_.begin() + std::ptrdiff_t(at), '\n')) +
                   ": " + what;
    }
    void fail(const std::string& what) { failAt(i_, what); }

    void comment()
    {
        // The search starts behind the four opening characters, so their own dashes cannot close
        // the comment. XML allows no "--" inside, which also rules out an end written "--->": the
        // first two dashes are found, and "---" is not "-->".
        auto dashes = t_.find("--", i_ + 4);
        if (dashes == std::string_view::npos) return fail("a comment is not closed");
        if (t_.substr(dashes, 3) != "-->") return failAt(dashes, "a comment holds \"--\"");
        i_ = dashes + 3;
    }

    // Predefined entities and character references only: nothing is declared.
    void checkEntities(std::string_view s)
    {
        for (std::size_t amp = s.find('&'); !problem_ && amp != std::string_view::npos; amp = s.find('&', amp + 1)) {
            // Works only because `s` is a view into t_; decoded text must not be passed here.
            const std::size_t at = std::size_t(s.data() - t_.data()) + amp;
            auto semi = s.find(';', amp);
            // The highest code point, &#1114111;, has its ';' 9 places after the '&', so 12 leaves
            // room for a few leading zeros, while a stray '&' is not paired with a ';' far off in
            // the text.
            if (semi == std::string_view::npos || semi - amp > 12) return failAt(at, "a '&' starts no reference");
            std::string_view name = s.substr(amp + 1, semi - amp - 1);
            static const std::set<std::string_view> kPredefined = {"lt", "gt", "amp", "quot", "apos"};
            if (kPredefined.count(name)) continue;
            if (name.size() < 2 || name[0] != '#') return failAt(at, "unknown entity &" + std::string(name) + ";");
            bool hex = name[1] == 'x';
            std::string_view digits = name.substr(hex ? 2 : 1);
            unsigned long code = 0;
            bool ok = !digits.empty();
            for (char c : digits) {
                int d = c >= '0' && c <= '9' ? c - '0' : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
                if (d < 0) ok = false;
                // The value is held at 0x110000, one past the last code point, so a long run of
                // digits cannot overflow it and it still fails the test below.
                code = std::min(code * (hex ? 16 : 10) + unsigned(std::max(d, 0)), 0x110000UL);
            }
            bool isChar = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800) ||
                          (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code < 0x110000);
            if (!ok || !isChar) return failAt(at, "&" + std::string(name) + "; is no character");
        }
    }

    // Style sheets may point elsewhere through url(...) and @import.
    // `at` is where the text stands in the file (its end, for decoded text).
    void checkStyle(std::string_view s, std::size_t at)
    {
        if (auto problem = styleReferenceProblem(s)) failAt(at, *problem);
    }

    void text()
    {
        auto end = std::min(t_.find('<', i_), t_.size());
        std::string_view s = t_.substr(i_, end - i_);
        if (open_.empty() && !trimmed(s).empty()) return fail("text outside the <svg> element");
        if (auto cdataEnd = s.find("]]>"); cdataEnd != std::string_view::npos)
            return failAt(i_ + cdataEnd, "text holds \"]]>\"");
        checkEntities(s);
        // In a style sheet &#64;import means @import, so the CSS is read decoded; decoded() relies
        // on checkEntities() having passed.
        if (inStyle() && !problem_) checkStyle(decoded(s), i_);
        i_ = end;
    }

    void cdata()
    {
        if (open_.empty()) return fail("character data outside the <svg> element");
        auto end = t_.find("]]>", i_ + 9);
        if (end == std::string_view::npos) return fail("a CDATA section is not closed");
        std::string_view s = t_.substr(i_ + 9, end - i_ - 9);
        // References are not expanded in CDATA, so the CSS is read as it stands.
        if (inStyle()) checkStyle(s, i_);
        i_ = end + 3;
    }

    // <!DOCTYPE name>, <!DOCTYPE name SYSTEM "uri"> or <!DOCTYPE name PUBLIC "id" "uri">;
    // an internal subset ("[ ... ]") would declare entities.
    void declaration()
    {
        const std::size_t at = i_;
        // A document type may come once and only before the root; any other "<!" that gets here is
        // refused.
        if (rest().substr(0, 9) != "<!DOCTYPE" || rootSeen_ || sawDoctype_) return fail("unexpected markup '<!'");
        sawDoctype_ = true;
        i_ += 9;
        const bool spaced = i_ < t_.size() && isSpace(t_[i_]);
        skipSpace();
        if (!spaced || name().empty()) return failAt(at, "a bad document type");
        // Reads one quoted literal and the blank that must stand before it, leaving i_ behind the
        // closing quote. With `pubid` set, only characters that XML allows in a public identifier
        // pass.
        auto literal = [&](bool pubid) -> bool {
            const bool before = i_ < t_.size() && isSpace(t_[i_]);
            skipSpace();
            if (!before || i_ >= t_.size() || (t_[i_] != '"' && t_[i_] != '\'')) return false;
            auto close = t_.find(t_[i_], i_ + 1);
            if (close == std::string_view::npos) return false;
            std::string_view v = t_.substr(i_ + 1, close - i_ - 1);
            i_ = close + 1;
            if (v.find_first_of("<&%") != std::string_view::npos) return false;
            static constexpr std::string_view kPubid = " \r\n-'()+,./:=?;!*#@$_%";
            return !pubid || std::all_of(v.begin(), v.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       kPubid.find(c) != std::string_view::npos;
            });
        };
        const std::size_t keyword = i_;
        skipSpace();
        bool ok = true;
        if (rest().substr(0, 6) == "SYSTEM" && keyword != i_) {
            i_ += 6;
            ok = literal(false);
        } else if (rest().substr(0, 6) == "PUBLIC" && keyword != i_) {
            i_ += 6;
            ok = literal(true) && literal(false);
        }
        skipSpace();
        // Tested before `ok`, so an internal subset gets its own message even after a literal that
        // failed.
        if (i_ < t_.size() && t_[i_] == '[') return failAt(at, "declares entities in its document type");
        if (!ok || i_ >= t_.size() || t_[i_] != '>') return failAt(at, "a bad document type");
        ++i_;
    }

    void instruction(bool atStart)
    {
        const std::size_t at = i_;
        i_ += 2;
        const std::string target = name();
        const bool apart = rest().substr(0, 2) == "?>" || (i_ < t_.size() && isSpace(t_[i_]));
        if (target.empty() || target.find(':') != std::string::npos || !apart)
            return failAt(at, "a processing instruction has no proper name");
        if (startsWithNoCase(target, "xml-stylesheet")) return failAt(at, "links a style sheet from outside itself");
        const bool declaration = startsWithNoCase(target, "xml") && target.size() == 3;
        // XML reserves this name in every case: a target of "XML" is refused, and so is "xml"
        // after even one blank or line end.
        if (declaration && (target != "xml" || !atStart)) return failAt(at, "a misplaced or misspelt XML declaration");
        auto end = t_.find("?>", i_);
        if (end == std::string_view::npos) return failAt(at, "a processing instruction is not closed");
        if (declaration && !soundDeclaration(t_.substr(i_, end - i_))) return failAt(at, "a bad XML declaration");
        i_ = end + 2;
    }

    // version="1.0", then an optional encoding and standalone="yes" or "no", in that order.
    static bool soundDeclaration(std::string_view d)
    {
        static const char* const kNames[] = {"version", "encoding", "standalone"};
        std::size_t next = 0;
        for (;;) {
            const bool spaced = !d.empty() && isSpace(d.front());
            d = d.substr(std::min(d.size(), d.find_first_not_of(" \t\r\n")));
            // The end is accepted once the version has been read, so a declaration with no entries
            // fails.
            if (d.empty()) return next > 0;
            auto eq = d.find('=');
            if (!spaced || eq == std::string_view::npos) return false;
            std::string_view key = trimmed(d.substr(0, eq));
            d = trimmed(d.substr(eq + 1));
            if (d.empty() || (d.front() != '"' && d.front() != '\'')) return false;
            auto close = d.find(d.front(), 1);
            if (close == std::string_view::npos) return false;
            std::string_view value = d.substr(1, close - 1);
            // Moves on to the entry named by `key`, which lets entries be left out but not
            // swapped. After the version `next` is 1; "standalone" skips "encoding" to 2 and
            // leaves 3, so an "encoding" after it finds no name left and fails.
            while (next < 3 && key != kNames[next]) {
                if (next == 0) return false;  // the version comes first
                ++next;
            }
            if (next == 3) return false;
            if (next == 0 && value != "1.0") return false;
            if (next == 2 && value != "yes" && value != "no") return false;
            if (next == 1 && !knownEncoding(value)) return false;
            ++next;
            d = d.substr(close + 1);
        }
    }

    // A name, or nothing; with namespaces, at most one ':' and never at either end.
    std::string name()
    {
        std::size_t k = i_;
        if (k >= t_.size() || !isNameStart(t_[k])) return {};
        while (k < t_.size() && isNameChar(t_[k])) ++k;
        std::string n(t_.substr(i_, k - i_));
        // i_ moves past a name with a misplaced ':' as well; the callers take the empty result as
        // an error.
        i_ = k;
        const auto colon = n.find(':');
        if (colon != std::string::npos && (colon == 0 || colon + 1 == n.size() || n.find(':', colon + 1) != std::string::npos))
            return {};
        return n;
    }
    void skipSpace()
    {
        while (i_ < t_.size() && isSpace(t_[i_])) ++i_;
    }

    bool declared(std::string_view prefix) const
    {
        return prefix.empty() || prefix == "xml" || prefix == "xmlns" ||
               std::find(prefixes_.begin(), prefixes_.end(), prefix) != prefixes_.end();
    }

    void startTag()
    {
        const std::size_t at = i_;
        ++i_;
        std::string element = name();
        if (element.empty()) return fail("a '<' starts no element");
        if (rootSeen_ && open_.empty()) return failAt(at, "a second root element <" + element + ">");
        if (open_.size() >= std::size_t(kMaxSvgDepth))
            return failAt(at, "elements nest deeper than " + std::to_string(kMaxSvgDepth) + " levels");
        // Prefixes this tag declares go on top of prefixes_, which is cut back to this size when
        // the element ends.
        const std::size_t scope = prefixes_.size();
        std::set<std::string> seen;
        std::vector<std::string> attributes;
        std::string id, reference;
        for (;;) {
            const bool spaced = i_ < t_.size() && isSpace(t_[i_]);
            skipSpace();
            if (i_ >= t_.size()) return failAt(at, "the tag <" + element + "> is not closed");
            if (t_[i_] == '>' || rest().substr(0, 2) == "/>") break;
            if (!spaced) return fail("attributes of <" + element + "> need blanks between them");
            std::string attr = name();
            if (attr.empty()) return fail("a bad attribute in <" + element + ">");
            skipSpace();
            if (i_ >= t_.size() || t_[i_] != '=') return fail("attribute '" + attr + "' has no value");
            ++i_;
            skipSpace();
            if (i_ >= t_.size() || (t_[i_] != '"' && t_[i_] != '\'')) return fail("the value of '" + attr + "' is not quoted");
            auto close = t_.find(t_[i_], i_ + 1);
            if (close == std::string_view::npos) return fail("the value of '" + attr + "' is not closed");
            std::string_view value = t_.substr(i_ + 1, close - i_ - 1);
            if (value.find('<') != std::string_view::npos) return fail("the value of '" + attr + "' holds a '<'");
            if (!seen.insert(attr).second) return fail("attribute '" + attr + "' is given twice");
            // Must come before decoded(), which takes the references as valid.
            checkEntities(value);
            if (problem_) return;
            const std::string meant = decoded(value);
            // Any attribute may hold url(...), as fill and filter do, so each value is read as
            // CSS. Offsets in the decoded text do not match the file, so a problem is placed at
            // the closing quote.
            checkStyle(meant, close);
            // Whatever reads the file may take names in any case.
            const std::string local = lowerLocalName(attr);
            if (local == "href" && !staysInside(meant)) return fail("refers to " + shortQuote(meant) + " outside itself");
            if (local == "href" && !meant.empty() && meant.front() == '#') reference = meant.substr(1);
            if (local == "id") id = meant;
            // "xmlns:" has 6 characters, so xmlns:xlink declares "xlink". A plain xmlns has no
            // prefix and adds nothing here.
            if (prefixOf(attr) == "xmlns") prefixes_.push_back(attr.substr(6));
            attributes.push_back(std::move(attr));
            i_ = close + 1;
            if (problem_) return;
        }
        // Prefixes are checked only when the tag has been read to its end, since an xmlns:... may
        // stand after the names that use it.
        if (!declared(prefixOf(element))) return failAt(at, "the prefix of <" + element + "> is not declared");
        for (const auto& a : attributes)
            if (!declared(prefixOf(a))) return failAt(at, "the prefix of '" + a + "' is not declared");
        if (!rootSeen_) {
            rootSeen_ = true;
            // The root may carry a prefix, as in svg:svg, but SVG in capitals is refused: this
            // comparison keeps case.
            const auto colon = element.find(':');
            if (element.substr(colon == std::string::npos ? 0 : colon + 1) != "svg")
                return failAt(at, "the root element is <" + element + ">, not <svg>");
        }
        const bool use = lowerLocalName(element) == "use";
        // The root gets -1 as its parent. Only a `use` passes on its reference; for an href on
        // another element, such as a gradient, an empty one is given.
        const int node = uses_.add(open_.empty() ? -1 : open_.back().element, std::move(id), use ? reference : "");
        // An element closed by "/>" has no content: it does not enter open_, and its prefixes go
        // at once.
        if (t_[i_] == '/') {
            i_ += 2;
            prefixes_.resize(scope);
            return;
        }
        ++i_;
        open_.push_back({std::move(element), at, scope, node});
    }

    void endTag()
    {
        const std::size_t at = i_;
        i_ += 2;
        std::string element = name();
        skipSpace();
        if (element.empty() || i_ >= t_.size() || t_[i_] != '>') return failAt(at, "a bad closing tag");
        if (open_.empty() || open_.back().name != element)
            return failAt(at, open_.empty() ? "</" + element + "> closes nothing"
                                            : "</" + element + "> closes <" + open_.back().name + ">");
        ++i_;
        prefixes_.resize(open_.back().prefixes);
        open_.pop_back();
    }

    bool inStyle() const
    {
        if (open_.empty()) return false;
        const std::string& n = open_.back().name;
        // svg:style ends in ":style" and counts too, so a style sheet under a prefix is read as
        // CSS.
        return n == "style" || (n.size() > 6 && n.compare(n.size() - 6, 6, ":style") == 0);
    }

    std::string_view t_;
    std::size_t i_ = 0;
    std::optional<std::string> problem_;
    std::vector<Open> open_;
    // Declared prefixes in scope, innermost last; a prefix declared again by an inner element
    // stands here twice.
    std::vector<std::string> prefixes_;
    UseGraph uses_;
    bool rootSeen_ = false;
    bool sawDoctype_ = false;
};

}  // namespace

std::optional<std::string> svgTextProblem(std::string_view text) { return Scanner(text).run(); }

std::optional<std::string> svgFileProblem(const std::filesystem::path& file)
{
    std::error_code ec;
    // The size is asked before reading, so a file over the limit is refused without being loaded;
    // the error code form reports a missing file without throwing.
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read";
    if (size > kMaxSvgBytes) return "is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
    // Binary mode keeps the bytes as they are, line ends included, so the encoding check and the
    // line numbers go by the file itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return svgTextProblem(text);
}

}  // namespace rt::detail
