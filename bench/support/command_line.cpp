#include "command_line.h"

namespace velmora::bench {

QString wordOption(const QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

int intOption(const QStringList& arguments, const QString& name, int fallback)
{
    bool isNumber = false;
    const int value = wordOption(arguments, name).toInt(&isNumber);
    return isNumber && value > 0 ? value : fallback;
}

} // namespace velmora::bench
