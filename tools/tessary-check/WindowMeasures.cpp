#include "WindowMeasures.h"

#include "rules/WindowFacts.h"
#include "rules/WordFit.h"

#include <QFontInfo>

WindowMeasures::WordFit WindowMeasures::fitWord(const QString &word) const
{
    const ::WordFit fit = ::WordFit::of(word, WindowFacts::wordFont(), WindowFacts::wordLabel.width());
    return {fit.wraps ? Fit::Wraps : fit.pixelSize < layoutPixelSize() ? Fit::Smaller : Fit::Fits, fit.pixelSize};
}

int WindowMeasures::layoutPixelSize() const
{
    return WindowFacts::wordFont().pixelSize();
}

QString WindowMeasures::wordFamily() const
{
    return QFontInfo(WindowFacts::wordFont()).family();
}

QString WindowMeasures::layoutWordFamily() const
{
    return WindowFacts::wordFont().family();
}

QSize WindowMeasures::pictureRoom() const
{
    return WindowFacts::pictureRoom;
}
