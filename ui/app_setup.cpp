#include "app_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velmora::ui {
namespace {

// The same mark the desktop entry names, embedded so the windows show it even uninstalled.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

void configureApplication(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Velmora Personality Analysis"));
    app.setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    app.setDesktopFileName(QStringLiteral("org.velmora.PersonalityAnalysis"));
    app.setWindowIcon(applicationIcon());
    // The start window decides when the run ends, not the last window to close.
    app.setQuitOnLastWindowClosed(false);
    // Where Tahoma is missing, a condensed sans keeps the designed captions inside their buttons.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans")});
}

void scheduleQuitForSmokeTest()
{
    bool isNumber = false;
    const int milliseconds = qEnvironmentVariableIntValue("VELMORA_QUIT_AFTER_MS", &isNumber);
    if (isNumber && milliseconds >= 0)
        QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(0); });
}

void deleteRemainingWindows()
{
    // Collect first: deleting a window also deletes the menus it owns.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->parentWidget() == nullptr)
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

} // namespace velmora::ui
