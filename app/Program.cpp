#include "app/Program.h"

#include "app/Windows.h"
#include "core/Version.h"
#include "forms/Shell.h"
#include "state/Context.h"

#include <QApplication>
#include <QTimer>

namespace Program {

void nameApplication()
{
    // Also what the window system shows for the splash, whose own caption is empty.
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));
}

void start(Shell &shell, Context &context, Windows &windows)
{
    // The catalogue is read before the first window: content it cannot read ends the run there.
    shell.handle([&context, &windows] {
        context.loadCatalog();
        windows.splash().show();
    });
}

int run(Context &context, Messages &messages, const ScanSettings &scan, const std::function<void()> &afterFirstWindow)
{
    // Windows come and go by the program's own rule; between two of them none may be open.
    QApplication::setQuitOnLastWindowClosed(false);
    Shell shell(messages);
    shell.setScan(scan);
    Windows windows(shell, context);
    start(shell, context, windows);
    if (!shell.hasEnded()) {
        // From the event loop, once the splash is on its way to the screen: started here, the
        // sound thread's loading would compete with the splash's first paint.
        QTimer::singleShot(0, qApp, afterFirstWindow);
        QApplication::exec();
    }
    return shell.exitStatus();
}

} // namespace Program
