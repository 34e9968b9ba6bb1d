#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::detail {

// What in a style sheet (or a style attribute, or any attribute value, which may hold
// `url(...)`) would fetch something from outside the drawing, read as CSS reads it:
// escapes decoded, comments skipped, names in any case. "imports a style sheet from outside
// itself", "refers to 'x' outside itself", or nothing.
std::optional<std::string> styleReferenceProblem(std::string_view css);

// A reference that stays inside the file: a fragment, or data carried in the reference itself.
bool staysInside(std::string_view ref);
std::string shortQuote(std::string_view s);

}  // namespace rt::detail
