#include "RecordAllSteps.h"

RecordAllSteps::RecordAllSteps(QList<int> words)
    : m_words(std::move(words))
    , m_phase(m_words.isEmpty() ? Phase::Done : Phase::Waiting)
{
}

RecordAllSteps::Action RecordAllSteps::actionFor(Key key) const
{
    using enum Action;
    // What R, Enter, Space and S ask for in each phase, in the order of Phase.
    static constexpr Action actions[4][4] = {
        {Record, Record, Play, Skip},           // waiting
        {None, StopAndKeep, StopAndPlay, Skip}, // recording
        {Record, Keep, Play, Skip},             // a take
        {None, Finish, None, None},             // done
    };
    if (key == Key::Escape)
        return Finish;
    return actions[int(m_phase)][int(key)];
}

int RecordAllSteps::word() const
{
    return m_phase == Phase::Done ? -1 : m_words[m_at];
}

void RecordAllSteps::recording()
{
    if (m_phase == Phase::Waiting || m_phase == Phase::HasTake)
        m_phase = Phase::Recording;
}

void RecordAllSteps::stopped(bool usable)
{
    if (m_phase == Phase::Recording)
        m_phase = usable ? Phase::HasTake : Phase::Waiting;
}

void RecordAllSteps::keptTake()
{
    if (m_phase != Phase::HasTake)
        return;
    ++m_kept;
    next();
}

void RecordAllSteps::skip()
{
    if (m_phase != Phase::Done)
        next();
}

void RecordAllSteps::next()
{
    if (++m_at < m_words.size()) {
        m_phase = Phase::Waiting;
    } else {
        m_at = int(m_words.size()) - 1;
        m_phase = Phase::Done;
    }
}
