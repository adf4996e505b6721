#include "uniform_random.h"

#include <chrono>
#include <cmath>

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
    using namespace std::chrono;
    const auto sinceStart = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceStart.count()); // wraps like a tick counter
}

} // namespace velmora
