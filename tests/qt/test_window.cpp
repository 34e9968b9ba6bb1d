/*
 * Drives a StageWindow with Qt events and checks what reaches the stage behind it: clicks, drags,
 * typed text, focus, scrolling and ticks. Events go through sendEvent, which returns once the
 * window has handled them, so most tests read the result on the next line; the clock tests also
 * run an event loop to let timers fire. The fixture's window is twice the stage's size, so window
 * coordinates are halved on their way to the stage. The last tests cover the system services: full
 * screen, and which addresses count as web pages.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <chrono>
#include <thread>

#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "platform/core/timer.h"
#include "qt_test_support.h"

namespace {

// Static because events and Qt itself keep a pointer to the device, which must outlive each of
// them. It allows five touch points at once.
const QPointingDevice* touchScreen()
{
    static QPointingDevice device("test touch screen", 4242, QInputDevice::DeviceType::TouchScreen,
                                  QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 5, 0);
    return &device;
}

// A window over a stage with one button, counting the button's clicks.
class WindowTest : public ::testing::Test, public TestStage {
protected:
    void SetUp() override
    {
        // Placed by its holder, the button covers stage x 100 to 200 and y 100 to 150, which is
        // 200 to 400 and 200 to 300 in the window. The test points are chosen against these
        // bounds.
        button = rectShape({0, 0, 100, 50}, 0x336699);
        holder = std::make_shared<rt::DisplayObject>();
        holder->addChild(button);
        holder->setPosition(100, 100);
        holder->setHandCursor(true);
        holder->on(rt::Ev::Click, rt::HandlerKey{this, "click"}, [this](rt::Event&) { ++clicks; });
        stage.addChild(holder);
        window = std::make_unique<rtqt::StageWindow>(stage, services, false);
        window->resize(1600, 1200);  // twice the stage
    }

    // Follows Qt's convention that `button` is what caused the event and `held` is the state after
    // it, so a release holds nothing. A move has no causing button but is sent with the left one
    // held.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseEventSource source = Qt::MouseEventNotSynthesized,
               const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
    {
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, at, at, button, held, Qt::NoModifier, source, device);
        QCoreApplication::sendEvent(window.get(), &e);
    }

    // Each event carries a single point; the id is what tells one finger from another across
    // events.
    void touch(QEvent::Type type, QEventPoint::State state, QPointF at, int id = 1)
    {
        QTouchEvent e(type, touchScreen(), Qt::NoModifier, {QEventPoint(id, state, at, at)});
        QCoreApplication::sendEvent(window.get(), &e);
    }

    // Sends the press only. The text is what gets typed, and stays empty for keys that merely act,
    // such as the arrows.
    void key(int k, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window.get(), &e);
    }

    // Adds a field 200 by 30 at stage x 400 without giving it the focus; the caller sets that or
    // clicks on the field.
    std::shared_ptr<rt::TextField> field(double y, bool keepKeyboardClosed)
    {
        auto f = std::make_shared<rt::TextField>();
        f->setEditable(true);
        f->setBox(200, 30);
        f->setPosition(400, y);
        f->setKeepSoftKeyboardClosed(keepKeyboardClosed);
        stage.addChild(f);
        return f;
    }

    // Members are destroyed in reverse order, so the window goes before the services it was given,
    // and before the stage, which belongs to the base class.
    rtqt::QtSystemServices services;
    std::shared_ptr<rt::Shape> button;
    std::shared_ptr<rt::DisplayObject> holder;
    std::unique_ptr<rtqt::StageWindow> window;
    int clicks = 0;
};

// The stage starts wholly damaged; the first paint, which is whole, settles it, so that the
// first tick does not paint every picture a second time. A paint of a part settles nothing.
// In a wide window, a paint of the whole stage without the bars beside it is whole.
TEST_F(WindowTest, AWholePaintLeavesNoDamage)
{
    QImage target(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&target, {}, QRegion(0, 0, 100, 100));
    EXPECT_TRUE(stage.takeDamage().full);
    // Makes new damage, so that the whole paint has something to settle.
    button->setPosition(10, 0);
    window->render(&target);
    EXPECT_TRUE(stage.takeDamage().none());

    // The stage still scales by 2, limited by the height, and takes 1600 of the 2000 pixels; the
    // remaining 400 make a bar of 200 on each side.
    window->resize(2000, 1200);
    QImage wide(window->size(), QImage::Format_ARGB32_Premultiplied);
    stage.recordTouch();
    // One column short of the stage's right edge, so this paint is still partial.
    window->render(&wide, {}, QRegion(200, 0, 1599, 1200));
    EXPECT_TRUE(stage.takeDamage().full);
    const rt::Stage::Damage whole{true, {}};
    // Full damage asks for the stage's rectangle without the bars. A repaint of just that region
    // must count as whole, or the damage would never be settled in a wide window.
    EXPECT_EQ(rtqt::damageRegion(whole, QRectF(window->rect())), QRegion(200, 0, 1600, 1200));
    window->render(&wide, {}, QRegion(200, 0, 1600, 1200));
    EXPECT_TRUE(stage.takeDamage().none());
}

TEST_F(WindowTest, MouseClicksMapThroughTheLetterbox)
{
    mouse(QEvent::MouseButtonPress, {250, 250});  // stage (125, 125): on the button
    mouse(QEvent::MouseButtonRelease, {250, 250});
    EXPECT_EQ(clicks, 1);
    mouse(QEvent::MouseButtonPress, {150, 150});  // stage (75, 75): beside it
    mouse(QEvent::MouseButtonRelease, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(stage.pointer().x, 75);
}

TEST_F(WindowTest, ADoubleClickIsTwoClicks)
{
    mouse(QEvent::MouseButtonPress, {250, 250});
    mouse(QEvent::MouseButtonRelease, {250, 250});
    // Qt sends this in place of the second press, so the window must treat it as a press, or the
    // second of two quick clicks would be lost.
    mouse(QEvent::MouseButtonDblClick, {250, 250});
    mouse(QEvent::MouseButtonRelease, {250, 250});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowTest, ATapIsOneClickEvenWithTheMouseEventsMadeFromIt)
{
    touch(QEvent::TouchBegin, QEventPoint::Pressed, {250, 250});
    // Systems turn a touch into mouse events as well. Counting both would make two clicks of one
    // tap.
    mouse(QEvent::MouseButtonPress, {250, 250}, Qt::MouseEventSynthesizedBySystem, touchScreen());
    touch(QEvent::TouchEnd, QEventPoint::Released, {250, 250});
    mouse(QEvent::MouseButtonRelease, {250, 250}, Qt::MouseEventSynthesizedByQt, touchScreen());
    EXPECT_EQ(clicks, 1);
    // Mouse events from the touch screen are skipped even when not flagged as made up.
    mouse(QEvent::MouseButtonPress, {250, 250}, Qt::MouseEventNotSynthesized, touchScreen());
    mouse(QEvent::MouseButtonRelease, {250, 250}, Qt::MouseEventNotSynthesized, touchScreen());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, TouchDragsWithTheFirstFingerOnly)
{
    holder->on(rt::Ev::Press, rt::HandlerKey{this, "drag"}, [this](rt::Event&) { holder->startDrag(); });
    holder->on(rt::Ev::Release, rt::HandlerKey{this, "drop"}, [this](rt::Event&) { holder->stopDrag(); });
    touch(QEvent::TouchBegin, QEventPoint::Pressed, {250, 250});
    touch(QEvent::TouchUpdate, QEventPoint::Pressed, {900, 900}, 2);  // a second finger lands
    // From stage (125, 125) to (225, 175), which moves the holder from (100, 100) to (200, 150).
    // The second finger's points, before and after, must leave it alone.
    touch(QEvent::TouchUpdate, QEventPoint::Updated, {450, 350});
    touch(QEvent::TouchUpdate, QEventPoint::Updated, {50, 50}, 2);
    EXPECT_DOUBLE_EQ(holder->x(), 200);  // moved by (100, 50) stage pixels
    EXPECT_DOUBLE_EQ(holder->y(), 150);
    // Ends the drag and, with the finger still on the button, completes a click as well.
    touch(QEvent::TouchEnd, QEventPoint::Released, {450, 350});
    EXPECT_FALSE(holder->isDragged());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, TheCursorFollowsTheStage)
{
    mouse(QEvent::MouseMove, {250, 250});
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
    mouse(QEvent::MouseMove, {50, 50});
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    stage.setPointerHidden(true);
    // Back over the button, where the hand would show: hiding the pointer wins over it.
    mouse(QEvent::MouseMove, {250, 250});
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);
    stage.setPointerHidden(false);
    mouse(QEvent::MouseMove, {250, 251});
    EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WindowTest, TheKeyboardTypesIntoTheFocusedField)
{
    auto f = field(400, true);
    stage.setFocus(f.get());
    key(Qt::Key_Eacute, QString::fromUtf8("é"));
    // A dead key carries no text. The window keeps the accent and joins it to the next letter,
    // giving "ê"; the "2" that follows shows that the accent is then used up.
    key(Qt::Key_Dead_Circumflex);
    key(Qt::Key_E, "e");
    key(Qt::Key_2, "2");
    EXPECT_EQ(f->text(), "éê2");
    // Puts the caret between "ê" and "2", so the backspace removes "ê" and the text committed
    // below lands in its place.
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);
    EXPECT_EQ(f->text(), "é2");
    QInputMethodEvent im;
    // Input methods deliver finished text in an event of their own, without a key press.
    im.setCommitString(QString::fromUtf8("à"));
    QCoreApplication::sendEvent(window.get(), &im);
    EXPECT_EQ(f->text(), "éà2");
}

TEST_F(WindowTest, TheAcceptedCharactersFilterTheKeyboard)
{
    auto f = field(400, true);
    f->setAccepted("0-9.");
    stage.setFocus(f.get());
    // The key code is the same for each character, so only the event's text can decide. A refused
    // character is dropped and the following ones still get in.
    for (auto c : {"1", "a", ".", "é", "5"}) key(Qt::Key_unknown, QString::fromUtf8(c));
    EXPECT_EQ(f->text(), "1.5");
}

TEST_F(WindowTest, OnlyFieldsThatAllowItOpenTheOnScreenKeyboard)
{
    auto answer = field(400, true);
    auto password = field(450, false);
    // Without a focused field there is nothing to type into, so the input method starts switched
    // off.
    EXPECT_FALSE(window->testAttribute(Qt::WA_InputMethodEnabled));
    mouse(QEvent::MouseButtonPress, {1000, 910});  // stage (500, 455): the password field
    mouse(QEvent::MouseButtonRelease, {1000, 910});
    ASSERT_EQ(stage.focus(), password.get());
    EXPECT_TRUE(window->testAttribute(Qt::WA_InputMethodEnabled));
    mouse(QEvent::MouseButtonPress, {1000, 810});  // the answer field
    mouse(QEvent::MouseButtonRelease, {1000, 810});
    ASSERT_EQ(stage.focus(), answer.get());
    // Focus moving to a field that keeps the keyboard closed must switch the input method off
    // again. Qt can also ask through inputMethodQuery, so both answers have to agree.
    EXPECT_FALSE(window->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(window->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(WindowTest, TabStaysWithTheStage)
{
    auto a = field(400, true);
    auto b = field(450, true);
    stage.setFocus(a.get());
    // Qt widgets normally use Tab to pass the focus to another widget before the key handler sees
    // it; here it must reach the stage and move the focus from the first field to the second.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QCoreApplication::sendEvent(window.get(), &tab);
    EXPECT_EQ(stage.focus(), b.get());
}

// Lets timers and posted events run for about `ms` milliseconds; sendEvent alone would not make
// them fire.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A loaded machine delays the window's ticks: wait for the clock to fall asleep, a second at most.
bool sleepsWithin(const rtqt::StageWindow& window)
{
    // Counts the time asked for, in 100 rounds of 10 ms, so the real wait can be longer on a busy
    // machine. The state is read again at the end, whichever condition stopped the loop.
    for (int waited = 0; waited < 1000 && !window.asleep(); waited += 10) runEventLoop(10);
    return window.asleep();
}

// With nothing that a tick could change, the window waits for input instead of ticking; the
// input counts the ticks slept through, and what it starts wakes the clock until it ends.
TEST_F(WindowTest, TheClockSleepsAtRestAndInputWakesIt)
{
    window->show();
    EXPECT_TRUE(sleepsWithin(*window));
    const std::uint64_t before = stage.tickCount();
    EXPECT_GE(before, 1u);
    // Blocks the thread instead of running the event loop, so no event reaches the window during
    // these 300 ms and the mouse move below is what makes it count them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(stage.tickCount(), before);
    mouse(QEvent::MouseMove, {10, 10});
    EXPECT_GE(stage.tickCount(), before + 8);  // 300 ms: nine ticks' time
    EXPECT_TRUE(sleepsWithin(*window));  // after the refresh ticks that follow input

    int ticked = 0;
    const rt::HandlerKey key{this, "tick"};
    // A listener for ticks is something a tick could change, so this click must wake the clock and
    // keep it awake until the listener is removed.
    holder->on(rt::Ev::Click, rt::HandlerKey{this, "start"},
               [&](rt::Event&) { stage.on(rt::Ev::Tick, key, [&](rt::Event&) { ++ticked; }); });
    mouse(QEvent::MouseButtonPress, {250, 250});
    mouse(QEvent::MouseButtonRelease, {250, 250});
    EXPECT_FALSE(window->asleep());
    runEventLoop(200);
    EXPECT_GT(ticked, 0);
    // Also needed before the test ends, as the listener refers to the local `ticked`.
    stage.off(rt::Ev::Tick, key);
    EXPECT_TRUE(sleepsWithin(*window));
}

// A timer that only waits lets the clock sleep until its tick, which comes at the stage tick
// ticking would have given it (300 ms: 9 ticks), however late the window wakes.
TEST_F(WindowTest, TheClockSleepsUntilATimersTick)
{
    window->show();
    ASSERT_TRUE(sleepsWithin(*window));
    auto timer = rt::Timer::create(300, 2);
    std::vector<std::uint64_t> fired;
    timer->on(rt::Ev::TimerTick, rt::HandlerKey{this, "fired"}, [&](rt::Event&) { fired.push_back(stage.tickCount()); });
    std::uint64_t started = 0, ranAtStart = 0;
    // Notes both counts at the start: tickCount() includes the ticks slept through, ticksRun()
    // only those really run. The first checks when the timer fired, the second how much work was
    // saved.
    holder->on(rt::Ev::Click, rt::HandlerKey{this, "start"}, [&](rt::Event&) {
        timer->start();
        started = stage.tickCount();
        ranAtStart = stage.ticksRun();
    });
    mouse(QEvent::MouseButtonPress, {250, 250});
    mouse(QEvent::MouseButtonRelease, {250, 250});
    bool slept = false;
    // Two periods take about 600 ms; the bound of 3000 only ends the loop if the timer fails to
    // fire.
    for (int waited = 0; waited < 3000 && fired.size() < 2; waited += 5) {
        runEventLoop(5);
        // A wake tick other than 0 means the clock sleeps until a timer's tick. It is polled every
        // 5 ms because the sleep is over by the time the loop ends.
        slept = slept || window->wakeTick() != 0;
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0], started + 9);
    EXPECT_EQ(fired[1], started + 18);
    EXPECT_TRUE(slept);
    // 18 ticks pass up to the second firing, so running fewer than 14 means at least 5 were slept
    // through.
    EXPECT_LT(stage.ticksRun() - ranAtStart, 14u) << "the ticks after the click and after each timer tick";
    EXPECT_TRUE(sleepsWithin(*window));
}

TEST_F(WindowTest, TheWheelScrollsAnOpenList)
{
    auto list = std::make_shared<rt::ComboBox>();
    for (int i = 0; i < 20; ++i) list->addItem("ligne " + std::to_string(i));
    list->setRowCount(5);
    stage.addChild(list);
    list->open();
    // Qt counts 120 for one wheel notch, so -240 is two notches down and the list moves by two
    // rows, well within its 20 items.
    QWheelEvent down({10, 10}, {10, 10}, {}, {0, -240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &down);
    EXPECT_EQ(list->firstRow(), 2);
}

TEST(SystemServices, FullScreenAppliesToTheWindowAttachedLater)
{
    TestStage t;
    rtqt::QtSystemServices services;
    // No window exists yet: the services must remember the wish and apply it when the window below
    // attaches itself.
    services.setFullScreen(true);
    rtqt::StageWindow shown(t.stage, services, true);
    EXPECT_TRUE(shown.windowState() & Qt::WindowFullScreen);
    services.setFullScreen(false);
    EXPECT_FALSE(shown.windowState() & Qt::WindowFullScreen);
    services.setFullScreen(true);
    EXPECT_TRUE(shown.windowState() & Qt::WindowFullScreen);
}

TEST(SystemServices, TheDevelopmentWindowStaysAWindow)
{
    TestStage t;
    rtqt::QtSystemServices services;
    // The last argument is false here, which keeps the window out of full screen whatever the
    // services are asked.
    rtqt::StageWindow window(t.stage, services, false);
    services.setFullScreen(true);
    EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
    // The wish is recorded even though this window does not follow it.
    EXPECT_TRUE(services.fullScreenWanted());
}

TEST(SystemServices, OnlyWebPagesAreOpened)
{
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"http://www.exemple.fr/", true},
        {"https://www.exemple.fr/TP-pdf/IndexTP-pdf.html", true},
        {"HTTP://www.exemple.fr/TP-Doc/IndexTP-doc.htm", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"www.exemple.fr", false},
        {"http://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rtqt::isWebPage(c.url), c.web) << c.url;
}

}  // namespace
