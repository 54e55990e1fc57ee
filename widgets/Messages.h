#pragma once

#include <QString>

class QImage;
class QWidget;

// Where the program's messages go: message boxes on screen (MessageBoxes); a test records them.
class Messages
{
public:
    virtual ~Messages() = default;

    // The error that ends the program, shown before every window closes.
    virtual void fatal(const QString &message) = 0;
    // A modal message titled "Tessary" with one OK button, over parent; the picture, when there
    // is one, under the text.
    virtual void message(QWidget *parent, const QString &text, const QImage &picture) = 0;
};
