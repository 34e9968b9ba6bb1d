/*
 * Takes a fresh process to the start screen and reports what that cost. Both entry points set up
 * Qt, the bundled font and the registries in the same order, then build the program. firstPicture
 * renders one image and returns, while settledPicture opens a window, prints at its first paint,
 * and lets AfterTick print again and quit the application once the first tick has been dealt with.
 */
#include "start_up.h"

#include <QApplication>
#include <QPaintEvent>
#include <cstdio>
#include <functional>

#include "app/program.h"
#include "figures.h"
#include "platform/qt/front_end.h"

namespace bench {

namespace {

// The services are declared before the program that holds their addresses, so they are built first
// and destroyed last. Reordering the members would break that.
struct Started {
    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    Program program{{&text, &sound, &system}, launcher::Settings{}};
};

// Tells after each of its paints how much of it was whole.
class WatchedWindow : public rtqt::StageWindow {
public:
    using StageWindow::StageWindow;
    std::function<void(bool whole)> painted;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        StageWindow::paintEvent(e);
        // The paint was whole when nothing of the window's rectangle is left after taking away the
        // repainted region.
        if (painted) painted((QRegion(rect()) - e->region()).isEmpty());
    }
};

// The first timer event after the first tick: by then what that tick asked to repaint is
// painted. A timer of its own follows each of the window's, since the clock may sleep after it.
class AfterTick : public QObject {
public:
    AfterTick(const rt::Stage& stage, std::function<void()> done) : stage_(stage), done_(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* to, QEvent* e) override
    {
        // One timer of interval 0 is armed at a time, in answer to a timer event meant for another
        // object. Leaving out its own events keeps it from arming itself again and again.
        if (e->type() == QEvent::Timer && to != this && pending_ == 0) pending_ = startTimer(0);
        return false;
    }
    void timerEvent(QTimerEvent*) override
    {
        // The timer is stopped each time it fires and pending_ goes back to 0, so the next foreign
        // timer event can arm it again if no tick has run yet.
        killTimer(std::exchange(pending_, 0));
        if (stage_.tickCount() < 1 || !done_) return;
        qApp->removeEventFilter(this);
        // done_ is emptied before it is called, so it runs once at most.
        std::exchange(done_, nullptr)();
    }

private:
    const rt::Stage& stage_;
    std::function<void()> done_;
    int pending_ = 0;
};

void startQt()
{
    // Must run before the QApplication is built, which reads the platform at construction. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    rtqt::useBundledFontsOnly();
}

}  // namespace

int firstPicture(int argc, char** argv, int w, int h)
{
    startQt();
    QApplication app(argc, argv);
    if (!rtqt::loadBundledFont(nullptr)) return 1;
    setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
    Started s;
    return rtqt::renderImage(s.program.stage(), w, h).isNull() ? 1 : 0;
}

int settledPicture(int argc, char** argv, int w, int h)
{
    startQt();
    QApplication app(argc, argv);
    if (!rtqt::loadBundledFont(nullptr)) return 1;
    setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
    Started s;
    WatchedWindow window(s.program.stage(), s.system, false);
    int paints = 0, whole = 0;
    window.painted = [&](bool all) {
        ++paints;
        whole += all;
        // Later paints are only counted; the figures belong to the first.
        if (paints > 1) return;
        const Usage u = usageNow();
        std::printf("first picture:   CPU %6.1f ms from exec, resident %5.1f MiB\n", u.cpuMs, residentMb());
    };
    AfterTick settled(s.program.stage(), [&] {
        const Usage u = usageNow();
        std::printf("settled picture: CPU %6.1f ms from exec, resident %5.1f MiB, %d paints (%d whole)\n", u.cpuMs,
                    residentMb(), paints, whole);
        app.quit();
    });
    window.resize(w, h);
    window.show();
    return app.exec();
}

}  // namespace bench
