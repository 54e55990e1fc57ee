#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

// A mark drawn over a control, from code: the focus ring of a picture box (which has no room for
// one inside it), switch access's highlight, or the Match Game's sign that an answer was right
// or wrong. It lies on top of its window, takes no input, and frames the control from outside
// with a band; a right or wrong mark also shows a big tick or cross in the middle of the control,
// so that the sign does not rest on its colour alone.
class ControlMark : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Focus, Highlight, Right, Wrong };

    // The band's width outside the control: 4 pixels for the focus ring, 7 for the others.
    static int band(Kind kind);
    // The band's colour: the focus ring's blue, amber for the highlight, green for right, red
    // for wrong.
    static QColor colour(Kind kind);

    ControlMark(Kind kind, QWidget *parent);

    // The focus ring of `control`, around it while it has the focus: made in its parent the first
    // time, kept in `ring`.
    static void showFocus(QWidget *control, QPointer<ControlMark> &ring, bool focused);

    // Frames `control` (a widget of the same window), or hides when it is null.
    void mark(QWidget *control);
    QWidget *control() const { return isVisible() ? m_control.data() : nullptr; }
    // A dimmed highlight is pale grey: the program is not listening to the switch just now.
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }
    // The tick of a right answer, `size` from its centre to its right end: a path to stroke.
    static QPainterPath tick(const QPointF &centre, qreal size);
    Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QPointer<QWidget> m_control;
    bool m_dimmed = false;
};
