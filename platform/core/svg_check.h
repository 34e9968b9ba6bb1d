#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt::detail {

// What keeps a drawing file from being painted safely, or nothing: it must be one SVG
// document of bounded size, well-formed XML without entity declarations (no expansion
// bombs), that refers to nothing outside itself (references are "#id" or data: URLs).
// Problems read "line 3: what is wrong" (or "is empty").
std::optional<std::string> svgFileProblem(const std::filesystem::path& file);
std::optional<std::string> svgTextProblem(std::string_view text);

}  // namespace rt::detail
