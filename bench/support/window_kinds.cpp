#include "window_kinds.h"

#include "form_baselines.h"
#include "report/report.h"
#include "ui/kinds/window_kind_openers.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace velmora::bench {
namespace {

// The memo's text once our results window has composed it.
QString composedMemo(const AInt& P2)
{
    QString memo = QStringLiteral("Memo1");
    for (const std::string& line : composeReport(P2))
        memo += QLatin1Char('\n') + QString::fromStdString(line);
    return memo;
}

// Whether the role has a Spanish kind, so that its kinds' names say their language.
bool hasSpanishKind(ui::WindowRole role)
{
    for (const ui::RegisteredKind& kind : ui::kWindowKinds) {
        if (kind.role == role && kind.language == Language::Spanish)
            return true;
    }
    return false;
}

// "start", "main EN", "step 2 ES", "results": the benchmarks' and scripts' name of a kind.
std::string nameOf(const ui::RegisteredKind& kind)
{
    std::string name = ui::roleName(kind.role);
    if (kind.step != 0)
        name += ' ' + std::to_string(kind.step);
    if (hasSpanishKind(kind.role))
        name += kind.language == Language::Spanish ? " ES" : " EN";
    return name;
}

// The form our window of this kind is built from, set up by plain Qt.
std::function<QWidget*()> baselineOf(const ui::RegisteredKind& kind, const AInt& P2)
{
    switch (kind.role) {
    case ui::WindowRole::Start:
        return &openStartForm;
    case ui::WindowRole::Main:
        return &openMainForm;
    case ui::WindowRole::Step:
        return [kind] { return openStepForm(kind.language, kind.step); };
    case ui::WindowRole::Results:
        return [memo = composedMemo(P2)] { return openResultsForm(memo); };
    case ui::WindowRole::Trait:
        return &openTraitForm;
    }
    return {};
}

} // namespace

WindowPair startUp(AInt& P2)
{
    return {"start-up", [&P2] { return ui::openStartWindow(P2); }, &openBarePictureWindow};
}

std::vector<WindowPair> windowKinds(AInt& P2)
{
    std::vector<WindowPair> kinds;
    for (const ui::RegisteredKind& kind : ui::kWindowKinds)
        kinds.push_back({nameOf(kind), [&P2, kind] { return ui::openWindowOf(kind, P2); }, baselineOf(kind, P2)});
    return kinds;
}

WindowPair kindNamed(AInt& P2, const std::string& name)
{
    if (name == "start-up")
        return startUp(P2);
    for (WindowPair& kind : windowKinds(P2)) {
        if (kind.name == name)
            return std::move(kind);
    }
    throw std::runtime_error("no window kind is called " + name);
}

} // namespace velmora::bench
