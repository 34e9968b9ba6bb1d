// Timing harness: start to the first painted frame, one tick plus one full repaint of
// a busy stage at each size asked, one object moving on a quiet stage, the object series,
// every screen at rest in a real window, and the peak resident memory. See docs/benchmarks.md.

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "busy_stage.h"
#include "figures.h"
#include "platform/qt/front_end.h"
#include "rest.h"
#include "series.h"
#include "start_up.h"

namespace {

using namespace bench;

const char* kUsage =
    "usage: paillasse_bench [--all-cores] [--size WxH ...] [--objects N] [--no-labs] [--no-series]\n"
    "                       [--rest-seconds S] [--rest-script FILE]\n"
    "       paillasse_bench --first-picture WxH | --settled-picture WxH\n"
    "  --all-cores          let Qt's helper threads spread out (pinned to one core otherwise)\n"
    "  --size WxH           the sizes of the repaint figures (1920x1080 and 800x600 unless told);\n"
    "                       the first is the size of the window left at rest\n"
    "  --objects N          a busier stage: small drawings until it holds N objects\n"
    "  --no-labs            leave out the start screen and the labs at rest\n"
    "  --no-series          leave out the series of 500 to 8 000 objects\n"
    "  --rest-seconds S     how long each screen is left alone (3 unless told)\n"
    "  --rest-script FILE   also the screen that scenario file leaves, from its last line (repeatable)\n"
    "  --first-picture WxH  only start-up to the start screen's first picture, then exit\n"
    "  --settled-picture WxH  only start-up to the start screen settled in a window, then exit\n";

// Gives "unknown" when the file cannot be read or has no such line, as on some processors. The + 2
// skips the colon and the space after it.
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
    // -1 means the process was left unpinned, which main() prints as every core.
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

// What the command line asks for. `sizes` starts empty so that parse() can tell whether --size was
// given; it puts in the two default sizes only if not.
struct Options {
    bool allCores = false;
    std::vector<std::pair<int, int>> sizes;
    int objects = 0;
    bool labs = true;
    bool series = true;
    int restSeconds = 3;
    std::vector<std::string> restScripts;
};

// The extra %c catches anything after the height: 800x600 reads two fields and passes, 800x600a
// reads three and fails. Both sides must be from 1 to 16384, and `size` is left alone on failure.
bool readSize(const std::string& v, std::pair<int, int>& size)
{
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &x) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    size = {w, h};
    return true;
}

// Refuses trailing characters as readSize() does, but writes `n` even when it refuses: -3 leaves
// -3 there, so the caller must drop the value.
bool readCount(const std::string& v, int& n)
{
    char x = 0;
    return std::sscanf(v.c_str(), "%d%c", &n, &x) == 1 && n >= 0;
}

// Fills `o` from left to right and stops at the first argument it does not know or cannot read, so
// after a false result `o` may be half filled and must not be used.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valued = a == "--size" || a == "--objects" || a == "--rest-seconds" || a == "--rest-script";
        // Checked ahead of the branches, so that each argv[++i] below stays within the arguments.
        if (valued && i + 1 >= argc) return false;
        if (a == "--all-cores") {
            o.allCores = true;
        } else if (a == "--no-labs") {
            o.labs = false;
        } else if (a == "--no-series") {
            o.series = false;
        } else if (a == "--size") {
            // The entry is appended first and filled in place; a bad size leaves 0 by 0 there, but
            // the false result ends the run.
            if (!readSize(argv[++i], o.sizes.emplace_back())) return false;
        } else if (a == "--objects") {
            if (!readCount(argv[++i], o.objects)) return false;
        } else if (a == "--rest-script") {
            o.restScripts.push_back(argv[++i]);
        } else if (a == "--rest-seconds") {
            // 0 passes readCount(), as it must for --objects, but a rest of no length is refused.
            if (!readCount(argv[++i], o.restSeconds) || o.restSeconds == 0) return false;
        } else {
            return false;
        }
    }
    if (o.sizes.empty()) o.sizes = {{1920, 1080}, {800, 600}};
    return true;
}

