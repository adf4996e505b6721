// The real program, started as a user starts it, with a table of command lines: what it
// prints and the status it ends with, with a display (Qt's offscreen screen, where the
// program quits as soon as it has started) and with none at all.
#include "argument_words.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using velmora::ui::argumentWords;

namespace {

enum class Display {
    None,        // no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
    Offscreen,   // QT_QPA_PLATFORM=offscreen, a platform with a screen of its own
    Unreachable, // DISPLAY names an X server that is not there
};

// What a user sees.
enum class Answer {
    Version,   // the version on stdout, status 0
    Help,      // the help on stdout, status 0
    Window,    // the start window opens: nothing on stdout, status 0
    NoSession, // one line on stderr saying why no window can open, status 1
};

struct Ending {
    int status = -1;
    std::string out;
    std::string err;
};

Ending runProgram(const QStringList& arguments, Display display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (display == Display::Unreachable)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":1999"));
    // Wherever a window opens, the program quits as soon as its event loop runs.
    environment.insert(QStringLiteral("VELMORA_QUIT_AFTER_MS"), QStringLiteral("0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), arguments);
    const bool ended = program.waitForFinished(30000);
    EXPECT_TRUE(ended) << "still running after 30 s";
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    const bool crashed = program.exitStatus() != QProcess::NormalExit;
    return {crashed ? -1 : program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

void expectAnswer(const Ending& ending, Answer answer)
{
    switch (answer) {
    case Answer::Version:
        EXPECT_EQ(ending.status, 0);
        EXPECT_EQ(ending.out, "Velmora Personality Analysis " VELMORA_VERSION "\n");
        EXPECT_EQ(ending.err, "");
        return;
    case Answer::Help:
        EXPECT_EQ(ending.status, 0);
        EXPECT_EQ(ending.out.rfind("Usage: ", 0), 0U) << ending.out;
        EXPECT_NE(ending.out.find("-h, --help"), std::string::npos) << ending.out;
        EXPECT_NE(ending.out.find("-v, --version"), std::string::npos) << ending.out;
        EXPECT_EQ(ending.err, "");
        return;
    case Answer::Window:
        EXPECT_EQ(ending.status, 0) << ending.err;
        EXPECT_EQ(ending.out, "");
        return;
    case Answer::NoSession:
        EXPECT_EQ(ending.status, 1);
        EXPECT_EQ(ending.out, "");
        EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
        EXPECT_EQ(ending.err.rfind("velmora: cannot open a window: ", 0), 0U) << ending.err;
        EXPECT_EQ(ending.err.find("reinstall"), std::string::npos) << ending.err;
        return;
    }
}

struct CommandLine {
    QStringList arguments; // after the program's name
    Answer withoutDisplay;
    Answer withDisplay;
};

void PrintTo(const CommandLine& line, std::ostream* out)
{
    *out << '"' << line.arguments.join(QLatin1Char(' ')).toStdString() << '"';
}

class ProgramCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ProgramCommandLine, PrintsAndEndsAsAsked)
{
    const CommandLine& line = GetParam();
    {
        SCOPED_TRACE("without a display");
        expectAnswer(runProgram(line.arguments, Display::None), line.withoutDisplay);
    }
    {
        SCOPED_TRACE("with a display");
        expectAnswer(runProgram(line.arguments, Display::Offscreen), line.withDisplay);
    }
}

using A = Answer;
const CommandLine kCommandLines[] = {
    CommandLine{argumentWords(""), A::NoSession, A::Window},
    CommandLine{argumentWords("--version"), A::Version, A::Version},
    CommandLine{argumentWords("-v"), A::Version, A::Version},
    CommandLine{argumentWords("--help"), A::Help, A::Help},
    CommandLine{argumentWords("-h"), A::Help, A::Help},
    // Qt's own options: single-dash words that are no bundle of letters, and values that are
    // no request.
    CommandLine{argumentWords("-reverse"), A::NoSession, A::Window},
    CommandLine{argumentWords("--reverse"), A::NoSession, A::Window},
    CommandLine{argumentWords("-style fusion"), A::NoSession, A::Window},
    CommandLine{argumentWords("-style -v"), A::NoSession, A::Window},
    CommandLine{argumentWords("-stylesheet -h"), A::NoSession, A::Window},
    CommandLine{argumentWords("-platformtheme -v"), A::NoSession, A::Window},
    CommandLine{argumentWords("-platform offscreen"), A::Window, A::Window},
    CommandLine{argumentWords("--platform offscreen"), A::Window, A::Window},
    CommandLine{argumentWords("-platform xcb"), A::NoSession, A::NoSession},
    CommandLine{argumentWords("-platform offscreen -v"), A::Version, A::Version},
    CommandLine{argumentWords("-reverse --help"), A::Help, A::Help},
    CommandLine{argumentWords("-reverse -v"), A::Version, A::Version},
    // Single-dash words, as Qt reads its own: whole words, not bundles of letters.
    CommandLine{argumentWords("-version"), A::Version, A::Version},
    CommandLine{argumentWords("-help"), A::Help, A::Help},
    CommandLine{argumentWords("-hv"), A::NoSession, A::Window},
    // Unknown options are ignored, and what is known around them still counts.
    CommandLine{argumentWords("--help-all"), A::NoSession, A::Window},
    CommandLine{argumentWords("--no-such-option extra words"), A::NoSession, A::Window},
    CommandLine{argumentWords("--no-such-option -platform offscreen"), A::Window, A::Window},
    CommandLine{argumentWords("--no-such-option -v"), A::Version, A::Version},
    // What follows "--" is no option: not a request, not a platform, not one of Qt's.
    CommandLine{argumentWords("-- -v"), A::NoSession, A::Window},
    CommandLine{argumentWords("-- --help"), A::NoSession, A::Window},
    CommandLine{argumentWords("-- -platform offscreen"), A::NoSession, A::Window},
    CommandLine{argumentWords("-- -platform xcb"), A::NoSession, A::Window},
    CommandLine{argumentWords("-platform offscreen -- -platform xcb"), A::Window, A::Window},
};

INSTANTIATE_TEST_SUITE_P(Table, ProgramCommandLine, ::testing::ValuesIn(kCommandLines));

// A display that is named but cannot be reached: Qt's own fatal error becomes the same
// one line and status 1, not an abort with advice to reinstall.
TEST(ProgramWithoutDisplay, AnUnreachableDisplayEndsWithOneLineAndStatus1)
{
    expectAnswer(runProgram({}, Display::Unreachable), Answer::NoSession);
    expectAnswer(runProgram(argumentWords("-reverse"), Display::Unreachable), Answer::NoSession);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv); // QProcess's notifiers need one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
