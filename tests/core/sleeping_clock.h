#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/stage.h"

// Drives the clock as the window does: the ticks before the next one that can change
// anything are counted without running, that one runs.
inline void tickAsTheWindow(rt::Stage& s, std::uint64_t last)
{
    while (s.tickCount() < last) {
        const std::uint64_t next = std::min(s.nextUsefulTick(), last);
        s.skipTicks(next - 1 - s.tickCount());
        s.tick();
    }
}

// What `read` gives after each of the next `ticks` ticks, every tick run, or sleeping as the
// window does (a skipped tick reads as the stage stood before it).
inline std::vector<std::string> readings(rt::Stage& s, std::uint64_t ticks, bool sleeping,
                                         const std::function<std::string()>& read)
{
    std::vector<std::string> r;
    const std::uint64_t first = s.tickCount();
    std::string last = read();
    while (s.tickCount() < first + ticks) {
        if (sleeping) {
            const std::uint64_t next = std::min(s.nextUsefulTick(), first + ticks);
            const std::uint64_t skipped = next - 1 - s.tickCount();
            s.skipTicks(skipped);
            r.insert(r.end(), skipped, last);
        }
        s.tick();
        last = read();
        r.push_back(last);
    }
    return r;
}
