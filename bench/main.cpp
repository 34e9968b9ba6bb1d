// Timing harness: start to the first painted frame, one tick plus one full repaint of
// a busy stage at each size asked, one object moving on a quiet stage, the repaints of
// each lab's first TP screen at rest, and the peak resident memory. See docs/benchmarks.md.

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "busy_stage.h"
#include "platform/qt/front_end.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string cpuModel()
{
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
    return "unknown";
}

// Keeps the process on the first processor it may use (taskset chooses which).
int pinToOneCore()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(c, &one);
            return sched_setaffinity(0, sizeof one, &one) == 0 ? c : -1;
        }
    return -1;
}

double residentMb()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

struct Figures {
    double best, median, mean, p95, worst;
};

Figures summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    return {v.front(), v[v.size() / 2], sum / double(v.size()), v[v.size() * 95 / 100], v.back()};
}

void print(const char* what, const Figures& f, double target)
{
    std::printf("%-40s best %6.3f ms  median %6.3f  mean %6.3f  p95 %6.3f  worst %6.3f", what, f.best, f.median,
                f.mean, f.p95, f.worst);
    if (target > 0) std::printf("  (target < %g ms: %s)", target, f.median < target ? "met" : "MISSED");
    std::printf("\n");
}

// Ticks and repaints `frames` times into an image of that size, as the window does:
// all of it, or only the damage.
void measureFrames(rt::Stage& stage, int w, int h, int frames, std::vector<double>& tickPaint, std::vector<double>& paint,
                   bool damageOnly = false)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    const QRectF target(0, 0, w, h);
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        stage.tick();
        auto t1 = Clock::now();
        const rt::Stage::Damage d = stage.takeDamage();
        QPainter p(&img);
        if (!damageOnly) rtqt::paintStage(p, stage, target);
        else if (!d.none()) rtqt::paintStage(p, stage, target, rtqt::damageRegion(d, target));
        p.end();
        tickPaint.push_back(msSince(t0));
        paint.push_back(msSince(t1));
    }
}

struct Options {
    bool allCores = false;
    std::vector<std::pair<int, int>> sizes;
    int objects = 0;
    bool labs = true;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--all-cores") {
            o.allCores = true;
        } else if (a == "--no-labs") {
            o.labs = false;
        } else if ((a == "--size" || a == "--objects") && i + 1 < argc) {
            std::string v = argv[++i];
            int w = 0, h = 0;
            char x = 0;
            if (a == "--objects") {
                if (std::sscanf(v.c_str(), "%d%c", &w, &x) != 1 || w < 0) return false;
                o.objects = w;
            } else {
                if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &x) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
                    return false;
                o.sizes.push_back({w, h});
            }
        } else {
            return false;
        }
    }
    if (o.sizes.empty()) o.sizes = {{1920, 1080}, {800, 600}};
    return true;
}

// The pupil's way to a lab's first TP screen: the topic, then its first TP button (the only
// one in a lab of a single TP). `openMs`: how long the lab took to open.
bool openFirstTp(Program& program, const std::string& stem, double& openMs)
{
    rt::Stage& stage = program.stage();
    const auto t0 = Clock::now();
    const bool opened = program.open(stem);
    openMs = msSince(t0);
    if (!opened) return false;
    for (int i = 0; i < 2; ++i) stage.tick();
    rt::Clip* lab = program.labClip();
    auto button = lab ? lab->child("bt_TP1") : rt::Ref<rt::DisplayObject>{};
    if (!button && lab) button = lab->child("bt_TP");
    auto b = button ? button->bounds(nullptr) : std::nullopt;
    if (!b) return false;
    stage.pointerMove(b->centre());
    stage.pointerDown(b->centre());
    stage.pointerUp(b->centre());
    return true;
}

// Ticks of three seconds, after the screen has settled, that leave something to repaint,
// and the share of one core that the ticks themselves take.
void measureLabsAtRest()
{
    rtqt::QtTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    for (const auto& stem : rt::ModuleRegistry::global().stems()) {
        Program program({&text, &sound, &system}, launcher::Settings{});
        double openMs = 0;
        const bool reached = openFirstTp(program, stem, openMs);
        rt::Stage& stage = program.stage();
        for (int i = 0; i < 3 * rt::Stage::kTickRate; ++i) stage.tick();
        stage.takeDamage();
        int repaints = 0;
        const int seconds = 3;
        const auto t0 = Clock::now();
        for (int i = 0; i < seconds * rt::Stage::kTickRate; ++i) {
            stage.tick();
            if (!stage.takeDamage().none()) ++repaints;
        }
        const double share = msSince(t0) / (seconds * 1000.0) * 100;
        std::printf("%-20s opens in %5.1f ms; at rest on its first TP screen %4.1f repaints per second, ticks %.2f %% of a core%s\n",
                    (stem + ":").c_str(), openMs, double(repaints) / seconds, share, reached ? "" : " (no TP button: its first screen)");
    }
}

