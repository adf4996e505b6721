// What a Windows screen reader is told of every control of every window, asked the way one
// asks: through UI Automation's COM client (CUIAutomation), from a process of its own
// (uia_dump.exe), while the window runs here on Qt's windows platform and answers. Compared
// with the record of the design, as the AT-SPI side is on Linux: each control's type, name,
// description, value and toggle state, the window's language where the provider gives one,
// and where the keyboard focus is on opening and after each Tab.
//
// Runs under Wine on a display (with-wine-display.sh); VELMORA_UIA_DUMP names uia_dump.exe.
#include "app/app_setup.h"
#include "app/designed_style.h"
#include "expected_report.h"
#include "gui_test_support.h"
#include "uia_dump_reading.h"
#include "window_kinds.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace velmora::ui::gui_test {
namespace {

using test_support::UiaElement;
using test_support::WindowKind;
using test_support::WindowRole;

// Wine's client starts in a second or two; a walk of the biggest window takes a few more.
constexpr int kDumpTimeoutMs = 60000;

struct DumpRun {
    std::string output;
    bool finished = false;
};

// Runs uia_dump.exe while this thread's event loop runs: the client's requests reach the
// window as messages to this thread, which waiting on the process alone would never read.
DumpRun runUiaDump(const QStringList& arguments)
{
    const QString program = qEnvironmentVariable("VELMORA_UIA_DUMP");
    if (program.isEmpty())
        return {"VELMORA_UIA_DUMP names no uia_dump.exe", false};
    QProcess process;
    process.setProgram(
        QDir::toNativeSeparators(program.startsWith(QLatin1Char('/')) ? QStringLiteral("Z:") + program : program));
    process.setArguments(QStringList{QStringLiteral("--api"), QStringLiteral("com")} + arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kDumpTimeoutMs, &loop, &QEventLoop::quit);
    process.start();
    loop.exec();
    DumpRun run;
    run.finished = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.output = process.readAll().toStdString();
    if (process.error() == QProcess::FailedToStart)
        run.output += "uia_dump.exe did not start: " + process.errorString().toStdString();
    return run;
}

// Where the client library stops short of Qt's provider: Wine 10's CUIAutomation answers
// ElementFromHandle with E_NOTIMPL for a window whose WM_GETOBJECT does return a provider.
// Everything before that call is checked; nothing after it can be.
constexpr const char* kClientStopsAtTheWindow = "element from window: E_NOTIMPL";

// The window answered as a screen reader's client asks: through the COM client, with a
// provider of its own. Fails the test otherwise.
void expectAnswerThroughComClient(const DumpRun& run)
{
    ASSERT_TRUE(run.finished) << "uia_dump gave no answer in " << kDumpTimeoutMs / 1000 << " s; it printed:\n"
                              << run.output;
    ASSERT_NE(run.output.find("client: IUIAutomation (CLSID_CUIAutomation)"), std::string::npos)
        << "UI Automation's COM client is what screen readers use:\n"
        << run.output;
    ASSERT_NE(run.output.find("WM_GETOBJECT(UiaRootObjectId): the window returns a provider"), std::string::npos)
        << "the window hands UI Automation no provider of its own:\n"
        << run.output;
}

bool clientStopsAtTheWindow(const DumpRun& run)
{
    return run.output.find(kClientStopsAtTheWindow) != std::string::npos;
}

// How Windows names each kind of control the design has, by the prefix of its design name.
// Entries of a menu are in the tree only while their menu is open: none.
std::optional<std::string> expectedControlType(const std::string& control, const WindowKind& kind)
{
    for (const test_support::ExpectedMenuKey& menu : test_support::expectedMenuKeys(kind)) {
        if (menu.menu == control)
            return "MenuItem";
    }
    const auto startsWith = [&control](const char* prefix) { return control.rfind(prefix, 0) == 0; };
    if (startsWith("RadioGroup"))
        return control.find("Item") != std::string::npos ? "RadioButton" : "Group";
    static const std::pair<const char*, const char*> kTypes[] = {
        {"Button", "Button"}, {"CheckBox", "CheckBox"}, {"Edit", "Edit"},
        {"Memo", "Edit"},     {"Label", "Text"},        {"Image", "Image"},
    };
    for (const auto& [prefix, type] : kTypes) {
        if (startsWith(prefix))
            return type;
    }
    return std::nullopt;
}

struct ControlExpectation {
    std::string text;
    std::string name;
    std::string description;
};

// Every control the record of the design speaks of: its text, and what a screen reader is
// told beyond it. The window itself is the control "".
std::map<std::string, ControlExpectation> expectedControls(const WindowKind& kind)
{
    std::map<std::string, ControlExpectation> controls;
    for (const test_support::ExpectedText& text : test_support::expectedTexts(kind))
        controls[text.control].text = text.text;
    for (const test_support::ExpectedSpeech& speech : test_support::expectedSpeech(kind)) {
        controls[speech.control].name = speech.name;
        controls[speech.control].description = speech.description;
    }
    return controls;
}

// A control's element: by its automation id, or for an entry of the menu bar, which stands
// for the menu's action and has no object name, by its type and name.
const UiaElement* elementOf(const std::vector<UiaElement>& tree, const std::string& control, const std::string& type,
                            const std::string& name)
{
    for (std::size_t i = 1; i < tree.size(); ++i) {
        const bool menuEntry = type == "MenuItem" && tree[i].type == type && tree[i].name == name;
        if (tree[i].objectName() == control || menuEntry)
            return &tree[i];
    }
    return nullptr;
}

class UiAutomation : public GuiTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    QWidget* openActiveWindow()
    {
        QWidget* window = test_support::openWindowOf(GetParam(), P2);
        if (window)
            activate(window);
        return window;
    }

