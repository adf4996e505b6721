#include "app/designed_style.h"

#include <QApplication>
#include <QStyle>

namespace velmora::ui {

bool styleChosenByUser(const CommandLine& commandLine, const QString& styleOverride)
{
    // An empty name (-style=), or a -style with nothing after it, names no style.
    return !styleOverride.isEmpty() || !commandLine.style.isEmpty();
}

bool styleChosenByUser(const CommandLine& commandLine)
{
    return styleChosenByUser(commandLine, qEnvironmentVariable("QT_STYLE_OVERRIDE"));
}

void keepDesignedStyle(bool chosenByUser)
{
#ifdef Q_OS_WIN
    const QString designed = QString::fromLatin1(kDesignedWindowsStyle);
    // The usual start on Windows 10 already has it, and makes no second style.
    if (chosenByUser || QApplication::style()->name().compare(designed, Qt::CaseInsensitive) == 0)
        return;
    QApplication::setStyle(designed);
#else
    Q_UNUSED(chosenByUser);
#endif
}

} // namespace velmora::ui
