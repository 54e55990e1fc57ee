#include "RecordAllSteps.h"

RecordAllSteps::RecordAllSteps(QList<int> words)
    : m_words(std::move(words))
    , m_phase(m_words.isEmpty() ? Phase::Done : Phase::Waiting)
{
}

RecordAllSteps::Action RecordAllSteps::actionFor(Key key) const
{
    if (key == Key::Escape)
        return Action::Finish;
    switch (m_phase) {
    case Phase::Waiting:
        switch (key) {
        case Key::Record:
        case Key::Enter:
            return Action::Record;
        case Key::Space:
            return Action::Play;
        case Key::Skip:
            return Action::Skip;
        case Key::Escape:
            break;
        }
        break;
    case Phase::Recording:
        switch (key) {
        case Key::Enter:
            return Action::StopAndKeep;
        case Key::Space:
            return Action::StopAndPlay;
        case Key::Skip:
            return Action::Skip;
        case Key::Record:
        case Key::Escape:
            break;
        }
        break;
    case Phase::HasTake:
        switch (key) {
        case Key::Record:
            return Action::Record;
        case Key::Enter:
            return Action::Keep;
        case Key::Space:
            return Action::Play;
        case Key::Skip:
            return Action::Skip;
        case Key::Escape:
            break;
        }
        break;
    case Phase::Done:
        return key == Key::Enter ? Action::Finish : Action::None;
    }
    return Action::None;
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
