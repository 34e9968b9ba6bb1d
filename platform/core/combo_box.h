#pragma once

#include <string>
#include <vector>

#include "display_object.h"

namespace rt {

// A drop-down list drawn by the runtime. The chosen index reads -1 while the prompt
// shows; a list without a prompt chooses its first entry as soon as it has one.
class ComboBox : public DisplayObject {
public:
    static constexpr double kRowHeight = 22;

    ComboBox();

    void removeAll();  // also clears the choice
    void addItem(std::string label);
    int length() const { return int(items_.size()); }
    const std::string& itemAt(int i) const;
    const std::vector<std::string>& items() const { return items_; }

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int i);  // by code: no change event
    std::string selectedLabel() const;

    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string p);
    double boxWidth() const { return width_; }
    void setBoxWidth(double w);
    int rowCount() const { return rowCount_; }
    void setRowCount(int n);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);

    bool isOpen() const { return open_; }
    void open();
    void close();
    // The pupil picks a row of the open list: choice, close, change.
    void choose(int index);
    // Open list: the row at a point in local coordinates, or -1.
    int rowAt(Point local) const;
    Rect listRect() const;  // local; below the box, or above when it would leave the stage
    int firstRow() const { return firstRow_; }
    void scrollRows(int delta);

    std::optional<Rect> ownBounds() const override;
    bool ownHit(Point local, bool shape) const override;

private:
    void willChange();
    std::vector<std::string> items_;
    int selected_ = -1;
    std::string prompt_;
    double width_ = 100;
    int rowCount_ = 8;
    double fontSize_ = 13;
    bool open_ = false;
    int firstRow_ = 0;
};

// A vertical scroll bar attached to a text field.
class TextField;
class ScrollBar : public DisplayObject {
public:
    static constexpr double kWidth = 16;

    void setTarget(const std::shared_ptr<TextField>& t);
    TextField* target() const { return target_.lock().get(); }
    double barHeight() const { return height_; }
    void setBarHeight(double h);
    // A press at a local point: arrows scroll a line, the track a page.
    void pressAt(Point local);
    Rect thumbRect() const;

    std::optional<Rect> ownBounds() const override;
    bool ownHit(Point local, bool shape) const override;

private:
    std::weak_ptr<TextField> target_;
    double height_ = 100;
};

}  // namespace rt
