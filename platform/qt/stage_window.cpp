/*
 * Runs the stage in real time from a single-shot timer and hands it mouse, touch, wheel, key and
 * input method events. Timeouts and input first pass through wake(), which counts the ticks slept
 * through, then change the stage, and end in afterStageChange(), which updates the cursor and
 * keyboard and turns the stage's damage into a repaint. The pacer reckons in nanoseconds read from
 * clock_, so showing the window starts both before the timer. asleep_ and wakeTick_ together say
 * whether the stage is ticking, waiting for a known tick or waiting for input.
 */
#include "stage_window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>

#include "letterbox.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "stage_painter.h"

namespace rtqt {

namespace {
constexpr std::int64_t kNsPerMs = 1'000'000;

// Mouse events that the system made up from touch: the touch events already moved the pointer.
bool fromTouch(const QMouseEvent* e)
{
    // Either sign is enough: the event is marked as synthesized, or it comes from a touch screen
    // device. Letting one through would press the pointer a second time for the same touch.
    if (e->source() != Qt::MouseEventNotSynthesized) return true;
    const QInputDevice* d = e->device();
    return d && d->type() == QInputDevice::DeviceType::TouchScreen;
}

rt::Point stagePoint(QPointF p) { return {p.x(), p.y()}; }
}  // namespace

StageWindow::StageWindow(rt::Stage& stage, QtSystemServices& services, bool fullScreen)
    : stage_(stage), services_(services)
{
    // paintStage() fills the bars and the stage area itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Paillasse"));
    resize(int(rt::Stage::kWidth), int(rt::Stage::kHeight));
    timer_.setTimerType(Qt::PreciseTimer);
    // Each timeout plans the next one in scheduleTick(), since the wait changes from tick to tick.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { onTimer(); });
    services_.attachWindow(this, fullScreen);
    refreshInputMethod();
}

QPointF StageWindow::toStage(QPointF widgetPos) const { return targetToStage(QRectF(rect()), widgetPos); }

void StageWindow::paintEvent(QPaintEvent* e)
{
    memory_.prepare(backingStore());
    QPainter p(this);
    paintStage(p, stage_, QRectF(rect()), e->region());
    paintedRevision_ = stage_.revision();
    // A paint of the whole stage shows every change made so far: the next tick must not paint
    // it all again.
    if ((damageRegion({true, {}}, QRectF(rect())) - e->region()).isEmpty()) stage_.takeDamage();
}

void StageWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    clock_.start();
    pacer_.start(clock_.nsecsElapsed());
    // Cutting to whole milliseconds and adding one keeps the timer from firing early: 16.7 ms
    // becomes 17.
    timer_.start(int(pacer_.nsToNextTick(clock_.nsecsElapsed()) / kNsPerMs) + 1);
    setFocus(Qt::ActiveWindowFocusReason);
}

void StageWindow::hideEvent(QHideEvent* e)
{
    // Hidden time is not made up for: showEvent() starts the clock and the pacer afresh, so the
    // sleep state kept for the old clock is dropped here.
    timer_.stop();
    asleep_ = false;
    wakeTick_ = 0;
    QWidget::hideEvent(e);
}

void StageWindow::onTimer()
{
    // Must come before ticksDue(), which would otherwise report the slept ticks as due and have
    // each of them run.
    wake();
    int due = pacer_.ticksDue(clock_.nsecsElapsed());
    for (int i = 0; i < due; ++i) stage_.tick();
    afterStageChange();
    scheduleTick();
}

void StageWindow::scheduleTick()
{
    // At tick 100, an answer of 101 means ordinary ticking and leaves wakeTick_ at 0, while 160
    // sets wakeTick_ to 160 and the timer waits 60 ticks. kNever stops the timer, and then input
    // has to restart it through afterStageChange().
    const std::uint64_t next = stage_.nextUsefulTick();
    asleep_ = next == rt::Clock::kNever;
    wakeTick_ = next > stage_.tickCount() + 1 ? next : 0;
    if (asleep_) {
        timer_.stop();
        return;
    }
    // Rounded up, so that the timer never wakes just before the tick is due; at least once an hour.
    const std::uint64_t ahead = std::min<std::uint64_t>(next - stage_.tickCount(), 3600 * rt::Stage::kTickRate);
    std::int64_t wait = pacer_.nsToTick(clock_.nsecsElapsed(), std::int64_t(ahead));
    // A wait of 16.2 ms becomes 17: adding one nanosecond less than a millisecond before the
    // division rounds up, yet leaves exact milliseconds alone.
    timer_.start(int((wait + kNsPerMs - 1) / kNsPerMs));
}

void StageWindow::wake()
{
    // While the stage ticks normally there is nothing to skip; the due ticks are left for
    // onTimer() to run.
    if (!asleep_ && wakeTick_ == 0) return;
    // Those ticks would have changed nothing: only the clock moves, as if it had ticked. A
    // timer's tick itself runs.
    const std::int64_t most = asleep_ ? INT64_MAX : std::int64_t(wakeTick_ - stage_.tickCount() - 1);
    // With the stage at tick 100 and wakeTick_ 160, at most 59 ticks are skipped, up to 159, so
    // that tick 160 is run by stage_.tick(). Without a tick to wake for there is no such limit.
    stage_.skipTicks(std::uint64_t(pacer_.skipDue(clock_.nsecsElapsed(), most)));
}

void StageWindow::afterStageChange()
{
    // Planned again only out of sleep; during normal ticking the timer is already set, and input
    // need not move it.
    if (asleep_ || wakeTick_ != 0) scheduleTick();  // input may have started something
    refreshCursor();
    refreshInputMethod();
    // Only what changed; a new size or scale repaints everything through Qt's own paint event.
    const rt::Stage::Damage d = stage_.takeDamage();
    if (!d.none()) update(damageRegion(d, QRectF(rect())));
}

