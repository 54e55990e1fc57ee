#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class WordLabel;

// The word labels and picture boxes of the Learn and Match windows, built from the windows' own
// layout tables, so a word is fitted and a picture measured exactly as the program would.
// Needs a QApplication; nothing is ever shown.
class WindowMeasures
{
public:
    enum class Fit {
        Fits,    // shown at the layout's size
        Smaller, // shown at a smaller size that fits
        Wraps,   // too wide even at the smallest size: broken over lines, or cut off
    };

    struct WordFit
    {
        Fit fit = Fit::Fits;
        int pixelSize = 0; // the size it is shown at, in the narrowest label
    };

    WindowMeasures();
    ~WindowMeasures();
    WindowMeasures(const WindowMeasures &) = delete;
    WindowMeasures &operator=(const WindowMeasures &) = delete;

    // The worst fit over the windows' word labels.
    WordFit fitWord(const QString &word);

    int layoutPixelSize() const { return m_layoutPixelSize; }
    // The family the word labels really get; not the layout's when its font is not installed.
    QString wordFamily() const;
    QString layoutWordFamily() const;
    // The inside of the smallest picture box: a larger picture is cut off at its right and bottom.
    QSize pictureRoom() const { return m_pictureRoom; }

private:
    QWidget m_client;
    QList<WordLabel *> m_labels;
    int m_layoutPixelSize = 0;
    QSize m_pictureRoom;
};
