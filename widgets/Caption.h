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
    // The letters edged all round in `colour`, `width` pixels wide, so that a light colour reads
    // on the grey. Invalid: no edge (the default).
    void setOutline(const QColor &colour, qreal width = 2.5);
    // A piece of a line that another control reads out whole ("Try", "/10" beside the try's
    // number): a screen reader passes it by.
    void setSpokenElsewhere();
    bool isSpokenElsewhere() const { return m_spokenElsewhere; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_outline;
    qreal m_outlineWidth = 0;
    bool m_spokenElsewhere = false;
};
