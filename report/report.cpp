#include "report.h"

#include "report_texts.h"

#include <utility>

namespace velmora {
namespace {

using namespace report_texts;

template <typename Lines>
void appendAll(ReportLines& lines, const Lines& block)
{
    lines.insert(lines.end(), block.begin(), block.end());
}

void appendAnalysisBlock(ReportLines& lines, Temperament temperament)
{
    switch (temperament) {
    case Temperament::NF:
        return appendAll(lines, kNFAnalysis);
    case Temperament::NT:
        return appendAll(lines, kNTAnalysis);
    case Temperament::SJ:
        return appendAll(lines, kSJAnalysis);
    case Temperament::SP:
        return appendAll(lines, kSPAnalysis);
    }
}

template <typename Assets, typename Liabilities>
void appendTimeBlock(ReportLines& lines, const Assets& assets, const Liabilities& liabilities)
{
    lines.emplace_back(kAssetsHeading);
    appendAll(lines, assets);
    lines.emplace_back();
    lines.emplace_back(kLiabilitiesHeading);
    appendAll(lines, liabilities);
}

void appendTimeBlock(ReportLines& lines, Temperament temperament)
{
    switch (temperament) {
    case Temperament::NF:
        return appendTimeBlock(lines, kNFTimeAssets, kNFTimeLiabilities);
    case Temperament::NT:
        return appendTimeBlock(lines, kNTTimeAssets, kNTTimeLiabilities);
    case Temperament::SJ:
        return appendTimeBlock(lines, kSJTimeAssets, kSJTimeLiabilities);
    case Temperament::SP:
        return appendTimeBlock(lines, kSPTimeAssets, kSPTimeLiabilities);
    }
}

} // namespace

Temperament analysisTemperament(const AInt& P2)
{
    if (P2[dichotomy::SN] == 1 && P2[dichotomy::TF] == 1)
        return Temperament::NF;
    if (P2[dichotomy::SN] == 1 && P2[dichotomy::TF] == 0)
        return Temperament::NT;
    if (P2[dichotomy::SN] == 0 && P2[dichotomy::JP] == 0)
        return Temperament::SJ;
    return Temperament::SP;
}

Temperament timeTemperament(const AInt& P2)
{
    if (P2[dichotomy::SN] == 0 && P2[dichotomy::JP] == 0)
        return Temperament::SJ;
    if (P2[dichotomy::SN] == 0 && P2[dichotomy::JP] == 1)
        return Temperament::SP;
    if (P2[dichotomy::SN] == 1 && P2[dichotomy::TF] == 1)
        return Temperament::NF;
    return Temperament::NT;
}

TypeSummary typeSummary(const AInt& P2)
{
    TypeSummary summary{kTypeTitle, {}};
    for (int d = 1; d <= dichotomy::count; ++d) {
        const auto& poleLines = kTypeLetterLines[static_cast<std::size_t>(d - 1)];
        summary.poles[static_cast<std::size_t>(d - 1)] = P2[d] == 0 ? poleLines[0] : poleLines[1];
    }
    return summary;
}

void Conclusion1(AInt P2, ReportLines& lines)
{
    const TypeSummary summary = typeSummary(P2);
    lines.emplace_back();
    std::string heading(kTypeHeadingRule);
    heading.append(" ").append(summary.title).append(" ").append(kTypeHeadingRule);
    lines.push_back(std::move(heading));
    for (std::string_view pole : summary.poles)
        lines.emplace_back(pole);
    lines.emplace_back();
}

void Conclusion2(AInt P2, ReportLines& lines)
{
    lines.emplace_back(kAnalysisHeading);
    lines.emplace_back();
    appendAnalysisBlock(lines, analysisTemperament(P2));
    lines.emplace_back();
}

void Conclusion3(AInt P2, ReportLines& lines)
{
    lines.emplace_back(kTimeHeading);
    appendTimeBlock(lines, timeTemperament(P2));
    lines.emplace_back();
}

void Conclusion4(AInt P2, ReportLines& lines)
{
    lines.emplace_back(kProblemSolvingHeading);
    if (P2[dichotomy::SN] == 0)
        appendAll(lines, kSensingHint);
    else if (P2[dichotomy::SN] == 1)
        appendAll(lines, kIntuitionHint);
    else if (P2[dichotomy::TF] == 0)
        appendAll(lines, kThinkingHint);
    else
        appendAll(lines, kFeelingHint);
    lines.emplace_back(" ");
}

ReportLines composeReport(const AInt& P2)
{
    ReportLines lines;
    lines.reserve(52);
    Conclusion1(P2, lines);
    Conclusion2(P2, lines);
    Conclusion3(P2, lines);
    Conclusion4(P2, lines);
    return lines;
}

} // namespace velmora
