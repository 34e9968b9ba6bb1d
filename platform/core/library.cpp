#include "library.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "combo_box.h"
#include "numbers.h"
#include "text_field.h"

namespace rt {

ClassRegistry& ClassRegistry::global()
{
    static ClassRegistry registry;
    return registry;
}

std::shared_ptr<Clip> ClassRegistry::make(const std::string& name) const
{
    auto it = factories_.find(name);
    return it == factories_.end() || !it->second ? nullptr : it->second();
}

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A place in a JSON document: keys and array indexes joined by a character no key holds.
constexpr char kSep = '\x1f';
std::string sub(const std::string& path, const std::string& key) { return path + kSep + key; }
std::string sub(const std::string& path, std::size_t index) { return path + kSep + std::to_string(index); }

std::vector<std::string> segments(const std::string& path)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find(kSep, start + 1);
        if (end == std::string::npos) end = path.size();
        out.push_back(path.substr(start + 1, end - start - 1));
        start = end;
    }
    return out;
}

// Counts the lines it walks over, so that the parser's progress gives positions.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* p = nullptr;
    int* line = nullptr;

    reference operator*() const { return *p; }
    CountingIterator& operator++()
    {
        if (*p == '\n') ++*line;
        ++p;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const CountingIterator& o) const { return p == o.p; }
};

// The line where each object, array and key of a JSON text starts; nlohmann keeps no positions.
class LineIndex : public nlohmann::json_sax<Json> {
public:
    struct Duplicate {
        std::string path;
        int line;
    };

    explicit LineIndex(const std::string& text)
    {
        CountingIterator first{text.data(), &line_}, last{text.data() + text.size(), &line_};
        Json::sax_parse(first, last, this);
    }

    // The line of the deepest recorded place on the way to `path`.
    int line(std::string path) const
    {
        for (;;) {
            if (auto it = lines_.find(path); it != lines_.end()) return it->second;
            auto cut = path.rfind(kSep);
            if (cut == std::string::npos) return 1;
            path.resize(cut);
        }
    }
    const std::vector<Duplicate>& duplicates() const { return duplicates_; }

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return open(false); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override
    {
        auto& top = levels_.back();
        top.key = k;
        std::string path = sub(top.path, k);
        if (!top.keys.insert(k).second) duplicates_.push_back({path, line_});
        lines_.emplace(path, line_);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Level {
        std::string path;
        bool array = false;
        std::size_t next = 0;
        std::string key;
        std::set<std::string> keys;
    };

    std::string enter()
    {
        if (levels_.empty()) return {};
        auto& top = levels_.back();
        return top.array ? sub(top.path, top.next++) : sub(top.path, top.key);
    }
    bool scalar()
    {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
        return true;
    }
    bool open(bool array)
    {
        std::string path = enter();
        lines_.emplace(path, line_);
        levels_.push_back({std::move(path), array, 0, {}, {}});
        return true;
    }
    bool close()
    {
        levels_.pop_back();
        return true;
    }

    int line_ = 1;
    std::vector<Level> levels_;
    std::unordered_map<std::string, int> lines_;
    std::vector<Duplicate> duplicates_;
};

// Collects problems as "file:line: symbol 'name': what is wrong".
class Reporter {
public:
    int addFile(std::string name)
    {
        files_.push_back(std::move(name));
        return int(files_.size()) - 1;
    }
    void enter(int file, const LineIndex* lines)
    {
        file_ = file;
        lines_ = lines;
        symbol_.clear();
    }
    void setSymbol(std::string s) { symbol_ = std::move(s); }
    const std::string& file(int i) const { return files_[std::size_t(i)]; }

    int line(const std::string& path) const { return lines_ ? lines_->line(path) : 0; }
    void fail(const std::string& path, const std::string& what) { failAt(line(path), what); }
    void failAt(int line, const std::string& what) { add(file_, line, symbol_, what); }
    void add(int file, int line, const std::string& symbol, const std::string& what)
    {
        std::string text = files_[std::size_t(file)] + ":";
        if (line > 0) text += std::to_string(line) + ":";
        text += " ";
        if (!symbol.empty()) text += "symbol '" + symbol + "': ";
        problems_.push_back({file, line, text + what});
    }

