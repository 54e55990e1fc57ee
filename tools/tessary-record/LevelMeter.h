#pragma once

#include <QWidget>

// How loud the microphone is: a black well with a green bar rising from its bottom, from 0
// (nothing) to 1 (full).
class LevelMeter : public QWidget
{
    Q_OBJECT

public:
    explicit LevelMeter(QWidget *parent);

    void setLevel(double fraction);
    double level() const { return m_level; }
    // The bar's height in pixels.
    int barHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_level = 0;
};
