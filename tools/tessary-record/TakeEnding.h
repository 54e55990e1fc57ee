#pragma once

#include "TakeProcessor.h"

#include <QString>

// How a take ended and what the parent is told about it. A take cut short (stopped or full
// while the word still sounded, or ended by a microphone that went away) may lack the end of
// its word: it can still be heard, but Keep asks before keeping it.
class TakeEnding
{
public:
    enum class Cause {
        Stopped, // Stop was pressed
        Full,    // the recording reached its longest
        Lost,    // the input device went away
    };

    TakeEnding(const TakeProcessor::Take &take, Cause cause);

    bool cutShort() const { return m_cutShort; }
    // The status line's note: how long the take is and what to do next, or why it was
    // refused, or how it was cut short.
    const QString &note() const { return m_note; }

    // The question Keep asks about a take cut short, and its two answers.
    static QString keepQuestion();
    static QString keepAnyway();
    static QString dontKeep();

    // The question closing the window asks about a take not kept yet, and its three answers:
    // keep and close, close without keeping, cancel.
    static QString closeQuestion(const QString &word, bool cutShort);
    static QString keepAndClose();
    static QString discardAndClose();
    static QString cancel();

private:
    bool m_cutShort = false;
    QString m_note;
};
