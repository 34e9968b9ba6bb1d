#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "display_object.h"
#include "services.h"

namespace rt {

class ComboBox;
class DamageLog;
class TextField;

// Pointer and keyboard on one stage: what lies under the pointer, the press, the drag that
// holds the pointer, the focused field and the open drop-down list. The stage settles after
// each event it delivers here.
class Input {
public:
    Input(DisplayObject& stage, const DamageLog& damage, Services& services);

    // Pointer, in stage coordinates.
    const Point& pointer() const { return pointer_; }
    // Whether the pointer is elsewhere than at `p`, or off the window.
    bool movesTo(Point p) const { return p.x != pointer_.x || p.y != pointer_.y || !pointerInside_; }
    void move(Point p);
    void press(Point p);    // where the pointer is already
    void release(Point p);  // where the pointer is already
    void leave();
    DisplayObject* objectUnderPointer() const;
    bool wantsHandCursor() const;
    void setPointerHidden(bool hidden);
    bool pointerHidden() const { return pointerHidden_; }
    // The object that takes an event at p.
    DisplayObject* hitTarget(Point p) const;

    // Keyboard, into the focused field; typing reports whether a field took it.
    bool typeText(std::string_view utf8);
    void keyPress(Key k);
    TextField* focus() const;
    void setFocus(TextField* f);
    bool softKeyboardWanted() const { return softKeyboard_; }

    void beginDrag(DisplayObject* o, bool lockCentre, std::optional<Rect> bounds);
    void endDrag(DisplayObject* o);
    DisplayObject* dragged() const;

    void setOpenList(ComboBox* c);
    ComboBox* openList() const;

    // No drag, and nothing moved under the pointer since the last hover test.
    bool restful() const;
    // Leave/enter for what moved under the pointer; the drag and the focus of objects gone.
    void settle();
    void closeListOffStage();
    // Lets go of what the module holds: its drag, focus and open list, a pointer it hid.
    void dropModule(int module);

private:
    void dispatchBubbling(Ev type, DisplayObject* target);
    bool hoverStale() const;
    bool updateHover();
    void builtinRelease(DisplayObject* target);
    void moveFocusToNextField();
    void updateDragPosition();

    DisplayObject& stage_;
    const DamageLog& damage_;
    Services& services_;
    Point pointer_{-1, -1};
    bool pointerInside_ = false;
    // What the hover chain was last worked out from.
    std::uint64_t hoverRevision_ = 0;
    Point hoverPointer_{-1, -1};
    bool hoverInside_ = false;
    std::vector<std::weak_ptr<DisplayObject>> hover_;  // outermost first
    std::weak_ptr<DisplayObject> pressTarget_;
    bool pressOnStage_ = false;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> openList_;
    struct Drag {
        std::weak_ptr<DisplayObject> obj;
        Point offset;  // object position minus pointer, in parent coordinates
        std::optional<Rect> bounds;
    } drag_;
    bool softKeyboard_ = false;
    bool pointerHidden_ = false;
    int pointerHiddenBy_ = 0;
};

}  // namespace rt
