#pragma once

#include <QRect>

#include <array>

namespace velmora::bench {

// What the hand-built windows show, as the program's layouts and caption tables have it.

struct MainCaptions {
    const char* welcome;
    const char* status;
    std::array<const char*, 7> buttons;
    std::array<const char*, 3> menus;
    const char* traitItem;
};

constexpr std::array<QRect, 7> kMainButtonAreas{{{80, 152, 75, 25}, {160, 48, 75, 25}, {256, 48, 75, 25},
                                                  {360, 48, 75, 25}, {448, 48, 105, 25}, {408, 152, 113, 25},
                                                  {496, 240, 75, 25}}};
constexpr MainCaptions kEnglishMain{"Welcome", "Select Step 1 or Special Analysis",
                                    {"Step 1", "Step 2", "Step 3", "Step 4", "Step 5 - Results", "Special Analysis", "Exit"},
                                    {"File", "Questionaire Evaluation", "Trait Evaluation"}, "Step 1"};
constexpr MainCaptions kSpanishMain{"Beinvenida", "Seleccione el Paso 1 o Análisis Especial",
                                    {"Paso 1", "Paso 2", "Paso 3", "Paso 4", "Paso 5 - Resultado", "Analisis Especial", "salida"},
                                    {"archivo", "evaluacion cuestionario", "evaluacion rasgo"}, "Paso 1"};
constexpr std::array<const char*, 5> kQuestionnaireItems{"Step 1", "Step 2", "Step 3", "Step 4", "Step 5 - Results"};

constexpr std::array<const char*, 4> kTraitGroupTitles{"E/I", "S/N", "T/F", "J/P"};
constexpr std::array<const char*, 8> kEnglishTraitOptions{"Extrovert", "Introvert", "Sensing", "Intuition",
                                                          "Thinking",  "Feeling",   "Judging", "Perceiving"};
constexpr std::array<const char*, 8> kSpanishTraitOptions{"Extrovertido", "Introvertido", "Sensing",  "Intuicion",
                                                          "Pensando",     "Sentimiento",  "A juzgar", "Parcibiendo"};
constexpr std::array<int, 4> kTraitGroupLefts{56, 168, 272, 376};

} // namespace velmora::bench
