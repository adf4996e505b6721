#pragma once

#include "core/answer_record.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace velmora::bench {

// One kind of window, opened the program's way and as its form equivalent.
// Both openers show the window. Each frees itself when closed, but our start window,
// which lives until the run ends, as in the program (closeAndDestroy frees it).
struct WindowPair {
    std::string name;
    std::function<QWidget*()> openOurs;
    std::function<QWidget*()> openBaseline;
};

enum class Side { Ours, Baseline };

// The side's name in the benchmarks' names and on a fresh run's command line.
inline const char* sideName(Side side)
{
    return side == Side::Ours ? "ours" : "form";
}

inline const std::function<QWidget*()>& opener(const WindowPair& kind, Side side)
{
    return side == Side::Ours ? kind.openOurs : kind.openBaseline;
}

// Every kind the program has (ui/kinds/window_kinds.h), in its order. Our windows share
// the record, which must outlive the kinds.
std::vector<WindowPair> windowKinds(AInt& P2);

// Our start window against a bare window of its size showing its picture.
WindowPair startUp(AInt& P2);

// The kind of that name, "start-up" included; throws when there is none.
WindowPair kindNamed(AInt& P2, const std::string& name);

} // namespace velmora::bench
