// The yardstick for start-up: the start window's own form, with its picture, on a bare
// QWidget in a bare QApplication: none of the program's font, placement, palette, icon or
// accessibility set-up. It quits like the program does under VELMORA_QUIT_AFTER_MS, so
// both are measured over the same life.
#include "ui_start_window.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    Ui::StartWindow form;
    form.setupUi(&window);
    form.Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/start.jpg")));
    window.show();

    bool isNumber = false;
    const int milliseconds = qEnvironmentVariableIntValue("VELMORA_QUIT_AFTER_MS", &isNumber);
    if (isNumber && milliseconds >= 0)
        QTimer::singleShot(milliseconds, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
