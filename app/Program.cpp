#include "app/Program.h"

#include "app/Windows.h"
#include "core/Version.h"
#include "forms/Shell.h"

#include <QApplication>
#include <QTimer>

namespace Program {

void nameApplication()
{
    // Also what the window system shows for the splash, whose own caption is empty.
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));
}

int run(Context &context, Messages &messages, const ScanSettings &scan, const std::function<void()> &afterFirstWindow)
{
    // Windows come and go by the program's own rule; between two of them none may be open.
    QApplication::setQuitOnLastWindowClosed(false);
    Shell shell(messages);
    shell.setScan(scan);
    Windows windows(shell, context);
    shell.handle([&windows] { windows.splash().show(); });
    if (!shell.hasEnded()) {
        // From the event loop, once the splash is on its way to the screen: started here, the
        // sound thread's loading would compete with the splash's first paint.
        QTimer::singleShot(0, qApp, afterFirstWindow);
        QApplication::exec();
    }
    return shell.exitStatus();
}

} // namespace Program
