#include "qt_messages.h"

#include <QString>
#include <QtGlobal>

#include <utility>

namespace velmora::storm {
namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<std::string> keptMessages;

// Said by the test platform or by QTest, not by the program: the offscreen platform cannot
// pass size hints on, and a key that nothing uses (Enter on a push button outside a dialog)
// changes nothing for a user either.
bool isHarmless(const QString& message)
{
    return message == QLatin1String("This plugin does not support propagateSizeHints()")
           || message == QLatin1String("Keyboard event not accepted by receiving widget");
}

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isHarmless(message))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        keptMessages.push_back("Qt says: " + message.toStdString());
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
}

} // namespace

void watchQtMessages()
{
    previousHandler = qInstallMessageHandler(keepMessage);
}

std::vector<std::string> takeQtMessages()
{
    return std::exchange(keptMessages, {});
}

} // namespace velmora::storm
