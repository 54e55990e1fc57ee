#pragma once

#include <QFont>
#include <QString>

// How the big word is shown in its label: in the word font when it fits, else at the largest
// smaller size that fits, but never below smallestPixelSize; a word too wide even then is
// broken over lines rather than cut off.
struct WordFit
{
    static constexpr int smallestPixelSize = 10;

    int pixelSize = 0;
    bool wraps = false;

    // `font` at the size the label is laid out for; labelWidth, the label's inside.
    static WordFit of(const QString &word, const QFont &font, int labelWidth);
};
