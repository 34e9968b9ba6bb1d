#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>
#include <cstdint>

#include "key_input.h"
#include "platform/core/stage.h"
#include "system_services.h"
#include "tick_pacer.h"
#include "window_memory.h"

namespace rtqt {

// The window that shows the stage: letterboxed at any size, ticking in real time while
// shown and something can change (asleep otherwise, until a timer's tick or input),
// repainting only when the stage changed. Mouse and touch drive one pointer;
// the physical keyboard types into the focused field.
class StageWindow : public QWidget {
public:
    // `fullScreen` false: a plain window for development, which full-screen requests leave alone.
    StageWindow(rt::Stage& stage, QtSystemServices& services, bool fullScreen);

    // The widget point in stage coordinates.
    QPointF toStage(QPointF widgetPos) const;
    // The stage revision last painted.
    std::uint64_t paintedRevision() const { return paintedRevision_; }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // No tick is waited for: nothing on the stage can change until input comes.
    bool asleep() const { return asleep_; }
    // The stage tick a sleeping clock wakes for (a timer's), 0 while it ticks or sleeps until input.
    std::uint64_t wakeTick() const { return wakeTick_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void onTimer();
    // The next tick, or sleep until the next one that can change anything (a timer's), or
    // until input while the stage is restful.
    void scheduleTick();
    // Before input or a timer's tick reaches a sleeping stage: the ticks it slept through are
    // counted, up to the timer's.
    void wake();
    void handleTouch(QTouchEvent* e);
    QPointF touchPoint(const QEventPoint& pt) const;
    // After anything that may have changed the stage: cursor, on-screen keyboard, repaint.
    void afterStageChange();
    void refreshCursor();
    void refreshInputMethod();

    rt::Stage& stage_;
    QtSystemServices& services_;
    TickPacer pacer_{rt::Stage::kTickRate};
    QElapsedTimer clock_;
    QTimer timer_;
    KeyTranslator keys_;
    std::uint64_t paintedRevision_ = 0;
    WindowMemory memory_;
    bool asleep_ = false;
    std::uint64_t wakeTick_ = 0;
    int touchId_ = -1;  // the finger that drives the pointer
    QPointF touchPos_;
};

}  // namespace rtqt
