#include "window_memory.h"

#include <QBackingStore>
#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rtqt {

void WindowMemory::prepare(QBackingStore* store)
{
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return;
    const auto* image = static_cast<const QImage*>(device);
    prepare(image->constBits(), std::size_t(image->sizeInBytes()));
}

bool WindowMemory::prepare(const uchar* start, std::size_t bytes)
{
    if (!start || bytes == 0) return false;
    const auto same = [&](const Buffer& b) { return b.start == start && b.bytes == bytes; };
    if (std::any_of(seen_.begin(), seen_.end(), same)) return false;
    seen_[next_] = {start, bytes};
    next_ = (next_ + 1) % seen_.size();
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = (std::uintptr_t(start) + page - 1) / page * page;
    const auto end = (std::uintptr_t(start) + bytes) / page * page;
    if (end <= first) return false;
    auto* from = reinterpret_cast<void*>(first);
#if defined(MADV_HUGEPAGE)
    // In large pages a whole repaint, which runs through the buffer and beyond the processor's
    // caches at 3840 x 2160, misses far less on the page tables. A hint, refused by memory the
    // window system shares or where the system keeps such pages off.
    madvise(from, end - first, MADV_HUGEPAGE);
#endif
    // An older system refuses: the pages then come as the paint touches them.
    return madvise(from, end - first, MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}

}  // namespace rtqt
