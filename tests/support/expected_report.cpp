#include "expected_report.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QWidget>

namespace velmora::test_support {
namespace {

// Element by element, the line for pole 0 and for pole 1.
constexpr const char* kLetterLines[4][2] = {
    {"(E) Extrovert ", "(I) Introvert "},
    {"(S) Sensing ", "(N) iNtuitive "},
    {"(T) Thinking ", "(F) Feeling "},
    {"(J) Judging ", "(P) Percieving "},
};

} // namespace

QStringList expectedMemoOpening(const AInt& record)
{
    QStringList lines{QStringLiteral("Memo1"), QString(), QStringLiteral("=== Main Jungian Personality Type ===")};
    for (int element = 1; element <= 4; ++element)
        lines.append(QString::fromLatin1(kLetterLines[element - 1][record[element] == 0 ? 0 : 1]));
    lines.append(QString());
    return lines;
}

QString expectedResultsPurpose(const AInt& record)
{
    const QStringList opening = expectedMemoOpening(record);
    QStringList poles;
    for (int line = 3; line <= 6; ++line)
        poles.append(opening.at(line).trimmed());
    const QString heading = QString(opening.at(2)).remove(QLatin1Char('=')).trimmed();
    return heading + QStringLiteral(": ") + poles.join(QStringLiteral(", "));
}

QStringList memoLines(const QWidget& resultsWindow)
{
    const auto* memo = resultsWindow.findChild<const QPlainTextEdit*>(QStringLiteral("Memo1"));
    return memo != nullptr ? memo->toPlainText().split(QLatin1Char('\n')) : QStringList();
}

QStringList memoOpening(const QWidget& resultsWindow)
{
    return memoLines(resultsWindow).mid(0, expectedMemoOpening(AInt{}).size());
}

QStringList goldenReport(const char* type)
{
    QFile file(QStringLiteral(VELMORA_GOLDEN_REPORTS "/%1.txt").arg(QLatin1String(type)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the file's last line break ends a line, it starts none
    return lines;
}

} // namespace velmora::test_support
