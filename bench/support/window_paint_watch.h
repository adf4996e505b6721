#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace velmora::bench {

// Sees every paint of a top-level window, application-wide, so a paint is caught
// even when it happens before the opener hands the new window back.
class WindowPaintWatch final : public QObject {
public:
    WindowPaintWatch();
    ~WindowPaintWatch() override;

    // Processes events until the window has painted since the last forgetPaints();
    // false when it has not after a generous while.
    bool waitForPaint(const QWidget* window);

    void forgetPaints() { paintedAt_.clear(); }

    // Nanoseconds on the watch's own clock: now, and when the window's paint began.
    qint64 now() const { return clock_.nsecsElapsed(); }
    qint64 paintedAt(const QObject* window) const { return paintedAt_.value(window, qint64{-1}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer clock_;
    QHash<const QObject*, qint64> paintedAt_;
};

// An opening timed from before `open` runs: to the moment the new window's own paint
// event arrives, and to the end of that first paint, when its controls are drawn too.
struct TimedOpening {
    QWidget* window = nullptr;
    double toPaintEventMs = 0.0;
    double toFramePaintedMs = 0.0;
    bool painted = false;
};
TimedOpening timeFirstPaint(WindowPaintWatch& watch, const std::function<QWidget*()>& open);

// Closes a window and lets it be destroyed now: as it frees itself when closed, or, for one
// that does not (the start window), freed here.
void closeAndDestroy(QWidget* window);

} // namespace velmora::bench
