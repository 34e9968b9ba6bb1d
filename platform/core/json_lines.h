#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt::detail {

using Json = nlohmann::json;

// A place in a JSON document: keys and array indexes joined by a character no key holds.
constexpr char kSep = '\x1f';
std::string sub(const std::string& path, const std::string& key);
std::string sub(const std::string& path, std::size_t index);
std::vector<std::string> segments(const std::string& path);

// The line where objects and arrays first nest deeper than `limit`, or 0. Run before the
// parser, whose memory and time would grow with the square of the depth.
int lineNestedTooDeep(std::string_view text, int limit);

// The line where each object, array and key of a JSON text starts; nlohmann keeps no positions.
class LineIndex : public nlohmann::json_sax<Json> {
public:
    struct Duplicate {
        std::string path;
        int line;
    };

    explicit LineIndex(const std::string& text);

    // The line of the deepest recorded place on the way to `path`.
    int line(std::string path) const;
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
    bool key(string_t& k) override;
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Level {
        std::string path;
        bool array = false;
        std::size_t next = 0;
        std::string key;
        std::set<std::string> keys;
    };

    std::string enter();
    bool scalar();
    bool open(bool array);
    bool close();

    int line_ = 1;
    std::vector<Level> levels_;
    std::unordered_map<std::string, int> lines_;
    std::vector<Duplicate> duplicates_;
};

}  // namespace rt::detail
