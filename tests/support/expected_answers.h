#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace velmora::test_support {

inline constexpr int kRowsPerStep = 9;

// The descriptor texts of rows a..i as a step window showed them when it opened;
// the fields are editable, so what they hold later proves nothing.
using ShownTexts = std::array<QString, kRowsPerStep>;
ShownTexts readShownTexts(const QWidget& stepWindow);

// The descriptor number a text stands for in the questionnaire's tables, or nullopt when
// its dichotomy and language have no such text.
std::optional<int> descriptorNumberOf(const QString& text, Language language, int step);

// The pole a step window's ticks choose: the first five ticked rows each vote for the
// pole of the descriptor shown in their row, and a tie or no tick means pole 0.
// nullopt when a voting row showed a text that is not in the tables.
std::optional<std::int32_t> polePickedByTicks(const QWidget& stepWindow, const ShownTexts& shown, Language language,
                                              int step);

// The answers a trait window's options pick: the second option of a group gives pole 1,
// the first option or none gives pole 0.
AInt answersPickedByOptions(const QWidget& traitWindow);

} // namespace velmora::test_support
