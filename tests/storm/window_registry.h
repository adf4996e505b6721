#pragma once

#include "core/answer_record.h"
#include "expected_answers.h"
#include "window_kinds.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::storm {

using test_support::ShownTexts;
using test_support::WindowKind;
using test_support::WindowRole;

// A window of the program as the storm saw it appear.
struct TrackedWindow {
    QPointer<QWidget> window;
    const WindowKind* kind = nullptr;
    AInt answersAtOpening{}; // the record when the window appeared
    ShownTexts shownTexts{}; // step windows: the descriptors shown at opening
    bool typedInto = false;  // results windows: the memo may no longer hold only the report
    bool isNew = true;       // not yet looked at by the storm's checks
};

// What the program did during one storm action, as seen from its signals.
// Windows are named by address, for identity only: they may be freed by now.
struct Observations {
    std::vector<const QWidget*> stepSubmits;
    std::vector<const QWidget*> traitProcesses;
    int exitRequests = 0;
};

// Notices every program window when it is first shown, remembers what it showed then,
// and listens to the buttons and signals whose effects the storm verifies.
class WindowRegistry final : public QObject {
public:
    explicit WindowRegistry(const AInt& P2);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // Tracked windows in order of appearance, the freed ones included until forgotten.
    const std::vector<std::unique_ptr<TrackedWindow>>& windows() const { return windows_; }
    std::vector<TrackedWindow*> visibleWindows() const;
    TrackedWindow* find(const QWidget* window) const;
    // Drops the windows that are freed or no longer shown; the start window stays.
    void forgetClosedWindows();

    Observations takeObservations();
    const std::map<QString, int>& openedByKind() const { return openedByKind_; }

    // Class names of windows shown since the last call that the program has no kind for.
    std::vector<std::string> takeUnknownWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void track(QWidget& window, const WindowKind& kind);
    void listenTo(QWidget& window, const WindowKind& kind);
    void noteClicksOfButton1(QWidget& window, std::vector<const QWidget*>& clickedIn);

    const AInt& P2_;
    std::vector<std::unique_ptr<TrackedWindow>> windows_;
    Observations observations_;
    std::map<QString, int> openedByKind_;
    std::vector<std::string> unknownWindows_;
};

} // namespace velmora::storm
