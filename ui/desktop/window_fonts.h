#pragma once

class QLabel;
class QWidget;

namespace velmora::ui {

// The sizes of the windows' fonts, in pixels: the base font of every window, and the
// larger one of the heading label of the main and step windows.
inline constexpr int kBaseFontPixels = 11;
inline constexpr int kHeadingFontPixels = 16;

// The windows' base font: Tahoma at kBaseFontPixels, or its closest installed substitute.
// Applied before the controls are made, they inherit it instead of each being sent a change.
void applyBaseFont(QWidget& window);

// A window's heading: its base font at kHeadingFontPixels.
void applyHeadingFont(QLabel& heading);

} // namespace velmora::ui
