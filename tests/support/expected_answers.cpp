#include "expected_answers.h"

#include "golden_descriptors.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

namespace velmora::test_support {
namespace {

constexpr int kVotingRows = 5;

bool isTicked(const QWidget& stepWindow, int row)
{
    const auto* box = stepWindow.findChild<const QAbstractButton*>(QStringLiteral("CheckBox%1").arg(row));
    return box != nullptr && box->isChecked();
}

bool isChosen(const QWidget& traitWindow, const QString& optionName)
{
    const auto* option = traitWindow.findChild<const QAbstractButton*>(optionName);
    return option != nullptr && option->isChecked();
}

} // namespace

ShownTexts readShownTexts(const QWidget& stepWindow)
{
    ShownTexts shown;
    for (int row = 1; row <= kRowsPerStep; ++row) {
        const auto* field = stepWindow.findChild<const QLineEdit*>(QStringLiteral("Edit%1").arg(row));
        shown[static_cast<std::size_t>(row - 1)] = field != nullptr ? field->text() : QString();
    }
    return shown;
}

std::optional<int> descriptorNumberOf(const QString& text, Language language, int step)
{
    const GoldenDescriptor* descriptor = goldenDescriptorOf(language, step, text.toStdString());
    return descriptor != nullptr ? std::optional<int>(descriptor->number) : std::nullopt;
}

std::optional<std::int32_t> polePickedByTicks(const QWidget& stepWindow, const ShownTexts& shown, Language language,
                                              int step)
{
    std::array<int, 2> votes{};
    int voters = 0;
    for (int row = 1; row <= kRowsPerStep && voters < kVotingRows; ++row) {
        if (!isTicked(stepWindow, row))
            continue;
        const QString& text = shown[static_cast<std::size_t>(row - 1)];
        const GoldenDescriptor* descriptor = goldenDescriptorOf(language, step, text.toStdString());
        if (descriptor == nullptr)
            return std::nullopt;
        ++votes.at(static_cast<std::size_t>(descriptor->pole));
        ++voters;
    }
    return votes[1] > votes[0] ? pole::second : pole::first;
}

AInt answersPickedByOptions(const QWidget& traitWindow)
{
    AInt answers{};
    for (int group = 1; group <= dichotomy::count; ++group) {
        const bool second = isChosen(traitWindow, QStringLiteral("RadioGroup%1Item1").arg(group));
        answers[group] = second ? pole::second : pole::first;
    }
    return answers;
}

} // namespace velmora::test_support
