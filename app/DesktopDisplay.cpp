#include "app/DesktopDisplay.h"

#include <QByteArray>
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

void catchFailureToConnect()
{
    previousHandler = qInstallMessageHandler(handleWhileConnecting);
}

void connected()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace DesktopDisplay
