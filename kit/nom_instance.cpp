/*
 * Picks one character of an instance name, counted in code points, and reads it as a digit.
 */
#include "nom_instance.h"

#include "platform/core/utf8.h"

namespace kit {

std::string caractereDuNom(const rt::DisplayObject& o, std::size_t index)
{
    std::u32string name = rt::toUtf32(o.name());
    if (index >= name.size()) return {};
    return rt::toUtf8(name.substr(index, 1));
}

unsigned chiffreDuNom(const rt::DisplayObject& o, std::size_t index)
{
    std::string c = caractereDuNom(o, index);
    // A short name gives no byte and a non-ASCII character several, so both fail the size test.
    if (c.size() != 1 || c[0] < '0' || c[0] > '9') return 0;
    return unsigned(c[0] - '0');
}

}  // namespace kit
