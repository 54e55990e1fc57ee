#include "RecorderSteps.h"

#include <algorithm>

RecorderSteps::RecorderSteps(int items, bool canRecord)
    : m_items(std::max(items, 1))
    , m_canRecord(canRecord)
{
}

RecorderSteps::Buttons RecorderSteps::buttons() const
{
    if (m_phase == Phase::Recording)
        return {.stop = true};
    return {.record = m_canRecord,
            .play = true,
            .keep = m_phase == Phase::HasTake,
            .skip = !atLast(),
            .back = m_index > 0,
            .jump = true};
}

void RecorderSteps::record()
{
    if (buttons().record)
        m_phase = Phase::Recording;
}

void RecorderSteps::stop(bool accepted)
{
    if (m_phase == Phase::Recording)
        m_phase = accepted ? Phase::HasTake : Phase::Waiting;
}

void RecorderSteps::kept()
{
    if (m_phase != Phase::HasTake)
        return;
    m_phase = Phase::Waiting;
    moveTo(m_index + 1);
}

void RecorderSteps::skip()
{
    if (buttons().skip)
        moveTo(m_index + 1);
}

void RecorderSteps::back()
{
    if (buttons().back)
        moveTo(m_index - 1);
}

void RecorderSteps::goTo(int index)
{
    if (buttons().jump)
        moveTo(index);
}

int RecorderSteps::nextMarked(const QList<bool> &marked) const
{
    for (int step = 1; step <= m_items; ++step) {
        const int index = (m_index + step) % m_items;
        if (index < marked.size() && marked[index])
            return index;
    }
    return -1;
}

void RecorderSteps::moveTo(int index)
{
    m_index = std::clamp(index, 0, m_items - 1);
    m_phase = Phase::Waiting;
}
