#include "platform/qt/window_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
// How many of the pages in [start, start + bytes) are resident.
std::size_t residentPages(const uchar* start, std::size_t bytes)
{
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in(bytes / page);
    if (mincore(const_cast<uchar*>(start), bytes, in.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char c : in) n += c & 1;
    return n;
}

// What /proc/self/smaps says of large pages for the mapping holding `at`: -1 when it says
// nothing, as where the system keeps them off.
int largePagesEligible(const void* at)
{
    std::ifstream in("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        unsigned long lo = 0, hi = 0;
        char dash = 0;
        if (std::sscanf(line.c_str(), "%lx%c%lx", &lo, &dash, &hi) == 3 && dash == '-') {
            const auto a = reinterpret_cast<unsigned long>(at);
            inside = lo <= a && a < hi;
        } else if (inside && line.rfind("THPeligible:", 0) == 0) {
            return std::stoi(line.substr(12));
        }
    }
    return -1;
}

bool largePagesOff()
{
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return modes.empty() || modes.find("[never]") != std::string::npos;
}

// A window's buffer is made resident before the paint touches it, once, and in large pages
// where the system allows them.
TEST(WindowMemory, MakesAFreshBufferResidentOnce)
{
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = 2000 * page;
    void* mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    const auto* start = static_cast<const uchar*>(mem);
    ASSERT_EQ(residentPages(start, bytes), 0u);

    rtqt::WindowMemory memory;
    if (!memory.prepare(start, bytes)) {
        munmap(mem, bytes);
        GTEST_SKIP() << "this system cannot make memory resident ahead";
    }
    EXPECT_EQ(residentPages(start, bytes), 2000u);
    if (!largePagesOff()) {
        EXPECT_EQ(largePagesEligible(start + bytes / 2), 1);
    }
    EXPECT_FALSE(memory.prepare(start, bytes)) << "a buffer seen lately is left alone";
    EXPECT_FALSE(memory.prepare(start + 1, page - 1)) << "no whole page";
    EXPECT_FALSE(memory.prepare(nullptr, bytes));
    munmap(mem, bytes);
}
#endif

}  // namespace
