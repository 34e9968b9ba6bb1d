#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt::detail {

// The elements of a drawing and the `<use>` references between them, to bound what the
// references expand to when the drawing is painted: a few lines of nested `<use>` can
// otherwise stand for billions of elements.
class UseGraph {
public:
    // An element under `parent` (-1 for the root); `use` is the id a <use> names, or empty.
    int add(int parent, std::string id, std::string use);
    // "expands to more than N elements through <use>", "a <use> refers to itself", or nothing.
    std::optional<std::string> problem(std::uint64_t maxElements) const;

private:
    struct Element {
        std::vector<int> children;
        std::string use;
    };
    std::vector<Element> elements_;
    std::unordered_map<std::string, int> ids_;
};

}  // namespace rt::detail