    bool empty() const { return problems_.empty(); }
    // In file order, then line order, so that the list reads like the files.
    std::vector<std::string> sorted()
    {
        std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        std::vector<std::string> out;
        for (auto& p : problems_) out.push_back(std::move(p.text));
        return out;
    }

private:
    struct Problem {
        int file;
        int line;
        std::string text;
    };
    std::vector<std::string> files_;
    std::vector<Problem> problems_;
    int file_ = 0;
    const LineIndex* lines_ = nullptr;
    std::string symbol_;
};

std::optional<int> wholeNumber(const Json& j)
{
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return std::nullopt;
    return int(d);
}

std::string rangeText(double lo, double hi)
{
    if (lo == -kInf) return "must be at most " + numberToText(hi);
    if (hi == kInf) return "must be at least " + numberToText(lo);
    return "must be between " + numberToText(lo) + " and " + numberToText(hi);
}

// One JSON object being read. Typed reads report wrong types and ranges; finish()
// reports every key that no read asked for.
class Obj {
public:
    Obj(Reporter& r, const Json& j, std::string path, const std::string& what) : r_(r), path_(std::move(path))
    {
        if (j.is_object()) j_ = &j;
        else r_.fail(path_, what + " must be an object");
    }
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;

    const std::string& path() const { return path_; }
    std::string at(const std::string& key) const { return sub(path_, key); }
    bool has(const std::string& key) const { return j_ && j_->contains(key); }
    bool valid() const { return j_ != nullptr; }

    const Json* get(const std::string& key)
    {
        known_.insert(key);
        if (!j_) return nullptr;
        auto it = j_->find(key);
        return it == j_->end() ? nullptr : &*it;
    }
    void fail(const std::string& key, const std::string& what) { r_.fail(at(key), "'" + key + "' " + what); }

    std::optional<double> number(const std::string& key, double lo = -kInf, double hi = kInf)
    {
        const Json* v = get(key);
        if (!v) return std::nullopt;
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
            fail(key, "must be a number");
            return std::nullopt;
        }
        double d = v->get<double>();
        if (d < lo || d > hi) {
            fail(key, rangeText(lo, hi));
            return std::nullopt;
        }
        return d;
    }
    std::optional<int> integer(const std::string& key, int lo, int hi = INT_MAX)
    {
        const Json* v = get(key);
        if (!v) return std::nullopt;
        auto n = wholeNumber(*v);
        if (!n) fail(key, "must be a whole number");
        else if (*n < lo || *n > hi) fail(key, rangeText(lo, hi == INT_MAX ? kInf : hi));
        else return n;
        return std::nullopt;
    }
    std::optional<bool> flag(const std::string& key)
    {
        const Json* v = get(key);
        if (!v) return std::nullopt;
        if (!v->is_boolean()) {
            fail(key, "must be true or false");
            return std::nullopt;
        }
        return v->get<bool>();
    }
    std::optional<std::string> text(const std::string& key)
    {
        const Json* v = get(key);
        if (!v) return std::nullopt;
        if (!v->is_string()) {
            fail(key, "must be a string");
            return std::nullopt;
        }
        return v->get<std::string>();
    }
    std::optional<Rgba> colour(const std::string& key)
    {
        auto t = text(key);
        if (!t) return std::nullopt;
        auto c = parseColour(*t);
        if (!c) fail(key, "is not a colour \"#rrggbb\" or \"#rrggbbaa\": \"" + *t + "\"");
        return c;
    }
    std::optional<Rgb> rgb(const std::string& key)
    {
        auto t = text(key);
        if (!t) return std::nullopt;
        auto c = parseColour(*t);
        if (!c || t->size() != 7) {
            fail(key, "is not a colour \"#rrggbb\": \"" + *t + "\"");
            return std::nullopt;
        }
        return c->rgb;
    }
    // An array of numbers: exactly `count` of them, or any number when count is 0.
    std::optional<std::vector<double>> numbers(const std::string& key, const std::string& form, std::size_t count = 0)
    {
        const Json* v = get(key);
        if (!v) return std::nullopt;
        bool ok = v->is_array() && (count == 0 || v->size() == count);
        std::vector<double> out;
        if (ok)
            for (const auto& e : *v) {
                if (!e.is_number() || !std::isfinite(e.get<double>())) ok = false;
                else out.push_back(e.get<double>());
            }
        if (!ok) {
            fail(key, "must be " + form);
            return std::nullopt;
        }
        return out;
    }

    void finish()
    {
        if (!j_) return;
        for (const auto& e : j_->items())
            if (!known_.count(e.key())) r_.fail(at(e.key()), "unknown key '" + e.key() + "'");
    }

private:
    Reporter& r_;
    const Json* j_ = nullptr;
    std::string path_;
    std::set<std::string> known_;
};

std::string spanText(int first, int last)
{
    return first == last ? "frame " + std::to_string(first)
                         : "frames " + std::to_string(first) + ".." + std::to_string(last);
}

bool overlap(const Placement& a, const Placement& b) { return a.first <= b.last && b.first <= a.last; }

// Reads the artwork files of one library and checks them as a whole.
class Loader {
public:
    Loader(fs::path folder, const Library* fallback, const ClassRegistry& classes)
        : folder_(std::move(folder)), fallback_(fallback), classes_(classes)
    {
    }

