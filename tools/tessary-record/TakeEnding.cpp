#include "TakeEnding.h"

#include "Microphone.h"

#include <QCoreApplication>

namespace {

// Said after a cut-short take that has a word in it.
QString keepAsks()
{
    return QCoreApplication::translate("TakeEnding", " Play it to hear what is there; Keep asks before keeping it.");
}

} // namespace

TakeEnding::TakeEnding(const TakeProcessor::Take &take, Cause cause)
{
    if (cause == Cause::Lost) {
        m_cutShort = take.kept();
        m_note = QCoreApplication::translate(
            "TakeEnding",
            "The microphone was lost during the take. Check that it is connected (or choose it in "
            "the desktop's sound settings), then Record the word again.");
        if (m_cutShort)
            m_note += keepAsks();
        return;
    }
    if (!take.kept()) {
        m_note = TakeProcessor::refusal(take.verdict);
        return;
    }
    if (take.endsInSound) {
        m_cutShort = true;
        m_note = cause == Cause::Full
            ? QCoreApplication::translate(
                  "TakeEnding",
                  "The take reached the %1-second limit while you were still speaking, so the word may be "
                  "cut off. Record it again and say only the word.")
                  .arg(Microphone::maxSeconds)
            : QCoreApplication::translate(
                "TakeEnding",
                "The take was stopped while you were still speaking, so the word may be cut off. Record "
                "it again and press Stop after the word, or let it stop by itself.");
        m_note += keepAsks();
        return;
    }
    m_note = QCoreApplication::translate("TakeEnding",
                                         "Recorded %L1 s. Play it to hear it, then Keep it, or Record again.")
                 .arg(double(take.samples.size()) / TakeProcessor::rate, 0, 'f', 2);
}

QString TakeEnding::keepQuestion()
{
    return QCoreApplication::translate(
        "TakeEnding",
        "This take was cut short: the word may be missing its end. Keep it as the word's sound "
        "anyway?");
}

QString TakeEnding::keepAnyway()
{
    return QCoreApplication::translate("TakeEnding", "Keep anyway");
}

QString TakeEnding::dontKeep()
{
    return QCoreApplication::translate("TakeEnding", "Do not keep");
}

QString TakeEnding::closeQuestion(const QString &word, bool cutShort)
{
    QString question = QCoreApplication::translate(
                           "TakeEnding",
                           "The take of \"%1\" is not kept yet: keep it as the word's sound before closing?")
                           .arg(word);
    if (cutShort)
        question += QCoreApplication::translate("TakeEnding", " It was cut short: the word may be missing its end.");
    return question;
}

QString TakeEnding::keepAndClose()
{
    return QCoreApplication::translate("TakeEnding", "Keep and close");
}

QString TakeEnding::discardAndClose()
{
    return QCoreApplication::translate("TakeEnding", "Close without keeping");
}

QString TakeEnding::cancel()
{
    return QCoreApplication::translate("TakeEnding", "Cancel");
}
