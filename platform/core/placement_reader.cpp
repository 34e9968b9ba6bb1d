/*
 * Turns one JSON entry into a Placement: first its frames, then the one key that decides its kind,
 * then the keys of that kind, the common keys and the tween keys. Problems go to the Reporter and
 * reading mostly carries on, so that one load can list several. A returned Placement may therefore
 * be only partly filled; the recorded problems, not the return value, tell whether the entry was
 * good. Fields, lists and scroll bars have an object of their own, kept open until the common keys
 * have been looked up in it too.
 */
#include "placement_reader.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "artwork_limits.h"
#include "drawing_reader.h"
#include "json_object.h"
#include "wav.h"

namespace rt::detail {

namespace {

void readSpan(Reporter& rep, JsonObject& o, Placement& p, int frames)
{
    // Without "frames" the placement keeps the whole span of the symbol, which the caller has
    // already set.
    const Json* f = o.get("frames");
    if (!f) return;
    std::optional<int> first, last;
    // A single number such as 3 means the span 3..3.
    if (auto n = wholeNumber(*f)) first = last = n;
    else if (f->is_array() && f->size() == 2) first = wholeNumber((*f)[0]), last = wholeNumber((*f)[1]);
    if (!first || !last) {
        o.fail("frames", "must be a frame number or [first, last]");
        return;
    }
    const std::string span = spanText(*first, *last);
    // Only the first fault found is reported, and the span is stored only when there is none. [2,
    // 5] in a symbol of 4 frames passes the first two tests, is reported as "frames 2..5" beyond
    // the 4 frames, and leaves p at 1..4.
    if (*first < 1) rep.fail(o.at("frames"), span + ": starts before frame 1");
    else if (*last < *first) rep.fail(o.at("frames"), "frames [" + std::to_string(*first) + ", " + std::to_string(*last) + "]: ends before it starts");
    else if (*last > frames) rep.fail(o.at("frames"), span + ": beyond the symbol's " + std::to_string(frames) + " frame(s)");
    else {
        p.first = *first;
        p.last = *last;
    }
}

void readCommon(JsonObject& o, JsonObject* inner, Placement& p)
{
    // Fields, lists and scroll bars may carry these keys inside their own object.
    auto from = [&](std::string_view key) -> JsonObject& {
        // The inner object wins when it has the key; otherwise the outer one is asked. A key given
        // in both is reported, yet still read from the inner one.
        if (!inner || !inner->has(key)) return o;
        if (o.get(key)) o.fail(key, "is given both inside the " + segments(inner->path()).back() + " and beside it");
        return *inner;
    };
    JsonObject& names = from("name");
    if (auto n = names.text("name")) {
        // A name with a "." is reported but stored all the same.
        if (n->find('.') != std::string::npos) names.fail("name", "'" + *n + "' may not hold a '.'");
        p.name = *n;
    }
    auto& t = p.transform;
    t.x = from("x").number("x", -kMaxCoordinate, kMaxCoordinate).value_or(0);
    t.y = from("y").number("y", -kMaxCoordinate, kMaxCoordinate).value_or(0);
    // "scale" has to come before the single axes, which override it: "scale": 2 with "scaleY": 3
    // gives 2 across and 3 down.
    if (auto s = from("scale").number("scale", -kMaxScale, kMaxScale)) t.scaleX = t.scaleY = *s;
    if (auto s = from("scaleX").number("scaleX", -kMaxScale, kMaxScale)) t.scaleX = *s;
    if (auto s = from("scaleY").number("scaleY", -kMaxScale, kMaxScale)) t.scaleY = *s;
    t.rotation = from("rotation").number("rotation", -kMaxRotation, kMaxRotation).value_or(0);
    t.alpha = from("alpha").number("alpha", 0, 1).value_or(1);
    p.tint = from("tint").rgb("tint");
    p.visible = from("visible").flag("visible").value_or(true);
    p.mouseEnabled = from("mouse").flag("mouse").value_or(true);
    p.mouseChildren = from("mouseChildren").flag("mouseChildren").value_or(true);
    p.handCursor = from("hand").flag("hand").value_or(false);
    p.overlay = from("overlay").flag("overlay").value_or(false);
    p.decoration = from("decoration").flag("decoration").value_or(false);
}

void readKeys(Reporter& rep, JsonObject& o, Placement& p)
{
    const Json* keys = o.get("keys");
    if (!keys) return;
    // The kind must be set by now. "keys" on another kind is reported rather than passed over.
    if (p.kind != Placement::Kind::Instance && p.kind != Placement::Kind::Drawing) {
        o.fail("keys", "only tween symbol and draw placements");
        return;
    }
    if (!keys->is_array()) {
        o.fail("keys", "must be an array of keys");
        return;
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        JsonObject k(rep, (*keys)[i], sub(o.at("keys"), i), "a key");
        // A bad key is skipped alone; those after it are still read.
        if (!k.valid()) continue;
        if (!k.has("f")) rep.fail(k.path(), "a key needs its frame \"f\"");
        auto f = k.integer("f", 1);
        Keyframe key;
        // Unlike in readCommon, no default is filled in here: a key that leaves out a property
        // must stay distinct from one that sets it to 0, or to 1 for alpha.
        key.x = k.number("x", -kMaxCoordinate, kMaxCoordinate);
        key.y = k.number("y", -kMaxCoordinate, kMaxCoordinate);
        if (auto s = k.number("scale", -kMaxScale, kMaxScale)) key.scaleX = key.scaleY = s;
        if (auto s = k.number("scaleX", -kMaxScale, kMaxScale)) key.scaleX = s;
        if (auto s = k.number("scaleY", -kMaxScale, kMaxScale)) key.scaleY = s;
        key.rotation = k.number("rotation", -kMaxRotation, kMaxRotation);
        key.alpha = k.number("alpha", 0, 1);
        k.finish();
        // A key without a usable frame has had its other values checked above, but is not stored.
        // Stored keys stay in the order of the file; they are neither sorted nor checked for
        // duplicate frames here.
        if (f) {
            key.frame = *f;
            p.keys.push_back(key);
        }
    }
}

// Static texts take the style keys; input fields (`field`) take the rest as well.
void readTextKeys(JsonObject& o, FieldDef& f, bool field)
{
    f.box = {0, 0, 100, 20};
    if (auto b = o.numbers("box", "[x, y, width, height]", 4)) {
        // A box of zero size is accepted; a negative one leaves the default 100 by 20 in place.
        if ((*b)[2] < 0 || (*b)[3] < 0) o.fail("box", "has a negative size");
        else f.box = {(*b)[0], (*b)[1], (*b)[2], (*b)[3]};
    }
    // Size and colour fall back to what the style already holds, so their defaults live in
    // TextStyle.
    f.style.size = o.number("size", 1, kMaxFontSize).value_or(f.style.size);
    f.style.colour = o.rgb("colour").value_or(f.style.colour);
    f.style.bold = o.flag("bold").value_or(false);
    f.style.italic = o.flag("italic").value_or(false);
    if (auto a = o.text("align")) {
        if (*a == "left") f.style.align = TextStyle::Align::Left;
        else if (*a == "centre") f.style.align = TextStyle::Align::Centre;
        else if (*a == "right") f.style.align = TextStyle::Align::Right;
        else o.fail("align", "must be \"left\", \"centre\" or \"right\", not \"" + *a + "\"");
    }
    f.style.leading = o.number("leading", -kMaxFontSize, kMaxFontSize).value_or(0);
    f.multiline = o.flag("multiline").value_or(false);
    f.wordWrap = o.flag("wrap").value_or(false);
    f.autoSize = o.flag("autosize").value_or(false);
    // A static text has its content from the caller, which reads it from "text"; a field's comes
    // from "value" below.
    if (!field) return;
    f.editable = o.flag("editable").value_or(false);
    f.accept = o.text("accept").value_or("");
    // 0 marks a field given no limit; the accepted range starts at 1, so a file cannot ask for 0
    // itself.
    f.maxChars = o.integer("maxChars", 1, kMaxFieldChars).value_or(0);
    f.password = o.flag("password").value_or(false);
    f.border = o.flag("border").value_or(false);
    f.background = o.colour("background");
    f.noSoftKeyboard = o.flag("noSoftKeyboard").value_or(false);
    f.text = o.text("value").value_or("");
}

void readList(JsonObject& o, ListDef& l)
{
    l.width = o.number("width", 1, kMaxCoordinate).value_or(l.width);
    l.prompt = o.text("prompt").value_or("");
    if (const Json* items = o.get("items")) {
        // One entry that is not a string rejects the whole array, and no item is added. An empty
        // array passes.
        bool ok = items->is_array() && std::all_of(items->begin(), items->end(), [](const Json& e) { return e.is_string(); });
        if (!ok) o.fail("items", "must be an array of strings");
        else
            for (const auto& e : *items) l.items.push_back(e.get<std::string>());
    }
    l.rowCount = o.integer("rows", 1, kMaxRows).value_or(l.rowCount);
    l.fontSize = o.number("size", 1, kMaxFontSize).value_or(l.fontSize);
}

void readScrollBar(Reporter& rep, JsonObject& o, Placement& p)
{
    if (o.valid() && !o.has("target")) rep.fail(o.path(), "a scroll bar needs the \"target\" field it scrolls");
    p.scrollTarget = o.text("target").value_or("");
    p.scrollHeight = o.number("height", 1, kMaxCoordinate).value_or(p.scrollHeight);
}

void readSound(JsonObject& o, Placement& p, ArtworkFolder& folder)
{
    p.sound = o.file("sound", "sound", folder.path());
    // 0 is an accepted count; a missing one means 1.
    p.loops = o.integer("loops", 0, kMaxLoops).value_or(1);
    // Decoded now, so that a sound no one could hear fails the load like a broken drawing.
    std::error_code ec;
    // A path that is empty or names no regular file ends here, before decoding. The error code
    // keeps the file test from throwing.
    if (p.sound.empty() || !std::filesystem::is_regular_file(p.sound, ec)) return;
    // The callback gives nothing for a file that decodes, and the decoder's message for one that
    // does not.
    const auto& why = folder.problemOnce(p.sound, [&]() -> std::optional<std::string> {
        std::string error;
        if (decodeWavFile(p.sound, &error)) return std::nullopt;
        return error;
    });
    // Quotes the name as the artwork gives it, not the path it was resolved to.
    if (why) o.fail("sound", "names the sound file '" + o.text("sound").value_or("") + "', which cannot be played: " + *why);
}

}  // namespace

Placement readPlacement(Reporter& rep, const Json& j, const std::string& at, const Symbol& s,
                        ArtworkFolder& folder)
{
    // In the order of Placement::Kind.
    static const char* const kKinds[] = {"symbol", "draw", "text", "field", "list", "scrollbar", "sound"};
    Placement p;
    p.path = at;
    p.first = 1;
    p.last = s.frames;
    JsonObject o(rep, j, at, "a placement");
    if (!o.valid()) return p;
    // Read before the kind is known, so a bad span is reported even when the kind is wrong too.
    readSpan(rep, o, p, s.frames);

    std::vector<int> kinds;
    for (int k = 0; k < int(std::size(kKinds)); ++k)
        if (o.has(kKinds[k])) kinds.push_back(k);
    // With "text" and "sound" both present, kinds holds 2 and 6 and the message names those two.
    // With three or more, the first two in the order of kKinds are named.
    if (kinds.size() != 1) {
        // Its other keys depend on what it is: they are not checked.
        rep.fail(at, kinds.empty() ? "a placement needs one of symbol, draw, text, field, list, scrollbar, sound"
                                   : std::string("a placement is one thing, not both '") + kKinds[kinds[0]] +
                                         "' and '" + kKinds[kinds[1]] + "'");
        return p;
    }
    p.kind = Placement::Kind(kinds[0]);
    // Declared outside the switch because readCommon and finish() below still need the nested
    // object.
    std::optional<JsonObject> inner;
    auto openInner = [&](const char* key, const char* what) {
        inner.emplace(rep, *o.get(key), o.at(key), what);
    };
    switch (p.kind) {
    case Placement::Kind::Instance:
        if (auto t = o.text("symbol")) {
            // An empty name is reported here, since o.text() succeeding only shows that there was
            // a text.
            if (t->empty()) o.fail("symbol", "must name a symbol");
            p.symbol = *t;
        }
        break;
    case Placement::Kind::Drawing:
        p.drawing = readDrawing(rep, o, folder);
        break;
    case Placement::Kind::Text:
        p.field.text = o.text("text").value_or("");
        readTextKeys(o, p.field, false);
        break;
    case Placement::Kind::Field:
        openInner("field", "'field'");
        readTextKeys(*inner, p.field, true);
        break;
    case Placement::Kind::List:
        openInner("list", "'list'");
        readList(*inner, p.list);
        break;
    case Placement::Kind::ScrollBar:
        openInner("scrollbar", "'scrollbar'");
        readScrollBar(rep, *inner, p);
        break;
    case Placement::Kind::Sound:
        readSound(o, p, folder);
        break;
    }
    // A sound has no place or look, so the common keys are not read for it.
    if (p.kind != Placement::Kind::Sound) readCommon(o, inner ? &*inner : nullptr, p);
    // Called for sounds too: readKeys itself turns "keys" down for the kinds that cannot tween.
    readKeys(rep, o, p);
    if (inner) inner->finish();
    o.finish();
    return p;
}

}  // namespace rt::detail
