#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velmora::bench {

// Makes the window free itself when closed, as the program's windows do, and shows it.
QWidget* showFreeingOnClose(QWidget* window);

// Sizes the window's client area and gives it the designed font and a caption.
void designWindow(QWidget& window, QSize clientSize, const char* caption);

// A picture stretched over the area, loaded the way Qt Designer layouts load one.
QLabel* addPicture(QWidget& parent, const QRect& area, const char* resource);

QPushButton* addButton(QWidget& parent, const QRect& area, const char* text);

template <typename Control>
Control* addControl(QWidget& parent, const QRect& area)
{
    auto* control = new Control(&parent);
    control->setGeometry(area);
    return control;
}

// The text from the program's UTF-8 tables.
inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace velmora::bench
