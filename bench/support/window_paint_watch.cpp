#include "window_paint_watch.h"

#include "gui_events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace velmora::bench {
namespace {

constexpr int kPaintTimeoutMs = 10'000;

bool isWindowPaint(const QObject* watched, const QEvent* event)
{
    return event->type() == QEvent::Paint && watched->isWidgetType()
           && static_cast<const QWidget*>(watched)->isWindow();
}

} // namespace

WindowPaintWatch::WindowPaintWatch()
{
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

WindowPaintWatch::~WindowPaintWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (isWindowPaint(watched, event) && !paintedAt_.contains(watched))
        paintedAt_.insert(watched, now());
    return false;
}

bool WindowPaintWatch::waitForPaint(const QWidget* window)
{
    const QDeadlineTimer deadline(kPaintTimeoutMs);
    // The paint of the window's own area comes first; its controls are painted in the
    // same pass, which has ended when processEvents returns.
    while (!paintedAt_.contains(window) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return paintedAt_.contains(window);
}

TimedOpening timeFirstPaint(WindowPaintWatch& watch, const std::function<QWidget*()>& open)
{
    watch.forgetPaints();
    TimedOpening opening;
    const qint64 start = watch.now();
    opening.window = open();
    opening.painted = watch.waitForPaint(opening.window);
    const qint64 end = watch.now();
    opening.toPaintEventMs = static_cast<double>(watch.paintedAt(opening.window) - start) / 1e6;
    opening.toFramePaintedMs = static_cast<double>(end - start) / 1e6;
    return opening;
}

void closeAndDestroy(QWidget* window)
{
    const bool freesItself = window->testAttribute(Qt::WA_DeleteOnClose);
    window->close();
    if (!freesItself)
        window->deleteLater(); // the start window, which the program frees only at the end of its run
    // What the closing posted is handled now, not charged to the next opening.
    test_support::settleDeletions();
}

} // namespace velmora::bench
