#include "app/DesktopDisplay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt reports a platform plugin that cannot connect with qFatal, which aborts once the handler
// returns; the handler therefore ends the program itself.
void handleWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !DesktopDisplay::hasWaylandPlugin())
            std::fprintf(stderr, "%s\n", DesktopDisplay::noWaylandPluginMessage);
        else
            DesktopDisplay::refuse();
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

namespace DesktopDisplay {

bool missing()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int refuse()
{
    std::fprintf(stderr, "%s\n", noDisplayMessage);
    return 1;
}

bool hasWaylandPlugin()
{
    // Where Qt looks: the folder the environment names first, then its library paths (which
    // follow a qt.conf beside the program).
    QStringList folders;
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!named.isEmpty())
        folders << named;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString &folder : std::as_const(folders)) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

void catchFailureToConnect()
{
    previousHandler = qInstallMessageHandler(handleWhileConnecting);
}

void connected()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace DesktopDisplay