    std::string caption() const { return test_support::expectedCaption(GetParam()); }

    DumpRun focusDump() { return runUiaDump({QStringLiteral("focus"), QString::fromStdString(caption())}); }

    std::optional<UiaElement> focusedElement()
    {
        const DumpRun run = focusDump();
        EXPECT_TRUE(run.finished) << "uia_dump gave no answer; it printed:\n" << run.output;
        std::optional<UiaElement> focused = test_support::readFocus(run.output);
        EXPECT_TRUE(focused.has_value()) << "no one element has the focus:\n" << run.output;
        return focused;
    }
};

TEST_P(UiAutomation, TellsEveryControlAsDesigned)
{
    const WindowKind& kind = GetParam();
    QWidget* window = openActiveWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(HasFatalFailure());

    const DumpRun run = runUiaDump({QStringLiteral("tree"), QString::fromStdString(caption())});
    expectAnswerThroughComClient(run);
    if (HasFatalFailure())
        return;
    if (clientStopsAtTheWindow(run))
        GTEST_SKIP() << "the client library stops at the window:\n" << run.output;
    const std::vector<UiaElement> tree = test_support::readTree(run.output);
    ASSERT_FALSE(tree.empty()) << run.output;
    SCOPED_TRACE(run.output);

    const std::map<std::string, ControlExpectation> controls = expectedControls(kind);
    const UiaElement& windowElement = tree.front();
    EXPECT_EQ(windowElement.type, "Window");
    EXPECT_EQ(windowElement.name, caption());
    const std::string purpose = kind.role == WindowRole::Results
                                    ? test_support::expectedResultsPurpose(AInt{}).toStdString()
                                : controls.count("") ? controls.at("").description
                                                     : std::string();
    EXPECT_EQ(windowElement.property("description"), purpose);
    // Qt's provider gives no culture of its own; where it does, it is the window's language.
    for (const UiaElement& element : tree) {
        if (const std::string culture = element.property("culture"); !culture.empty()) {
            EXPECT_EQ(culture.substr(0, 2), test_support::expectedLanguageTag(kind)) << element.name;
        }
    }

    for (const auto& [control, expected] : controls) {
        if (control.empty())
            continue;
        const std::optional<std::string> type = expectedControlType(control, kind);
        if (!type)
            continue; // an entry of a closed menu
        SCOPED_TRACE(control);
        const std::string name = expected.name.empty() ? expected.text : expected.name;
        const UiaElement* element = elementOf(tree, control, *type, name);
        ASSERT_NE(element, nullptr) << "no element for " << control;
        EXPECT_EQ(element->type, *type);
        EXPECT_EQ(element->name, name);
        EXPECT_EQ(element->property("description"), expected.description);
        if (*type == "Edit" && !expected.text.empty()) {
            EXPECT_EQ(element->property("value"), expected.text);
        }
        if (*type == "CheckBox") {
            EXPECT_EQ(element->property("toggle"), "off") << "nothing is ticked as a window opens";
        }
        if (*type == "RadioButton") {
            EXPECT_FALSE(element->flag("selected")) << "no pole is chosen as the window opens";
        }
    }
}

TEST_P(UiAutomation, TheFocusFollowsTheTabOrder)
{
    const WindowKind& kind = GetParam();
    QWidget* window = openActiveWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(HasFatalFailure());

    const DumpRun first = focusDump();
    expectAnswerThroughComClient(first);
    if (HasFatalFailure())
        return;
    if (clientStopsAtTheWindow(first))
        GTEST_SKIP() << "the client library stops at the window:\n" << first.output;
    const std::optional<UiaElement> opening = test_support::readFocus(first.output);
    ASSERT_TRUE(opening.has_value()) << "no one element has the focus:\n" << first.output;
    EXPECT_EQ(opening->objectName(), test_support::expectedOpeningFocus(kind));

    const std::vector<std::string> order = test_support::expectedTabOrder(kind);
    auto at = std::find(order.begin(), order.end(), opening->objectName());
    ASSERT_NE(at, order.end()) << opening->objectName() << " is not in the tab order";
    for (std::size_t step = 1; step <= order.size(); ++step) {
        at = std::next(at) == order.end() ? order.begin() : std::next(at);
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "after Tab " << step - 1;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const std::optional<UiaElement> focused = focusedElement();
        ASSERT_TRUE(focused.has_value()) << "after Tab " << step;
        EXPECT_EQ(focused->objectName(), *at) << "after Tab " << step;
        EXPECT_TRUE(focused->flag("focusable"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowKind, UiAutomation, ::testing::ValuesIn(test_support::everyWindowKind()), kindName);

} // namespace
} // namespace velmora::ui::gui_test

int main(int argc, char* argv[])
{
    // The real windows as the program shows them: Qt's windows platform, the program's style.
    qputenv("QT_QPA_PLATFORM", "windows");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(argc, argv);
    velmora::ui::keepDesignedStyle(false);
    velmora::ui::configureApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
