/*
 * Reduces samples to a median and prints paired figures as aligned text.
 */
#include "ratio_line.h"

#include <algorithm>
#include <cstdio>

namespace velmora::bench {

// Takes a copy because nth_element reorders it. For {4, 1, 3, 2} the upper middle is 3 and the
// largest value before it 2, giving 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

void printRatioLine(const RatioLine& line)
{
    const double ratio = line.ours / line.baseline;
    std::printf("  %-34s ours %9.3f %s   baseline %9.3f %s   ratio %5.2fx\n", line.label.c_str(), line.ours,
                line.unit, line.baseline, line.unit, ratio);
    // Shows each line at once even when output is piped.
    std::fflush(stdout);
}

} // namespace velmora::bench
