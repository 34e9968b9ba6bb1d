/*
 * Makes the record a teacher password is stored as, and checks typed text against it. New records
 * come from the system's crypt functions, while the older salted SHA-256 form is still accepted. A
 * check tells the two forms apart by their shape, hashes the typed text again with the record's
 * own salt and compares the results.
 */
#include "password.h"

#include <algorithm>
#include <crypt.h>

#include "sha256.h"

namespace launcher {

namespace {
constexpr std::size_t kOldDigestDigits = 64;

bool isLowerHex(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool isCryptChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/' ||
           c == '$';
}

// Takes as long whatever the first differing character, so timing tells nothing.
bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    unsigned diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff |= unsigned(a[i] ^ b[i]);
    return diff == 0;
}

// The form written before records went through the system's password hashing:
// "salt$" and the SHA-256 of salt + password in lower-case hex.
bool isOldRecord(std::string_view record)
{
    auto dollar = record.find('$');
    // An empty salt is refused, which keeps the forms apart: a crypt record has its first '$' at
    // position 0.
    if (dollar == std::string_view::npos || dollar == 0) return false;
    std::string_view digest = record.substr(dollar + 1);
    return digest.size() == kOldDigestDigits && isLowerHex(digest);
}

std::string oldDigest(std::string_view salted)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : sha256(salted)) {
        // High half first: byte 0x3f gives 3, then 15, so "3f".
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}

bool isHashedRecord(std::string_view record)
{
    if (record.size() < 2 || record.size() >= CRYPT_OUTPUT_SIZE || record.front() != '$' || record.back() == '$')
        return false;
    // This must precede c_str() below: it refuses an embedded NUL, which would cut short the text
    // that crypt_checksalt sees.
    if (!std::all_of(record.begin(), record.end(), isCryptChar)) return false;
    return crypt_checksalt(std::string(record).c_str()) == CRYPT_SALT_OK;
}
}  // namespace

bool isValidPassword(std::string_view pw)
{
    return pw.size() == 3 && std::all_of(pw.begin(), pw.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string makePasswordRecord(std::string_view pw)
{
    if (!isValidPassword(pw)) return {};
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No method named and no bytes given: the strongest method, with random bytes from the system.
    if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, setting, sizeof setting)) return {};
    // crypt_r needs its work area zeroed before first use. The result may point into it, so it is
    // returned as a string copy.
    crypt_data data{};
    const char* hashed = crypt_r(std::string(pw).c_str(), setting, &data);
    // Failure can come back as null or as a text starting with '*', so both are tested.
    if (!hashed || hashed[0] != '$') return {};
    return hashed;
}

bool isValidPasswordRecord(std::string_view record) { return isHashedRecord(record) || isOldRecord(record); }

bool passwordMatches(const std::string& record, std::string_view typed)
{
    if (!isValidPassword(typed)) return false;
    if (isOldRecord(record)) {
        auto dollar = record.find('$');
        // The '$' is not hashed: salt "ab" and typed "xyz" give "abxyz".
        std::string salted = record.substr(0, dollar) + std::string(typed);
        return sameText(oldDigest(salted), std::string_view(record).substr(dollar + 1));
    }
    if (!isHashedRecord(record)) return false;
    crypt_data data{};
    // The whole record serves as the setting: crypt_r takes the method and salt from its start, so
    // the right password reproduces the record exactly.
    const char* hashed = crypt_r(std::string(typed).c_str(), record.c_str(), &data);
    return hashed && sameText(hashed, record);
}

}  // namespace launcher
