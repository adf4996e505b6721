#include "ui/forms/results_window.h"

#include "ui/forms/class_names.h"
#include "report/report.h"
#include "ui_results_window.h"

namespace velmora::ui {

ResultsWindow::ResultsWindow(const AInt& P2, QWidget* parent) : FormWindow(parent)
{
    build({kResultsWindowClass.english, Language::English, ":/pictures/results.jpg"}, [this, &P2]() -> QWidget& {
        connect(ui_->Button1, &QPushButton::clicked, this, &ResultsWindow::Button1Click);
        FormCreate(P2);
        describeResult(P2);
        return *ui_->Memo1;
    });
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::FormCreate(AInt P2)
{
    // The report follows the memo's own first line; one setPlainText keeps this a single layout pass.
    QString text = ui_->Memo1->toPlainText();
    for (const std::string& line : composeReport(P2)) {
        text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    ui_->Memo1->setPlainText(text);
}

void ResultsWindow::describeResult(const AInt& P2)
{
    // What the window is for, read with it as it opens, since the focus starts on the memo's
    // own first line: the type section of the report it shows, its title and four poles.
    const TypeSummary summary = typeSummary(P2);
    QStringList poles;
    for (std::string_view pole : summary.poles)
        poles.append(QString::fromUtf8(pole.data(), static_cast<qsizetype>(pole.size())).trimmed());
    const QString title = QString::fromUtf8(summary.title.data(), static_cast<qsizetype>(summary.title.size()));
    setAccessibleDescription(QStringLiteral("%1: %2").arg(title, poles.join(QStringLiteral(", "))));
}

void ResultsWindow::Button1Click()
{
    close();
}

} // namespace velmora::ui
