#pragma once

#include <QPushButton>

// A push button that, like a classic command button, is also pressed by Enter while it has the
// focus (space works anyway). It is never a window's default button. The focus shows as a thick
// ring (FocusRing), not the style's faint dotted one.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
