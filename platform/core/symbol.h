#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color.h"
#include "drawing.h"
#include "geometry.h"
#include "services.h"

namespace rt {

// Transform of a placed object; keyframes give some of these values at a frame.
struct PlacedTransform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

struct Keyframe {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

struct FieldDef {
    Rect box;  // x, y of the top-left corner in the parent, width and height
    TextStyle style;
    std::string text;
    bool editable = false;
    bool multiline = false;
    bool wordWrap = false;
    bool autoSize = false;
    bool border = false;
    bool password = false;
    std::optional<Rgba> background;
    std::string accept;  // accepted characters when typed; empty: all
    int maxChars = 0;  // 0: the default of a text field
    bool noSoftKeyboard = false;
};

struct ListDef {
    double width = 100;
    std::string prompt;
    std::vector<std::string> items;
    int rowCount = 8;
    double fontSize = 13;
};

struct Placement {
    enum class Kind { Instance, Drawing, Text, Field, List, ScrollBar, Sound } kind = Kind::Instance;
    int first = 1, last = 1;  // frame span, inclusive
    std::string name;         // instance name, may be empty for drawings and static texts
    std::string symbol;       // Instance
    PlacedTransform transform;
    std::vector<Keyframe> keys;  // Instance and Drawing: tweened linearly between keys
    std::optional<Rgb> tint;
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool handCursor = false;
    bool overlay = false;
    bool decoration = false;
    std::shared_ptr<const Drawing> drawing;  // Drawing
    FieldDef field;                          // Text (static) and Field
    ListDef list;                            // List
    std::string scrollTarget;                // ScrollBar: the field it scrolls
    double scrollHeight = 100;
    std::string sound;                       // Sound: absolute path, played on entering `first`
    int loops = 1;
    std::string path;                        // where it stands in its file, for messages
};

struct Symbol {
    std::string name;
    std::string linkage;  // the C++ class bound to it, if any
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Placement> placements;  // bottom first
    bool autoplay = false;
    std::string file;  // the file it came from
};

}  // namespace rt
