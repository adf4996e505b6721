#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::ui {
namespace {

struct CommandLine {
    QStringList arguments; // without the program's name
    InformationRequest answer;
};

void PrintTo(const CommandLine& line, std::ostream* out)
{
    *out << '"' << line.arguments.join(QLatin1Char(' ')).toStdString() << '"';
}

class CommandLineRequest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineRequest, OnlyTheExactWordsAnswerAndQtsOptionsReachQt)
{
    EXPECT_EQ(informationRequestIn(GetParam().arguments), GetParam().answer);
}

using R = InformationRequest;
INSTANTIATE_TEST_SUITE_P(Table, CommandLineRequest, ::testing::Values(
    CommandLine{{}, R::None},
    CommandLine{{QStringLiteral("--help")}, R::Help},
    CommandLine{{QStringLiteral("-h")}, R::Help},
    CommandLine{{QStringLiteral("--version")}, R::Version},
    CommandLine{{QStringLiteral("-v")}, R::Version},
    CommandLine{{QStringLiteral("-reverse")}, R::None},
    CommandLine{{QStringLiteral("-stylesheet"), QStringLiteral("x")}, R::None},
    CommandLine{{QStringLiteral("-platformtheme"), QStringLiteral("x")}, R::None},
    CommandLine{{QStringLiteral("-platformpluginpath"), QStringLiteral("x")}, R::None},
    CommandLine{{QStringLiteral("-visual"), QStringLiteral("x")}, R::None},
    CommandLine{{QStringLiteral("-style"), QStringLiteral("-v")}, R::None},
    CommandLine{{QStringLiteral("-hv")}, R::None},
    CommandLine{{QStringLiteral("-help")}, R::None},
    CommandLine{{QStringLiteral("-version")}, R::None},
    CommandLine{{QStringLiteral("--help-all")}, R::None},
    CommandLine{{QStringLiteral("--"), QStringLiteral("-v")}, R::None},
    CommandLine{{QStringLiteral("-reverse"), QStringLiteral("--version")}, R::Version},
    CommandLine{{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-h")}, R::Help}));

} // namespace
} // namespace velmora::ui
