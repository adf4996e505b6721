#include "storm.h"

#include "expected_answers.h"
#include "gui_events.h"
#include "qt_messages.h"
#include "user_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <iostream>

namespace velmora::storm {

using test_support::answersPickedByOptions;
using test_support::clickWithMouse;
using test_support::polePickedByTicks;
namespace {

// How often each kind of action is chosen, in percent.
constexpr std::array<std::pair<MoveKind, int>, kMoveKinds> kMoveWeights{{
    {MoveKind::Click, 50},
    {MoveKind::Type, 12},
    {MoveKind::Key, 22},
    {MoveKind::MenuItem, 6},
    {MoveKind::Close, 8},
    {MoveKind::OpenFromStart, 2},
}};

constexpr std::array<Qt::Key, 5> kKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab};
constexpr std::array<const char*, kKeys.size()> kKeyNames{"Return", "Enter", "Space", "Tab", "Backtab"};

// Letters a user might type, accented ones and a line break included.
const QString kTypedCharacters = QStringLiteral("abcxyzABC 019-?,.\u00f1\u00e1\u00e9\u00fc\n");
constexpr std::size_t kLongestTypedText = 8;
constexpr std::size_t kViolationsKept = 20;

std::string nameOf(const QObject& object)
{
    return object.objectName().toStdString();
}

bool isMemo(const QWidget* control)
{
    return qobject_cast<const QPlainTextEdit*>(control) != nullptr;
}

} // namespace

Storm::Storm(const StormOptions& options, AInt& P2, WindowRegistry& registry)
    : options_(options), P2_(P2), registry_(registry), random_(options.seed)
{
    summary_.seed = options.seed;
}

void Storm::run()
{
    for (int action = 0; action < options_.actions; ++action) {
        const std::optional<Move> move = chooseMove();
        if (!move) {
            record("choosing an action", {"no window is open, not even the start window"});
            return;
        }
        performChecked(*move);
    }
}

int Storm::below(std::size_t count)
{
    return static_cast<int>(random_() % count);
}

std::optional<Move> Storm::chooseMove()
{
    const std::vector<TrackedWindow*> windows = registry_.visibleWindows();
    if (windows.empty())
        return std::nullopt;
    TrackedWindow& window = *pick(windows);
    switch (chooseKind()) {
    case MoveKind::Click:
        return clickMove(window);
    case MoveKind::Type:
        return typeMove(window);
    case MoveKind::Key:
        return keyMove(window);
    case MoveKind::MenuItem:
        return menuMove(window);
    case MoveKind::Close:
        return closeMove(window);
    case MoveKind::OpenFromStart:
        return openMove(window);
    }
    return clickMove(window);
}

MoveKind Storm::chooseKind()
{
    int roll = below(100);
    for (const auto& [kind, weight] : kMoveWeights) {
        if (roll < weight)
            return kind;
        roll -= weight;
    }
    return MoveKind::Click;
}

Move Storm::clickMove(TrackedWindow& window)
{
    const std::vector<QAbstractButton*> buttons = enabledButtons(*window.window);
    if (buttons.empty())
        return keyMove(window);
    QAbstractButton* button = pick(buttons);
    return {MoveKind::Click, &window, "click " + nameOf(*button) + " on " + nameOf(*window.window),
            [button] { clickWithMouse(*button); }};
}

Move Storm::typeMove(TrackedWindow& window)
{
    const std::vector<QWidget*> editors = textEditors(*window.window);
    if (editors.empty())
        return clickMove(window);
    QWidget* editor = pick(editors);
    const QString text = randomText();
    return {MoveKind::Type, &window, "type into " + nameOf(*editor) + " on " + nameOf(*window.window),
            [&window, editor, text] {
                window.typedInto = window.typedInto || isMemo(editor);
                typeInto(*editor, text);
            }};
}

Move Storm::keyMove(TrackedWindow& window)
{
    const auto index = static_cast<std::size_t>(below(kKeys.size()));
    const Qt::Key key = kKeys[index];
    return {MoveKind::Key, &window, std::string("press ") + kKeyNames[index] + " on " + nameOf(*window.window),
            [&window, key] {
                QWidget* receiver = pressKeyOnFocus(*window.window, key);
                window.typedInto = window.typedInto || isMemo(receiver);
            }};
}

Move Storm::menuMove(TrackedWindow& window)
{
    const std::vector<QAction*> items = menuItems(*window.window);
    if (items.empty())
        return clickMove(window);
    QAction* item = pick(items);
    return {MoveKind::MenuItem, &window, "choose " + nameOf(*item) + " on " + nameOf(*window.window),
            [item] { chooseMenuItem(*item); }};
}

Move Storm::closeMove(TrackedWindow& window)
{
    if (window.kind->role == WindowRole::Start) {
        // Closing the start window ends the run; the storm notes the request and goes on.
        return {MoveKind::Close, &window, "close " + nameOf(*window.window) + " (counted, not done)",
                [this] { ++summary_.exitRequestsFromStartWindow; }};
    }
    QPointer<QWidget> target = window.window;
    return {MoveKind::Close, &window, "close " + nameOf(*window.window) + " by its frame",
            [target] { target->close(); }};
}

Move Storm::openMove(TrackedWindow& window)
{
    for (TrackedWindow* start : registry_.visibleWindows()) {
        if (start->kind->role != WindowRole::Start)
            continue;
        const QString buttonName = below(2) == 0 ? QStringLiteral("Button1") : QStringLiteral("Button2");
        auto* button = start->window->findChild<QAbstractButton*>(buttonName);
        if (button == nullptr)
            break;
        return {MoveKind::OpenFromStart, start, "click " + buttonName.toStdString() + " on the start window",
                [button] { clickWithMouse(*button); }};
    }
    return clickMove(window);
}