// Tick and full repaint at each size, the sizes in turn in short rounds so that a change in
// the machine's load falls on all of them alike; each round starts with a few frames unmeasured,
// which bring that size's buffer and pictures back into the caches as a window painting at one
// size keeps them.
void measureSizes(rt::Stage& stage, const std::vector<std::pair<int, int>>& sizes)
{
    // Each size gets 10 x 30 = 300 timings, besides 50 warm frames that go to `ignored`.
    constexpr int kRounds = 10, kWarm = 5, kMeasured = 30;
    std::vector<QImage> buffers;
    // Made for all sizes before the first frame, so that no buffer is made between timings.
    for (auto [w, h] : sizes) buffers.push_back(windowBuffer(w, h));
    std::vector<std::vector<double>> tickPaint(sizes.size()), paint(sizes.size());
    std::vector<double> ignored;
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            measureFrames(stage, buffers[i], kWarm, ignored, ignored);
            measureFrames(stage, buffers[i], kMeasured, tickPaint[i], paint[i]);
        }
    const double first = summarise(tickPaint.front()).median;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        const std::string label = "tick + full repaint, " + sizeName(sizes[i]) + ":";
        const Figures f = summarise(tickPaint[i]);
        // Only 1920x1080 has a target, 4 ms; 0 makes print() leave it out.
        print(label.c_str(), f, w == 1920 && h == 1080 ? 4 : 0);
        print("  of which repaint", summarise(paint[i]), 0);
        // Ratio of medians to the first size asked: 1 ms against 4 ms prints 0.25x.
        if (i > 0) std::printf("  %.2fx the median at %s\n", f.median / first, sizeName(sizes.front()).c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const auto start = Clock::now();
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Both modes return before the pinning and the QApplication below, and work only as the first
    // argument: parse() refuses them anywhere else.
    if (first == "--first-picture" || first == "--settled-picture") {
        std::pair<int, int> size;
        if (argc != 3 || !readSize(argv[2], size)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return first == "--first-picture" ? firstPicture(argc, argv, size.first, size.second)
                                          : settledPicture(argc, argv, size.first, size.second);
    }
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int core = -1;
    // Done before the QApplication exists, because a new thread inherits the mask of the thread
    // that starts it; threads already running would keep theirs.
    if (!o.allCores) core = pinToOneCore();
    // Qt reads this when the QApplication is built. A platform already chosen in the environment
    // is kept.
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
    // The stage gets plain pointers, so the three services are declared first and thereby outlive
    // it.
    auto text = std::make_unique<rtqt::QtTextMeasurer>();
    auto sound = std::make_unique<rtqt::QtSoundPlayer>();
    auto system = std::make_unique<rtqt::QtSystemServices>();
    rt::Stage stage(rt::Services{text.get(), sound.get(), system.get()});
    BusyStage busy(stage, BENCH_DRAWING, o.objects);
    const double built = msSince(start);
    const QImage firstImage = rtqt::renderImage(stage, 1920, 1080);
    const double firstFrame = msSince(start);

    std::printf("machine: %ld processors, %s; measured on ", sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str());
    if (core < 0) std::printf("every core\n");
    else std::printf("one core (cpu %d)\n", core);
    std::printf("busy stage: %d display objects\n\n", busy.objectCount());
    std::printf("%-40s %6.1f ms  (target < 150 ms: %s)\n", "start to first frame (1920x1080)", firstFrame,
                firstFrame < 150 ? "met" : "MISSED");
    // The three parts add up to the figure above: readings of 60, 75 and 120 ms print as 60, 15
    // and 45.
    std::printf("  Qt and the font %.1f ms, services, stage and tree %.1f ms, first paint %.1f ms\n", qtStarted,
                built - qtStarted, firstFrame - built);

    measureSizes(stage, o.sizes);

    // One drawing moving over a still screen, as a hand or a pointer does.
    busy.setQuiet(true);
    const auto [dw, dh] = o.sizes.front();
    QImage buffer = windowBuffer(dw, dh);
    std::vector<double> full, damaged, damagePaint, ignored;
    // These 30 go unmeasured, to settle the new buffer and the quiet scene. The full run comes
    // before the damage run, so that the latter patches a buffer that already holds the whole
    // picture.
    measureFrames(stage, buffer, 30, ignored, ignored, true);
    measureFrames(stage, buffer, 300, full, ignored);
    measureFrames(stage, buffer, 300, damaged, damagePaint, true);
    const Figures f = summarise(full), d = summarise(damaged);
    std::string label = "one object moving, full, " + sizeName(o.sizes.front()) + ":";
    print(label.c_str(), f, 0);
    label = "one object moving, damage, " + sizeName(o.sizes.front()) + ":";
    print(label.c_str(), d, 0);
    print("  of which repaint", summarise(damagePaint), 0);
    // Both medians include the tick: 0.5 ms against 4 ms prints 12.5 %.
    std::printf("  damage repaint costs %.1f %% of a full repaint (median)\n\n", 100 * d.median / f.median);

    if (o.series) measureSeries(o.sizes, BENCH_DRAWING);
    if (o.labs) {
        setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
        measureRest(o.sizes.front().first, o.sizes.front().second, o.restSeconds);
    }
    // Scripts get the registries even when the labs are left out; the condition keeps them from
    // being set up twice when the labs have run.
    if (!o.labs && !o.restScripts.empty()) setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
    for (const auto& script : o.restScripts)
        measureAfterScript(o.sizes.front().first, o.sizes.front().second, o.restSeconds, script);

    // On Linux ru_maxrss is in kilobytes, hence the single division by 1024. It is the peak of the
    // whole run, whereas qtResident was the resident size at one moment.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-40s %6.1f MB  (%.1f MB of it once Qt and the font are up)\n", "peak resident memory",
                double(usage.ru_maxrss) / 1024, qtResident);
    return 0;
}
