#pragma once

#include <climits>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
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
    std::string at(const std::string& key) const { return sub(path_, key); }
    bool has(const std::string& key) const { return j_ && j_->contains(key); }
    bool valid() const { return j_ != nullptr; }

    const Json* get(const std::string& key);
    void fail(const std::string& key, const std::string& what) { r_.fail(at(key), "'" + key + "' " + what); }

    std::optional<double> number(const std::string& key, double lo = -kInf, double hi = kInf);
    std::optional<int> integer(const std::string& key, int lo, int hi = INT_MAX);
    std::optional<bool> flag(const std::string& key);
    std::optional<std::string> text(const std::string& key);
    std::optional<Rgba> colour(const std::string& key);
    std::optional<Rgb> rgb(const std::string& key);
    // An array of stage coordinates: exactly `count` of them, or any number when count is 0.
    std::optional<std::vector<double>> numbers(const std::string& key, const std::string& form, std::size_t count = 0);
    // A file named relative to `folder`, as an absolute path; reports it when missing.
    std::string file(const std::string& key, const std::string& kind, const std::filesystem::path& folder);

    void finish();

private:
    Reporter& r_;
    const Json* j_ = nullptr;
    std::string path_;
    std::set<std::string> known_;
};

}  // namespace rt::detail
