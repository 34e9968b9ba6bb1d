#pragma once

#include <cstdint>

namespace rtqt {

// Turns real time into frame ticks at a fixed rate. After a long gap (the machine slept,
// a debugger stopped it) only a couple of ticks run and the rest are dropped, so the
// program resumes where it was instead of racing through the missed time.
class TickPacer {
public:
    static constexpr int kMaxCatchUp = 2;

    explicit TickPacer(int ratePerSecond) : rate_(ratePerSecond) {}

    void start(std::int64_t nowNs);
    // The ticks to run now; they count as done.
    int ticksDue(std::int64_t nowNs);
    // The ticks due by now, however many (at most `most`), counted as done: for a clock that slept.
    std::int64_t skipDue(std::int64_t nowNs, std::int64_t most = INT64_MAX);
    // How long until the next tick is due (0 when it is due already).
    std::int64_t nsToNextTick(std::int64_t nowNs) const { return nsToTick(nowNs, 1); }
    // How long until the n-th tick from the last one done is due.
    std::int64_t nsToTick(std::int64_t nowNs, std::int64_t n) const;

private:
    std::int64_t dueTime(std::int64_t tick) const;

    int rate_;
    std::int64_t originNs_ = 0;
    std::int64_t done_ = 0;
};

}  // namespace rtqt
