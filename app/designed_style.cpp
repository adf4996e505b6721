/*
 * Finds out whether the user picked a widget style and, on Windows, sets the designed one if not.
 * The two halves run at different times: the check reads the raw arguments, while
 * keepDesignedStyle asks for the current style and so needs the application to exist. The caller
 * carries the answer between them.
 */
#include "app/designed_style.h"

#include <QApplication>
#include <QStyle>

namespace velmora::ui {
namespace {

// Only the end of the word or "=" may follow the option, so "-style=fusion" matches and
// "-stylesheet" does not.
bool namesStyle(const QString& argument)
{
    for (const QLatin1String option : {QLatin1String("-style"), QLatin1String("--style")}) {
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            return true;
    }
    return false;
}

} // namespace

bool styleChosenByUser(const QStringList& arguments, const QString& styleOverride)
{
    // A variable that is set but empty counts as no choice.
    if (!styleOverride.isEmpty())
        return true;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false; // what follows is no option
        if (namesStyle(argument))
            return true;
    }
    return false;
}

bool styleChosenByUser(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return styleChosenByUser(arguments, qEnvironmentVariable("QT_STYLE_OVERRIDE"));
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