QString Storm::randomText()
{
    QString text;
    const std::size_t length = 1 + static_cast<std::size_t>(below(kLongestTypedText));
    for (std::size_t i = 0; i < length; ++i)
        text += kTypedCharacters.at(below(static_cast<std::size_t>(kTypedCharacters.size())));
    return text;
}

Storm::Prediction Storm::predict(const TrackedWindow& target) const
{
    Prediction prediction;
    prediction.answersBefore = P2_;
    prediction.target = target.window.data();
    prediction.targetAlive = target.window;
    prediction.kind = target.kind;
    switch (target.kind->role) {
    case WindowRole::Step:
        prediction.stepPole = polePickedByTicks(*target.window, target.shownTexts, target.kind->language,
                                                target.kind->step);
        break;
    case WindowRole::Trait:
        prediction.traitAnswers = answersPickedByOptions(*target.window);
        break;
    case WindowRole::Start:
    case WindowRole::Main:
    case WindowRole::Results:
        break; // they store no answer
    }
    return prediction;
}

void Storm::performChecked(const Move& move)
{
    ++summary_.actions;
    ++summary_.movesByKind[static_cast<std::size_t>(move.kind)];
    const Prediction prediction = predict(*move.target);
    registry_.takeObservations();
    move.perform();
    test_support::settleDeletions();

    Violations violations;
    checkAnswers(prediction, registry_.takeObservations(), violations);
    checkWindowsJustOpened(violations);
    if (P2_ != prediction.answersBefore)
        recheckUntypedReports(violations);
    summary_.mostWindowsOpenAtOnce = std::max(summary_.mostWindowsOpenAtOnce,
                                              static_cast<int>(registry_.visibleWindows().size()));
    closeWindowsOverCap(violations);
    checkHiddenWindowsFreed(registry_, violations);
    registry_.forgetClosedWindows();
    for (const std::string& window : registry_.takeUnknownWindows())
        violations.push_back("a window the program does not have appeared: " + window);
    for (std::string& message : takeQtMessages())
        violations.push_back(std::move(message));
    record(move.description, violations);
}

void Storm::checkAnswers(const Prediction& prediction, const Observations& seen, Violations& violations)
{
    AInt expected = prediction.answersBefore;
    const std::string name = prediction.kind->className;
    for (const QWidget* submitted : seen.stepSubmits) {
        ++summary_.stepSubmits;
        if (submitted != prediction.target) {
            violations.push_back("a step window Submit fired though the action was on " + name);
            continue;
        }
        // A window that showed a text outside its bank was reported when it opened.
        expected[prediction.kind->step] = prediction.stepPole.value_or(P2_[prediction.kind->step]);
        if (prediction.targetAlive)
            violations.push_back(name + " is still alive after its Submit");
    }
    for (const QWidget* processed : seen.traitProcesses) {
        ++summary_.traitProcesses;
        if (processed == prediction.target)
            expected = prediction.traitAnswers;
        else
            violations.push_back("a trait window Process fired though the action was on " + name);
    }
    summary_.exitRequestsFromMainWindows += seen.exitRequests;
    checkAnswersMatch(P2_, expected, violations);
    checkAnswersArePoles(P2_, violations);
}

void Storm::checkWindowsJustOpened(Violations& violations)
{
    for (const auto& tracked : registry_.windows()) {
        if (!tracked->isNew)
            continue;
        tracked->isNew = false;
        switch (tracked->kind->role) {
        case WindowRole::Results:
            checkReportShown(*tracked, violations);
            break;
        case WindowRole::Step:
            checkDescriptorsShown(*tracked, violations);
            break;
        case WindowRole::Start:
        case WindowRole::Main:
        case WindowRole::Trait:
            break; // nothing of theirs is checked as they open
        }
    }
}

void Storm::recheckUntypedReports(Violations& violations)
{
    for (const auto& tracked : registry_.windows()) {
        if (tracked->kind->role == WindowRole::Results && !tracked->typedInto)
            checkReportShown(*tracked, violations);
    }
}

void Storm::closeWindowsOverCap(Violations& violations)
{
    const AInt answersBefore = P2_;
    const auto cap = static_cast<std::size_t>(options_.maxOpenWindows);
    std::vector<TrackedWindow*> open = registry_.visibleWindows();
    const auto isClosable = [](const TrackedWindow* tracked) { return tracked->kind->role != WindowRole::Start; };
    bool closedAny = false;
    while (open.size() > cap) {
        const auto oldest = std::find_if(open.begin(), open.end(), isClosable);
        if (oldest == open.end())
            break;
        (*oldest)->window->close();
        open.erase(oldest);
        ++summary_.windowsClosedByCap;
        closedAny = true;
    }
    if (!closedAny)
        return;
    test_support::settleDeletions();
    checkAnswersMatch(P2_, answersBefore, violations); // closing by the frame stores nothing
}

void Storm::record(const std::string& description, const Violations& violations)
{
    for (const std::string& violation : violations) {
        ++summary_.violationCount;
        const std::string line = "action " + std::to_string(summary_.actions) + " (" + description + "): " + violation;
        if (summary_.firstViolations.size() < kViolationsKept) {
            summary_.firstViolations.push_back(line);
            std::cerr << line << '\n';
        }
    }
}

} // namespace velmora::storm
