#pragma once

#include <QPixmap>

namespace velmora::ui {

// A background picture from the resources, at twice the detail (its NAME@2x twin) where
// the screens have more than one device pixel per pixel, drawn at the same size.
QPixmap sharpPicture(const char* resource);

} // namespace velmora::ui
