#pragma once

#include "ui/desktop/window_support.h"

#include <array>

namespace velmora::ui {

// Status lines of one language's main window.
struct MainWindowStatus {
    const char* created;
    std::array<const char*, 4> afterStepButton; // Step 1..4 buttons
    const char* afterResultsButton;
};

inline constexpr MainWindowStatus kEnglishMainStatus{
    "Select Step 1 or Special Analysis",
    {"Click button (Step 2) to Continue", "Click button (Step 3) to Continue", "Click button (Step 4) to Continue",
     "Click button (Step 5 - Results) to Continue"},
    "Thank You For Using Velmora Personal Analysis 1",
};

inline constexpr MainWindowStatus kSpanishMainStatus{
    "Seleccione el Paso 1 o Análisis Especial",
    {"Botón (Paso 2) Haga clic para continuar", "Botón (Paso 3) Haga clic para continuar",
     "Botón (Paso 4) Haga clic para continuar", "Botón (Paso 5 - Resultados) Haga clic para continuar"},
    "Thank You For Using Velmora Personal Analysis 1",
};

// The questionnaire menu speaks English in both languages.
inline constexpr std::array<const char*, 4> kStatusAfterStepMenu{
    "Click Step 2 to Continue", "Click Step 3 to Continue", "Click Step 4 to Continue",
    "Click button Step 5 - Results to Continue"};
inline constexpr const char* kStatusAfterResultsMenu = "Thank You For Using Velmora Personality Analysis 2";

// The layout carries the English captions; the Spanish window renames these.
inline constexpr ControlText kSpanishMainCaptions[] = {
    {"Label1", "Beinvenida"},
    {"Button2", "Paso 1"},
    {"Button3", "Paso 2"},
    {"Button4", "Paso 3"},
    {"Button5", "Paso 4"},
    {"Button6", "Paso 5 - Resultado"},
    {"Button7", "Analisis Especial"},
    {"Button1", "salida"},
    {"File1", "archivo"},
    {"raitEvaluatoin1", "evaluacion cuestionario"},
    {"raitEvaluation1", "evaluacion rasgo"},
    {"Step12", "Paso 1"},
};

} // namespace velmora::ui
