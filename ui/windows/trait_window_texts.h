#pragma once

#include "ui/desktop/window_support.h"

namespace velmora::ui {

// The layout carries the English captions; the Spanish window renames these.
inline constexpr ControlText kSpanishTraitCaptions[] = {
    {"RadioGroup1Item0", "Extrovertido"},
    {"RadioGroup1Item1", "Introvertido"},
    {"RadioGroup2Item0", "Sensing"},
    {"RadioGroup2Item1", "Intuicion"},
    {"RadioGroup3Item0", "Pensando"},
    {"RadioGroup3Item1", "Sentimiento"},
    {"RadioGroup4Item0", "A juzgar"},
    {"RadioGroup4Item1", "Parcibiendo"},
    {"Button1", "Proceso"},
    {"Button2", "Cerrar"},
};

// What a group chooses between, for screen readers: its two options joined.
inline constexpr const char* kEnglishPolesOfGroup = "%1 or %2";
inline constexpr const char* kSpanishPolesOfGroup = "%1 o %2";

} // namespace velmora::ui
