#include "app/designed_style.h"

#include "argument_words.h"

#include <QApplication>
#include <QStyle>

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::ui {
namespace {

struct StyleChoice {
    QStringList arguments; // without the program's name, read as the program reads them
    QString styleOverride; // QT_STYLE_OVERRIDE
    bool chosen;
};

void PrintTo(const StyleChoice& choice, std::ostream* out)
{
    *out << '"' << choice.arguments.join(QLatin1Char(' ')).toStdString() << "\" QT_STYLE_OVERRIDE=\""
         << choice.styleOverride.toStdString() << '"';
}

class UserStyleChoice : public ::testing::TestWithParam<StyleChoice> {};

TEST_P(UserStyleChoice, OnlyQtsStyleOptionOrItsVariableIsAChoice)
{
    EXPECT_EQ(styleChosenByUser(readCommandLine(GetParam().arguments), GetParam().styleOverride), GetParam().chosen);
}

const StyleChoice kStyleChoices[] = {
    StyleChoice{{}, {}, false},
    StyleChoice{argumentWords("-style fusion"), {}, true},
    StyleChoice{argumentWords("--style fusion"), {}, true},
    StyleChoice{argumentWords("-style=windows11"), {}, true},
    StyleChoice{argumentWords("-reverse -style fusion"), {}, true},
    StyleChoice{argumentWords("-stylesheet look.qss"), {}, false},
    StyleChoice{argumentWords("-platform windows"), {}, false},
    StyleChoice{argumentWords("-style="), {}, false},
    // Unknown options are passed over; what follows "--" is no option.
    StyleChoice{argumentWords("--no-such-option -style fusion"), {}, true},
    StyleChoice{argumentWords("-styles fusion"), {}, false},
    StyleChoice{argumentWords("-- -style fusion"), {}, false},
    StyleChoice{argumentWords("-reverse -- -style fusion"), {}, false},
    StyleChoice{argumentWords("-- -style fusion"), QStringLiteral("fusion"), true},
    StyleChoice{{}, QStringLiteral("fusion"), true},
};

INSTANTIATE_TEST_SUITE_P(Table, UserStyleChoice, ::testing::ValuesIn(kStyleChoices));

#ifdef Q_OS_WIN
// The windows were laid out in Qt's Windows Vista style, the themed one of Windows 7 and 10;
// Qt 6.7 and later would pick their Windows 11 style on Windows 11.
TEST(DesignedStyle, WindowsKeepTheirStyleUnlessTheUserChoseOne)
{
    const QString before = QApplication::style()->name();
    ASSERT_NE(before.toLower(), QStringLiteral("windowsvista")) << "the offscreen platform's own style differs";

    keepDesignedStyle(true);
    EXPECT_EQ(QApplication::style()->name(), before);

    keepDesignedStyle(false);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windowsvista"));

    QApplication::setStyle(before); // the next tests' own
}
#endif

} // namespace
} // namespace velmora::ui