    void readFile(const std::string& text, const std::string& fileName);
    void fileProblem(const std::string& fileName, const std::string& what)
    {
        rep_.add(rep_.addFile(fileName), 0, "", what);
        unreadable_ = true;
    }
    // Checks across symbols; the problems found, or none and the symbols.
    std::vector<std::string> finish();
    std::map<std::string, Symbol> takeSymbols() { return std::move(symbols_); }

private:
    struct Place {
        int file;
        int line;
    };

    void readSymbol(const std::string& name, const Json& j, const std::string& at, int file);
    Placement readPlacement(const Json& j, const std::string& at, const Symbol& s);
    void readSpan(Obj& o, Placement& p, int frames);
    void readCommon(Obj& o, Obj* inner, Placement& p);
    void readKeys(Obj& o, Placement& p);
    void readTextKeys(Obj& o, FieldDef& f, bool field);
    void readList(Obj& o, ListDef& l);
    void readScrollBar(Obj& o, Placement& p);
    void readSound(Obj& o, Placement& p);
    std::shared_ptr<const Drawing> readDrawing(Obj& o);
    std::optional<Primitive> readShape(Obj& o);
    std::vector<Point> readPoints(Obj& o, const std::string& key, std::size_t least);
    std::string besideFile(Obj& o, const std::string& key, const std::string& kind);
    void checkNames(const Symbol& s);
    void checkScrollTargets(const Symbol& s);
    void checkReferences();
    void checkCycles();

    fs::path folder_;
    const Library* fallback_;
    const ClassRegistry& classes_;
    Reporter rep_;
    std::map<std::string, Symbol> symbols_;
    std::map<std::string, Place> places_;
    bool unreadable_ = false;  // a file did not parse: its symbols are unknown
};

int lineOfByte(const std::string& text, std::size_t byte)
{
    byte = std::min(byte > 0 ? byte - 1 : 0, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(byte), '\n'));
}

// The parser's words without its prefix and position ("[json.exception...] parse error at line 3, column 5: ").
std::string parseReason(const std::string& what)
{
    auto column = what.find("column");
    auto colon = column == std::string::npos ? what.find(": ") : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

void Loader::readFile(const std::string& text, const std::string& fileName)
{
    int file = rep_.addFile(fileName);
    rep_.enter(file, nullptr);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        std::size_t byte = 0;
        if (const auto* pe = dynamic_cast<const Json::parse_error*>(&e)) byte = pe->byte;
        rep_.failAt(lineOfByte(text, byte), "bad JSON: " + parseReason(e.what()));
        unreadable_ = true;
        return;
    }
    LineIndex lines(text);
    rep_.enter(file, &lines);
    try {
        for (const auto& d : lines.duplicates()) {
            auto seg = segments(d.path);
            rep_.setSymbol(seg.size() >= 2 && seg[0] == "symbols" ? seg[1] : "");
            rep_.failAt(d.line, seg.size() == 2 ? "is defined twice in this file" : "key '" + seg.back() + "' is given twice");
        }
        rep_.setSymbol("");
        Obj root(rep_, doc, "", "the file");
        const Json* syms = root.get("symbols");
        if (!syms || !syms->is_object()) {
            rep_.fail(root.at("symbols"), "the file needs a \"symbols\" object");
        } else {
            for (const auto& e : syms->items()) readSymbol(e.key(), e.value(), sub(root.at("symbols"), e.key()), file);
        }
        rep_.setSymbol("");
        root.finish();
    } catch (const std::exception& e) {
        rep_.failAt(0, std::string("cannot be read: ") + e.what());
    }
    rep_.enter(file, nullptr);
}

void Loader::readSymbol(const std::string& name, const Json& j, const std::string& at, int file)
{
    rep_.setSymbol(name);
    if (name.empty()) rep_.fail(at, "a symbol needs a name");
    Symbol s;
    s.name = name;
    s.file = rep_.file(file);
    Obj o(rep_, j, at, "a symbol");
    if (auto c = o.text("class")) {
        s.linkage = *c;
        if (!classes_.contains(*c)) o.fail("class", "names an unknown class '" + *c + "'");
    }
    s.frames = o.integer("frames", 1).value_or(1);
    if (const Json* labels = o.get("labels")) {
        if (!labels->is_object()) o.fail("labels", "must be an object of frame numbers");
        else
            for (const auto& e : labels->items()) {
                auto f = wholeNumber(e.value());
                if (!f || *f < 1) rep_.fail(sub(o.at("labels"), e.key()), "label '" + e.key() + "' must be a frame number from 1");
                else s.labels[e.key()] = *f;
            }
    }
    s.autoplay = o.flag("autoplay").value_or(false);
    if (const Json* ps = o.get("placements")) {
        if (!ps->is_array()) o.fail("placements", "must be an array");
        else
            for (std::size_t i = 0; i < ps->size(); ++i)
                s.placements.push_back(readPlacement((*ps)[i], sub(o.at("placements"), i), s));
    }
    o.finish();
    checkNames(s);
    checkScrollTargets(s);

    int line = rep_.line(at);
    if (auto it = places_.find(name); it != places_.end()) {
        rep_.failAt(line, "is defined twice (also at " + rep_.file(it->second.file) + ":" +
                              std::to_string(it->second.line) + ")");
        return;
    }
    places_[name] = {file, line};
    symbols_[name] = std::move(s);
}

