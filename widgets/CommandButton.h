#pragma once

#include <QPointer>
#include <QPushButton>

class ControlMark;

// A push button that, like a classic command button, is also pressed by Enter while it has the
// focus (space works anyway). It is never a window's default button. The focus shows as a thick
// ring around it (FocusRing), not the style's faint dotted one, and never over its caption.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<ControlMark> m_focusRing;
};
