#include "uniform_random.h"

#include <chrono>
#include <cmath>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace velmora {

void StandardUniformRandom::reseed(std::uint32_t seed)
{
    engine_.seed(seed);
    distribution_.reset();
}

double StandardUniformRandom::next()
{
    const double x = distribution_(engine_);
    // Some library versions can round up to exactly 1.0; the draw needs [0, 1).
    return x < 1.0 ? x : std::nextafter(1.0, 0.0);
}

std::uint32_t millisecondTicks()
{
#ifdef _WIN32
    // Windows keeps its own tick count; steady_clock there reads the performance
    // counter instead, a different clock with a different step.
    return static_cast<std::uint32_t>(GetTickCount64()); // wraps like GetTickCount
#else
    using namespace std::chrono;
    const auto sinceStart = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceStart.count()); // wraps like a tick counter
#endif
}

} // namespace velmora
