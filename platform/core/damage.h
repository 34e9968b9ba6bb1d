#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "display_object.h"

namespace rt {

// In stage coordinates, what painting `o` and its children covers now; none when it is
// hidden or transparent (itself or an ancestor) or not on a stage.
std::optional<Rect> paintedBounds(const DisplayObject& o);

// What changed on one stage since the front end last painted, and the revision of what
// shows and takes the pointer, which the hover test keys on.
class DamageLog {
public:
    explicit DamageLog(const Stage& stage) : stage_(stage) {}

    // What changed since the last call, in stage coordinates.
    struct Damage {
        bool full = false;
        std::vector<Rect> rects;
        bool none() const { return !full && rects.empty(); }
    };
    Damage take();

    void touch();
    void changing(DisplayObject& o);
    void hitsChanging(DisplayObject& o);
    std::uint64_t revision() const { return revision_; }

private:
    const Stage& stage_;
    std::uint64_t revision_ = 1;
    bool full_ = true;  // the first paint is whole
    std::vector<Rect> rects_;
    std::vector<std::weak_ptr<DisplayObject>> changedObjects_;  // their bounds now are damage too
    std::uint64_t round_ = 0;
};

}  // namespace rt
