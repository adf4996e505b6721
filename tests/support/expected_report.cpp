#include "expected_report.h"

#include "report/report.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace velmora::test_support {

QStringList expectedMemoLines(const AInt& record)
{
    QStringList lines{QStringLiteral("Memo1")};
    for (const std::string& line : composeReport(record))
        lines.append(QString::fromStdString(line));
    return lines;
}

QStringList memoLines(const QWidget& resultsWindow)
{
    const auto* memo = resultsWindow.findChild<const QPlainTextEdit*>(QStringLiteral("Memo1"));
    return memo != nullptr ? memo->toPlainText().split(QLatin1Char('\n')) : QStringList();
}

} // namespace velmora::test_support
