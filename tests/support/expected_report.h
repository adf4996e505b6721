#pragma once

#include "core/answer_record.h"

#include <QStringList>

class QWidget;

namespace velmora::test_support {

// What a results window opened for the record shows: its designer text "Memo1",
// then the report.
QStringList expectedMemoLines(const AInt& record);

// The lines a results window's memo holds, split exactly at line breaks; empty without a memo.
QStringList memoLines(const QWidget& resultsWindow);

} // namespace velmora::test_support
