#include <algorithm>

#include "launcher.h"
#include "sha256.h"

namespace launcher {

namespace {
constexpr std::size_t kHexDigits = 64;

bool isLowerHex(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Takes as long whatever the first differing digit, so timing tells nothing.
bool sameDigits(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    unsigned diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= unsigned(a[i] ^ b[i]);
    return diff == 0;
}
}  // namespace

bool isValidPassword(std::string_view pw)
{
    return pw.size() == 3 && std::all_of(pw.begin(), pw.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string makePasswordRecord(std::string_view pw, std::string_view salt)
{
    if (!isValidPassword(pw) || salt.empty() || salt.find('$') != std::string_view::npos) return {};
    std::string salted(salt);
    salted += pw;
    return std::string(salt) + "$" + sha256Hex(salted);
}

bool isValidPasswordRecord(std::string_view record)
{
    auto dollar = record.find('$');
    if (dollar == std::string_view::npos || dollar == 0) return false;
    std::string_view digest = record.substr(dollar + 1);
    return digest.size() == kHexDigits && isLowerHex(digest);
}

bool passwordMatches(const std::string& record, std::string_view typed)
{
    if (!isValidPasswordRecord(record) || !isValidPassword(typed)) return false;
    auto dollar = record.find('$');
    std::string_view salt(record.data(), dollar);
    std::string_view digest(record.data() + dollar + 1, record.size() - dollar - 1);
    std::string salted(salt);
    salted += typed;
    return sameDigits(sha256Hex(salted), digest);
}

}  // namespace launcher
