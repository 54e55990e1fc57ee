#include "widgets/MessageBoxes.h"

#include "widgets/MessageBox.h"

#include <cstdio>

void MessageBoxes::fatal(const QString &message)
{
    std::fprintf(stderr, "Tessary: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1String("; "))));
    MessageBox box(message, MessageBox::Icon::Critical, nullptr);
    box.exec();
}

void MessageBoxes::message(QWidget *parent, const QString &text)
{
    MessageBox box(text, MessageBox::Icon::None, parent);
    box.exec();
}
