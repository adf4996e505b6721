#include "command_line.h"

#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

int positiveNumber(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value <= 0) {
        std::fprintf(stderr, "--%s takes a positive whole number, not \"%s\"\n",
                     qPrintable(option.names().constFirst()), qPrintable(parser.value(option)));
        std::exit(2);
    }
    return value;
}

} // namespace velmora::bench
