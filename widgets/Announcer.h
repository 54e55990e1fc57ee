#pragma once

#include <QWidget>

// What a window has a screen reader say as it happens (a new word, an answer right or wrong):
// a notification for assistive technology, shown afresh with each text. A screen reader speaks
// a notification as it comes up, wherever the focus is. On screen it is nothing: a pixel that
// paints nothing and takes no input.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void say(const QString &text);
};
