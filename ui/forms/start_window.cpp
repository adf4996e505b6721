#include "ui/forms/start_window.h"

#include "ui/version.h"
#include "ui/forms/class_names.h"
#include "ui_start_window.h"
#include "ui/forms/window_openers.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace velmora::ui {

StartWindow::StartWindow(AInt& P2, QWidget* parent) : FormWindow(parent), P2_(P2)
{
    const WindowDesign design{kStartWindowClass.english, Language::English, ":/pictures/start.jpg",
                              QString::fromLatin1(kVersion)};
    build(design, [this]() -> QWidget& {
        // What the window is for, read with it as it opens: the choice its two buttons offer.
        setAccessibleDescription(QStringLiteral("%1 or %2").arg(ui_->Button1->text(), ui_->Button2->text()));
        connect(ui_->Button1, &QPushButton::clicked, this, &StartWindow::Button1Click);
        connect(ui_->Button2, &QPushButton::clicked, this, &StartWindow::Button2Click);
        return *ui_->Button1;
    });
}

StartWindow::~StartWindow() = default;

void StartWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit(); // the start window holds the run: closing it ends everything
}

void StartWindow::Button1Click()
{
    openMainWindow(Language::English, P2_);
}

void StartWindow::Button2Click()
{
    openMainWindow(Language::Spanish, P2_);
}

} // namespace velmora::ui