Placement Loader::readPlacement(const Json& j, const std::string& at, const Symbol& s)
{
    static const char* const kKinds[] = {"symbol", "draw", "text", "field", "list", "scrollbar", "sound"};
    Placement p;
    p.line = rep_.line(at);
    p.first = 1;
    p.last = s.frames;
    Obj o(rep_, j, at, "a placement");
    if (!o.valid()) return p;
    readSpan(o, p, s.frames);

    std::vector<int> kinds;
    for (int k = 0; k < int(std::size(kKinds)); ++k)
        if (o.has(kKinds[k])) kinds.push_back(k);
    if (kinds.size() != 1) {
        // Its other keys depend on what it is: they are not checked.
        rep_.fail(at, kinds.empty() ? "a placement needs one of symbol, draw, text, field, list, scrollbar, sound"
                                    : std::string("a placement is one thing, not both '") + kKinds[kinds[0]] +
                                          "' and '" + kKinds[kinds[1]] + "'");
        return p;
    }
    p.kind = Placement::Kind(kinds[0]);
    std::optional<Obj> inner;
    auto openInner = [&](const char* key, const char* what) {
        inner.emplace(rep_, *o.get(key), o.at(key), what);
    };
    switch (p.kind) {
    case Placement::Kind::Instance:
        if (auto t = o.text("symbol")) {
            if (t->empty()) o.fail("symbol", "must name a symbol");
            p.symbol = *t;
        }
        break;
    case Placement::Kind::Drawing:
        p.drawing = readDrawing(o);
        break;
    case Placement::Kind::Text:
        p.field.text = o.text("text").value_or("");
        readTextKeys(o, p.field, false);
        break;
    case Placement::Kind::Field:
        openInner("field", "'field'");
        readTextKeys(*inner, p.field, true);
        break;
    case Placement::Kind::List:
        openInner("list", "'list'");
        readList(*inner, p.list);
        break;
    case Placement::Kind::ScrollBar:
        openInner("scrollbar", "'scrollbar'");
        readScrollBar(*inner, p);
        break;
    case Placement::Kind::Sound:
        readSound(o, p);
        break;
    }
    if (p.kind != Placement::Kind::Sound) readCommon(o, inner ? &*inner : nullptr, p);
    readKeys(o, p);
    if (inner) inner->finish();
    o.finish();
    return p;
}

void Loader::readSpan(Obj& o, Placement& p, int frames)
{
    const Json* f = o.get("frames");
    if (!f) return;
    std::optional<int> first, last;
    if (auto n = wholeNumber(*f)) first = last = n;
    else if (f->is_array() && f->size() == 2) first = wholeNumber((*f)[0]), last = wholeNumber((*f)[1]);
    if (!first || !last) {
        o.fail("frames", "must be a frame number or [first, last]");
        return;
    }
    std::string at = o.at("frames"), span = spanText(*first, *last);
    if (*first < 1) rep_.fail(at, span + ": starts before frame 1");
    else if (*last < *first) rep_.fail(at, "frames [" + std::to_string(*first) + ", " + std::to_string(*last) + "]: ends before it starts");
    else if (*last > frames) rep_.fail(at, span + ": beyond the symbol's " + std::to_string(frames) + " frame(s)");
    else {
        p.first = *first;
        p.last = *last;
    }
}

