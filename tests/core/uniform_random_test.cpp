#include "core/uniform_random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace velmora {
namespace {

TEST(UniformRandom, StaysInsideTheUnitIntervalAndRestartsOnReseed)
{
    StandardUniformRandom random;
    random.reseed(99);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(random.next());
        EXPECT_GE(first.back(), 0.0);
        EXPECT_LT(first.back(), 1.0);
    }
    random.reseed(99);
    for (double expected : first)
        EXPECT_EQ(random.next(), expected);
}

TEST(UniformRandom, TheSeedIsAMillisecondCount)
{
    // Read between two readings of the steady clock, the tick count must have moved by
    // the milliseconds that passed: a count of seconds or microseconds falls outside.
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    const steady_clock::time_point outerStart = steady_clock::now();
    const std::uint32_t ticksBefore = millisecondTicks();
    const steady_clock::time_point innerStart = steady_clock::now();
    std::this_thread::sleep_for(milliseconds(30));
    const steady_clock::time_point innerEnd = steady_clock::now();
    const std::uint32_t ticksAfter = millisecondTicks();
    const steady_clock::time_point outerEnd = steady_clock::now();

    // Windows' tick count moves in steps of the timer interrupt, up to 16 ms apart, so a
    // reading may be that far ahead of or behind the clock.
#ifdef _WIN32
    constexpr std::int64_t kTickStep = 16;
#else
    constexpr std::int64_t kTickStep = 1;
#endif
    const auto ticks = static_cast<std::int64_t>(ticksAfter - ticksBefore);
    EXPECT_GE(ticks, duration_cast<milliseconds>(innerEnd - innerStart).count() - kTickStep + 1);
    EXPECT_LE(ticks, duration_cast<milliseconds>(outerEnd - outerStart).count() + kTickStep);
}

} // namespace
} // namespace velmora
