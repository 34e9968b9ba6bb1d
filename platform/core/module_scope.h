#pragma once

namespace rt {

// Runs code on behalf of a module, so that what it attaches or starts is known to be its own.
class ModuleScope {
public:
    explicit ModuleScope(int module);
    ~ModuleScope();
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;

    // The module whose code runs now; 0 for the runtime's own.
    static int active();

private:
    int previous_;
};

}  // namespace rt
