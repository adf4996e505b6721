#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::storm {

struct StormOptions {
    std::uint32_t seed = 1;
    int actions = 20000;
    int maxOpenWindows = 25; // the oldest window closes when more are open, so each action stays cheap
};

// Reads --seed N, --actions N and --max-windows N from the program's arguments.
// On a bad argument returns nullopt and says why in `error`.
std::optional<StormOptions> readOptions(const QStringList& arguments, std::string& error);

} // namespace velmora::storm
