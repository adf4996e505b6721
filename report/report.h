#pragma once

#include "core/answer_record.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using ReportLines = std::vector<std::string>;

enum class Temperament { NF, NT, SJ, SP };

// The temperament as the analysis section and the time section choose it. They test
// the elements in different orders but agree whenever every element is 0 or 1.
Temperament analysisTemperament(const AInt& P2);
Temperament timeTemperament(const AInt& P2);

// The type section as data: its title and the line of each of the four poles, as the
// report shows them (a pole's line ends in a blank).
struct TypeSummary {
    std::string_view title;
    std::array<std::string_view, 4> poles;
};
TypeSummary typeSummary(const AInt& P2);

// Each routine appends its section to the end of the lines; none clears or replaces.
void Conclusion1(AInt P2, ReportLines& lines); // type letters
void Conclusion2(AInt P2, ReportLines& lines); // temperament, matching types, work style
void Conclusion3(AInt P2, ReportLines& lines); // assets and liabilities with time
void Conclusion4(AInt P2, ReportLines& lines); // problem-solving hint

// The whole report: the four sections in order.
ReportLines composeReport(const AInt& P2);

} // namespace velmora
