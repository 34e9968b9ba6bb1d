// Timing harness: start to the first painted frame, one tick plus one full repaint of
// a busy stage at 1920 x 1080, and the peak resident memory. See docs/benchmarks.md.

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
    std::printf("%-34s best %6.3f ms  median %6.3f  mean %6.3f  p95 %6.3f  worst %6.3f", what, f.best, f.median,
                f.mean, f.p95, f.worst);
    if (target > 0) std::printf("  (target < %g ms: %s)", target, f.median < target ? "met" : "MISSED");
    std::printf("\n");
}

// Ticks and repaints `frames` times into an image of that size, as the window does.
void measureFrames(rt::Stage& stage, int w, int h, int frames, std::vector<double>& tickPaint, std::vector<double>& paint)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        stage.tick();
        auto t1 = Clock::now();
        QPainter p(&img);
        rtqt::paintStage(p, stage, QRectF(0, 0, w, h));
        p.end();
        tickPaint.push_back(msSince(t0));
        paint.push_back(msSince(t1));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const auto start = Clock::now();
    bool allCores = argc > 1 && std::strcmp(argv[1], "--all-cores") == 0;
    int core = -1;
    if (!allCores) core = pinToOneCore();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    BusyStage busy(stage, BENCH_DRAWING);
    const double built = msSince(start);
    QImage first = rtqt::renderImage(stage, 1920, 1080);
    const double firstFrame = msSince(start);

    std::printf("machine: %ld processors, %s; measured on ", sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str());
    if (core < 0) std::printf("every core\n");
    else std::printf("one core (cpu %d)\n", core);
    std::printf("busy stage: %d display objects\n\n", busy.objectCount());
    std::printf("%-34s %6.1f ms  (target < 150 ms: %s)\n", "start to first frame (1920x1080)", firstFrame,
                firstFrame < 150 ? "met" : "MISSED");
    std::printf("  Qt and the font %.1f ms, services, stage and tree %.1f ms, first paint %.1f ms\n", qtStarted,
                built - qtStarted, firstFrame - built);

    std::vector<double> warm, ignored;
    measureFrames(stage, 1920, 1080, 30, warm, ignored);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{800, 600}}) {
        std::vector<double> tickPaint, paint;
        measureFrames(stage, w, h, 300, tickPaint, paint);
        std::string label = "tick + full repaint " + std::to_string(w) + "x" + std::to_string(h);
        print(label.c_str(), summarise(tickPaint), w == 1920 ? 4 : 0);
        label = "  of which repaint";
        print(label.c_str(), summarise(paint), 0);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-34s %6.1f MB  (%.1f MB of it once Qt and the font are up)\n", "peak resident memory",
                double(usage.ru_maxrss) / 1024, qtResident);
    return 0;
}
