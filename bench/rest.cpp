/*
 * Measures what a window costs while nothing is done to it. Both entry points build a program and
 * a window, then hand them to leaveAlone, which lets the Qt event loop run for a fixed time and
 * prints the rates of timers, ticks, repaints, wake-ups and CPU on one line. measureRest reaches
 * its screens by itself, through openFirstTp, while measureAfterScript lets a scenario runner play
 * a script and measures from inside its line callback. A QApplication must already exist, since
 * the counter installs itself on qApp.
 */
#include "rest.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/scenario.h"
#include "figures.h"
#include "platform/qt/front_end.h"
#include "platform/qt/letterbox.h"

namespace bench {

namespace {

// Counts the timer events of the whole process and the paints of one window.
class WakeCounter : public QObject {
public:
    // A filter on the application object sees events before their receivers do, whichever object
    // they are for, so timers can be counted without knowing who owns them. The destructor takes
    // the filter off again, so a counter covers just its own scope.
    explicit WakeCounter(const QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~WakeCounter() override { qApp->removeEventFilter(this); }
    int timers = 0;
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Timers count for any receiver, while a paint counts only when the receiver is the
        // watched window itself, so the paints of child widgets or of other windows stay out.
        if (e->type() == QEvent::Timer) ++timers;
        else if (e->type() == QEvent::Paint && o == window_) ++paints;
        // False lets the event go on to its receiver; true would swallow the very timers and
        // paints being measured.
        return false;
    }

private:
    const QWidget* window_;
};

// The event loop for that long; its own timer wakes it once more at the end.
void runFor(double seconds)
{
    QEventLoop loop;
    // The duration is cut to whole milliseconds: 2.5 s gives 2500, and anything under 1 ms gives
    // 0.
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

// The ticks counted are those that ran (a sleeping clock skips the others).
void leaveAlone(const std::string& what, QWidget& window, const rt::Stage* stage, int w, int h, double seconds,
                double openMs, double settleSeconds = 1)
{
    window.resize(w, h);
    window.show();
    if (settleSeconds > 0) runFor(settleSeconds);
    // The counter comes after the settling time, so the paints and timers of showing the window
    // are not counted. The start values of ticks, usage and clock are taken just after it, right
    // before the loop runs.
    WakeCounter counter(&window);
    const std::uint64_t ticks = stage ? stage->ticksRun() : 0;
    const Usage u0 = usageNow();
    const auto t0 = Clock::now();
    runFor(seconds);
    // Rates divide by the time that really passed, not by the time asked for, since the loop may
    // quit a little late.
    const double s = msSince(t0) / 1000;
    const Usage u1 = usageNow();
    window.hide();
    std::printf("%-22s", (what + ":").c_str());
    // A negative openMs means that no opening was timed; blanks stand in for the figure.
    if (openMs >= 0) std::printf(" opens in %5.1f ms", openMs);
    else std::printf("                  ");
    // One timer and one wake-up are taken off because runFor's own timer causes them. The CPU
    // share is milliseconds over s * 10: 50 ms of CPU in 10 s is 50 / 100, or 0.5 %.
    std::printf("  timers %5.1f/s  ticks %5.1f/s  repaints %4.1f/s  wake-ups %5.1f/s  CPU %6.3f %% of a core\n",
                double(counter.timers - 1) / s, double(stage ? stage->ticksRun() - ticks : 0) / s,
                double(counter.paints) / s, double(u1.wakeUps - u0.wakeUps - 1) / s,
                (u1.cpuMs - u0.cpuMs) / (s * 10));
}

// The pupil's way to a lab's first TP screen: the topic, then its first TP button (the only
// one in a lab of a single TP).
bool openFirstTp(Program& program, const std::string& stem, double& openMs)
{
    rt::Stage& stage = program.stage();
    const auto t0 = Clock::now();
    const bool opened = program.open(stem);
    // The time covers open() alone and is stored before any early return, so a lab whose button is
    // not found still reports how long it took to open.
    openMs = msSince(t0);
    if (!opened) return false;
    // The stage runs two ticks before the button is looked up and its bounds are read.
    for (int i = 0; i < 2; ++i) stage.tick();
    rt::Clip* lab = program.labClip();
    auto button = lab ? lab->child("bt_TP1") : rt::Ref<rt::DisplayObject>{};
    if (!button && lab) button = lab->child("bt_TP");
    auto b = button ? button->bounds(nullptr) : std::nullopt;
    if (!b) return false;
    // A full press at the button's centre, move first, goes through the stage's pointer input
    // rather than calling the button's handler.
    stage.pointerMove(b->centre());
    stage.pointerDown(b->centre());
    stage.pointerUp(b->centre());
    return true;
}

}  // namespace

void measureRest(int w, int h, double seconds)
{
    std::printf("at rest in a %dx%d window, %.0f s each (timer events of the process, the window's ticks and "
                "repaints, wake-ups from sleep, processor time):\n",
                w, h, seconds);
    {
        QWidget bare;
        leaveAlone("bare Qt window", bare, nullptr, w, h, seconds, -1);
    }
    // The empty stem stands for the start screen: it skips openFirstTp, so openMs stays at -1 and
    // no opening time is printed.
    std::vector<std::string> screens{""};
    for (const auto& stem : rt::ModuleRegistry::global().stems()) screens.push_back(stem);
    for (const auto& stem : screens) {
        // Each screen gets its own services, program and window, so nothing carries over from one
        // row to the next. Locals are destroyed in reverse order, so the window goes before the
        // program, and the program before the services it points to.
        rtqt::QtTextMeasurer text;
        rtqt::QtSoundPlayer sound;
        rtqt::QtSystemServices system;
        Program program({&text, &sound, &system}, launcher::Settings{});
        double openMs = -1;
        const bool reached = stem.empty() || openFirstTp(program, stem, openMs);
        rtqt::StageWindow window(program.stage(), system, false);
        leaveAlone(stem.empty() ? "start screen" : reached ? stem : stem + " (its first screen)", window,
                   &program.stage(), w, h, seconds, openMs);
    }
    std::printf("\n");
}

// The window shows the screen before the script's last line, at rest; the last line (input
// the runner gives the stage) starts what is measured, and a pointer move where it left the
// pointer tells the window, as the pupil's input would.
void measureAfterScript(int w, int h, double seconds, const std::string& script)
{
    std::ifstream in(script);
    std::vector<int> commands;
    std::vector<std::string> words;
    for (auto [n, text] = std::pair{1, std::string()}; std::getline(in, text); ++n)
        if (splitScenarioLine(text, words) && !words.empty() && words[0] != "expect") commands.push_back(n);
    if (commands.size() < 2) {
        std::printf("%s: two commands at least\n\n", script.c_str());
        return;
    }
    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    std::ostringstream failures;
    ScenarioRunner runner([&](const launcher::Settings& s) { return std::make_unique<Program>(rt::Services{&text, &sound, &system}, s); },
                          [](Program&, const std::string&) { return true; }, failures, std::filesystem::temp_directory_path());
    std::unique_ptr<rtqt::StageWindow> window;
    bool reached = false;
    runner.observeLines([&](Program& p, const ScenarioLine& l) {
        if (l.number == commands[commands.size() - 2]) {
            window = std::make_unique<rtqt::StageWindow>(p.stage(), system, false);
            window->resize(w, h);
            window->show();
            // The settling second is spent here, before the last command, which is why leaveAlone
            // is called below with a settling time of 0.
            runFor(1);
        } else if (l.number == commands.back() && window) {
            reached = true;
            // The move repeats the position the stage already holds, mapped from stage to window
            // coordinates, so the window gets an input event while the pointer stays where the
            // script put it.
            const rt::Point at = p.stage().pointer();
            const QPointF q = rtqt::stageToTarget(QRectF(window->rect())).map(QPointF(at.x, at.y));
            QMouseEvent move(QEvent::MouseMove, q, q, q, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &move);
            leaveAlone(std::filesystem::path(script).stem().string(), *window, &p.stage(), w, h, seconds, -1, 0);
        }
    });
    std::printf("the screens scenario files leave, from their last line, %.0f s:\n", seconds);
    runner.runFile(script);
    // The failure text is printed when the last command was not reached with a window open, or
    // when the runner counted a failed check.
    if (!reached || runner.totals().failed > 0)
        std::printf("  %s: %s%s\n", script.c_str(), reached ? "" : "not played to its end ", failures.str().c_str());
    std::printf("\n");
}

}  // namespace bench
