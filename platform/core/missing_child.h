#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>

namespace rt {

// A lookup by name that gave nothing usable, kept by the empty handle it returned, so that a
// use of that handle can say where the code asked and for what.
struct MissingChild {
    std::string path;   // as asked: "questionTP.reponse1.valeur"
    std::string absent; // the first name not found ("reponse1"), empty when the object is there
    std::string inside; // what of the path was found before it ("questionTP")
    std::string under;  // the object asked, by its names from its module's main clip
    std::string wanted; // the type asked, when the object is there but is not of it
    std::string found;
    std::source_location where;

    // "labs/x/y.cpp:12: used 'a.b' under 'TP305', which does not exist (no 'b' in 'a')"
    std::string text() const;
    // The call site and the path: one fault however many times it runs.
    std::string place() const;
};

using MissingChildPtr = std::shared_ptr<const MissingChild>;
using MissingChildHandler = std::function<void(const MissingChild&)>;

// What a use of a missing child does. The default suits a pupil's window: the use stays
// harmless and each place is said once on standard error. Test and scenario runs install a
// handler that fails.
void useOfMissingChild(const MissingChild& m);

// A handler that writes each place once to `out`, after `prefix`.
MissingChildHandler sayOncePerPlace(std::ostream& out, std::string prefix);

// Installs a handler for its lifetime and puts the previous one back after.
class MissingChildScope {
public:
    explicit MissingChildScope(MissingChildHandler h);
    ~MissingChildScope();
    MissingChildScope(const MissingChildScope&) = delete;
    MissingChildScope& operator=(const MissingChildScope&) = delete;

private:
    MissingChildHandler previous_;
};

// The readable name of a type ("rt::TextField").
std::string typeName(const std::type_info& t);

}  // namespace rt
