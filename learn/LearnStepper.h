#pragma once

#include <QtGlobal>
#include <optional>

// The stepping rule of the Learn window, apart from any widget. Each step looks at the item on
// show before it moves, and so changes a button only where the rule says; a button it leaves
// alone keeps whatever state it had.
struct LearnStep
{
    qint16 intPicIndex = 1;
    std::optional<bool> backEnabled;
    std::optional<bool> nextEnabled;
};

class LearnStepper
{
public:
    // n is the category's count; the comparisons are numeric.
    static LearnStep next(qint16 intPicIndex, double n);
    static LearnStep back(qint16 intPicIndex, double n);
};
