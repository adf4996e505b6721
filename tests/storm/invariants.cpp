#include "invariants.h"

#include "expected_report.h"

#include <QPlainTextEdit>

#include <algorithm>
#include <sstream>

namespace velmora::storm {

using test_support::descriptorNumberOf;
using test_support::expectedMemoOpening;
using test_support::memoOpening;
namespace {

std::string answersText(const AInt& P2)
{
    std::ostringstream text;
    text << '{' << P2[1] << ',' << P2[2] << ',' << P2[3] << ',' << P2[4] << '}';
    return text.str();
}

std::string nameOf(const TrackedWindow& tracked)
{
    return tracked.kind->className;
}

std::string firstDifference(const QStringList& shown, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        const QString have = shown.value(i, QStringLiteral("<none>"));
        const QString want = expected.value(i, QStringLiteral("<none>"));
        if (have != want)
            return "line " + std::to_string(i + 1) + " is \"" + have.toStdString() + "\", expected \""
                   + want.toStdString() + "\"";
    }
    return {};
}

} // namespace

void checkAnswersArePoles(const AInt& P2, Violations& violations)
{
    for (const std::int32_t answer : P2) {
        if (answer != pole::first && answer != pole::second) {
            violations.push_back("the record " + answersText(P2) + " holds a value that is not a pole");
            return;
        }
    }
}

void checkAnswersMatch(const AInt& actual, const AInt& expected, Violations& violations)
{
    if (actual != expected)
        violations.push_back("the record is " + answersText(actual) + ", expected " + answersText(expected));
}

void checkReportShown(const TrackedWindow& results, Violations& violations)
{
    if (!results.window)
        return;
    if (results.window->findChild<const QPlainTextEdit*>(QStringLiteral("Memo1")) == nullptr) {
        violations.push_back(nameOf(results) + " has no Memo1");
        return;
    }
    // The memo's own line and the four letters of the answers at its opening; the rest of
    // the report follows from the letters and is the report tests' business.
    const std::string difference = firstDifference(memoOpening(*results.window),
                                                   expectedMemoOpening(results.answersAtOpening));
    if (!difference.empty())
        violations.push_back(nameOf(results) + " opened for " + answersText(results.answersAtOpening) + ": its memo's "
                             + difference);
}

void checkDescriptorsShown(const TrackedWindow& step, Violations& violations)
{
    for (std::size_t row = 0; row < step.shownTexts.size(); ++row) {
        const QString& text = step.shownTexts[row];
        if (!descriptorNumberOf(text, step.kind->language, step.kind->step))
            violations.push_back(nameOf(step) + " row " + std::to_string(row + 1) + " shows \"" + text.toStdString()
                                 + "\", which is not in its bank");
    }
}

void checkHiddenWindowsFreed(const WindowRegistry& registry, Violations& violations)
{
    for (const auto& tracked : registry.windows()) {
        if (tracked->window && tracked->kind->role != WindowRole::Start && !tracked->window->isVisible())
            violations.push_back(nameOf(*tracked) + " was closed but is still alive");
    }
}

} // namespace velmora::storm
