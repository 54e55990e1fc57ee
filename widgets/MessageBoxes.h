#pragma once

#include "widgets/Messages.h"

// Messages as modal MessageBoxes; the fatal one also goes to stderr, for a program started from
// a terminal, on one line.
class MessageBoxes : public Messages
{
public:
    void fatal(const QString &message) override;
    void message(QWidget *parent, const QString &text, const QImage &picture) override;
};
