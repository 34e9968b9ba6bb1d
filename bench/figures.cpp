/*
 * Takes the bench's clock, processor and memory readings and turns lists of timings into printed
 * lines. measureFrames() appends to the caller's lists, so several rounds can be pooled before
 * summarise() reduces them to the figures that print() shows.
 */
#include "figures.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/qt/stage_painter.h"
#include "platform/qt/window_memory.h"

namespace bench {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

Usage usageNow()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {double(cpu.tv_sec) * 1000 + double(cpu.tv_nsec) / 1e6, u.ru_nvcsw};
}

double residentMb()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    // statm counts in pages, so the second field is scaled by the page size.
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// `v` must hold at least one value. An even count takes the upper of the two middle values as
// median; of 300 values, p95 is the one at index 285.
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
    // A target of 0 counts as none too; the median is what is judged.
    if (target > 0) std::printf("  (target < %g ms: %s)", target, f.median < target ? "met" : "MISSED");
    std::printf("\n");
}

std::string sizeName(std::pair<int, int> size)
{
    return std::to_string(size.first) + "x" + std::to_string(size.second);
}

QImage windowBuffer(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    rtqt::WindowMemory().prepare(img.constBits(), std::size_t(img.sizeInBytes()));
    return img;
}

void measureFrames(rt::Stage& stage, QImage& img, int frames, std::vector<double>& tickPaint,
                   std::vector<double>& paint, bool damageOnly)
{
    const QRectF target(0, 0, img.width(), img.height());
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        stage.tick();
        auto t1 = Clock::now();
        rt::Stage::Damage d = stage.takeDamage();
        if (!damageOnly) d.full = true;
        QPainter p(&img);
        // A frame without damage paints nothing but still adds its two timings.
        if (!d.none()) rtqt::paintStage(p, stage, target, rtqt::damageRegion(d, target));
        // Ended before the clock is read, so that the painter's closing work is in the timing.
        p.end();
        tickPaint.push_back(msSince(t0));
        paint.push_back(msSince(t1));
    }
}

}  // namespace bench
