/*
 * Walks a display tree from a given part down, multiplying matrices as it goes, and reports each
 * shown text whose letters come out too small on the stage.
 */
#include "text_sizes.h"

#include <cmath>

#include "object_path.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace {

void walk(const rt::DisplayObject& o, const rt::Matrix& parent, const std::vector<const rt::DisplayObject*>& roots,
          std::vector<std::string>& out)
{
    if (!o.visible() || o.alpha256() == 0 || o.decoration()) return;
    const rt::Matrix m = parent * o.localMatrix();
    if (auto* f = dynamic_cast<const rt::TextField*>(&o);
        f && f->shownText().find_first_not_of(" \n\r\t") != std::string::npos) {
        // The letters' height runs along the text's own upright.
        const double size = f->style().size * std::hypot(m.c, m.d);
        // The 0.05 matches the rounding to a tenth below: 11.96 would print as 12 px under 12 px,
        // so it passes, while 11.9 is reported.
        if (size < kLeastReadable - 0.05)
            out.push_back(objectPath(f, roots) + " text " + rt::numberToText(std::round(size * 10) / 10) +
                          " px high, under " + rt::numberToText(kLeastReadable) + " px");
    }
    for (const auto& c : o.children()) walk(*c, m, roots, out);
}

}  // namespace

std::vector<std::string> smallTexts(const rt::DisplayObject& part, const std::vector<const rt::DisplayObject*>& roots)
{
    std::vector<std::string> out;
    // walk() tests only the part and what lies below it, so a hidden or decoration ancestor has to
    // be ruled out here.
    for (auto* o = part.parent(); o; o = o->parent())
        if (!o->visible() || o->alpha256() == 0 || o->decoration()) return out;
    walk(part, part.parent() ? part.parent()->stageMatrix() : rt::Matrix{}, roots, out);
    return out;
}
