#pragma once

#include <QImage>
#include <array>
#include <cstddef>

class QBackingStore;

namespace rtqt {

// The pixels of a window's buffers, made resident before their first paint, in large pages
// where the system allows. A whole paint of a fresh buffer otherwise takes a page fault every
// 4 KB (8 000 at 3840 x 2160), which costs more than painting the pixels; one request for the
// whole buffer costs a fraction of that.
class WindowMemory {
public:
    // Makes the backing store's current buffer resident the first time it is seen.
    void prepare(QBackingStore* store);
    // Makes `bytes` of memory from `start` resident unless it was seen lately; false when the
    // system made nothing resident (seen before, no whole page in it, or a system without it).
    bool prepare(const uchar* start, std::size_t bytes);

private:
    struct Buffer {
        const uchar* start = nullptr;
        std::size_t bytes = 0;
    };
    // Buffers swap on some systems: a few are remembered.
    std::array<Buffer, 3> seen_{};
    std::size_t next_ = 0;
};

}  // namespace rtqt