void Loader::readCommon(Obj& o, Obj* inner, Placement& p)
{
    // Fields, lists and scroll bars may carry these keys inside their own object.
    auto from = [&](const std::string& key) -> Obj& {
        if (!inner || !inner->has(key)) return o;
        if (o.get(key)) o.fail(key, "is given both inside the " + segments(inner->path()).back() + " and beside it");
        return *inner;
    };
    Obj& names = from("name");
    if (auto n = names.text("name")) {
        if (n->find('.') != std::string::npos) names.fail("name", "'" + *n + "' may not hold a '.'");
        p.name = *n;
    }
    auto& t = p.transform;
    t.x = from("x").number("x").value_or(0);
    t.y = from("y").number("y").value_or(0);
    if (auto s = from("scale").number("scale")) t.scaleX = t.scaleY = *s;
    if (auto s = from("scaleX").number("scaleX")) t.scaleX = *s;
    if (auto s = from("scaleY").number("scaleY")) t.scaleY = *s;
    t.rotation = from("rotation").number("rotation").value_or(0);
    t.alpha = from("alpha").number("alpha", 0, 1).value_or(1);
    p.tint = from("tint").rgb("tint");
    p.visible = from("visible").flag("visible").value_or(true);
    p.mouseEnabled = from("mouse").flag("mouse").value_or(true);
    p.mouseChildren = from("mouseChildren").flag("mouseChildren").value_or(true);
    p.handCursor = from("hand").flag("hand").value_or(false);
}

void Loader::readKeys(Obj& o, Placement& p)
{
    const Json* keys = o.get("keys");
    if (!keys) return;
    if (p.kind != Placement::Kind::Instance && p.kind != Placement::Kind::Drawing) {
        o.fail("keys", "only tween symbol and draw placements");
        return;
    }
    if (!keys->is_array()) {
        o.fail("keys", "must be an array of keys");
        return;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        Obj k(rep_, (*keys)[i], sub(o.at("keys"), i), "a key");
        if (!k.valid()) continue;
        if (!k.has("f")) rep_.fail(k.path(), "a key needs its frame \"f\"");
        auto f = k.integer("f", 1);
        Keyframe key;
        key.x = k.number("x");
        key.y = k.number("y");
        if (auto s = k.number("scale")) key.scaleX = key.scaleY = s;
        if (auto s = k.number("scaleX")) key.scaleX = s;
        if (auto s = k.number("scaleY")) key.scaleY = s;
        key.rotation = k.number("rotation");
        key.alpha = k.number("alpha", 0, 1);
        k.finish();
        if (f) {
            key.frame = *f;
            p.keys.push_back(key);
        }
    }
}

void Loader::readTextKeys(Obj& o, FieldDef& f, bool field)
{
    f.box = {0, 0, 100, 20};
    if (auto b = o.numbers("box", "[x, y, width, height]", 4)) {
        if ((*b)[2] < 0 || (*b)[3] < 0) o.fail("box", "has a negative size");
        else f.box = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    }
    f.style.size = o.number("size", 1).value_or(f.style.size);
    f.style.colour = o.rgb("colour").value_or(f.style.colour);
    f.style.bold = o.flag("bold").value_or(false);
    f.style.italic = o.flag("italic").value_or(false);
    if (auto a = o.text("align")) {
        if (*a == "left") f.style.align = TextStyle::Align::Left;
        else if (*a == "centre") f.style.align = TextStyle::Align::Centre;
        else if (*a == "right") f.style.align = TextStyle::Align::Right;
        else o.fail("align", "must be \"left\", \"centre\" or \"right\", not \"" + *a + "\"");
    }
    f.style.leading = o.number("leading").value_or(0);
    f.multiline = o.flag("multiline").value_or(false);
    f.wordWrap = o.flag("wrap").value_or(false);
    f.autoSize = o.flag("autosize").value_or(false);
    if (!field) return;
    f.editable = o.flag("editable").value_or(false);
    f.accept = o.text("accept").value_or("");
    f.maxChars = o.integer("maxChars", 0).value_or(0);
    f.password = o.flag("password").value_or(false);
    f.border = o.flag("border").value_or(false);
    f.background = o.colour("background");
    f.noSoftKeyboard = o.flag("noSoftKeyboard").value_or(false);
    f.text = o.text("value").value_or("");
}

void Loader::readList(Obj& o, ListDef& l)
{
    l.width = o.number("width", 1).value_or(l.width);
    l.prompt = o.text("prompt").value_or("");
    if (const Json* items = o.get("items")) {
        bool ok = items->is_array() && std::all_of(items->begin(), items->end(), [](const Json& e) { return e.is_string(); });
        if (!ok) o.fail("items", "must be an array of strings");
        else
            for (const auto& e : *items) l.items.push_back(e.get<std::string>());
    }
    l.rowCount = o.integer("rows", 1).value_or(l.rowCount);
    l.fontSize = o.number("size", 1).value_or(l.fontSize);
}

void Loader::readScrollBar(Obj& o, Placement& p)
{
    if (o.valid() && !o.has("target")) rep_.fail(o.path(), "a scroll bar needs the \"target\" field it scrolls");
    p.scrollTarget = o.text("target").value_or("");
    p.scrollHeight = o.number("height", 1).value_or(p.scrollHeight);
}

