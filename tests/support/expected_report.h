#pragma once

#include "core/answer_record.h"

#include <QStringList>

class QWidget;

namespace velmora::test_support {

// How a results window's memo opens for a record, as the report's design gives it: the
// memo's own line "Memo1", then the type section: an empty line, the heading, the four
// letters and an empty line. Written out here, never taken from the program's report.
QStringList expectedMemoOpening(const AInt& record);

// What a results window says it is for as it opens, read from that opening: the type
// section's heading without its rule, then its four letter lines.
QString expectedResultsPurpose(const AInt& record);

// The lines a results window's memo holds, split exactly at line breaks; empty without a memo.
QStringList memoLines(const QWidget& resultsWindow);

// The first lines of that memo, as many as expectedMemoOpening gives.
QStringList memoOpening(const QWidget& resultsWindow);

// A whole report as tests/report/expected/TYPE.txt holds it (ESTJ, ENFJ, ISFP, ENTP).
QStringList goldenReport(const char* type);

} // namespace velmora::test_support
