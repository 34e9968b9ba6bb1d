/*
 * Turns the text of artwork files into a map of symbols, collecting problems in a reporter instead
 * of stopping at the first. readFile handles one file and passes each entry of its "symbols"
 * object to readSymbol. finish belongs after the last file, because symbols may name others from
 * another file; it runs the checks across symbols and returns the sorted problems.
 */
#include "artwork_reader.h"

#include <algorithm>

#include "artwork_limits.h"
#include "json_document.h"
#include "json_object.h"
#include "placement_reader.h"

namespace rt::detail {


void ArtworkReader::fileProblem(const std::string& fileName, const std::string& what)
{
    rep_.add(rep_.addFile(fileName), 0, "", what);
    unreadable_ = true;
}

void ArtworkReader::readFile(std::string text, const std::string& fileName)
{
    int file = rep_.addFile(fileName);
    rep_.enter(file);
    // Depth is measured on the raw text, before a JSON tree is built from it.
    if (int line = lineNestedTooDeep(text, kMaxJsonDepth)) {
        rep_.failAt(line, "bad JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        unreadable_ = true;
        return;
    }
    JsonDocument doc = parseDocument(text);
    if (doc.failed) {
        rep_.failAt(errorLine(doc, text), "bad JSON: " + errorReason(doc));
        unreadable_ = true;
        return;
    }
    // The text moves into the reporter here, so it must not be read below; the failure branches
    // above still needed it.
    rep_.keepText(file, std::move(text));
    try {
        if (doc.repeatedKey)
            for (const auto& d : rep_.lines(file)->duplicates()) {
                auto seg = segments(d.path);
                // A path of "symbols", "a" means that symbol a is defined twice; "symbols", "a",
                // "frames" is a repeated key, also reported under a. Other paths belong to no
                // symbol.
                rep_.setSymbol(seg.size() >= 2 && seg[0] == "symbols" ? seg[1] : "");
                rep_.failAt(d.line, seg.size() == 2 ? "is defined twice in this file" : "key '" + seg.back() + "' is given twice");
            }
        rep_.setSymbol("");
        JsonObject root(rep_, doc.value, "", "the file");
        const Json* syms = root.get("symbols");
        if (!syms || !syms->is_object()) {
            rep_.fail(root.at("symbols"), "the file needs a \"symbols\" object");
        } else {
            for (const auto& e : syms->items()) readSymbol(e.key(), e.value(), sub(root.at("symbols"), e.key()), file);
        }
        // readSymbol leaves its last symbol set, and whatever root.finish() reports belongs to the
        // file.
        rep_.setSymbol("");
        root.finish();
    } catch (const std::exception& e) {
        rep_.failAt(0, std::string("cannot be read: ") + e.what());
    }
}

void ArtworkReader::readSymbol(const std::string& name, const Json& j, const std::string& at, int file)
{
    rep_.setSymbol(name);
    // A problem does not end the reading: the symbol is still built, so its other problems show in
    // the same run.
    if (name.empty()) rep_.fail(at, "a symbol needs a name");
    Symbol s;
    s.name = name;
    s.file = rep_.file(file);
    JsonObject o(rep_, j, at, "a symbol");
    if (auto c = o.text("class")) {
        s.linkage = *c;
        if (!classes_.contains(*c)) o.fail("class", "names an unknown class '" + *c + "'");
    }
    // A missing or unusable count becomes 1. Frames and labels are filled in before the
    // placements, since readPlacement is given s as it stands.
    s.frames = o.integer("frames", 1).value_or(1);
    if (const Json* labels = o.get("labels")) {
        if (!labels->is_object()) o.fail("labels", "must be an object of frame numbers");
        else
            for (const auto& e : labels->items()) {
                auto f = wholeNumber(e.value());
                if (!f || *f < 1) rep_.fail(sub(o.at("labels"), e.key()), "label '" + e.key() + "' must be a frame number from 1");
                else s.labels[e.key()] = *f;
            }
    }
    s.autoplay = o.flag("autoplay").value_or(false);
    if (const Json* ps = o.get("placements")) {
        // A list that is too long is refused whole, which leaves the symbol without placements.
        if (!ps->is_array()) o.fail("placements", "must be an array");
        else if (ps->size() > kMaxPlacements)
            o.fail("placements", "holds " + std::to_string(ps->size()) + " placements (at most " +
                                     std::to_string(kMaxPlacements) + ")");
        else {
            s.placements.reserve(ps->size());
            for (std::size_t i = 0; i < ps->size(); ++i)
                s.placements.push_back(readPlacement(rep_, (*ps)[i], sub(o.at("placements"), i), s, folder_));
        }
    }
    o.finish();
    // These need the full list of placements, and the reporter still set to this symbol.
    checkNames(rep_, s);
    checkScrollTargets(rep_, s);

    // The first definition stays; a later one has been checked by now but is dropped.
    if (auto it = places_.find(name); it != places_.end()) {
        rep_.fail(at, "is defined twice (also at " + rep_.file(it->second.file) + ":" +
                          std::to_string(rep_.lineIn(it->second.file, it->second.path)) + ")");
        return;
    }
    // Both maps are filled together, as the checks in finish look up the place of each symbol
    // without testing for it.
    places_[name] = {file, at};
    symbols_[name] = std::move(s);
}

std::vector<std::string> ArtworkReader::finish()
{
    // A file that did not parse may hold the symbols that others name.
    if (!unreadable_) checkReferences(rep_, symbols_, places_, fallback_);
    // This can run even after an unreadable file, because it passes over names it cannot resolve.
    checkExpansion(rep_, symbols_, places_, fallback_);
    return rep_.sorted();
}

}  // namespace rt::detail
