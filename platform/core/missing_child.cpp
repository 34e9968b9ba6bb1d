/*
 * Reports the use of a child that a lookup did not find or found with another type.
 * useOfMissingChild() passes the record to one handler shared by the whole program, which
 * MissingChildScope can replace for a time.
 */
#include "missing_child.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

namespace rt {

namespace {

// Names relative to the source tree, as the failures of the scenario runner name files. The
// compiler may have been given them relative to the build folder.
std::string sourceFile(const char* file)
{
    namespace fs = std::filesystem;
    // An absolute file name replaces the build folder in this join. With build folder /p/build,
    // the name ../core/a.cpp becomes /p/core/a.cpp and then core/a.cpp.
    fs::path p = fs::path(PAILLASSE_BUILD_DIR) / file;
    fs::path inTree = p.lexically_normal().lexically_relative(PAILLASSE_SOURCE_DIR);
    // Files outside the source tree keep the name the compiler gave.
    if (inTree.empty() || *inTree.begin() == "..") return file;
    return inTree.string();
}

// Returns a reference, so that a scope can swap the handler in place.
MissingChildHandler& handler()
{
    static MissingChildHandler h = sayOncePerPlace(std::cerr, "paillasse: ");
    return h;
}

}  // namespace

std::string MissingChild::text() const
{
    std::string out = sourceFile(where.file_name()) + ":" + std::to_string(where.line()) + ": used '" +
                      path + "' under '" + under + "'";
    if (!wanted.empty()) return out + " as a " + wanted + ", but it is a " + found;
    out += ", which does not exist";
    if (!inside.empty()) out += " (no '" + absent + "' in '" + inside + "')";
    return out;
}

// The column keeps apart two lookups of the same path on one line.
std::string MissingChild::place() const
{
    return std::string(where.file_name()) + ":" + std::to_string(where.line()) + ":" + std::to_string(where.column()) +
           " " + path;
}

void useOfMissingChild(const MissingChild& m)
{
    // An empty handler is allowed and makes such uses silent.
    if (handler()) handler()(m);
}

MissingChildHandler sayOncePerPlace(std::ostream& out, std::string prefix)
{
    // Shared, because copies of a std::function copy its captures: all copies of one handler must
    // remember the same places. The stream is held by reference and must outlive them.
    auto said = std::make_shared<std::set<std::string>>();
    return [&out, prefix = std::move(prefix), said](const MissingChild& m) {
        if (said->insert(m.place()).second) out << prefix << m.text() << "\n";
    };
}

MissingChildScope::MissingChildScope(MissingChildHandler h) : previous_(std::exchange(handler(), std::move(h))) {}

// Nested scopes must end in reverse order, or an older handler would come back too early.
MissingChildScope::~MissingChildScope() { handler() = std::move(previous_); }

std::string typeName(const std::type_info& t)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : t.name();
    // The demangled name is allocated with malloc, so it is freed here after the copy; freeing
    // null does nothing.
    std::free(readable);
    return out;
}

}  // namespace rt
