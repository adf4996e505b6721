#include "window_registry.h"

#include "ui/forms/main_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <utility>

namespace velmora::storm {

using test_support::readShownTexts;
using test_support::windowKindOf;
namespace {

QWidget* shownTopLevelWindow(QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(watched);
    return widget->windowType() == Qt::Window ? widget : nullptr;
}

} // namespace

WindowRegistry::WindowRegistry(const AInt& P2) : P2_(P2)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowRegistry::~WindowRegistry()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* window = shownTopLevelWindow(watched, event);
    if (window != nullptr && find(window) == nullptr) {
        if (const WindowKind* kind = windowKindOf(window->objectName()))
            track(*window, *kind);
        else
            unknownWindows_.push_back(window->metaObject()->className() + std::string(" \"")
                                      + window->objectName().toStdString() + '"');
    }
    return false;
}

void WindowRegistry::track(QWidget& window, const WindowKind& kind)
{
    auto tracked = std::make_unique<TrackedWindow>();
    tracked->window = &window;
    tracked->kind = &kind;
    tracked->answersAtOpening = P2_;
    if (kind.role == WindowRole::Step)
        tracked->shownTexts = readShownTexts(window);
    windows_.push_back(std::move(tracked));
    ++openedByKind_[window.objectName()];
    listenTo(window, kind);
}

void WindowRegistry::listenTo(QWidget& window, const WindowKind& kind)
{
    switch (kind.role) {
    case WindowRole::Main:
        if (auto* main = qobject_cast<ui::MainWindow*>(&window))
            connect(main, &ui::MainWindow::exitRequested, this, [this] { ++observations_.exitRequests; });
        break;
    case WindowRole::Step:
        noteClicksOfButton1(window, observations_.stepSubmits);
        break;
    case WindowRole::Trait:
        noteClicksOfButton1(window, observations_.traitProcesses);
        break;
    case WindowRole::Start:
    case WindowRole::Results:
        break; // nothing they do is listened to: the windows they open are seen opening
    }
}

void WindowRegistry::noteClicksOfButton1(QWidget& window, std::vector<const QWidget*>& clickedIn)
{
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("Button1"));
    if (button == nullptr)
        return;
    const QWidget* address = &window;
    connect(button, &QAbstractButton::clicked, this, [&clickedIn, address] { clickedIn.push_back(address); });
}

std::vector<TrackedWindow*> WindowRegistry::visibleWindows() const
{
    std::vector<TrackedWindow*> visible;
    for (const auto& tracked : windows_) {
        if (tracked->window && tracked->window->isVisible())
            visible.push_back(tracked.get());
    }
    return visible;
}

TrackedWindow* WindowRegistry::find(const QWidget* window) const
{
    for (const auto& tracked : windows_) {
        if (tracked->window == window)
            return tracked.get();
    }
    return nullptr;
}

void WindowRegistry::forgetClosedWindows()
{
    const auto isClosed = [](const auto& tracked) {
        return tracked->window.isNull() || (tracked->kind->role != WindowRole::Start && !tracked->window->isVisible());
    };
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), isClosed), windows_.end());
}

std::vector<std::string> WindowRegistry::takeUnknownWindows()
{
    return std::exchange(unknownWindows_, {});
}

Observations WindowRegistry::takeObservations()
{
    return std::exchange(observations_, Observations{});
}

} // namespace velmora::storm
