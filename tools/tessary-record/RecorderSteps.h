#pragma once

#include <QList>

// Where the parent is in the walk through the words, and which buttons that allows. A take is
// made by Record and ends with Stop (or by itself when the recording is full); once it is kept,
// the walk moves to the next word. Skip, Back, or a jump to another word move without keeping.
// Nothing moves while recording.
class RecorderSteps
{
public:
    enum class Phase {
        Waiting, // no take of this word yet (or it was refused)
        Recording,
        HasTake, // a take that can be played and kept
    };

    struct Buttons
    {
        bool record = false, stop = false, play = false, keep = false, skip = false, back = false;
        bool jump = false; // to a category, or to the next word without a recorded voice
        bool operator==(const Buttons &) const = default;
    };

    RecorderSteps(int items, bool canRecord);

    int index() const { return m_index; } // 0-based
    Phase phase() const { return m_phase; }
    bool atLast() const { return m_index == m_items - 1; }
    Buttons buttons() const;

    void record();
    // accepted: the take was not refused.
    void stop(bool accepted);
    // After a take was kept: on to the next word, or staying on the last one.
    void kept();
    void skip();
    void back();
    // Straight to a word (0-based), dropping a take not kept.
    void goTo(int index);
    // The next word after this one, going round past the last, that is marked; -1 when none is
    // (this one counts last).
    int nextMarked(const QList<bool> &marked) const;

private:
    void moveTo(int index);

    int m_items;
    bool m_canRecord;
    int m_index = 0;
    Phase m_phase = Phase::Waiting;
};
