/*
 * Reads the kernel's figures for this process from Linux's /proc.
 */
#include "resident_memory.h"

#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>

namespace velmora::bench {

// The second field counts pages: 2560 pages of 4096 bytes give 10,485,760.
std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// The peak never falls as windows close; without a VmHWM line the result is 0.
std::int64_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            std::int64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

} // namespace velmora::bench
