#include "learn/LearnStepper.h"

LearnStep LearnStepper::next(qint16 i, double n)
{
    LearnStep step;
    step.intPicIndex = i;
    if (n - 1 == i) // moving onto the last item
        step.nextEnabled = false;
    if (i == 1) // leaving the first
        step.backEnabled = true;
    if (i < n)
        step.intPicIndex = qint16(i + 1);
    return step;
}

LearnStep LearnStepper::back(qint16 i, double n)
{
    LearnStep step;
    step.intPicIndex = i;
    if (n == i) // leaving the last item
        step.nextEnabled = true;
    if (i == 2) // moving onto the first
        step.backEnabled = false;
    if (i > 1)
        step.intPicIndex = qint16(i - 1);
    return step;
}
