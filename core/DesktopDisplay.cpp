#include "core/DesktopDisplay.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
QString connectingProgram; // the name the messages give while connecting

// Qt reports a platform plugin that cannot connect with qFatal, which aborts once the handler
// returns; the handler therefore ends the program itself.
void handleWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !DesktopDisplay::hasWaylandPlugin())
            std::fprintf(stderr, "%s\n", qPrintable(DesktopDisplay::noWaylandPluginMessage(connectingProgram)));
        else
            DesktopDisplay::refuse(connectingProgram);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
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

QString noDisplayMessage(const QString &program)
{
    return QStringLiteral("%1 needs a graphical desktop: no display found").arg(program);
}

QString noWaylandPluginMessage(const QString &program)
{
    return QStringLiteral("%1 cannot show its windows on this Wayland desktop without Qt's Wayland plugin: install "
                          "qt6-wayland, or start it with QT_QPA_PLATFORM=xcb")
        .arg(program);
}

int refuse(const QString &program)
{
    std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage(program)));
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

void catchFailureToConnect(const QString &program)
{
    connectingProgram = program;
    previousHandler = qInstallMessageHandler(handleWhileConnecting);
}

void connected()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace DesktopDisplay
