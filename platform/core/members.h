#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace rt {

using Value = std::variant<double, bool, std::string>;

// Named members that a clip exposes: read by the scenario runner, and the one way a
// widget writes a flag or a counter of the clip that holds it.
class MemberTable {
public:
    using Slot = std::variant<int*, unsigned*, double*, bool*, std::string*>;

    void expose(const std::string& name, int* p) { slots_[name] = p; }
    void expose(const std::string& name, unsigned* p) { slots_[name] = p; }
    void expose(const std::string& name, double* p) { slots_[name] = p; }
    void expose(const std::string& name, bool* p) { slots_[name] = p; }
    void expose(const std::string& name, std::string* p) { slots_[name] = p; }
    // A clip's members as one table of names and places.
    void expose(std::initializer_list<std::pair<const char*, Slot>> table)
    {
        for (const auto& [name, p] : table) slots_[name] = p;
    }

    bool contains(const std::string& name) const { return slots_.count(name) != 0; }
    std::optional<Value> get(const std::string& name) const;
    // Converts to the member's own type (stores truncate); false when there is no such member.
    bool set(const std::string& name, const Value& v);

private:
    std::map<std::string, Slot> slots_;
};

}  // namespace rt
