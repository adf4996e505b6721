#pragma once

#include <QString>

#include <array>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace velmora::storm {

enum class MoveKind { Click, Type, Key, MenuItem, Close, OpenFromStart };
inline constexpr std::size_t kMoveKinds = 6;
const char* moveKindName(MoveKind kind);

// What a storm did and what it found.
struct StormSummary {
    unsigned seed = 0;
    int actions = 0;
    std::array<int, kMoveKinds> movesByKind{};
    std::map<QString, int> windowsOpenedByKind;
    int mostWindowsOpenAtOnce = 0;
    int windowsClosedByCap = 0;
    int stepSubmits = 0;
    int traitProcesses = 0;
    int exitRequestsFromMainWindows = 0;
    int exitRequestsFromStartWindow = 0; // closing the start window would end the run: counted, not done
    int violationCount = 0;
    std::vector<std::string> firstViolations;
    double seconds = 0.0;

    int windowsOpened() const;
};

void printSummary(const StormSummary& summary, std::ostream& out);

} // namespace velmora::storm
