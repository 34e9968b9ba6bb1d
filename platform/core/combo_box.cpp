/*
 * Runs a drop-down list and the scroll bar of a text field. The list's setters return early when
 * nothing changes; otherwise they announce the change through willChange before writing, while the
 * old state still stands. Opening and closing also tell the stage which list is open, then send
 * their event. The scroll bar stores no position: it holds its text field weakly and works out the
 * thumb from the field's scroll values on demand.
 */
#include "combo_box.h"

#include <algorithm>

#include "stage_link.h"
#include "text_field.h"

namespace rt {

ComboBox::ComboBox() { setHandCursor(true); }

// Before a change: an open list is drawn over everything, past the box.
void ComboBox::willChange()
{
    if (open_) StageLink::touch();
    else StageLink::changing(*this);
}

void ComboBox::removeAll()
{
    if (items_.empty() && selected_ == -1 && firstRow_ == 0) return;
    willChange();
    items_.clear();
    selected_ = -1;
    firstRow_ = 0;
}

void ComboBox::addItem(std::string label)
{
    willChange();
    items_.push_back(std::move(label));
    if (selected_ < 0 && prompt_.empty()) selected_ = 0;
}

const std::string& ComboBox::itemAt(int i) const
{
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::string none;
    return i >= 0 && i < int(items_.size()) ? items_[std::size_t(i)] : none;
}

void ComboBox::setSelectedIndex(int i)
{
    // An index out of range clears the choice to -1.
    i = i >= 0 && i < int(items_.size()) ? i : -1;
    if (i == selected_) return;
    willChange();
    selected_ = i;
}

std::string ComboBox::selectedLabel() const { return itemAt(selected_); }

void ComboBox::setPrompt(std::string p)
{
    if (p == prompt_) return;
    willChange();
    prompt_ = std::move(p);
}

void ComboBox::setRowCount(int n)
{
    n = std::max(1, n);
    if (n == rowCount_) return;
    willChange();
    rowCount_ = n;
}

void ComboBox::setFontSize(double s)
{
    if (s == fontSize_) return;
    willChange();
    fontSize_ = s;
}

void ComboBox::setBoxWidth(double w)
{
    w = std::max(10.0, w);
    if (w == width_) return;
    willChange();
    width_ = w;
}

void ComboBox::open()
{
    if (open_ || items_.empty()) return;
    open_ = true;
    // Scrolls to the choice without leaving blank rows at the end: with 12 items, 8 rows and
    // choice 10, the first row is 4. No choice (-1) gives 0.
    firstRow_ = std::clamp(selected_, 0, std::max(0, int(items_.size()) - rowCount_));
    if (auto* s = StageLink::current()) s->setOpenList(this);
    StageLink::touch();
    Event e{Ev::Open, this, this};
    dispatch(e);
}

void ComboBox::close()
{
    if (!open_) return;
    open_ = false;
    // Another list may have registered itself meanwhile; its entry must stay.
    if (auto* s = StageLink::current(); s && s->openList() == this) s->setOpenList(nullptr);
    StageLink::touch();
    Event e{Ev::Close, this, this};
    dispatch(e);
}

void ComboBox::choose(int index)
{
    if (index < 0 || index >= int(items_.size())) return;
    // The handlers of Close or Change may release this box.
    auto keep = weak_from_this().lock();
    bool changed = index != selected_;
    // Stored before close(), so that handlers of both events already read the new choice.
    selected_ = index;
    close();
    if (changed) {
        Event e{Ev::Change, this, this};
        dispatch(e);
    }
}

void ComboBox::scrollRows(int delta)
{
    const int first = std::clamp(firstRow_ + delta, 0, std::max(0, int(items_.size()) - rowCount_));
    if (first == firstRow_) return;
    willChange();
    firstRow_ = first;
}

Rect ComboBox::listRect() const
{
    int rows = std::min(rowCount_, int(items_.size()));
    double h = rows * kRowHeight;
    Rect below{0, kRowHeight, width_, h};
    Point bottom = localToStage({0, kRowHeight + h});
    // Flips above the box only when the list would pass the stage's bottom and fits above; when
    // neither side has room it stays below.
    if (bottom.y > StageLink::kHeight && localToStage({0, -h}).y >= 0) return {0, -h, width_, h};
    return below;
}

int ComboBox::rowAt(Point local) const
{
    if (!open_) return -1;
    Rect r = listRect();
    if (!r.contains(local)) return -1;
    // With first row 4, a point 50 below the list's top gives 50 / 22, cut to 2, so row 6.
    int row = firstRow_ + int((local.y - r.y) / kRowHeight);
    return row >= 0 && row < int(items_.size()) ? row : -1;
}

std::optional<Rect> ComboBox::ownBounds() const { return Rect{0, 0, width_, kRowHeight}; }

bool ComboBox::ownHit(Point local, bool) const
{
    return Rect{0, 0, width_, kRowHeight}.contains(local) || (open_ && listRect().contains(local));
}

// ---- scroll bar -------------------------------------------------------------

void ScrollBar::setTarget(const std::shared_ptr<TextField>& t)
{
    if (t.get() == target_.lock().get()) return;
    StageLink::changing(*this);
    target_ = t;
    if (t) t->setScrollBar(weak_from_this());
}

void ScrollBar::setBarHeight(double h)
{
    // At least 48: two arrows of 16 and a track as long as the smallest thumb.
    h = std::max(3 * kWidth, h);
    if (h == height_) return;
    StageLink::changing(*this);
    height_ = h;
}

Rect ScrollBar::thumbRect() const
{
    auto t = target_.lock();
    double track = height_ - 2 * kWidth;
    int max = t ? t->maxScrollV() : 1;
    double thumb = std::max(kWidth, track / max);
    // At height 100 the track is 68; with a maximum of 5 the thumb is 16, and scroll value 3 puts
    // it 2 * 52 / 4 = 26 down the track. A maximum of 1 skips the division by zero.
    double pos = max > 1 ? (t->scrollV() - 1) * (track - thumb) / (max - 1) : 0;
    return {0, kWidth + pos, kWidth, thumb};
}

void ScrollBar::pressAt(Point local)
{
    auto t = target_.lock();
    if (!t) return;
    if (local.y < kWidth) t->setScrollV(t->scrollV() - 1);
    else if (local.y > height_ - kWidth) t->setScrollV(t->scrollV() + 1);
    else {
        // A press on the thumb itself scrolls nothing.
        Rect thumb = thumbRect();
        int page = 3;
        if (local.y < thumb.y) t->setScrollV(t->scrollV() - page);
        else if (local.y > thumb.bottom()) t->setScrollV(t->scrollV() + page);
    }
}

std::optional<Rect> ScrollBar::ownBounds() const { return Rect{0, 0, kWidth, height_}; }

bool ScrollBar::ownHit(Point local, bool) const { return Rect{0, 0, kWidth, height_}.contains(local); }

}  // namespace rt
