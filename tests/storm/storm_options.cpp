#include "storm_options.h"

#include <QCommandLineParser>

namespace velmora::storm {
namespace {

// A whole number within [low, high] from an option's value, or nullopt.
std::optional<qulonglong> numberWithin(const QString& value, qulonglong low, qulonglong high)
{
    bool isNumber = false;
    const qulonglong number = value.toULongLong(&isNumber);
    if (!isNumber || number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<StormOptions> readOptions(const QStringList& arguments, std::string& error)
{
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the storm's choices."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption actions(QStringLiteral("actions"), QStringLiteral("How many user actions."),
                                     QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption maxWindows(QStringLiteral("max-windows"),
                                        QStringLiteral("How many windows may be open at once."), QStringLiteral("N"),
                                        QStringLiteral("25"));
    QCommandLineParser parser;
    parser.addOptions({seed, actions, maxWindows});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        error = parser.errorText().isEmpty() ? "unexpected argument" : parser.errorText().toStdString();
        return std::nullopt;
    }
    const auto seedValue = numberWithin(parser.value(seed), 0, 0xFFFFFFFFu);
    const auto actionCount = numberWithin(parser.value(actions), 1, 100'000'000);
    const auto windowCap = numberWithin(parser.value(maxWindows), 2, 1000);
    if (!seedValue || !actionCount || !windowCap) {
        error = "--seed takes 0..4294967295, --actions 1..100000000, --max-windows 2..1000";
        return std::nullopt;
    }
    return StormOptions{static_cast<std::uint32_t>(*seedValue), static_cast<int>(*actionCount),
                        static_cast<int>(*windowCap)};
}

} // namespace velmora::storm
