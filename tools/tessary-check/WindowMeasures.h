#pragma once

#include <QSize>
#include <QString>

// How the Learn and Match windows will show a word and a picture, from the facts the windows are
// built with (rules/WindowFacts.h) and their word-fit rule, so a word is fitted and a picture
// measured exactly as the program would. Needs a QGuiApplication for the fonts; builds nothing.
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
        int pixelSize = 0; // the size it is shown at
    };

    WordFit fitWord(const QString &word) const;

    int layoutPixelSize() const;
    // The family the word labels really get; not the layout's when its font is not installed.
    QString wordFamily() const;
    QString layoutWordFamily() const;
    // The inside of a picture box: a larger picture is cut off at its right and bottom.
    QSize pictureRoom() const;
};
