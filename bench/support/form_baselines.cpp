#include "form_baselines.h"

#include "ui/desktop/window_fonts.h"
#include "ui/forms/step_window_layout.h"
#include "ui_main_window.h"
#include "ui_results_window.h"
#include "ui_start_window.h"
#include "ui_step_window.h"
#include "ui_trait_window.h"
#include "window_oracle.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>

namespace velmora::bench {
namespace {

QWidget* showFreeingOnClose(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

QPixmap picture(const char* resource)
{
    return QPixmap(QString::fromLatin1(resource));
}

// The form on a bare window of its kind, with its picture; the form's generated object
// is needed only while it sets the window up.
template <typename Form, typename Window = QWidget>
Window* formWindow(const char* resource)
{
    auto* window = new Window;
    ui::applyBaseFont(*window);
    Form form;
    form.setupUi(window);
    form.Image1->setPixmap(picture(resource));
    return window;
}

} // namespace

QWidget* openBarePictureWindow()
{
    // The start window's size and picture place, as the tests' record of the design has them.
    const test_support::WindowKind& start = test_support::windowKind(test_support::WindowRole::Start,
                                                                     Language::English);
    auto* window = new QWidget;
    window->resize(start.clientSize);
    auto* image = new QLabel(window);
    for (const test_support::ExpectedBox& place : test_support::expectedBoxes(start)) {
        if (place.control == "Image1")
            image->setGeometry(place.box);
    }
    image->setScaledContents(true);
    image->setPixmap(picture(":/pictures/start.jpg"));
    return showFreeingOnClose(window);
}

QWidget* openStartForm()
{
    return showFreeingOnClose(formWindow<Ui::StartWindow>(":/pictures/start.jpg"));
}

QWidget* openMainForm()
{
    return showFreeingOnClose(formWindow<Ui::MainWindow, QMainWindow>(":/pictures/main.jpg"));
}

QWidget* openStepForm(Language language, int step)
{
    const ui::StepLayout& layout = ui::kStepLayouts.at(static_cast<std::size_t>(step - 1));
    auto* window = new QWidget;
    ui::applyBaseFont(*window);
    Ui::StepWindow form;
    form.setupUi(window);
    // What the step form leaves to the per-step table.
    window->resize(layout.clientSize);
    form.Image1->setGeometry(layout.picture);
    form.Image1->setPixmap(picture(layout.pictureResource));
    form.Button1->setGeometry(layout.submitButton);
    const aStr& bank = descriptorBank(language, step);
    for (int row = 1; row <= 9; ++row)
        window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(row))->setText(QString::fromUtf8(bank[row]));
    return showFreeingOnClose(window);
}

QWidget* openResultsForm(const QString& report)
{
    auto* window = new QWidget;
    ui::applyBaseFont(*window);
    Ui::ResultsWindow form;
    form.setupUi(window);
    form.Image1->setPixmap(picture(":/pictures/results.jpg"));
    form.Memo1->setPlainText(report);
    return showFreeingOnClose(window);
}

QWidget* openTraitForm()
{
    return showFreeingOnClose(formWindow<Ui::TraitWindow>(":/pictures/trait.jpg"));
}

} // namespace velmora::bench
