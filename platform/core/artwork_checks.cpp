#include "artwork_checks.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace rt::detail {

namespace {

bool overlap(const Placement& a, const Placement& b) { return a.first <= b.last && b.first <= a.last; }

}  // namespace

void checkNames(Reporter& rep, const Symbol& s)
{
    std::map<std::string, std::vector<const Placement*>> byName;
    for (const auto& p : s.placements)
        if (!p.name.empty()) byName[p.name].push_back(&p);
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
        bool found = std::any_of(s.placements.begin(), s.placements.end(), [&](const Placement& p) {
            return (p.kind == Placement::Kind::Field || p.kind == Placement::Kind::Text) && p.name == bar.scrollTarget &&
                   overlap(p, bar);
        });
        if (!found) rep.fail(bar.path, "scroll bar target '" + bar.scrollTarget + "' is no text field on its frames");
    }
}

void checkReferences(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places,
                     const Library* fallback)
{
    for (const auto& [name, s] : symbols)
        for (const auto& p : s.placements) {
            if (p.kind != Placement::Kind::Instance || p.symbol.empty()) continue;
            if (symbols.count(p.symbol) || (fallback && fallback->find(p.symbol))) continue;
            rep.add(places.at(name).file, rep.lineIn(places.at(name).file, p.path), name, "unknown symbol '" + p.symbol + "'");
        }
}

// A symbol that places itself, directly or through others, would be built forever.
void checkCycles(Reporter& rep, const std::map<std::string, Symbol>& symbols, const SymbolPlaces& places)
{
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> trail;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        marks[name] = Mark::Open;
        trail.push_back(name);
        for (const auto& p : symbols.at(name).placements) {
            if (p.kind != Placement::Kind::Instance || !symbols.count(p.symbol)) continue;
            Mark m = marks[p.symbol];
            if (m == Mark::Open) {
                std::string loop;
                for (auto it = std::find(trail.begin(), trail.end(), p.symbol); it != trail.end(); ++it) loop += *it + " -> ";
                rep.add(places.at(name).file, rep.lineIn(places.at(name).file, p.path), name, "instantiates itself recursively: " + loop + p.symbol);
            } else if (m == Mark::New) {
                visit(p.symbol);
            }
        }
        trail.pop_back();
        marks[name] = Mark::Done;
    };
    for (const auto& [name, s] : symbols)
        if (marks[name] == Mark::New) visit(name);
}

}  // namespace rt::detail
