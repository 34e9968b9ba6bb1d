#pragma once

#include <climits>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"
#include "json_lines.h"
#include "reporter.h"

namespace rt::detail {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The int a JSON value holds exactly, if any.
std::optional<int> wholeNumber(const Json& j);

// One JSON object being read. Typed reads report wrong types and ranges; finish()
// reports every key that no read asked for.
class JsonObject {
public:
    JsonObject(Reporter& r, const Json& j, std::string path, const std::string& what);
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    const std::string& path() const { return path_; }
    std::string at(std::string_view key) const { return sub(path_, std::string(key)); }
    bool has(std::string_view key) const { return indexOf(key) != kAbsent; }
    bool valid() const { return valid_; }

    const Json* get(std::string_view key);
    void fail(std::string_view key, const std::string& what);

    std::optional<double> number(std::string_view key, double lo = -kInf, double hi = kInf);
    std::optional<int> integer(std::string_view key, int lo, int hi = INT_MAX);
    std::optional<bool> flag(std::string_view key);
    std::optional<std::string> text(std::string_view key);
    std::optional<Rgba> colour(std::string_view key);
    std::optional<Rgb> rgb(std::string_view key);
    // An array of stage coordinates: exactly `count` of them, or any number when count is 0.
    std::optional<std::vector<double>> numbers(std::string_view key, const std::string& form, std::size_t count = 0);
    // A file named relative to `folder`, as an absolute path; reports it when missing.
    std::string file(std::string_view key, const std::string& kind, const std::filesystem::path& folder);

    void finish();

private:
    // Objects hold a few keys, most reads ask for one that is absent: a scan that compares
    // lengths first beats the map's string comparisons.
    struct Member {
        std::string_view key;
        const Json* value;
        bool asked = false;
    };
    static constexpr std::size_t kAbsent = std::size_t(-1);
    std::size_t indexOf(std::string_view key) const;

    Reporter& r_;
    bool valid_ = false;  // the value is an object
    std::string path_;
    std::vector<Member> members_;  // in the map's order, so that problems come in key order
};

}  // namespace rt::detail