void Loader::readSound(Obj& o, Placement& p)
{
    p.sound = besideFile(o, "sound", "sound");
    p.loops = o.integer("loops", 0).value_or(1);
}

// A file named next to the JSON files, as an absolute path; reports it when missing.
std::string Loader::besideFile(Obj& o, const std::string& key, const std::string& kind)
{
    auto name = o.text(key);
    if (!name) return {};
    if (name->empty()) {
        o.fail(key, "must name a " + kind + " file");
        return {};
    }
    std::error_code ec;
    fs::path file = (folder_ / *name).lexically_normal();
    fs::path absolute = fs::absolute(file, ec);
    if (!ec) file = absolute;
    if (!fs::is_regular_file(file, ec)) o.fail(key, "names a missing " + kind + " file '" + *name + "'");
    return file.string();
}

std::shared_ptr<const Drawing> Loader::readDrawing(Obj& o)
{
    auto drawing = std::make_shared<Drawing>();
    const Json* shapes = o.get("draw");
    if (!shapes->is_array()) {
        o.fail("draw", "must be an array of shapes");
        return drawing;
    }
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        Obj shape(rep_, (*shapes)[i], sub(o.at("draw"), i), "a shape");
        if (!shape.valid()) continue;
        if (auto prim = readShape(shape)) drawing->primitives.push_back(std::move(*prim));
    }
    return drawing;
}

std::vector<Point> Loader::readPoints(Obj& o, const std::string& key, std::size_t least)
{
    std::vector<Point> points;
    auto v = o.numbers(key, "[x1, y1, x2, y2, ...]");
    if (!v) return points;
    if (v->size() % 2 != 0 || v->size() < 2 * least) {
        o.fail(key, "must be [x1, y1, x2, y2, ...] with at least " + std::to_string(least) + " points");
        return points;
    }
    for (std::size_t i = 0; i < v->size(); i += 2) points.push_back({(*v)[i], (*v)[i + 1]});
    return points;
}

std::optional<Primitive> Loader::readShape(Obj& o)
{
    using K = Primitive::Kind;
    static const std::pair<const char*, K> kGeometries[] = {
        {"rect", K::Rect},         {"rrect", K::RoundRect}, {"ellipse", K::Ellipse}, {"circle", K::Ellipse},
        {"line", K::Line},         {"polyline", K::Polyline}, {"polygon", K::Polygon}, {"path", K::Path},
        {"svg", K::Svg}};
    std::vector<std::size_t> found;
    for (std::size_t g = 0; g < std::size(kGeometries); ++g)
        if (o.has(kGeometries[g].first)) found.push_back(g);
    if (found.size() != 1) {
        rep_.fail(o.path(), found.empty() ? "a shape needs one of rect, rrect, ellipse, circle, line, polyline, polygon, path, svg"
                                          : std::string("a shape is one thing, not both '") + kGeometries[found[0]].first +
                                                "' and '" + kGeometries[found[1]].first + "'");
        return std::nullopt;
    }
    const std::string key = kGeometries[found[0]].first;
    Primitive prim;
    prim.kind = kGeometries[found[0]].second;
    auto sized = [&](double w, double h) {
        if (w < 0 || h < 0) o.fail(key, "has a negative size");
    };
    if (key == "rect") {
        if (auto v = o.numbers(key, "[x, y, w, h]", 4)) {
            sized((*v)[2], (*v)[3]);
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        }
    } else if (key == "rrect") {
        if (auto v = o.numbers(key, "[x, y, w, h, radius]", 5)) {
            sized((*v)[2], (*v)[3]);
            if ((*v)[4] < 0) o.fail(key, "has a negative radius");
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
            prim.radius = (*v)[4];
        }
    } else if (key == "ellipse") {
        if (auto v = o.numbers(key, "[cx, cy, rx, ry]", 4)) {
            sized((*v)[2], (*v)[3]);
            prim.box = {(*v)[0] - (*v)[2], (*v)[1] - (*v)[3], 2 * (*v)[2], 2 * (*v)[3]};
        }
    } else if (key == "circle") {
        if (auto v = o.numbers(key, "[cx, cy, r]", 3)) {
            sized((*v)[2], (*v)[2]);
            prim.box = {(*v)[0] - (*v)[2], (*v)[1] - (*v)[2], 2 * (*v)[2], 2 * (*v)[2]};
        }
    } else if (key == "line") {
        if (auto v = o.numbers(key, "[x1, y1, x2, y2]", 4)) prim.points = {{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}};
    } else if (key == "polyline") {
        prim.points = readPoints(o, key, 2);
    } else if (key == "polygon") {
        prim.points = readPoints(o, key, 3);
    } else if (key == "path") {
        if (auto d = o.text(key)) {
            if (auto path = parsePathData(*d)) prim.path = std::move(*path);
            else o.fail(key, "is not valid path data: \"" + (d->size() > 40 ? d->substr(0, 40) + "..." : *d) + "\"");
        }
    } else {
        prim.svgFile = besideFile(o, key, "drawing");
        if (!o.has("box")) rep_.fail(o.path(), "an svg drawing needs its \"box\" [x, y, w, h]");
        if (auto v = o.numbers("box", "[x, y, w, h]", 4)) {
            if ((*v)[2] < 0 || (*v)[3] < 0) o.fail("box", "has a negative size");
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        }
    }
    prim.fill = o.colour("fill");
    prim.stroke = o.colour("stroke");
    prim.lineWidth = o.number("width", 0).value_or(1);
    o.finish();
    if (prim.kind != K::Path) prim.path = outlineOf(prim);
    return prim;
}

