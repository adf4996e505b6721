#include "core/uniform_random.h"

#include <gtest/gtest.h>

#include <cstdint>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <time.h>
#endif

namespace velmora {
namespace {

// The system's tick count read the way the system's own programs read it: on
// Windows GetTickCount, elsewhere the monotonic clock, in whole milliseconds.
std::uint32_t systemTicks()
{
#ifdef _WIN32
    return GetTickCount();
#else
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000U
                                      + static_cast<std::uint64_t>(now.tv_nsec) / 1000000U);
#endif
}

TEST(MillisecondTicks, IsTheSystemTickCount)
{
    const std::uint32_t before = systemTicks();
    const std::uint32_t ticks = millisecondTicks();
    const std::uint32_t after = systemTicks();
    // Differences, so a count that wraps between the reads still compares right.
    EXPECT_LE(static_cast<std::uint32_t>(ticks - before), static_cast<std::uint32_t>(after - before))
        << "before " << before << ", ticks " << ticks << ", after " << after;
}

} // namespace
} // namespace velmora
