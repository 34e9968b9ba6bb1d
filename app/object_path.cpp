/*
 * Turns lengths, texts and display objects into short strings for reports.
 */
#include "object_path.h"

#include <algorithm>
#include <cmath>

#include "platform/core/stage.h"
#include "platform/core/text_field.h"

std::string px(double v) { return std::to_string(long(std::lround(v))); }

std::string excerpt(const std::string& text)
{
    std::string s = text.substr(0, text.find('\n'));
    if (s.size() <= 40) return s;
    // Byte 40 may fall inside a UTF-8 character: if one fills bytes 39 and 40, the cut moves back
    // to 39.
    std::size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return s.substr(0, cut) + "…";
}

std::string objectPath(const rt::DisplayObject* o, const std::vector<const rt::DisplayObject*>& roots)
{
    std::string path;
    // Climbs until the stage or a root, neither of which enters the path; each parent's name goes
    // in front.
    for (const rt::DisplayObject* q = o; q && !dynamic_cast<const rt::Stage*>(q); q = q->parent()) {
        if (std::find(roots.begin(), roots.end(), q) != roots.end()) break;
        std::string part = q->name();
        if (part.empty()) {
            auto* f = dynamic_cast<const rt::TextField*>(q);
            part = f && !f->text().empty() ? "(text \"" + excerpt(f->text()) + "\")" : "?";
        }
        path = path.empty() ? part : part + "." + path;
    }
    return path.empty() ? "stage" : path;
}