void Loader::checkNames(const Symbol& s)
{
    std::map<std::string, std::vector<const Placement*>> byName;
    for (const auto& p : s.placements)
        if (!p.name.empty()) byName[p.name].push_back(&p);
    for (const auto& [name, ps] : byName)
        for (std::size_t i = 1; i < ps.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (overlap(*ps[k], *ps[i])) {
                    rep_.failAt(ps[i]->line, "instance name '" + name + "' is already used on " +
                                                 spanText(ps[k]->first, ps[k]->last) + " (line " +
                                                 std::to_string(ps[k]->line) + ")");
                    break;
                }
}

void Loader::checkScrollTargets(const Symbol& s)
{
    for (const auto& bar : s.placements) {
        if (bar.kind != Placement::Kind::ScrollBar || bar.scrollTarget.empty()) continue;
        bool found = std::any_of(s.placements.begin(), s.placements.end(), [&](const Placement& p) {
            return (p.kind == Placement::Kind::Field || p.kind == Placement::Kind::Text) && p.name == bar.scrollTarget &&
                   overlap(p, bar);
        });
        if (!found) rep_.failAt(bar.line, "scroll bar target '" + bar.scrollTarget + "' is no text field on its frames");
    }
}

void Loader::checkReferences()
{
    for (const auto& [name, s] : symbols_)
        for (const auto& p : s.placements) {
            if (p.kind != Placement::Kind::Instance || p.symbol.empty()) continue;
            if (symbols_.count(p.symbol) || (fallback_ && fallback_->find(p.symbol))) continue;
            rep_.add(places_[name].file, p.line, name, "unknown symbol '" + p.symbol + "'");
        }
}

// A symbol that places itself, directly or through others, would be built forever.
void Loader::checkCycles()
{
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> trail;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        marks[name] = Mark::Open;
        trail.push_back(name);
        for (const auto& p : symbols_.at(name).placements) {
            if (p.kind != Placement::Kind::Instance || !symbols_.count(p.symbol)) continue;
            Mark m = marks[p.symbol];
            if (m == Mark::Open) {
                std::string loop;
                for (auto it = std::find(trail.begin(), trail.end(), p.symbol); it != trail.end(); ++it) loop += *it + " -> ";
                rep_.add(places_[name].file, p.line, name, "instantiates itself recursively: " + loop + p.symbol);
            } else if (m == Mark::New) {
                visit(p.symbol);
            }
        }
        trail.pop_back();
        marks[name] = Mark::Done;
    };
    for (const auto& [name, s] : symbols_)
        if (marks[name] == Mark::New) visit(name);
}

std::vector<std::string> Loader::finish()
{
    // A file that did not parse may hold the symbols that others name.
    if (!unreadable_) checkReferences();
    checkCycles();
    return rep_.sorted();
}

std::shared_ptr<Clip> newClip(const Symbol& s, const ClassRegistry* classes)
{
    std::shared_ptr<Clip> clip;
    if (!s.linkage.empty() && classes) clip = classes->make(s.linkage);
    return clip ? clip : std::make_shared<Clip>();
}

std::shared_ptr<TextField> newTextField(const FieldDef& f)
{
    auto t = std::make_shared<TextField>();
    t->setStyle(f.style);
    t->setBox(f.box.w, f.box.h);
    t->setMultiline(f.multiline);
    t->setWordWrap(f.wordWrap);
    t->setAutoSize(f.autoSize ? TextField::AutoSize::Left : TextField::AutoSize::None);
    t->setEditable(f.editable);
    t->setPassword(f.password);
    t->setBorder(f.border);
    t->setBackground(f.background);
    t->setAccepted(f.accept);
    t->setMaxChars(f.maxChars);
    t->setKeepSoftKeyboardClosed(f.noSoftKeyboard);
    t->setText(f.text);
    return t;
}

