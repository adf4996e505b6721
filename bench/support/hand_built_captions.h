#pragma once

#include <QRect>

#include <array>

namespace velmora::bench {

// What the hand-built windows show where the program keeps it only in its layouts: the
// English captions and the places of the main window's buttons. The Spanish captions and
// the status lines come from the program's own tables, applied by control name.

struct MainCaptions {
    const char* welcome;
    std::array<const char*, 7> buttons;
    std::array<const char*, 3> menus;
    const char* traitItem;
};

// Step 1 .. Special Analysis, then Exit, as the layout names them.
constexpr std::array<const char*, 7> kMainButtonNames{"Button2", "Button3", "Button4", "Button5",
                                                      "Button6", "Button7", "Button1"};
constexpr std::array<QRect, 7> kMainButtonAreas{{{80, 152, 75, 25}, {160, 48, 75, 25}, {256, 48, 75, 25},
                                                  {360, 48, 75, 25}, {448, 48, 105, 25}, {408, 152, 113, 25},
                                                  {496, 240, 75, 25}}};
constexpr std::array<const char*, 3> kMainMenuNames{"File1", "raitEvaluatoin1", "raitEvaluation1"};
constexpr MainCaptions kEnglishMain{"Welcome",
                                    {"Step 1", "Step 2", "Step 3", "Step 4", "Step 5 - Results", "Special Analysis", "Exit"},
                                    {"File", "Questionaire Evaluation", "Trait Evaluation"}, "Step 1"};
constexpr std::array<const char*, 5> kQuestionnaireItems{"Step 1", "Step 2", "Step 3", "Step 4", "Step 5 - Results"};
constexpr std::array<const char*, 5> kQuestionnaireItemNames{"Step11", "Step21", "Step31", "Step41", "Step51"};

constexpr std::array<const char*, 4> kTraitGroupTitles{"E/I", "S/N", "T/F", "J/P"};
constexpr std::array<const char*, 8> kEnglishTraitOptions{"Extrovert", "Introvert", "Sensing", "Intuition",
                                                          "Thinking",  "Feeling",   "Judging", "Perceiving"};
constexpr std::array<int, 4> kTraitGroupLefts{56, 168, 272, 376};

} // namespace velmora::bench
