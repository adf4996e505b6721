#include "storm_summary.h"

#include <iomanip>
#include <ostream>

namespace velmora::storm {

const char* moveKindName(MoveKind kind)
{
    switch (kind) {
    case MoveKind::Click:
        return "click";
    case MoveKind::Type:
        return "type";
    case MoveKind::Key:
        return "key";
    case MoveKind::MenuItem:
        return "menu";
    case MoveKind::Close:
        return "close";
    case MoveKind::OpenFromStart:
        return "open";
    }
    return "?";
}

int StormSummary::windowsOpened() const
{
    int total = 0;
    for (const auto& [kind, count] : windowsOpenedByKind)
        total += count;
    return total;
}

void printSummary(const StormSummary& summary, std::ostream& out)
{
    out << "storm: seed " << summary.seed << ", " << summary.actions << " actions in " << std::fixed
        << std::setprecision(1) << summary.seconds << " s\n";
    out << "actions:";
    for (std::size_t kind = 0; kind < kMoveKinds; ++kind)
        out << ' ' << moveKindName(static_cast<MoveKind>(kind)) << ' ' << summary.movesByKind[kind];
    out << "\nwindows opened: " << summary.windowsOpened() << " (";
    const char* separator = "";
    for (const auto& [kind, count] : summary.windowsOpenedByKind) {
        out << separator << kind.toStdString() << ' ' << count;
        separator = ", ";
    }
    out << "); at most " << summary.mostWindowsOpenAtOnce << " open at once; " << summary.windowsClosedByCap
        << " closed to keep under the cap\n";
    out << "submits: " << summary.stepSubmits << " steps, " << summary.traitProcesses << " trait selections\n";
    out << "exit requests: " << summary.exitRequestsFromMainWindows << " from main windows, "
        << summary.exitRequestsFromStartWindow << " from closing the start window\n";
    out << "violations: " << summary.violationCount << '\n';
    for (const std::string& violation : summary.firstViolations)
        out << "  " << violation << '\n';
}

} // namespace velmora::storm
