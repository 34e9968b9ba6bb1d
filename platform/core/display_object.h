#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "color.h"
#include "events.h"
#include "geometry.h"
#include "graphics.h"
#include "members.h"
#include "ref.h"

namespace rt {

class Stage;

// A node of the display tree. Every node may hold children; clips add a timeline,
// and shapes, texts and lists add content of their own.
class DisplayObject : public EventTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Objects alive now, stand-ins for missing names aside: loading and unloading a module
    // must bring it back where it was.
    static long liveCount();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    DisplayObject* parent() const { return parent_; }
    Stage* stage() const;
    // The stage itself answers with itself; every other object with none.
    virtual Stage* asStage() const { return nullptr; }
    bool onStage() const { return stage() != nullptr; }
    int module() const { return module_; }

    // Transform, in the parent's coordinates.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double rotation() const { return rot_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double deg);
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    double alpha() const { return alpha256_ / 256.0; }
    int alpha256() const { return alpha256_; }
    void setAlpha(double a);  // held in steps of 1/256, cut toward zero
    const std::optional<Rgb>& tint() const { return tint_; }
    void setTint(std::optional<Rgb> c);

    // Pointer: whether the object itself, and its children, take the pointer.
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseEnabled(bool v);
    void setMouseChildren(bool v);
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) { handCursor_ = v; }
    // Meant to cover what lies under it (a modal backdrop, an animation passing over).
    bool overlay() const { return overlay_; }
    void setOverlay(bool v) { overlay_ = v; }
    // Marked in the artwork as a maker's small print, not text the pupil must read.
    bool decoration() const { return decoration_; }
    void setDecoration(bool v) { decoration_ = v; }

    // Children, bottom first.
    int numChildren() const { return int(children_.size()); }
    Ref<DisplayObject> childAt(int i) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    // Name or dotted path ("questionTP.reponse1.valeur"). When nothing of that name (or of that
    // type) is there, the empty handle remembers `where` it was asked, for the report of its use.
    Ref<DisplayObject> child(std::string_view path,
                             std::source_location where = std::source_location::current()) const;
    template <class T>
    Ref<T> child(std::string_view path, std::source_location where = std::source_location::current()) const
    {
        Ref<DisplayObject> found = child(path, where);
        auto object = found.lock();
        if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
        if (object) return Ref<T>::missing(wrongType(path, *object, typeid(T), where));
        return found.as<T>();
    }
    // Adding or re-stacking by code makes the child code-owned: the timeline no longer removes it.
    void addChild(const std::shared_ptr<DisplayObject>& c);
    void addChildAt(const std::shared_ptr<DisplayObject>& c, int index);
    void removeChild(DisplayObject* c);
    void removeFromParent();
    int childIndex(const DisplayObject* c) const;
    void setChildIndex(DisplayObject* c, int index);  // clamped; the others keep their order

    // Geometry.
    Matrix localMatrix() const;
    Matrix stageMatrix() const;
    Point localToStage(Point p) const { return stageMatrix().map(p); }
    Point stageToLocal(Point p) const { return stageMatrix().inverted().map(p); }
    // Bounds of the visible content in `space` (nullptr: the stage), none when nothing shows.
    std::optional<Rect> bounds(const DisplayObject* space = nullptr) const;
    bool hitTestObject(const DisplayObject& other) const;
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // Drag: one at a time; the bounds hold the object's own position.
    void startDrag(bool lockCentre = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    bool isDragged() const;

    Graphics& graphics();
    const Graphics* graphicsIfAny() const { return graphics_.get(); }

    MemberTable& members() { return members_; }
    const MemberTable& members() const { return members_; }

    // Content of the object itself (not of its children), in local coordinates.
    virtual std::optional<Rect> ownBounds() const;
    // What painting the content may cover: its bounds, and what strokes or text take past them.
    virtual std::optional<Rect> inkBounds() const { return ownBounds(); }
    virtual bool ownHit(Point local, bool shape) const;
    // Non-interactive content (drawings, static texts) hands its hits to its parent.
    virtual bool interactive() const { return true; }

    // Set by the timeline for children it placed; -1 once code owns the child.
    int placement() const { return placement_; }
    bool codeOwned() const { return codeOwned_; }
    void setPlacement(int p) { placement_ = p; }
    void setCodeOwned() { codeOwned_ = true; }
    bool transformByCode() const { return transformByCode_; }
    // The timeline moves its children without taking them over.
    void setTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha);

    void markSink();
    bool isSink() const { return sink_; }

protected:
    void attached(Ev type) override;
    // The timeline places children without handing them to code.
    void insertTimelineChild(const std::shared_ptr<DisplayObject>& c, int index) { insertChild(c, index, false); }
    // Called on every child after it joined or left the stage.
    virtual void stageChanged() {}
    // A clip of this subtree started (+1) or stopped (-1) playing.
    void countPlaying(int delta);

private:
    MissingChildPtr missing(std::string_view path, std::string_view inside, std::string_view absent,
                            std::source_location where) const;
    MissingChildPtr wrongType(std::string_view path, const DisplayObject& found, const std::type_info& wanted,
                              std::source_location where) const;
    // Its names from its module's main clip, as a report names where a lookup was made.
    std::string namesFromMain() const;
    void insertChild(const std::shared_ptr<DisplayObject>& c, int index, bool byCode);
    void notifyStage();
    void setTransform(double x, double y, double sx, double sy, double rot);

    std::string name_;
    DisplayObject* parent_ = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0;
    int alpha256_ = 256;
    std::optional<Rgb> tint_;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool handCursor_ = false;
    bool overlay_ = false;
    bool decoration_ = false;
    int placement_ = -1;
    bool codeOwned_ = false;
    bool transformByCode_ = false;
    bool sink_ = false;
    int module_ = 0;
    std::uint64_t damageRound_ = 0;  // the stage's round of damage that already holds this object
    int playingClips_ = 0;  // in this subtree, itself included: the tick walks only where some play
    std::unique_ptr<Graphics> graphics_;
    MemberTable members_;

    friend class DamageLog;  // marks what it has recorded as changed
    friend class Clock;      // walks where clips play
};

using ObjPtr = std::shared_ptr<DisplayObject>;

// A drawing from the artwork.
struct Drawing;
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<const Drawing> d) : drawing_(std::move(d)) {}
    const Drawing* drawing() const { return drawing_.get(); }
    std::optional<Rect> ownBounds() const override;
    bool ownHit(Point local, bool shape) const override;
    bool interactive() const override { return false; }

private:
    std::shared_ptr<const Drawing> drawing_;
};

}  // namespace rt
