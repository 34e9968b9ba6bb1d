/*
 * Times a tick with a full repaint as the number of objects on the stage grows, and prints a table
 * with one row per count and one column per window size. For each count a fresh stage is filled by
 * BusyStage, then measureFrames draws it into a buffer of each size in turn. Sizes in one row
 * share the same stage, so later columns measure a stage that has already run.
 */
#include "series.h"

#include <cstdio>
#include <map>

#include "busy_stage.h"
#include "figures.h"
#include "platform/qt/front_end.h"

namespace bench {

void measureSeries(const std::vector<std::pair<int, int>>& sizes, const std::string& drawingFile)
{
    constexpr int kWarm = 10, kFrames = 60;
    const int counts[] = {500, 1000, 2000, 4000, 8000};
    std::printf("tick + full repaint by objects on the stage (median of %d after %d, ms; x: against 1 000):\n",
                kFrames, kWarm);
    std::printf("%8s", "objects");
    for (auto size : sizes) std::printf("  %20s", sizeName(size).c_str());
    std::printf("\n");
    std::map<std::pair<int, int>, double> at1000;
    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    for (int n : counts) {
        rt::Stage stage(rt::Services{&text, &sound, &system});
        BusyStage busy(stage, drawingFile, n);
        std::printf("%8d", busy.objectCount());
        for (auto size : sizes) {
            QImage buffer = windowBuffer(size.first, size.second);
            std::vector<double> tickPaint, paint;
            // The warm-up frames run through the same path and their times are then thrown away,
            // so the median covers the 60 frames that follow.
            measureFrames(stage, buffer, kWarm, tickPaint, paint);
            tickPaint.clear();
            measureFrames(stage, buffer, kFrames, tickPaint, paint);
            const double median = summarise(tickPaint).median;
            // The counts rise, so the 500 row is printed before a reference exists and shows no
            // ratio; from 1000 on each size is divided by its own reference, 1.00x in that row.
            if (n == 1000) at1000[size] = median;
            if (auto it = at1000.find(size); it != at1000.end()) std::printf("  %10.2f (%5.2fx)", median, median / it->second);
            else std::printf("  %10.2f         ", median);
        }
        std::printf("\n");
    }
    std::printf("\n");
}

}  // namespace bench
