#include "gui_events.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

namespace velmora::test_support {
namespace {

// The mark of a tick box or an option sits this far from its left edge.
constexpr int kMarkCentre = 6;

} // namespace

void clickWithMouse(QAbstractButton& button)
{
    const bool hasMark = qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button);
    const QPoint where = hasMark ? QPoint(kMarkCentre, button.height() / 2) : button.rect().center();
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, where);
}

void settleDeletions()
{
    // A deletion can post another (a window deleting its menus), hence twice around the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace velmora::test_support
