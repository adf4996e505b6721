#include "window_kinds.h"

#include "form_baselines.h"
#include "report/report.h"
// The tests' opener of the start window, by its full path: this folder's window_kinds.h
// has the same name.
#include "tests/support/window_kinds.h"
#include "ui/windows/window_openers.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace velmora::bench {
namespace {

std::string languageTag(Language language)
{
    return language == Language::Spanish ? " ES" : " EN";
}

// The memo's text once our results window has composed it.
QString composedMemo(const AInt& P2)
{
    QString memo = QStringLiteral("Memo1");
    for (const std::string& line : composeReport(P2))
        memo += QLatin1Char('\n') + QString::fromStdString(line);
    return memo;
}

void addLanguageKinds(std::vector<WindowPair>& kinds, AInt& P2, Language language)
{
    const std::string tag = languageTag(language);
    kinds.push_back({"main" + tag, [&P2, language] { return ui::openMainWindow(language, P2); },
                     [] { return openMainForm(); }});
    for (int step = 1; step <= 4; ++step)
        kinds.push_back({"step " + std::to_string(step) + tag,
                         [&P2, language, step] { return ui::openStepWindow(language, step, P2); },
                         [language, step] { return openStepForm(language, step); }});
    kinds.push_back({"trait" + tag, [&P2, language] { return ui::openTraitWindow(language, P2); },
                     [] { return openTraitForm(); }});
}

// As the program opens it: shown, and not freed when it closes (closing it ends the run;
// the program frees the windows left once its event loop has ended), so that an opening
// costs here what it costs there.
QWidget* openStartWindow(AInt& P2)
{
    return test_support::openStartWindow(P2);
}

} // namespace

WindowPair startUp(AInt& P2)
{
    return {"start-up", [&P2] { return openStartWindow(P2); }, &openBarePictureWindow};
}

std::vector<WindowPair> windowKinds(AInt& P2)
{
    std::vector<WindowPair> kinds;
    kinds.push_back({"start", [&P2] { return openStartWindow(P2); }, &openStartForm});
    addLanguageKinds(kinds, P2, Language::English);
    addLanguageKinds(kinds, P2, Language::Spanish);
    kinds.push_back({"results", [&P2] { return ui::openResultsWindow(P2); },
                     [memo = composedMemo(P2)] { return openResultsForm(memo); }});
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
