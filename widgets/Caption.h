#pragma once

#include <QLabel>

// A text of a window that does nothing: plain text from the top, never focused, on the desktop's
// button face unless it is given colours of its own or shows what lies behind it.
class Caption : public QLabel
{
    Q_OBJECT

public:
    Caption(const QString &text, const QFont &font, QWidget *parent);

    // Invalid colours keep the button face's.
    void setColours(const QColor &back, const QColor &text = {});
    void setTransparent();
};
