#pragma once

#include <QImage>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/stage.h"

// What the bench's measurements share: clocks, summaries, and the frame loop.
namespace bench {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t);
// Processor time this process has used so far (user and system), and its voluntary switches
// (each one a sleep the process woke from).
struct Usage {
    double cpuMs = 0;
    long wakeUps = 0;
};
Usage usageNow();
double residentMb();

struct Figures {
    double best, median, mean, p95, worst;
};
Figures summarise(std::vector<double> v);
// One line: best, median, mean, 95th percentile and worst; a target below 0 is none.
void print(const char* what, const Figures& f, double target = -1);

// "1920x1080".
std::string sizeName(std::pair<int, int> size);

// An image of that size made resident as the window makes its buffer.
QImage windowBuffer(int w, int h);

// Ticks and repaints `frames` times into `buffer`, as the window does: the whole stage, as
// after a new screen, or only the damage.
void measureFrames(rt::Stage& stage, QImage& buffer, int frames, std::vector<double>& tickPaint,
                   std::vector<double>& paint, bool damageOnly = false);

}  // namespace bench
