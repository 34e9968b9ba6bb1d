/*
 * Computes ticks and their due times from one origin, which start sets, so rounding does not add
 * up from tick to tick.
 */
#include "tick_pacer.h"

#include <algorithm>

namespace rtqt {

namespace {
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
}

void TickPacer::start(std::int64_t nowNs)
{
    originNs_ = nowNs;
    done_ = 0;
}

std::int64_t TickPacer::dueTime(std::int64_t tick) const
{
    // Rounded up, so that ticksDue counts the tick at the very time returned: at 60 a second, tick
    // 1 is due at 16 666 667 ns.
    return originNs_ + (tick * kNsPerSecond + rate_ - 1) / rate_;
}

int TickPacer::ticksDue(std::int64_t nowNs)
{
    if (nowNs < originNs_) return 0;
    const std::int64_t reached = (nowNs - originNs_) * rate_ / kNsPerSecond;
    std::int64_t n = reached - done_;
    if (n <= 0) return 0;
    if (n > kMaxCatchUp) {
        // Forget the missed ticks: the next one is a full period after now.
        originNs_ = nowNs;
        done_ = 0;
        return kMaxCatchUp;
    }
    done_ += n;
    return int(n);
}

std::int64_t TickPacer::skipDue(std::int64_t nowNs, std::int64_t most)
{
    if (nowNs < originNs_) return 0;
    const std::int64_t due = (nowNs - originNs_) * rate_ / kNsPerSecond - done_;
    // A negative `most` counts as zero, as clamp needs an upper bound not below the lower.
    const std::int64_t n = std::clamp<std::int64_t>(due, 0, std::max<std::int64_t>(most, 0));
    done_ += n;
    return n;
}

std::int64_t TickPacer::nsToTick(std::int64_t nowNs, std::int64_t n) const
{
    return std::max<std::int64_t>(0, dueTime(done_ + n) - nowNs);
}

}  // namespace rtqt
