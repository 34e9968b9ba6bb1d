/*
 * Decides whether a text may stand as the host of an https link, and builds the link only if so.
 * An optional port is cut off and checked first, then the name is walked label by label up to the
 * last, which must not read as a number.
 */
#include "site.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace launcher {

namespace {
bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isValidLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!isAsciiAlnum(c) && c != '-') return false;
    return true;
}

// A label a URL parser reads as a number (decimal, octal, or hexadecimal after "0x"); a host
// that ends in one is taken for an IP address in one of its many spellings.
bool isNumber(std::string_view label)
{
    // A bare "0x" counts as a number too, since all_of holds for an empty range.
    if (label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X'))
        return std::all_of(label.begin() + 2, label.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    return std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isValidPort(std::string_view port)
{
    if (port.empty() || port.size() > 5) return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be used up, so "80a" fails; "65536" parses but is out of range.
    return ec == std::errc{} && end == port.data() + port.size() && value >= 1 && value <= 65535;
}
}  // namespace

bool isValidHost(std::string_view host)
{
    // The cut is at the first colon, so a second one ends up in the port and fails there.
    if (auto colon = host.find(':'); colon != std::string_view::npos) {
        if (!isValidPort(host.substr(colon + 1))) return false;
        host = host.substr(0, colon);
    }
    if (host.empty() || host.size() > 253) return false;
    while (true) {
        auto dot = host.find('.');
        std::string_view label = host.substr(0, dot);
        if (!isValidLabel(label)) return false;
        // Only the last label decides: "4.a" passes, "a.4" does not. A trailing dot leaves an
        // empty last label, which isValidLabel refuses.
        if (dot == std::string_view::npos) return !isNumber(label);
        host = host.substr(dot + 1);
    }
}

std::optional<std::string> lienDuSite(std::string_view host, std::string_view page)
{
    if (!isValidHost(host)) return std::nullopt;
    return "https://" + std::string(host) + "/" + std::string(page);
}

}  // namespace launcher
