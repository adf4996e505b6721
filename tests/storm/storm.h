#pragma once

#include "core/answer_record.h"
#include "invariants.h"
#include "storm_options.h"
#include "storm_summary.h"
#include "window_registry.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace velmora::storm {

// One user action on one window.
struct Move {
    MoveKind kind = MoveKind::Click;
    TrackedWindow* target = nullptr;
    std::string description;
    std::function<void()> perform;
};

// Drives the program's windows with random user actions and, after each one, checks
// the answer record, the reports shown, and that closed windows are freed.
class Storm final {
public:
    Storm(const StormOptions& options, AInt& P2, WindowRegistry& registry);

    // Runs the number of actions the options ask for; stops early only when no window is left.
    void run();

    // Performs one action, lets the program settle, and checks what it may have changed.
    void performChecked(const Move& move);

    const StormSummary& summary() const { return summary_; }

private:
    struct Prediction {
        AInt answersBefore{};
        const QWidget* target = nullptr; // identity only
        QPointer<QWidget> targetAlive;
        const WindowKind* kind = nullptr;
        std::optional<std::int32_t> stepPole;
        AInt traitAnswers{};
    };

    std::optional<Move> chooseMove();
    MoveKind chooseKind();
    Move clickMove(TrackedWindow& window);
    Move typeMove(TrackedWindow& window);
    Move keyMove(TrackedWindow& window);
    Move menuMove(TrackedWindow& window);
    Move closeMove(TrackedWindow& window);
    Move openMove(TrackedWindow& window);
    QString randomText();
    int below(std::size_t count);
    template <typename T>
    T pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(items.size()))];
    }

    Prediction predict(const TrackedWindow& target) const;
    void checkAnswers(const Prediction& prediction, const Observations& seen, Violations& violations);
    void checkWindowsJustOpened(Violations& violations);
    void recheckUntypedReports(Violations& violations);
    void closeWindowsOverCap(Violations& violations);
    void record(const std::string& description, const Violations& violations);

    StormOptions options_;
    AInt& P2_;
    WindowRegistry& registry_;
    std::mt19937 random_;
    StormSummary summary_;
};

} // namespace velmora::storm
