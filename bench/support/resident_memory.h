#pragma once

#include <cstdint>

namespace velmora::bench {

// This process's resident memory now, in bytes.
std::int64_t residentBytes();

// The most resident memory this process has held so far (VmHWM), in bytes.
std::int64_t peakResidentBytes();

// Bytes as decimal megabytes, the unit every benchmark here prints.
inline double megabytes(std::int64_t bytes)
{
    return static_cast<double>(bytes) / 1e6;
}

} // namespace velmora::bench
