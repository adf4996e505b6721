// A window whose description changed while another window was in front announces it as it
// becomes active again, once: Orca 48 drops the description of a window it comes back to.
#include "accessibility_record.h"
#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"
#include "ui/forms/window_openers.h"
#include "ui/workarounds/description_on_return.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowRole;

#ifdef VELMORA_ANNOUNCES_CHANGED_DESCRIPTION

class DescriptionOnReturn : public GuiTest, public ::testing::WithParamInterface<Language> {
protected:
    // Lets the window's queued announcement go out.
    static void settle() { QTest::qWait(50); }
};

TEST_P(DescriptionOnReturn, ComingBackFromAStepAnnouncesTheNewGuidanceOnce)
{
    const Language language = GetParam();
    AccessibilityRecord record;
    QWidget* main = openMainWindow(language, P2);
    activate(main);
    settle();
    EXPECT_TRUE(record.announcements().empty()) << "opening is no return: " << record.announcements().front();

    QWidget* step = windowOpenedBy(windowClass(WindowRole::Step, language, 1),
                                   [&] { click(main, QStringLiteral("Button2")); });
    ASSERT_NE(step, nullptr);
    activate(step);
    settle();
    EXPECT_TRUE(record.announcements().empty())
        << "said while the step is in front: " << record.announcements().front();
    step->close();
    activate(main);
    settle();
    const auto& kind = test_support::windowKind(WindowRole::Main, language);
    const std::string guidance = test_support::expectedStatusAfter(language, "Button2");
    EXPECT_EQ(record.announcements(),
              std::vector<std::string>{test_support::expectedMainWindowDescription(kind, guidance)});

    // Nothing new since: coming back again says nothing more.
    QWidget other;
    other.show();
    activate(&other);
    activate(main);
    settle();
    EXPECT_EQ(record.announcements().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DescriptionOnReturn, ::testing::Values(Language::English, Language::Spanish),
                         languageName);

#endif

// Before Qt 6.8 (and on Windows) nothing is announced: Orca 43 reads the returning window's
// description itself, and MainWindowForScreenReaders.ANewGuidanceBecomesTheWindowsDescription
// (tests/ui/forms/screen_reader_test.cpp) fails should it not hold the new guidance.

} // namespace
} // namespace velmora::ui::gui_test
