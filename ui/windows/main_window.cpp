#include "ui/windows/main_window.h"

#include "ui/windows/class_names.h"
#include "ui/desktop/desktop_fit.h"
#include "ui/windows/main_window_texts.h"
#include "ui_main_window.h"
#include "ui/windows/window_openers.h"
#include "ui/desktop/window_support.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QShortcut>

namespace velmora::ui {
namespace {

void styleWelcomeLabel(QLabel& label)
{
    QFont font = label.font();
    font.setPixelSize(16);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setMargin(2);
    label.adjustSize();
}

} // namespace

MainWindow::MainWindow(Language language, AInt& P2, QWidget* parent)
    : QMainWindow(parent, kWindowFrame),
      ui_(std::make_unique<Ui::MainWindow>()),
      language_(language),
      status_(language == Language::Spanish ? kSpanishMainStatus : kEnglishMainStatus),
      P2_(P2)
{
    setObjectName(QString::fromLatin1(kMainWindowClass.in(language)));
    applyBaseFont(*this);
    ui_->setupUi(this);
    showPicture(*ui_->Image1, ":/pictures/main.jpg");
    if (language == Language::Spanish)
        applyTexts(*this, kSpanishMainCaptions);
    styleWelcomeLabel(*ui_->Label1);
    placeAsDesigned(*this);
    focusOnOpen(*ui_->Button1);
    fitToDesktop(*this);
    connectCommands();
    // The guidance is the window's description: screen readers read it with the window.
    connect(ui_->Edit1, &QLineEdit::textChanged, this, &QWidget::setAccessibleDescription);
    setStatus(status_.created);
    openFirstMenuOnF10();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands()
{
    const std::array<QPushButton*, 4> stepButtons{ui_->Button2, ui_->Button3, ui_->Button4, ui_->Button5};
    const std::array<QAction*, 4> stepItems{ui_->Step11, ui_->Step21, ui_->Step31, ui_->Step41};
    for (int step = 1; step <= 4; ++step) {
        const auto slot = static_cast<std::size_t>(step - 1);
        connect(stepButtons[slot], &QPushButton::clicked, this, [this, step] { stepButtonClick(step); });
        connect(stepItems[slot], &QAction::triggered, this, [this, step] { stepMenuClick(step); });
    }
    connect(ui_->Button6, &QPushButton::clicked, this, &MainWindow::Button6Click);
    connect(ui_->Step51, &QAction::triggered, this, &MainWindow::Step51Click);
    connect(ui_->Button7, &QPushButton::clicked, this, &MainWindow::Button7Click);
    connect(ui_->Step12, &QAction::triggered, this, &MainWindow::Button7Click);
    connect(ui_->Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(ui_->Exit1, &QAction::triggered, this, &MainWindow::Button1Click);
}

void MainWindow::openFirstMenuOnF10()
{
    // The menu key of GNOME and Windows besides Alt; Escape closes the menu again.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

void MainWindow::setStatus(const char* text)
{
    ui_->Edit1->setText(QString::fromUtf8(text));
}

void MainWindow::stepButtonClick(int step)
{
    openStepWindow(language_, step, P2_);
    setStatus(status_.afterStepButton.at(static_cast<std::size_t>(step - 1)));
}

void MainWindow::stepMenuClick(int step)
{
    // The questionnaire menu opens the English steps from either language.
    openStepWindow(Language::English, step, P2_);
    setStatus(kStatusAfterStepMenu.at(static_cast<std::size_t>(step - 1)));
}

void MainWindow::Button6Click()
{
    openResultsWindow(P2_);
    setStatus(status_.afterResultsButton);
}

void MainWindow::Step51Click()
{
    openResultsWindow(P2_);
    setStatus(kStatusAfterResultsMenu);
}

void MainWindow::Button7Click()
{
    openTraitWindow(language_, P2_);
}

void MainWindow::Button1Click()
{
    emit exitRequested();
    QCoreApplication::exit(0); // at once: no window is asked to close
}

} // namespace velmora::ui
