#include "app/app_setup.h"
#include "gui_test_support.h"
#include "window_oracle.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

class StartWindowTest : public GuiTest {
protected:
    // As the program opens it: not freed on closing; GuiTest's TearDown frees it with the rest.
    QWidget* showStartWindow() { return test_support::openStartWindow(P2); }
    static QString mainWindow(Language language) { return windowClass(WindowRole::Main, language); }
};

// Every drawing of the icon that the program carries (":/icons/SIZE.png") is the icon's
// drawing at that size: a title bar at 16 px shows the 16 px drawing, not a larger one
// scaled down.
void expectEveryCarriedSize(const QIcon& icon)
{
    const QStringList carried = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")});
    ASSERT_FALSE(carried.isEmpty());
    std::vector<int> carriedWidths;
    for (const QString& file : carried) {
        const QImage drawing(QStringLiteral(":/icons/") + file);
        ASSERT_FALSE(drawing.isNull()) << file.toStdString();
        carriedWidths.push_back(drawing.width());
        // Compared as a pixmap holds them, alpha premultiplied.
        const auto premultiplied = [](const QImage& image) {
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        EXPECT_EQ(premultiplied(icon.pixmap(drawing.size()).toImage()), premultiplied(drawing)) << file.toStdString();
    }
    std::vector<int> offeredWidths;
    for (const QSize size : icon.availableSizes())
        offeredWidths.push_back(size.width());
    std::sort(carriedWidths.begin(), carriedWidths.end());
    std::sort(offeredWidths.begin(), offeredWidths.end());
    EXPECT_EQ(offeredWidths, carriedWidths);
    EXPECT_EQ(offeredWidths, test_support::expectedWindowIconSizes()) << "the window icon's sizes are not the design's";
}

// The icon is decoded only once the start window has been drawn; from then on every
// window, open or opened later, carries it.
TEST_F(StartWindowTest, WindowsCarryTheApplicationIconOnceTheStartWindowIsDrawn)
{
    QApplication::setWindowIcon(QIcon());
    QWidget* start = showStartWindow();
    setWindowIconOnceShown(*start);
    EXPECT_TRUE(start->windowIcon().isNull()) << "decoded before the first frame";

    ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
    EXPECT_TRUE(QTest::qWaitFor([start] { return !start->windowIcon().isNull(); }, 5000));
    expectEveryCarriedSize(start->windowIcon());
    QWidget* main = windowOpenedBy(mainWindow(Language::English), [&] { click(start, QStringLiteral("Button1")); });
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->windowIcon().isNull());
}

TEST_F(StartWindowTest, EachClickOpensOneMoreMainWindowOfItsLanguage)
{
    QWidget* start = showStartWindow();
    QWidget* first = windowOpenedBy(mainWindow(Language::English), [&] { click(start, QStringLiteral("Button1")); });
    QWidget* second = windowOpenedBy(mainWindow(Language::English), [&] { click(start, QStringLiteral("Button1")); });
    QWidget* spanish = windowOpenedBy(mainWindow(Language::Spanish), [&] { click(start, QStringLiteral("Button2")); });
    ASSERT_TRUE(first && second && spanish);
    EXPECT_NE(first, second);
    EXPECT_TRUE(start->isVisible());

    // Both English main windows feed the one answer record.
    auto* firstStep = windowOpenedBy(windowClass(WindowRole::Step, Language::English, 1),
                                     [&] { click(first, QStringLiteral("Button2")); });
    control<QAbstractButton>(firstStep, QStringLiteral("CheckBox2"))->setChecked(true);
    click(firstStep, QStringLiteral("Button1"));
    auto* secondStep = windowOpenedBy(windowClass(WindowRole::Step, Language::English, 4),
                                      [&] { click(second, QStringLiteral("Button5")); });
    control<QAbstractButton>(secondStep, QStringLiteral("CheckBox4"))->setChecked(true);
    click(secondStep, QStringLiteral("Button1"));
    EXPECT_EQ(P2, (AInt{{1, 0, 0, 1}}));
}

TEST_F(StartWindowTest, ClosingItEndsTheRunEvenWithOtherWindowsOpen)
{
    QWidget* start = showStartWindow();
    click(start, QStringLiteral("Button1"));
    click(onlyWindow(mainWindow(Language::English)), QStringLiteral("Button7"));
    ASSERT_EQ(openWindows(windowClass(WindowRole::Trait, Language::English)).size(), 1u);

    QTimer::singleShot(0, start, [start] { start->close(); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&failsafe, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(99);
    });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

TEST_F(StartWindowTest, ClosingAMainWindowLeavesTheRunGoing)
{
    QWidget* start = showStartWindow();
    click(start, QStringLiteral("Button2"));
    QPointer<QWidget> main = onlyWindow(mainWindow(Language::Spanish));
    ASSERT_FALSE(main.isNull());

    QTimer::singleShot(0, main, [main] { main->close(); });
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 7); // only our own timer ended the loop
    EXPECT_TRUE(start->isVisible());
    settleDeletions();
    EXPECT_TRUE(main.isNull()) << "a closed main window is freed, not only hidden";
}

} // namespace
} // namespace velmora::ui::gui_test
