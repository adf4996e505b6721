/*
 * Times window openings one at a time and reduces them to medians. Each opening goes through
 * openOnce, which prepares the picture cache, waits for the paint and destroys the window before
 * the next one starts. Comparisons discard a few warm-up turns, then alternate the two sides.
 */
#include "opening_comparison.h"

#include "ratio_line.h"
#include "window_paint_watch.h"

#include <QPixmapCache>

#include <stdexcept>

namespace velmora::bench {
namespace {

constexpr int kWarmUpTurns = 3;

class OpeningTimes {
public:
    void add(const TimedOpening& opening)
    {
        toPaintEvent_.push_back(opening.toPaintEventMs);
        toFramePainted_.push_back(opening.toFramePaintedMs);
    }
    OpeningMedians medians() const { return {median(toPaintEvent_), median(toFramePainted_)}; }

private:
    std::vector<double> toPaintEvent_;
    std::vector<double> toFramePainted_;
};

// The cache is cleared before the clock starts, so clearing is not timed. The window is destroyed
// before the paint check, so a failure leaves none open; the returned window pointer is therefore
// dangling and only the times may be used.
TimedOpening openOnce(WindowPaintWatch& watch, const std::function<QWidget*()>& open, PictureCache cache)
{
    if (cache == PictureCache::Cold)
        QPixmapCache::clear();
    const TimedOpening opening = timeFirstPaint(watch, open);
    closeAndDestroy(opening.window);
    if (!opening.painted)
        throw std::runtime_error("a window never painted");
    return opening;
}

} // namespace

OpeningComparison compareOpenings(WindowPaintWatch& watch, const WindowPair& kind, int samples, PictureCache cache)
{
    for (int turn = 0; turn < kWarmUpTurns; ++turn) {
        openOnce(watch, kind.openOurs, cache);
        openOnce(watch, kind.openBaseline, cache);
    }
    OpeningTimes ours;
    OpeningTimes baseline;
    for (int turn = 0; turn < samples; ++turn) {
        // Four samples run as ours, baseline, baseline, ours, ours, baseline, baseline, ours; an
        // even count lets each side lead equally often.
        const bool oursFirst = turn % 2 == 0;
        if (oursFirst)
            ours.add(openOnce(watch, kind.openOurs, cache));
        baseline.add(openOnce(watch, kind.openBaseline, cache));
        if (!oursFirst)
            ours.add(openOnce(watch, kind.openOurs, cache));
    }
    return {ours.medians(), baseline.medians()};
}

// No warm-up here: the first opening counts too. With no samples both medians are 0.
OpeningMedians medianOpenings(WindowPaintWatch& watch, const std::function<QWidget*()>& open, int samples,
                              PictureCache cache)
{
    OpeningTimes times;
    for (int turn = 0; turn < samples; ++turn)
        times.add(openOnce(watch, open, cache));
    return times.medians();
}

} // namespace velmora::bench
