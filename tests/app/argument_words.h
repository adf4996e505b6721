#pragma once

#include <QString>
#include <QStringList>

namespace velmora::ui {

// A command line as the tables write it, split at spaces, without the program's name.
inline QStringList argumentWords(const char* line)
{
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace velmora::ui
