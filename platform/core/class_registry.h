/*
 * Maps names to clip factories, so that a class known only by its name at run time can be built.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "clip.h"

namespace rt {

// C++ classes that symbols name as their linkage.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    static ClassRegistry& global();

    template <class T>
    void add(const std::string& name)
    {
        factories_[name] = [] { return std::make_shared<T>(); };
    }
    // Adding a name again replaces its factory; clips already made are unaffected.
    void add(const std::string& name, Factory f) { factories_[name] = std::move(f); }
    bool contains(const std::string& name) const { return factories_.count(name) != 0; }
    std::shared_ptr<Clip> make(const std::string& name) const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace rt
