#include "step_scoring.h"

namespace velmora {

std::int32_t scoreTicks(const TickStates& ticks, const AList& drawnList, const AInt2& poleTable)
{
    std::int32_t Total1 = 0;
    std::int32_t Total2 = 0;
    std::int32_t K = 1;
    for (int I = 1; I <= kStepRows && K <= kCountedTicks; ++I) {
        if (!ticks[I])
            continue;
        ++K;
        if (poleTable[drawnList[I].Idx] == pole::first)
            ++Total1;
        else
            ++Total2;
    }
    return Total1 < Total2 ? pole::second : pole::first;
}

void ScoreStep(const TickStates& ticks, const AList& drawnList, const AInt2& poleTable, int dichotomyNumber, AInt& P2)
{
    storePole(P2, dichotomyNumber, scoreTicks(ticks, drawnList, poleTable));
}

} // namespace velmora
