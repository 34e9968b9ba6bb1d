/*
 * Turns the members of one JSON object into checked C++ values and reports what is wrong with them
 * to a Reporter. The constructor lists the members, the typed reads look them up through get(),
 * which marks them as asked, and finish() reports those still unmarked, so it has to come after
 * the last read. A read that returns an optional is empty both for an absent key and for a bad
 * value, but only the bad value is reported. Keys and values stay in the caller's JSON, which must
 * outlive the reader.
 */
#include "json_object.h"

#include <algorithm>
#include <cmath>

#include "artwork_limits.h"
#include "numbers.h"

namespace rt::detail {

namespace fs = std::filesystem;

namespace {

// An infinite bound is left out of the message. With both bounds open no finite value can fail, so
// that case needs no wording.
std::string rangeText(double lo, double hi)
{
    if (lo == -kInf) return "must be at most " + numberToText(hi);
    if (hi == kInf) return "must be at least " + numberToText(lo);
    return "must be between " + numberToText(lo) + " and " + numberToText(hi);
}

// Compares whole path components, so /art/lab2/a.svg is not inside /art/lab. The folder itself
// does not count as inside: something must remain of p after it.
bool isInside(const fs::path& p, const fs::path& folder)
{
    if (p.empty() || folder.empty()) return false;
    auto [f, q] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
    return f == folder.end() && q != p.end();
}

}  // namespace

// Goes by value and not by JSON type: 3.0 gives 3, while 2.5 gives nothing. The range is tested
// before the cast, because converting a double that int cannot hold is undefined.
std::optional<int> wholeNumber(const Json& j)
{
    if (!j.is_number()) return std::nullopt;
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return std::nullopt;
    return int(d);
}

// A value that is not an object is reported once here. The member list then stays empty, so later
// reads find nothing and finish() adds no further problem.
JsonObject::JsonObject(Reporter& r, const Json& j, std::string path, const std::string& what)
    : r_(r), path_(std::move(path))
{
    if (j.is_object()) {
        valid_ = true;
        members_.reserve(j.size());
        for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) members_.push_back({key, &value});
    } else {
        r_.fail(path_, what + " must be an object");
    }
}

std::size_t JsonObject::indexOf(std::string_view key) const
{
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i].key.size() == key.size() && members_[i].key == key) return i;
    return kAbsent;
}

// Marks the key even when its value later proves to have the wrong type, so that finish() does not
// report it again as unknown. has() leaves the mark alone.
const Json* JsonObject::get(std::string_view key)
{
    const std::size_t i = indexOf(key);
    if (i == kAbsent) return nullptr;
    members_[i].asked = true;
    return members_[i].value;
}

void JsonObject::fail(std::string_view key, const std::string& what)
{
    r_.fail(at(key), "'" + std::string(key) + "' " + what);
}

std::optional<double> JsonObject::number(std::string_view key, double lo, double hi)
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

std::optional<int> JsonObject::integer(std::string_view key, int lo, int hi)
{
    const Json* v = get(key);
    if (!v) return std::nullopt;
    auto n = wholeNumber(*v);
    if (!n) fail(key, "must be a whole number");
    else if (*n < lo || *n > hi) fail(key, rangeText(lo, hi == INT_MAX ? kInf : hi));
    else return n;
    return std::nullopt;
}

std::optional<bool> JsonObject::flag(std::string_view key)
{
    const Json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        fail(key, "must be true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> JsonObject::text(std::string_view key)
{
    const Json* v = get(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        fail(key, "must be a string");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<Rgba> JsonObject::colour(std::string_view key)
{
    auto t = text(key);
    if (!t) return std::nullopt;
    auto c = parseColour(*t);
    if (!c) fail(key, "is not a colour \"#rrggbb\" or \"#rrggbbaa\": \"" + *t + "\"");
    return c;
}

std::optional<Rgb> JsonObject::rgb(std::string_view key)
{
    auto t = text(key);
    if (!t) return std::nullopt;
    auto c = parseColour(*t);
    // Seven characters are '#' and six digits; the form with alpha has nine and is refused, since
    // only the rgb part is returned.
    if (!c || t->size() != 7) {
        fail(key, "is not a colour \"#rrggbb\": \"" + *t + "\"");
        return std::nullopt;
    }
    return c->rgb;
}

std::optional<std::vector<double>> JsonObject::numbers(std::string_view key, const std::string& form, std::size_t count)
{
    const Json* v = get(key);
    if (!v) return std::nullopt;
    // With count 0 an empty array passes too.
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
    // Checked after the types, so that the message can tell a wrong shape from a coordinate that
    // is too large.
    if (std::any_of(out.begin(), out.end(), [](double d) { return std::fabs(d) > kMaxCoordinate; })) {
        fail(key, "values " + rangeText(-kMaxCoordinate, kMaxCoordinate));
        return std::nullopt;
    }
    return out;
}

std::string JsonObject::file(std::string_view key, const std::string& kind, const fs::path& folder)
{
    auto name = text(key);
    if (!name) return {};
    if (name->empty()) {
        fail(key, "must name a " + kind + " file");
        return {};
    }
    // Symbolic links are followed, so that none leads out of the folder either.
    std::error_code ec;
    const fs::path given(*name);
    const fs::path root = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    // The weak form accepts a path whose last parts do not exist, which leaves a missing file to
    // its own message below. An error here gives an empty path, which isInside() refuses.
    const fs::path resolved = ec ? fs::path() : fs::weakly_canonical(root / given, ec);
    if (given.has_root_path() || !isInside(resolved, root)) {
        fail(key, "names the " + kind + " file '" + *name + "', outside the artwork folder");
        return {};
    }
    // A missing file is reported but its path is still returned; the empty string is kept for the
    // earlier failures and for an absent key.
    if (!fs::is_regular_file(resolved, ec)) fail(key, "names a missing " + kind + " file '" + *name + "'");
    return resolved.string();
}

void JsonObject::finish()
{
    for (const Member& m : members_)
        if (!m.asked) r_.fail(at(m.key), "unknown key '" + std::string(m.key) + "'");
}

}  // namespace rt::detail
