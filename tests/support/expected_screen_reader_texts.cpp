#include "expected_screen_reader_texts.h"

#include <cstring>

namespace velmora::test_support {
namespace {

constexpr const char* kStepInstruction = "Select the best Five Characteristics that Describe You Best";

struct ClassSpeech {
    const char* className;
    ExpectedWindowSpeech speech;
};

// The captions as the questionnaire gives them; the descriptions are what the window tells
// a user on opening: a step's instruction (English in both languages) and a main window's
// first guidance.
constexpr ClassSpeech kWindows[] = {
    {"TForm2", {"Velmora Personality Analyzer", nullptr, ""}},
    {"TForm1", {"Velmora Personality Analysis", nullptr, "Select Step 1 or Special Analysis"}},
    {"TForm1Esp", {"Velmora Personality Analysis", nullptr, "Seleccione el Paso 1 o Análisis Especial"}},
    {"TForm3", {"Velmora Personality Analysis - Step 1", nullptr, kStepInstruction}},
    {"TForm4", {"Velmora Personality Analysis - Step 2", nullptr, kStepInstruction}},
    {"TForm5", {"Velmora Personality Analysis - Step 3", nullptr, kStepInstruction}},
    {"TForm6", {"Velmora Personality Analysis - Step 4", nullptr, kStepInstruction}},
    {"TForm3esp", {"Velmora Personality Analysis (Esp) - Paso 1", nullptr, kStepInstruction}},
    {"TForm4esp", {"Velmora Personality Analysis (Esp) - Paso 2", nullptr, kStepInstruction}},
    {"TForm5esp", {"Velmora Personality Analysis (Esp) - Paso 3", nullptr, kStepInstruction}},
    {"TForm6esp", {"Velmora Personality Analysis (Esp) - Paso 4", nullptr, kStepInstruction}},
    {"TForm7", {"Velmora Personality Analysis 1 - Results", nullptr, ""}},
    {"TForm9", {"Velmora Personality Analysis", "Special Options", ""}},
    {"TForm9Esp", {"Velmora Personality Analysis", "Special Options", ""}},
};

constexpr std::array<ExpectedGroupSpeech, 4> kEnglishGroups{{
    {"E/I", "Extrovert or Introvert"},
    {"S/N", "Sensing or Intuition"},
    {"T/F", "Thinking or Feeling"},
    {"J/P", "Judging or Perceiving"},
}};

constexpr std::array<ExpectedGroupSpeech, 4> kSpanishGroups{{
    {"E/I", "Extrovertido o Introvertido"},
    {"S/N", "Sensing o Intuicion"},
    {"T/F", "Pensando o Sentimiento"},
    {"J/P", "A juzgar o Parcibiendo"},
}};

} // namespace

const ExpectedWindowSpeech* expectedWindowSpeech(const char* className)
{
    for (const ClassSpeech& window : kWindows) {
        if (std::strcmp(window.className, className) == 0)
            return &window.speech;
    }
    return nullptr;
}

const char* expectedGuidanceAfterStep1Button(Language language)
{
    return language == Language::Spanish ? "Botón (Paso 2) Haga clic para continuar"
                                          : "Click button (Step 2) to Continue";
}

const std::array<ExpectedGroupSpeech, 4>& expectedGroupSpeech(Language language)
{
    return language == Language::Spanish ? kSpanishGroups : kEnglishGroups;
}

} // namespace velmora::test_support
