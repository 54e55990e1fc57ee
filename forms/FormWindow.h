#pragma once

#include <QWidget>

class Form;

// The on-screen part of a Form. A close request from the title bar unloads the form, which
// opens no other window, unless the form keeps it open; the program then ends as after any
// last unload.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    FormWindow(Form *form, bool toolWindow);

    // The area the layout is placed in: the window itself, or inside the tool window's border.
    QWidget *client() const { return m_client; }
    // Outer size including the frame and title bar the window system adds.
    QSize outerSize() const;
    // Places the window in the middle of the whole screen, frame included.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Form *m_form;
    QWidget *m_client;
    bool m_toolWindow;
    bool m_centred = false;
    QMargins m_centredWith;

    void learnFrame();
};
