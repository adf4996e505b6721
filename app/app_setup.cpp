#include "app/app_setup.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/font_presence.h"
#include "ui/desktop/keyboard_conventions.h"
#include "ui/icon_sizes.h"
#include "ui/version.h"
#include "ui/workarounds/workarounds.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace velmora::ui {
namespace {

// The same mark the desktop entry names, embedded so the windows show it even uninstalled.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

// The layouts were drawn for Tahoma, which Windows has. Elsewhere DejaVu Sans Condensed
// stands in: the system's copy where it has one, else the copy carried inside the program,
// so the captions fit their controls whatever fonts the system has. Registering our copy
// costs milliseconds at start-up, so it is only done when it is needed.
void substituteForTahoma()
{
    const QString tahoma = QStringLiteral("Tahoma");
    const QString condensed = QStringLiteral("DejaVu Sans Condensed");
    if (systemHasFontFamily(tahoma))
        return;
    if (!systemHasFontFamily(condensed))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSansCondensed.ttf"));
    QFont::insertSubstitutions(tahoma,
                               {condensed, QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans")});
}

} // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmora Personality Analysis"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

void configureApplication(QApplication& app)
{
    nameApplication();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The start window decides when the run ends, not the last window to close.
    app.setQuitOnLastWindowClosed(false);
    substituteForTahoma();
    installKeyboardConventions(app);
    // What screen readers are told the windows and menu bars are (the keys that open each
    // menu among it), before the work-arounds' interfaces, which Qt asks first.
    installAccessibleInterfaces();
    installApplicationWorkarounds(app);
}

// Runs an action once, as soon as a window's first frame has been drawn.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action) : QObject(&window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, it runs once the whole frame, children included, is drawn and shown.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    action_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

void setWindowIconOnceShown(QWidget& firstWindow)
{
    new AfterFirstPaint(firstWindow, [] { QApplication::setWindowIcon(applicationIcon()); });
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
