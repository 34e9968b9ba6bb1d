/*
 * Reads and writes a clip's exposed variables by name, converting between their own types and
 * Value. The table stores bare pointers, so the variables must outlive it, and set() changes the
 * clip's variable directly. get() returns a copy, or nothing for an unknown name.
 */
#include "members.h"

#include <cmath>

#include "numbers.h"

namespace rt {

namespace {
// Text that cannot be read as a number counts as 0, so writing such text to a numeric member sets
// it to 0 without an error.
double asNumber(const Value& v)
{
    if (auto d = std::get_if<double>(&v)) return *d;
    if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    auto n = readTypedNumber(std::get<std::string>(v));
    return n ? *n : 0;
}
std::string asText(const Value& v)
{
    if (auto d = std::get_if<double>(&v)) return numberToText(*d);
    if (auto b = std::get_if<bool>(&v)) return boolToText(*b);
    return std::get<std::string>(v);
}
}  // namespace

std::optional<Value> MemberTable::get(const std::string& name) const
{
    auto it = slots_.find(name);
    if (it == slots_.end()) return std::nullopt;
    return std::visit(
        [](auto* p) -> Value {
            using T = std::remove_pointer_t<decltype(p)>;
            // Both integer types are given out as double, which holds each 32-bit value exactly.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) return *p;
            else return double(*p);
        },
        it->second);
}

// The member's type decides the conversion: 2.7 is stored as 2 in an int, as true in a bool and as
// text in a string.
bool MemberTable::set(const std::string& name, const Value& v)
{
    auto it = slots_.find(name);
    if (it == slots_.end()) return false;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (auto b = std::get_if<bool>(&v)) *p = *b;
                else *p = asNumber(v) != 0;
            } else if constexpr (std::is_same_v<T, std::string>) {
                *p = asText(v);
            } else if constexpr (std::is_same_v<T, double>) {
                *p = asNumber(v);
            } else if constexpr (std::is_same_v<T, unsigned>) {
                // A negative number goes through a signed 64-bit integer, because converting it
                // straight to unsigned is undefined. So -1.5 becomes -1 and wraps to 4294967295 in
                // 32 bits.
                double d = std::trunc(asNumber(v));
                *p = d < 0 ? unsigned(std::int64_t(d)) : unsigned(d);
            } else {
                *p = int(std::trunc(asNumber(v)));
            }
        },
        it->second);
    return true;
}

}  // namespace rt
