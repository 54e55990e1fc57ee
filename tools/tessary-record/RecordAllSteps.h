#pragma once

#include <QList>

// Record all: the words without the family's voice, one after another, by keys alone. R (or
// Enter, before a take) records; Enter ends the take and keeps it, and the next word comes up at
// once; Space ends the take and plays it back, or plays what the word says now; S skips the
// word; Escape stops. A take that was refused is not kept (the parent records again); one that may
// lack the end of its word waits for a second Enter.
class RecordAllSteps
{
public:
    enum class Key { Record, Enter, Space, Skip, Escape };
    enum class Phase {
        Waiting, // the word shown, no take yet (or the last was refused)
        Recording,
        HasTake, // a take to hear and keep
        Done,    // no word is left
    };
    enum class Action {
        None,
        Record,
        StopAndKeep, // keep it if it is sure to be whole, else wait with it
        StopAndPlay,
        Play, // the take, or without one what the word says now
        Keep,
        Skip,
        Finish,
    };

    // words: the places, in the folder's list, of the words to go through.
    explicit RecordAllSteps(QList<int> words);

    Action actionFor(Key key) const;

    Phase phase() const { return m_phase; }
    // The place in the folder's list of the word shown; -1 when done.
    int word() const;
    // The word shown counted from 1, of count().
    int position() const { return m_at + 1; }
    int count() const { return int(m_words.size()); }
    int kept() const { return m_kept; }

    void recording();
    // The take ended: usable (it may be heard and kept) or refused.
    void stopped(bool usable);
    // The take was kept: on to the next word.
    void keptTake();
    void skip();

private:
    void next();

    QList<int> m_words;
    int m_at = 0;
    int m_kept = 0;
    Phase m_phase;
};
