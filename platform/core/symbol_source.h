#pragma once

#include <memory>
#include <string>

namespace rt {

class DisplayObject;
struct Placement;
struct Symbol;

// Where a clip's timeline finds its symbols and makes its children: the library that made it.
class SymbolSource {
public:
    virtual const Symbol* find(const std::string& name) const = 0;
    // The object a placement makes.
    virtual std::shared_ptr<DisplayObject> instantiate(const Placement& p) const = 0;

protected:
    ~SymbolSource() = default;
};

}  // namespace rt