void StageWindow::refreshCursor()
{
    // Hiding wins over the hand, whether the services or the stage ask for it.
    Qt::CursorShape want = services_.pointerHidden() || stage_.pointerHidden() ? Qt::BlankCursor
                           : stage_.wantsHandCursor()                          ? Qt::PointingHandCursor
                                                                               : Qt::ArrowCursor;
    if (cursor().shape() != want) setCursor(want);
}

void StageWindow::refreshInputMethod()
{
    // The system's on-screen keyboard opens only for a field that allows it.
    const bool want = stage_.softKeyboardWanted();
    // The widget attribute doubles as the memory of the last state, so the keyboard is shown or
    // hidden on a change and not after each tick.
    if (testAttribute(Qt::WA_InputMethodEnabled) == want) return;
    setAttribute(Qt::WA_InputMethodEnabled, want);
    QInputMethod* im = QGuiApplication::inputMethod();
    im->update(Qt::ImEnabled);
    if (want) im->show();
    else im->hide();
}

bool StageWindow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        // Done before the event is dispatched, so that the handler acts on a stage whose clock has
        // caught up.
        wake();
        return QWidget::event(e);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        wake();
        handleTouch(static_cast<QTouchEvent*>(e));
        // Reported as handled without going through QWidget; an unaccepted TouchBegin would bring
        // no further updates for that touch.
        return true;
    default:
        return QWidget::event(e);
    }
}

// Taken from the window's coordinates, which every touch point carries.
QPointF StageWindow::touchPoint(const QEventPoint& pt) const
{
    return window() == this ? pt.scenePosition() : mapFrom(window(), pt.scenePosition());
}

// The first finger pressed while touchId_ is -1 becomes the pointer, and others are ignored until
// it lifts. If finger 0 holds and finger 1 lands, finger 1 does nothing, even after finger 0 has
// gone; a new press is needed to take over.
void StageWindow::handleTouch(QTouchEvent* e)
{
    e->accept();
    for (const QEventPoint& pt : e->points()) {
        if (touchId_ < 0 && pt.state() == QEventPoint::Pressed) {
            touchId_ = pt.id();
            touchPos_ = touchPoint(pt);
            stage_.pointerDown(stagePoint(toStage(touchPos_)));
            continue;
        }
        if (pt.id() != touchId_) continue;  // other fingers do nothing
        touchPos_ = touchPoint(pt);
        if (pt.state() == QEventPoint::Released) {
            touchId_ = -1;
            stage_.pointerUp(stagePoint(toStage(touchPos_)));
        } else if (pt.state() == QEventPoint::Updated) {
            stage_.pointerMove(stagePoint(toStage(touchPos_)));
        }
    }
    // A cancelled touch may carry no release for the finger, so the pointer is let go at its last
    // known place instead of staying down.
    if (e->type() == QEvent::TouchCancel && touchId_ >= 0) {
        touchId_ = -1;
        stage_.pointerUp(stagePoint(toStage(touchPos_)));
    }
    afterStageChange();
}

void StageWindow::mousePressEvent(QMouseEvent* e)
{
    if (fromTouch(e) || e->button() != Qt::LeftButton) return;
    stage_.pointerDown(stagePoint(toStage(e->position())));
    afterStageChange();
}

// The second press of a double click arrives as this event.
void StageWindow::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void StageWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (fromTouch(e)) return;
    stage_.pointerMove(stagePoint(toStage(e->position())));
    afterStageChange();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* e)
{
    // Mirrors the press: other buttons sent no pointerDown(), so their release must not send a
    // pointerUp().
    if (fromTouch(e) || e->button() != Qt::LeftButton) return;
    stage_.pointerUp(stagePoint(toStage(e->position())));
    afterStageChange();
}

void StageWindow::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    stage_.pointerLeave();
    afterStageChange();
}

void StageWindow::wheelEvent(QWheelEvent* e)
{
    rt::ComboBox* list = stage_.openList();
    // Qt reports 120 for one notch of a usual wheel, positive when turned away from the user. So
    // 120 gives one step and scrolls the rows by -1, and a delta of 60 gives 0 and is ignored.
    int steps = e->angleDelta().y() / 120;
    if (!list || steps == 0) return;
    list->scrollRows(-steps);
    afterStageChange();
}

void StageWindow::keyPressEvent(QKeyEvent* e)
{
    KeyAction a = keys_.translate(e->key(), e->text());
    // A translated key takes precedence over the text of the same event, so one press does not do
    // both.
    if (a.key) stage_.keyPress(*a.key);
    else if (!a.text.isEmpty()) stage_.typeText(a.text.toStdString());
    afterStageChange();
}

void StageWindow::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is typed; text still being composed is not passed to the stage.
    QString text = printable(e->commitString());
    if (!text.isEmpty()) stage_.typeText(text.toStdString());
    e->accept();
    afterStageChange();
}

QVariant StageWindow::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return stage_.softKeyboardWanted();
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle: {
        // The whole field stands for the caret here, mapped from stage to widget coordinates;
        // without focus the rectangle is empty.
        rt::TextField* f = stage_.focus();
        if (!f) return QRectF();
        rt::Rect b = f->bounds(nullptr).value_or(rt::Rect{});
        QTransform t = stageToTarget(QRectF(rect()));
        return t.mapRect(QRectF(b.x, b.y, b.w, b.h));
    }
    default: return QWidget::inputMethodQuery(query);
    }
}

// Tab belongs to the stage, which moves the focus between its fields.
bool StageWindow::focusNextPrevChild(bool) { return false; }

}  // namespace rtqt