// Values the object keeps from its placement. Defaults are left alone, so that what a
// linked class or a widget sets for itself stands.
void applyPlacement(DisplayObject& o, const Placement& p)
{
    if (!p.name.empty()) o.setName(p.name);
    const auto& t = p.transform;
    bool boxed = p.kind == Placement::Kind::Text || p.kind == Placement::Kind::Field;
    double dx = boxed ? p.field.box.x : 0, dy = boxed ? p.field.box.y : 0;
    o.setTimelineTransform(t.x + dx, t.y + dy, t.scaleX, t.scaleY, t.rotation, t.alpha);
    if (p.tint) o.setTint(p.tint);
    if (!p.visible) o.setVisible(false);
    if (!p.mouseEnabled) o.setMouseEnabled(false);
    if (!p.mouseChildren) o.setMouseChildren(false);
    if (p.handCursor) o.setHandCursor(true);
}

}  // namespace

Library::LoadResult Library::load(const std::filesystem::path& folder, std::shared_ptr<const Library> fallback,
                                  const ClassRegistry& classes)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {nullptr, {folder.string() + ": no such artwork folder"}};
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (files.empty()) return {nullptr, {folder.string() + ": no .json artwork file"}};
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    Loader loader(folder, fallback.get(), classes);
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            loader.fileProblem(f.string(), "cannot be opened");
            continue;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        loader.readFile(text, f.string());
    }
    LoadResult result;
    result.errors = loader.finish();
    if (result.errors.empty()) {
        auto lib = std::make_shared<Library>();
        lib->symbols_ = loader.takeSymbols();
        lib->folder_ = folder;
        lib->fallback_ = std::move(fallback);
        lib->classes_ = &classes;
        result.library = std::move(lib);
    }
    return result;
}

Library::LoadResult Library::fromText(const std::string& json, const std::filesystem::path& folder,
                                      std::shared_ptr<const Library> fallback, const ClassRegistry& classes,
                                      const std::string& fileName)
{
    Loader loader(folder, fallback.get(), classes);
    loader.readFile(json, fileName);
    LoadResult result;
    result.errors = loader.finish();
    if (result.errors.empty()) {
        auto lib = std::make_shared<Library>();
        lib->symbols_ = loader.takeSymbols();
        lib->folder_ = folder;
        lib->fallback_ = std::move(fallback);
        lib->classes_ = &classes;
        result.library = std::move(lib);
    }
    return result;
}

const Symbol* Library::find(const std::string& name) const
{
    if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second;
    return fallback_ ? fallback_->find(name) : nullptr;
}

std::shared_ptr<Clip> Library::create(const std::string& name) const
{
    auto it = symbols_.find(name);
    if (it == symbols_.end()) return fallback_ ? fallback_->create(name) : nullptr;
    auto clip = newClip(it->second, classes_);
    clip->bind(&it->second, weak_from_this().lock());
    clip->start();
    return clip;
}

std::shared_ptr<DisplayObject> Library::instantiate(const Placement& p) const
{
    std::shared_ptr<DisplayObject> obj;
    switch (p.kind) {
    case Placement::Kind::Instance: {
        // The symbol's own library builds it; the timeline starts it once it stands in
        // its parent, so that its first frame sees its name, position and parent.
        const Library* owner = this;
        while (owner && !owner->symbols_.count(p.symbol)) owner = owner->fallback_.get();
        if (!owner) return nullptr;
        const Symbol& s = owner->symbols_.find(p.symbol)->second;
        auto clip = newClip(s, owner->classes_);
        applyPlacement(*clip, p);
        clip->bind(&s, owner->weak_from_this().lock());
        return clip;
    }
    case Placement::Kind::Drawing:
        obj = std::make_shared<Shape>(p.drawing);
        break;
    case Placement::Kind::Text: {
        auto t = newTextField(p.field);
        t->setStatic(true);
        obj = t;
        break;
    }
    case Placement::Kind::Field:
        obj = newTextField(p.field);
        break;
    case Placement::Kind::List: {
        auto list = std::make_shared<ComboBox>();
        list->setPrompt(p.list.prompt);
        list->setBoxWidth(p.list.width);
        list->setRowCount(p.list.rowCount);
        list->setFontSize(p.list.fontSize);
        for (const auto& item : p.list.items) list->addItem(item);
        obj = list;
        break;
    }
    case Placement::Kind::ScrollBar: {
        auto bar = std::make_shared<ScrollBar>();
        bar->setBarHeight(p.scrollHeight);
        obj = bar;
        break;
    }
    case Placement::Kind::Sound:
        return nullptr;
    }
    applyPlacement(*obj, p);
    return obj;
}

}  // namespace rt
