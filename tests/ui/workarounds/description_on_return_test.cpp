// A window whose description changed while another window was in front announces it as it
// becomes active again, once: Orca 48 drops the description of a window it comes back to.
#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"
#include "ui/windows/window_openers.h"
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

// Installs itself as the accessibility update handler for as long as it lives, with
// accessibility on, and keeps the message of each announcement that reaches it. Qt's handler
// is a plain function, which finds the record as the application's child of this name.
class AnnouncementRecord final : public QObject {
public:
    AnnouncementRecord() : QObject(qApp)
    {
        setObjectName(QLatin1String(kName));
        wasActive_ = QAccessible::isActive();
        QAccessible::setActive(true);
        previous_ = QAccessible::installUpdateHandler(record);
    }
    ~AnnouncementRecord() override
    {
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(wasActive_);
    }

    const std::vector<std::string>& messages() const { return messages_; }

private:
    static constexpr char kName[] = "velmoraTestAnnouncementRecord";

    static void record(QAccessibleEvent* event)
    {
        auto* self = qApp->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        if (self && event->type() == QAccessible::Announcement)
            static_cast<AnnouncementRecord*>(self)->messages_.push_back(
                static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    bool wasActive_ = false;
    std::vector<std::string> messages_;
};

class DescriptionOnReturn : public GuiTest, public ::testing::WithParamInterface<Language> {
protected:
    // Lets the window's queued announcement go out.
    static void settle() { QTest::qWait(50); }
};

TEST_P(DescriptionOnReturn, ComingBackFromAStepAnnouncesTheNewGuidanceOnce)
{
    const Language language = GetParam();
    AnnouncementRecord record;
    QWidget* main = openMainWindow(language, P2);
    activate(main);
    settle();
    EXPECT_TRUE(record.messages().empty()) << "opening is no return: " << record.messages().front();

    QWidget* step = windowOpenedBy(windowClass(WindowRole::Step, language, 1),
                                   [&] { click(main, QStringLiteral("Button2")); });
    ASSERT_NE(step, nullptr);
    activate(step);
    settle();
    EXPECT_TRUE(record.messages().empty()) << "said while the step is in front: " << record.messages().front();
    step->close();
    activate(main);
    settle();
    const auto& kind = test_support::windowKind(WindowRole::Main, language);
    const std::string guidance = test_support::expectedStatusAfter(language, "Button2");
    EXPECT_EQ(record.messages(), std::vector<std::string>{test_support::expectedMainWindowDescription(kind, guidance)});

    // Nothing new since: coming back again says nothing more.
    QWidget other;
    other.show();
    activate(&other);
    activate(main);
    settle();
    EXPECT_EQ(record.messages().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DescriptionOnReturn, ::testing::Values(Language::English, Language::Spanish),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param == Language::Spanish ? "Spanish" : "English");
                         });

#else

TEST(DescriptionOnReturn, AnnouncesOnlyThroughAtSpiFromQt68)
{
    GTEST_SKIP() << "announced only through AT-SPI with Qt 6.8 and later; this is Qt " << qVersion();
}

#endif

} // namespace
} // namespace velmora::ui::gui_test
