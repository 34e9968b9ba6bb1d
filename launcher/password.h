#pragma once

#include <string>
#include <string_view>

namespace launcher {

// Exactly three letters a to z.
bool isValidPassword(std::string_view pw);
// The password hashed by the system's strongest method with a fresh random salt; empty when
// the password is not valid.
std::string makePasswordRecord(std::string_view pw);
// A record of the system's password hashing, or of the older "salt$" + 64 lower-case hex
// digits of SHA-256(salt + password), still read until the password is stored again.
bool isValidPasswordRecord(std::string_view record);
// False for an empty or malformed record, and for any typed text that is not a valid password.
bool passwordMatches(const std::string& record, std::string_view typed);

}  // namespace launcher
