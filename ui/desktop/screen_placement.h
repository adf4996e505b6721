#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace velmora::ui {

// Where a window of this client size, designed to open at this position, opens: there,
// or as near to it as keeps its whole frame on the screen under the position (else the
// primary screen).
QPoint openingPosition(QPoint designedPosition, QSize clientSize);

// Where a window frame asked for at `wanted` opens: exactly there when it lies inside
// `available`, else moved just far enough to lie inside. A frame larger than the area
// keeps its top-left corner on it, so the title bar and the first controls stay reachable.
QPoint keptInside(const QRect& wanted, const QRect& available);

// The screen a window asked for at this position opens on: the one under the
// position, else the primary one.
QScreen* screenFor(QPoint position);

// The frame the window manager will draw around a window's client area: as around the
// windows already shown (a window's own frame is only known once it is shown), else a
// generous title bar and border.
QMargins expectedFrameMargins();

} // namespace velmora::ui
