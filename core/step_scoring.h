#pragma once

#include "answer_record.h"
#include "descriptor_types.h"
#include "item_draw.h"

namespace velmora {

inline constexpr int kStepRows = 9;
inline constexpr int kCountedTicks = 5;

// Tick states of a step's rows a..i, indexed 1..9.
using TickStates = OneBasedArray<bool, kStepRows>;

// The pole the ticks choose: the first five ticked rows, each counted for the pole
// of the descriptor its slot of the drawn list holds. A tie or no tick gives pole 0.
std::int32_t scoreTicks(const TickStates& ticks, const AList& drawnList, const AInt2& poleTable);

// Scores a submitted step and stores the pole for its dichotomy, leaving the others.
void ScoreStep(const TickStates& ticks, const AList& drawnList, const AInt2& poleTable, int dichotomyNumber, AInt& P2);

} // namespace velmora
