#include "TakeSession.h"

#include "Microphone.h"
#include "VoiceWav.h"

#include <QFile>

TakeSession::TakeSession(Microphone &microphone, QObject *parent)
    : QObject(parent)
    , m_microphone(microphone)
{
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &TakeSession::look);
}

bool TakeSession::start()
{
    clear();
    if (!m_microphone.start())
        return false;
    m_level = 0;
    m_timer.start();
    return true;
}

void TakeSession::look()
{
    if (m_microphone.isLost()) {
        emit mustEnd(TakeEnding::Cause::Lost);
    } else if (m_microphone.isFull()) {
        emit mustEnd(TakeEnding::Cause::Full);
    } else {
        m_level = Microphone::meterAfter(m_level, m_microphone.takeLevel(), tickMs / 1000.0);
        emit levelChanged(m_level);
    }
}

TakeEnding TakeSession::end(TakeEnding::Cause cause)
{
    m_timer.stop();
    m_microphone.stop();
    m_take = TakeProcessor::process(m_microphone.samples());
    const TakeEnding ending(m_take, cause);
    m_cutShort = ending.cutShort();
    return ending;
}

void TakeSession::clear()
{
    m_take = {};
    m_cutShort = false;
}

QString TakeSession::file()
{
    const QString path = m_scratch.filePath(QStringLiteral("take.wav"));
    QFile out(path);
    const QByteArray wav = VoiceWav::encode(m_take.samples, TakeProcessor::rate);
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size())
        return {};
    return path;
}
