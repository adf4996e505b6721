#include "fresh_process.h"

#include "app/app_setup.h"
#include "resident_memory.h"
#include "window_paint_watch.h"

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace velmora::bench {
namespace {

const QString kStartupName = QStringLiteral("fresh-startup");
const QString kPeakName = QStringLiteral("fresh-peak");
constexpr int kRunTimeoutMs = 120'000;

// Everything is cold here: fonts, style and pictures are met for the first time.
// Our side's application settings are part of its start-up.
void printStartup(QApplication& app, const std::string& kindName, Side side)
{
    AInt P2{};
    const WindowPair kind = kindNamed(P2, kindName);
    WindowPaintWatch watch;
    const TimedOpening opening = timeFirstPaint(watch, [&] {
        if (side == Side::Ours)
            ui::configureApplication(app);
        return opener(kind, side)();
    });
    if (opening.painted)
        std::printf("%.3f %.3f\n", opening.toPaintEventMs, opening.toFramePaintedMs);
}

// Every kind stays open, so the peak covers all of them at once.
void printPeakWithEveryWindowOpen(QApplication& app, Side side)
{
    if (side == Side::Ours)
        ui::configureApplication(app);
    AInt P2{};
    WindowPaintWatch watch;
    for (const WindowPair& kind : windowKinds(P2)) {
        if (!timeFirstPaint(watch, opener(kind, side)).painted)
            return;
    }
    std::printf("%.3f\n", megabytes(peakResidentBytes()));
}

std::vector<double> figuresOf(const QByteArray& output, const QStringList& arguments)
{
    std::vector<double> figures;
    for (const QString& word : QString::fromLatin1(output).trimmed().split(QLatin1Char(' '))) {
        bool isNumber = false;
        figures.push_back(word.toDouble(&isNumber));
        if (!isNumber)
            throw std::runtime_error("a fresh run measured nothing: " + arguments.join(QLatin1Char(' ')).toStdString());
    }
    return figures;
}

} // namespace

QStringList freshStartupArguments(const std::string& kindName, Side side)
{
    return {QStringLiteral("--") + kStartupName, QLatin1String(sideName(side)),
            QStringLiteral("--") + QLatin1String(kKindOptionName), QString::fromStdString(kindName)};
}

QStringList freshPeakArguments(Side side)
{
    return {QStringLiteral("--") + kPeakName, QLatin1String(sideName(side))};
}

QList<QCommandLineOption> freshRunOptions()
{
    QList<QCommandLineOption> options{
        {kStartupName, QStringLiteral("Time one side's first window."), QStringLiteral("side")},
        {kPeakName, QStringLiteral("Peak memory of one side."), QStringLiteral("side")},
        {QLatin1String(kKindOptionName), QStringLiteral("The kind of window to time."), QStringLiteral("name")}};
    for (QCommandLineOption& option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

bool runFreshMeasurement(QApplication& app, const QCommandLineParser& parser)
{
    const bool startup = parser.isSet(kStartupName);
    if (!startup && !parser.isSet(kPeakName))
        return false;
    const QString word = parser.value(startup ? kStartupName : kPeakName);
    const Side side = word == QLatin1String(sideName(Side::Ours)) ? Side::Ours : Side::Baseline;
    if (startup)
        printStartup(app, parser.value(QLatin1String(kKindOptionName)).toStdString(), side);
    else
        printPeakWithEveryWindowOpen(app, side);
    ui::deleteRemainingWindows();
    return true;
}

std::vector<double> runFresh(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(kRunTimeoutMs) || process.exitCode() != 0)
        throw std::runtime_error("a fresh run failed: " + arguments.join(QLatin1Char(' ')).toStdString());
    return figuresOf(process.readAllStandardOutput(), arguments);
}

} // namespace velmora::bench
