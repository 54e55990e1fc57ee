#include "app/Program.h"

#include "app/Windows.h"
#include "core/Version.h"
#include "widgets/WindowRunner.h"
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

void start(WindowRunner &runner, Context &context, Windows &windows)
{
    // The catalogue is read before the first window: content it cannot read ends the run there.
    runner.run([&context, &windows] {
        context.loadCatalog();
        windows.splash().open();
    });
}

int run(Context &context, Messages &messages, const AccessSettings &access,
        const std::function<void()> &afterFirstWindow)
{
    // The program ends when it is told to (Exit, a close box, a fatal error), never because the
    // window on screen was hidden on its way to the next.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowRunner runner(messages);
    Windows windows(runner, access, context);
    start(runner, context, windows);
    if (!runner.hasEnded()) {
        // From the event loop, once the splash is on its way to the screen: started here, the
        // sound thread's loading would compete with the splash's first paint.
        QTimer::singleShot(0, qApp, afterFirstWindow);
        QApplication::exec();
    }
    return runner.exitStatus();
}

} // namespace Program
