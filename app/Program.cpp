#include "app/Program.h"

#include "app/Forms.h"
#include "app/FrmSplash.h"
#include "app/Shell.h"

#include <QApplication>

namespace Program {

int run(const std::function<void()> &afterFirstWindow)
{
    // Windows come and go by the program's own rule; between two of them none may be open.
    QApplication::setQuitOnLastWindowClosed(false);
    Shell::handle([] { frmSplash().Show(); });
    if (!Shell::hasEnded()) {
        afterFirstWindow();
        QApplication::exec();
    }
    Forms::destroyAll();
    return Shell::exitStatus();
}

} // namespace Program
