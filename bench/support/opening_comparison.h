#pragma once

#include "window_kinds.h"

namespace velmora::bench {

class WindowPaintWatch;

// Warm: a picture decoded once is served from QPixmapCache on later openings.
// Cold: the cache is emptied before every opening, so each one decodes its JPEG.
// Either way both sides get the same treatment.
enum class PictureCache { Warm, Cold };

// Medians, in milliseconds, of the two moments an opening is timed to.
struct OpeningMedians {
    double toPaintEvent = 0.0;
    double toFramePainted = 0.0;
};

struct OpeningComparison {
    OpeningMedians ours;
    OpeningMedians baseline;
};

// `samples` openings of each side, taken in turns, with the side that goes first
// swapped each turn so drift weighs on both alike.
OpeningComparison compareOpenings(WindowPaintWatch& watch, const WindowPair& kind, int samples, PictureCache cache);

// One side alone, to run under a profiler.
OpeningMedians medianOpenings(WindowPaintWatch& watch, const std::function<QWidget*()>& open, int samples,
                              PictureCache cache);

} // namespace velmora::bench
