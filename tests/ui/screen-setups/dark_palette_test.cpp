#include "gui_test_support.h"
#include "window_kind_table.h"

#include <QApplication>
#include <QPalette>

namespace velmora::ui::gui_test {
namespace {

// A dark desktop: light text on dark window, button and field backgrounds.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return dark;
}

// The controls whose text is drawn straight on each window's background picture.
QStringList textOverPicture(WindowRole role)
{
    switch (role) {
    case WindowRole::Step: {
        QStringList names{QStringLiteral("Label1")};
        for (int row = 1; row <= 9; ++row)
            names << QStringLiteral("CheckBox%1").arg(row);
        return names;
    }
    case WindowRole::Trait: {
        QStringList names;
        for (int group = 1; group <= 4; ++group)
            names << QStringLiteral("RadioGroup%1").arg(group) << QStringLiteral("RadioGroup%1Item0").arg(group)
                  << QStringLiteral("RadioGroup%1Item1").arg(group);
        return names;
    }
    case WindowRole::Main:
        return {QStringLiteral("Label1")}; // on its own yellow, in black
    case WindowRole::Start:
    case WindowRole::Results:
        return {};
    }
    return {};
}

class DarkPaletteTest : public GuiTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    void SetUp() override
    {
        original_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        QApplication::setPalette(original_);
    }

private:
    QPalette original_;
};

TEST_P(DarkPaletteTest, TextOverThePictureStaysDarkAndButtonsFollowTheDesktop)
{
    const WindowKind& kind = GetParam();
    QWidget* window = test_support::openWindowOf(kind, P2);
    for (const QString& name : textOverPicture(kind.role)) {
        SCOPED_TRACE(name.toStdString());
        const QColor text = control<QWidget>(window, name)->palette().color(QPalette::Active, QPalette::WindowText);
        EXPECT_LT(text.lightness(), 64) << text.name().toStdString();
    }
    auto* button = control<QWidget>(window, QString::fromLatin1(firstButtonOf(kind).button));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), darkPalette().color(QPalette::ButtonText));
    EXPECT_EQ(button->palette().color(QPalette::Button), darkPalette().color(QPalette::Button));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DarkPaletteTest, ::testing::ValuesIn(everyWindowKind()), kindName);

} // namespace
} // namespace velmora::ui::gui_test