// From exec to the start screen's first picture at that size, and nothing more: the
// figure to set beside a bare Qt window's.
int firstPicture(int argc, char** argv, const char* size)
{
    int w = 0, h = 0;
    if (std::sscanf(size, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    rtqt::useBundledFontsOnly();
    QApplication app(argc, argv);
    if (!rtqt::loadBundledFont(nullptr)) return 1;
    setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    Program program({&text, &sound, &system}, launcher::Settings{});
    return rtqt::renderImage(program.stage(), w, h).isNull() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--first-picture") return firstPicture(argc, argv, argv[2]);
    const auto start = Clock::now();
    const char* const kUsage = "usage: paillasse_bench [--all-cores] [--size WxH ...] [--objects N] [--no-labs]\n"
                               "       paillasse_bench --first-picture WxH\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int core = -1;
    if (!o.allCores) core = pinToOneCore();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    rtqt::useBundledFontsOnly();
    QApplication app(argc, argv);
    std::string error;
    if (!rtqt::loadBundledFont(&error)) {
        std::fprintf(stderr, "paillasse_bench: %s\n", error.c_str());
        return 1;
    }
    const double qtStarted = msSince(start);
    const double qtResident = residentMb();
    auto text = std::make_unique<rtqt::QtTextMeasurer>();
    auto sound = std::make_unique<rtqt::QtSoundPlayer>();
    auto system = std::make_unique<rtqt::QtSystemServices>();
    rt::Stage stage(rt::Services{text.get(), sound.get(), system.get()});
    BusyStage busy(stage, BENCH_DRAWING, o.objects);
    const double built = msSince(start);
    QImage first = rtqt::renderImage(stage, 1920, 1080);
    const double firstFrame = msSince(start);

    std::printf("machine: %ld processors, %s; measured on ", sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str());
    if (core < 0) std::printf("every core\n");
    else std::printf("one core (cpu %d)\n", core);
    std::printf("busy stage: %d display objects\n\n", busy.objectCount());
    std::printf("%-40s %6.1f ms  (target < 150 ms: %s)\n", "start to first frame (1920x1080)", firstFrame,
                firstFrame < 150 ? "met" : "MISSED");
    std::printf("  Qt and the font %.1f ms, services, stage and tree %.1f ms, first paint %.1f ms\n", qtStarted,
                built - qtStarted, firstFrame - built);

    std::vector<double> warm, ignored;
    measureFrames(stage, o.sizes.front().first, o.sizes.front().second, 30, warm, ignored);
    for (auto [w, h] : o.sizes) {
        std::vector<double> tickPaint, paint;
        measureFrames(stage, w, h, 300, tickPaint, paint);
        std::string label = "tick + full repaint, " + std::to_string(w) + "x" + std::to_string(h) + ":";
        print(label.c_str(), summarise(tickPaint), w == 1920 && h == 1080 ? 4 : 0);
        print("  of which repaint", summarise(paint), 0);
    }

    // One drawing moving over a still screen, as a hand or a pointer does.
    busy.setQuiet(true);
    const auto [dw, dh] = o.sizes.front();
    std::vector<double> full, damaged, damagePaint;
    measureFrames(stage, dw, dh, 30, warm, ignored, true);
    measureFrames(stage, dw, dh, 300, full, ignored);
    measureFrames(stage, dw, dh, 300, damaged, damagePaint, true);
    const Figures f = summarise(full), d = summarise(damaged);
    std::string label = "one object moving, full, " + std::to_string(dw) + "x" + std::to_string(dh) + ":";
    print(label.c_str(), f, 0);
    label = "one object moving, damage, " + std::to_string(dw) + "x" + std::to_string(dh) + ":";
    print(label.c_str(), d, 0);
    print("  of which repaint", summarise(damagePaint), 0);
    std::printf("  damage repaint costs %.1f %% of a full repaint (median)\n\n", 100 * d.median / f.median);

    if (o.labs) {
        setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
        measureLabsAtRest();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-40s %6.1f MB  (%.1f MB of it once Qt and the font are up)\n", "peak resident memory",
                double(usage.ru_maxrss) / 1024, qtResident);
    return 0;
}
