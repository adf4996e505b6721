#include "app/command_line.h"

#include "argument_words.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::ui {
namespace {

// One line, and what each part of the start reads from it.
struct CommandLineCase {
    const char* line; // the arguments without the program's name, split at spaces
    InformationRequest request;
    const char* platform; // as the display check reads it
    const char* style;    // as the designed style reads it
    int qtArgumentCount;  // the program's name included
};

void PrintTo(const CommandLineCase& line, std::ostream* out)
{
    *out << '"' << line.line << '"';
}

class CommandLineReading : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineReading, EachPartOfTheStartReadsTheSameLine)
{
    const CommandLineCase& expected = GetParam();
    const CommandLine read = readCommandLine(argumentWords(expected.line));
    EXPECT_EQ(read.request, expected.request);
    EXPECT_EQ(read.platform.toStdString(), expected.platform);
    EXPECT_EQ(read.style.toStdString(), expected.style);
    EXPECT_EQ(read.qtArgumentCount, expected.qtArgumentCount);
}

using R = InformationRequest;
const CommandLineCase kCommandLines[] = {
    CommandLineCase{"", R::None, "", "", 1},
    // The program's own requests; the first one given answers.
    CommandLineCase{"--help", R::Help, "", "", 2},
    CommandLineCase{"-h", R::Help, "", "", 2},
    CommandLineCase{"--version", R::Version, "", "", 2},
    CommandLineCase{"-v", R::Version, "", "", 2},
    CommandLineCase{"-v --help", R::Version, "", "", 3},
    CommandLineCase{"-h -v", R::Help, "", "", 3},
    // Qt's single-dash words are whole words, as Qt reads them, one dash or two.
    CommandLineCase{"-help", R::Help, "", "", 2},
    CommandLineCase{"-version", R::Version, "", "", 2},
    CommandLineCase{"-reverse", R::None, "", "", 2},
    CommandLineCase{"-hv", R::None, "", "", 2},
    CommandLineCase{"-reverse --version", R::Version, "", "", 3},
    // Qt's options with a value: the value is never a request.
    CommandLineCase{"-stylesheet x", R::None, "", "", 3},
    CommandLineCase{"-platformtheme -v", R::None, "", "", 3},
    CommandLineCase{"-platformpluginpath -h", R::None, "", "", 3},
    CommandLineCase{"-visual -v", R::None, "", "", 3},
    CommandLineCase{"-style -v", R::None, "", "-v", 3},
    CommandLineCase{"-platform offscreen -h", R::Help, "offscreen", "", 4},
    // The platform and the style, as Qt takes them.
    CommandLineCase{"-platform offscreen", R::None, "offscreen", "", 3},
    CommandLineCase{"--platform offscreen", R::None, "offscreen", "", 3},
    CommandLineCase{"-platform xcb -platform offscreen", R::None, "offscreen", "", 5},
    CommandLineCase{"-platform", R::None, "", "", 2},
    CommandLineCase{"-style fusion", R::None, "", "fusion", 3},
    CommandLineCase{"--style fusion", R::None, "", "fusion", 3},
    CommandLineCase{"-style=windows11", R::None, "", "windows11", 2},
    CommandLineCase{"-reverse -style fusion", R::None, "", "fusion", 4},
    CommandLineCase{"-stylesheet look.qss", R::None, "", "", 3},
    CommandLineCase{"-style", R::None, "", "", 2},
    // Unknown options are ignored, and what is known around them is read all the same.
    CommandLineCase{"--help-all", R::None, "", "", 2},
    CommandLineCase{"--no-such-option extra words", R::None, "", "", 4},
    CommandLineCase{"--no-such -platform offscreen -style fusion -v", R::Version, "offscreen", "fusion", 7},
    CommandLineCase{"-x=1 -h", R::Help, "", "", 3},
    // What follows "--" is no option, for the requests, the platform, the style and Qt.
    CommandLineCase{"-- -v", R::None, "", "", 1},
    CommandLineCase{"-- -h", R::None, "", "", 1},
    CommandLineCase{"-- -platform offscreen", R::None, "", "", 1},
    CommandLineCase{"-- -style fusion", R::None, "", "", 1},
    CommandLineCase{"-reverse -- -v", R::None, "", "", 2},
    CommandLineCase{"-platform offscreen -- -platform xcb", R::None, "offscreen", "", 3},
    CommandLineCase{"-style fusion -- -style windows", R::None, "", "fusion", 3},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandLineReading, ::testing::ValuesIn(kCommandLines));

// What main hands on to Qt as its argc: the program's name and what stands before "--",
// and nothing when the program was started without a name.
TEST(CommandLineFromMain, QtIsGivenTheNameAndWhatStandsBeforeTheEnd)
{
    const char* const line[] = {"velmora", "-reverse", "--", "-v", nullptr};
    EXPECT_EQ(readCommandLine(4, line).qtArgumentCount, 2);
    EXPECT_EQ(readCommandLine(2, line).qtArgumentCount, 2);
    const char* const nameless[] = {nullptr};
    EXPECT_EQ(readCommandLine(0, nameless).qtArgumentCount, 0);
}

} // namespace
} // namespace velmora::ui
