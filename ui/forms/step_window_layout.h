#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace velmora::ui {

// What differs between the four steps' windows; both languages share it. The step form
// leaves these out: its window size, the picture's and Submit's geometry come from here.
struct StepLayout {
    QSize clientSize;
    QPoint position;
    QRect submitButton;
    QRect picture;
    const char* pictureResource;
};

inline constexpr std::array<StepLayout, 4> kStepLayouts{{
    {{614, 380}, {419, 170}, {208, 304, 75, 25}, {-8, 0, 624, 380}, ":/pictures/step1.jpg"},
    {{571, 374}, {483, 161}, {152, 288, 75, 25}, {0, 0, 571, 374}, ":/pictures/step2.jpg"},
    {{609, 389}, {542, 197}, {152, 296, 75, 25}, {0, 0, 609, 389}, ":/pictures/step3.jpg"},
    {{590, 389}, {459, 105}, {152, 296, 75, 25}, {0, 0, 590, 389}, ":/pictures/step4.jpg"},
}};

// The Spanish windows draw their boxes and fields less tall than the form's English rows.
struct RowHeights {
    int checkBox;
    int textField;
};
inline constexpr RowHeights kSpanishRowHeights{19, 21};

} // namespace velmora::ui
