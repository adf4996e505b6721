#include "ui/desktop/desktop_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace velmora::ui {
namespace {

// The colour the pictures were made to carry.
constexpr QRgb kTextOverPicture = qRgb(0, 0, 0);

// Only text that has no background of its own: a label showing a picture or painting
// its own background is not text over a picture.
bool drawsTextOnPicture(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->pixmap().isNull() && !label->autoFillBackground();
    return qobject_cast<const QCheckBox*>(&control) != nullptr || qobject_cast<const QRadioButton*>(&control) != nullptr
           || qobject_cast<const QGroupBox*>(&control) != nullptr;
}

} // namespace

void keepTextDarkOverPictures(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!drawsTextOnPicture(*control))
            continue;
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(kTextOverPicture));
        control->setPalette(palette);
    }
}

} // namespace velmora::ui
