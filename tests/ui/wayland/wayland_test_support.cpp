/*
 * Carries the steps and checks shared by the tests that run against a real compositor.
 * answerByHand() records what a step window showed and what was typed, and expectAnswersKept()
 * later compares the window with that record, submits it and checks P2. The waits keep Qt's event
 * loop running, since the compositor's replies arrive as events.
 */
#include "wayland_test_support.h"

#include "window_kinds.h"
#include "window_oracle.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace velmora::ui::gui_test {

void WaylandTest::SetUp()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"))
        << "run under with-weston.sh, which sets QT_QPA_PLATFORM=wayland";
}

void waitUntilShown(QWidget* window)
{
    // A failed assertion leaves just this function; the calling test runs on.
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
}

OpenedStep openStepTwoOverTheStartWindow(AInt& P2)
{
    const AInt before{{1, 0, 1, 1}};
    P2 = before;
    const test_support::WindowKind& kind = test_support::windowKind(WindowRole::Step, Language::English, 2);
    waitUntilShown(test_support::openStartWindow(P2));
    return {kind, before, test_support::openWindowOf(kind, P2)};
}

void letTheCompositorAnswer(QWidget* window)
{
    // Three rounds of 100 ms, each followed by a repaint, so that events already waiting are
    // handled before the next frame is drawn. A null window only gets the waiting.
    for (int round = 0; round < 3; ++round) {
        QTest::qWait(100);
        if (window != nullptr)
            window->repaint();
    }
}

bool settlesBackAt(QWidget* window, QSize designedSize)
{
    return QTest::qWaitFor(
        [&] {
            // The QWindow and the widget each keep a state, and both must be normal along with the
            // size before the wait ends.
            return window->windowHandle()->windowStates() == Qt::WindowNoState
                   && window->windowState() == Qt::WindowNoState && window->size() == designedSize;
        },
        5000);
}

std::string shown(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

void expectFixedAt(QWidget* window, QSize designedSize)
{
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(shown(window->size()), shown(designedSize)) << "not at its designed size";
    EXPECT_EQ(shown(window->windowHandle()->size()), shown(designedSize)) << "its surface is not at its designed size";
    EXPECT_EQ(shown(window->minimumSize()), shown(designedSize)) << "resizable";
    EXPECT_EQ(shown(window->maximumSize()), shown(designedSize)) << "resizable";
    EXPECT_EQ(shown(window->windowHandle()->maximumSize()), shown(window->windowHandle()->minimumSize()))
        << "the compositor is told the window may be resized";
}

namespace {

// With the poles alternating by row, these are three second-pole rows (2, 4, 6) against two
// first-pole ones (3, 7), so slot 2 should go from 0 to 1.
constexpr int kTickedRows[] = {2, 3, 4, 6, 7};
const QString kTyped = QStringLiteral(" by hand");

QString rowBox(int row)
{
    return QStringLiteral("CheckBox%1").arg(row);
}

} // namespace

StepAnswers answerByHand(QWidget* step)
{
    // Read before anything is typed, because the pole is later worked out from the texts as they
    // opened.
    StepAnswers given{test_support::readShownTexts(*step), {}};
    for (int row : kTickedRows)
        click(step, rowBox(row));
    if (auto* field = control<QLineEdit>(step, QStringLiteral("Edit1"))) {
        field->end(false);
        QTest::keyClicks(field, kTyped);
        given.fieldText = field->text();
    }
    return given;
}

void expectAnswersKept(QWidget* step, const StepAnswers& given, const test_support::WindowKind& kind, const AInt& P2,
                       const AInt& before)
{
    for (int row : kTickedRows) {
        const auto* box = control<QCheckBox>(step, rowBox(row));
        EXPECT_TRUE(box != nullptr && box->isChecked()) << "row " << row << " no longer ticked";
    }
    const auto* field = control<QLineEdit>(step, QStringLiteral("Edit1"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text().toStdString(), given.fieldText.toStdString());
    EXPECT_TRUE(given.fieldText.endsWith(kTyped)) << "nothing was typed";

    // Worked out before the click below, which closes the window and frees its tick boxes.
    const std::optional<std::int32_t> pole = test_support::polePickedByTicks(*step, given.shownTexts, kind.language,
                                                                             kind.step);
    ASSERT_TRUE(pole.has_value());
    click(step, QStringLiteral("Button1"));
    settleDeletions();
    AInt expected = before;
    expected[kind.step] = *pole;
    EXPECT_EQ(P2, expected);
}

} // namespace velmora::ui::gui_test
