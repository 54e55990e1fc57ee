#include "forms/Shell.h"

#include "core/ProgramError.h"
#include "forms/Form.h"
#include "forms/MessageBox.h"

#include <QApplication>
#include <cstdio>

namespace {
int depth = 0;
bool ended = false;
int status = 0;
std::function<void(const QString &)> fatalHandler;
std::function<void(QWidget *, const QString &)> messageHandler;

void showBox(MessageBox::Icon icon, const QString &text, QWidget *parent)
{
    MessageBox box(text, icon, parent);
    box.exec();
}

void end(int exitStatus)
{
    if (ended)
        return;
    ended = true;
    status = exitStatus;
    QCoreApplication::exit(exitStatus);
}
} // namespace

namespace Shell {

void handle(const std::function<void()> &handler)
{
    if (ended)
        return;
    ++depth;
    try {
        handler();
    } catch (const ProgramError &error) {
        fatal(error.message());
    } catch (const std::exception &error) {
        fatal(QString::fromLocal8Bit(error.what()));
    }
    --depth;
    if (depth == 0 && !Form::anyLoaded())
        end(ended ? status : 0);
}

void handOver(Form &current, Form &next)
{
    next.Show();
    current.Unload();
}

void fatal(const QString &message)
{
    if (ended)
        return;
    if (fatalHandler) {
        fatalHandler(message);
    } else {
        std::fprintf(stderr, "Tessary: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1String("; "))));
        showBox(MessageBox::Icon::Critical, message, nullptr);
    }
    Form::unloadAll();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    end(1);
}

void message(QWidget *parent, const QString &text)
{
    if (messageHandler) {
        messageHandler(parent, text);
        return;
    }
    showBox(MessageBox::Icon::None, text, parent);
}

bool hasEnded()
{
    return ended;
}

int exitStatus()
{
    return status;
}

void setFatalHandlerForTesting(std::function<void(const QString &)> handler)
{
    fatalHandler = std::move(handler);
}

void setMessageHandlerForTesting(std::function<void(QWidget *, const QString &)> handler)
{
    messageHandler = std::move(handler);
}

void resetForTesting()
{
    depth = 0;
    ended = false;
    status = 0;
}

} // namespace Shell

