/*
 * Works out on which line the parts of a JSON text stand. LineIndex runs the SAX parser over a
 * CountingIterator, which raises line_ as characters are consumed, while the callbacks keep a
 * stack of open containers and record a line under each key's or container's path. line() looks
 * such a path up afterwards.
 */
#include "json_lines.h"

#include <algorithm>
#include <iterator>

namespace rt::detail {

namespace {

// Counts the lines it walks over, so that the parser's progress gives positions.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* p = nullptr;
    // A pointer, so copies of the iterator all count into the same number.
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

}  // namespace

std::string sub(const std::string& path, const std::string& key) { return path + kSep + key; }
std::string sub(const std::string& path, std::size_t index) { return path + kSep + std::to_string(index); }

std::vector<std::string> segments(const std::string& path)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // Each segment follows its own separator, so start rests on one at every turn; an empty path
    // gives no segments.
    while (start < path.size()) {
        std::size_t end = path.find(kSep, start + 1);
        if (end == std::string::npos) end = path.size();
        out.push_back(path.substr(start + 1, end - start - 1));
        start = end;
    }
    return out;
}

int lineNestedTooDeep(std::string_view text, int limit)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Strings hold most of the bytes: jump to the quote that ends this one, the first
            // not escaped by an odd run of backslashes.
            for (std::size_t q = i;;) {
                q = text.find('"', q + 1);
                // An unclosed string ends the scan with 0, the answer for "not too deep".
                if (q == std::string_view::npos) return 0;
                std::size_t run = q;
                while (text[run - 1] == '\\') --run;
                // After two backslashes the quote closes the string, since they escape each other;
                // after one it is part of the text.
                if ((q - run) % 2 == 0) {
                    i = q;
                    break;
                }
            }
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(i), '\n'));
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return 0;
}

LineIndex::LineIndex(const std::string& text)
{
    CountingIterator first{text.data(), &line_}, last{text.data() + text.size(), &line_};
    Json::sax_parse(first, last, this);
}

int LineIndex::line(std::string path) const
{
    for (;;) {
        if (auto it = lines_.find(path); it != lines_.end()) return it->second;
        auto cut = path.rfind(kSep);
        if (cut == std::string::npos) return 1;
        // An unrecorded path, such as a plain array element, falls back to its nearest recorded
        // ancestor.
        path.resize(cut);
    }
}

bool LineIndex::key(string_t& k)
{
    auto& top = levels_.back();
    top.key = k;
    std::string path = sub(top.path, k);
    // A repeat is listed with its own line, while emplace below keeps the line of the first.
    if (!top.keys.insert(k).second) duplicates_.push_back({path, line_});
    lines_.emplace(path, line_);
    return true;
}

std::string LineIndex::enter()
{
    if (levels_.empty()) return {};
    auto& top = levels_.back();
    return top.array ? sub(top.path, top.next++) : sub(top.path, top.key);
}

bool LineIndex::scalar()
{
    // Plain elements only advance the index, so the object in [1, {}] gets index 1.
    if (!levels_.empty() && levels_.back().array) ++levels_.back().next;
    return true;
}

bool LineIndex::open(bool array)
{
    std::string path = enter();
    // For a member, key() has already stored this path, and emplace keeps the key's line even if
    // the bracket stands lower.
    lines_.emplace(path, line_);
    levels_.push_back({std::move(path), array, 0, {}, {}});
    return true;
}

bool LineIndex::close()
{
    levels_.pop_back();
    return true;
}

}  // namespace rt::detail
