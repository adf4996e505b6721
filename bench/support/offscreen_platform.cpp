#include "offscreen_platform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace velmora::bench {
namespace {

// Qt warns on every start when this is missing; a private folder keeps the output clean.
void provideRuntimeDirectory()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QString path = QDir::temp().filePath(QStringLiteral("velmora-bench-runtime"));
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
}

QtMessageHandler qtHandler = nullptr;

// The offscreen platform has no window manager to pass size hints to, and says so
// for every main window: thousands of lines that would bury the figures.
void dropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    qtHandler(type, context, message);
}

} // namespace

void useOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    provideRuntimeDirectory();
    qtHandler = qInstallMessageHandler(&dropSizeHintNotices);
}

} // namespace velmora::bench
