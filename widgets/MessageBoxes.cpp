#include "widgets/MessageBoxes.h"

#include "widgets/MessageBox.h"
#include "widgets/Window.h"
#include "widgets/WindowRunner.h"

#include <cstdio>

void MessageBoxes::fatal(const QString &message)
{
    std::fprintf(stderr, "Tessary: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1String("; "))));
    MessageBox box(message, MessageBox::Icon::Critical, nullptr);
    box.exec();
}

void MessageBoxes::message(QWidget *parent, const QString &text, const QImage &picture)
{
    MessageBox box(text, MessageBox::Icon::None, parent, {}, picture);
    // Over a window a child plays by switches, the switch closes it.
    if (const auto *window = qobject_cast<const Window *>(parent); window && window->access().isOn())
        box.scanAnswers(window->access(), window->runner().keyRepeats());
    box.exec();
}
