/*
 * Checks symbols once their placements are read, for faults that show only when several placements
 * or symbols are seen together. Name clashes and scroll targets are looked for within one symbol
 * and reported against the reporter's current file; unknown references and expansion are checked
 * over the whole map, finding each file through the places map. That map must therefore hold an
 * entry for each symbol, or at() throws. Problems are only collected: the symbols stay unchanged.
 */
#include "artwork_checks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "artwork_limits.h"

namespace rt::detail {

namespace {

// Both ends belong to a span: 1-5 and 5-9 overlap, 1-4 and 5-9 do not.
bool overlap(const Placement& a, const Placement& b) { return a.first <= b.last && b.first <= a.last; }

}  // namespace

void checkNames(Reporter& rep, const Symbol& s)
{
    std::map<std::string, std::vector<const Placement*>> byName;
    for (const auto& p : s.placements)
        if (!p.name.empty()) byName[p.name].push_back(&p);
    // Each placement is compared with the earlier ones of its name and reported at most once,
    // against the first it overlaps. With spans 1-3, 2-5 and 4-6, the second is reported against
    // the first and the third against the second.
    for (const auto& [name, ps] : byName)
        for (std::size_t i = 1; i < ps.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (overlap(*ps[k], *ps[i])) {
                    rep.fail(ps[i]->path, "instance name '" + name + "' is already used on " +
                                              spanText(ps[k]->first, ps[k]->last) + " (line " +
                                              std::to_string(rep.line(ps[k]->path)) + ")");
                    break;
                }
}

void checkScrollTargets(Reporter& rep, const Symbol& s)
{
    for (const auto& bar : s.placements) {
        if (bar.kind != Placement::Kind::ScrollBar || bar.scrollTarget.empty()) continue;
        // One shared frame is enough; the field need not be there for the whole span of the bar.
        bool found = std::any_of(s.placements.begin(), s.placements.end(), [&](const Placement& p) {
            return (p.kind == Placement::Kind::Field || p.kind == Placement::Kind::Text) && p.name == bar.scrollTarget &&
                   overlap(p, bar);
        });
        if (!found) rep.fail(bar.path, "scroll bar target '" + bar.scrollTarget + "' is no text field on its frames");
    }
}

void checkReferences(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places,
                     const SymbolSource* fallback)
{
    for (const auto& [name, s] : symbols)
        for (const auto& p : s.placements) {
            if (p.kind != Placement::Kind::Instance || p.symbol.empty()) continue;
            if (symbols.count(p.symbol) || (fallback && fallback->find(p.symbol))) continue;
            // The file is looked up rather than taken from the reporter's current one, since the
            // symbols may come from several files.
            rep.add(places.at(name).file, rep.lineIn(places.at(name).file, p.path), name, "unknown symbol '" + p.symbol + "'");
        }
}

// Walked with a stack of its own: a chain of symbols as long as a file can hold must not
// take the program's stack with it.
void checkExpansion(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places,
                    const SymbolSource* fallback)
{
    struct Size {
        std::uint64_t objects = 1;  // saturated just past the limit
        int depth = 1;
        bool reported = false;  // over a limit, and said so here or in a symbol it places
    };
    struct Step {
        const Symbol* symbol;
        // False for a symbol found in the fallback; its own placements are then resolved in the
        // fallback alone.
        bool own;  // of this library: its placements name this library's symbols first
        // Index of the next placement to look at, so that the walk resumes here once a child is
        // measured.
        std::size_t next = 0;
        Size size;
    };
    // Results are kept by symbol address, so a symbol placed in many spots is walked only once.
    std::map<const Symbol*, Size> done;
    std::map<const Symbol*, std::size_t> open;  // on the stack, at that index
    std::vector<Step> stack;
    auto problem = [&](const std::string& name, const std::string& path, const std::string& what) {
        const auto& place = places.at(name);
        rep.add(place.file, rep.lineIn(place.file, path), name, what);
    };
    auto resolve = [&](const std::string& name, bool own) -> std::pair<const Symbol*, bool> {
        if (own)
            if (auto it = symbols.find(name); it != symbols.end()) return {&it->second, true};
        return {fallback ? fallback->find(name) : nullptr, false};
    };
    for (const auto& [rootName, root] : symbols) {
        if (done.count(&root)) continue;
        stack.push_back({&root, true, 0, {}});
        open[&root] = 0;
        while (!stack.empty()) {
            Step& top = stack.back();
            const auto& ps = top.symbol->placements;
            if (top.next < ps.size()) {
                // next moves on before any push: push_back below may reallocate the stack and
                // leave top and its size dangling, hence the continue right after it.
                const Placement& p = ps[top.next++];
                if (p.kind == Placement::Kind::Sound) continue;
                if (p.kind != Placement::Kind::Instance) {
                    // A drawing costs what its shapes cost to paint.
                    const std::uint64_t cost = p.drawing ? std::max<std::size_t>(1, p.drawing->primitives.size()) : 1;
                    // Capping at one past the limit still shows the excess and keeps repeated
                    // doubling from overflowing: 99990 + 20 is stored as 100001.
                    top.size.objects = std::min(top.size.objects + cost, kMaxSymbolObjects + 1);
                    continue;
                }
                auto [child, own] = resolve(p.symbol, top.own);
                // Nothing to measure; checkReferences is the one that reports unknown names.
                if (!child) continue;
                // A child still on the stack closes a loop. If A places B and B places A, the
                // stack from A's index gives "A -> B -> A", reported at B's placement.
                if (auto o = open.find(child); o != open.end() && top.own) {
                    std::string loop;
                    for (std::size_t i = o->second; i < stack.size(); ++i) loop += stack[i].symbol->name + " -> ";
                    problem(top.symbol->name, p.path, "instantiates itself recursively: " + loop + child->name);
                    continue;
                }
                // A loop within the fallback is not reported here, but it must not be pushed
                // either, or the walk would never end.
                if (open.count(child)) continue;
                if (auto d = done.find(child); d != done.end()) {
                    Size& s = top.size;
                    // The child's full count is added for each placement: if each symbol places
                    // the next twice, the counts from the innermost out are 1, 3, 7, 15.
                    s.objects = std::min(s.objects + d->second.objects, kMaxSymbolObjects + 1);
                    s.depth = std::max(s.depth, d->second.depth + 1);
                    s.reported = s.reported || d->second.reported;
                    continue;
                }
                open[child] = stack.size();
                stack.push_back({child, own, 0, {}});
                continue;
            }
            // Copied, because pop_back destroys the entry.
            Step finished = stack.back();
            stack.pop_back();
            open.erase(finished.symbol);
            Size& s = finished.size;
            // Said once, at the first symbol that goes over: those that place it go over with it.
            if (!s.reported && finished.own && (s.objects > kMaxSymbolObjects || s.depth > kMaxSymbolDepth)) {
                const std::string& name = finished.symbol->name;
                problem(name, places.at(name).path,
                        s.objects > kMaxSymbolObjects
                            ? "builds more than " + std::to_string(kMaxSymbolObjects) + " objects and shapes"
                            : "places symbols more than " + std::to_string(kMaxSymbolDepth) + " deep");
                s.reported = true;
            }
            // Stored with its reported flag, so symbols that place this one later stay silent. A
            // fallback symbol over a limit is not flagged; the first symbol of this library that
            // places it gets the report.
            done[finished.symbol] = s;
            if (!stack.empty()) {
                // The parent adds a child just measured the same way as one found in done.
                Size& up = stack.back().size;
                up.objects = std::min(up.objects + s.objects, kMaxSymbolObjects + 1);
                up.depth = std::max(up.depth, s.depth + 1);
                up.reported = up.reported || s.reported;
            }
        }
    }
}

}  // namespace rt::detail
