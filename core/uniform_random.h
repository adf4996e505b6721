#pragma once

#include <cstdint>
#include <random>

namespace velmora {

// A source of uniform reals in [0, 1) that restarts its sequence at every reseed,
// also when the seed repeats. Tests replace it to script the values a draw sees.
class UniformRandom {
public:
    virtual ~UniformRandom() = default;
    virtual void reseed(std::uint32_t seed) = 0;
    virtual double next() = 0;
};

// The program's generator: the standard Mersenne Twister.
class StandardUniformRandom final : public UniformRandom {
public:
    void reseed(std::uint32_t seed) override;
    double next() override;

private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

// The system's millisecond tick count, the seed of every draw.
std::uint32_t millisecondTicks();

} // namespace velmora
