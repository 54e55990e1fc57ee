#pragma once

#include "widgets/Caption.h"

// The big word under the pictures. It keeps its layout font but, for a word too wide for it,
// takes the largest smaller size that fits; and it centres the letters themselves, not the
// font's line box, so tails of g and y are not cut off by the label's bottom edge. A click on it
// is clicked(): a child who missed the word hears it again.
class WordLabel : public Caption
{
    Q_OBJECT

public:
    // Centred, in the windows' word font.
    explicit WordLabel(QWidget *parent);

    void setWord(const QString &word);
    // As a click on it: switch access picks the word to hear it again.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_layoutPixelSize = 0;
};
