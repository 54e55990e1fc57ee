#include "SinkRecorder.h"

#include "Wait.h"
#include "media/PulseServer.h"

SinkRecorder::~SinkRecorder()
{
    stop();
}

bool SinkRecorder::start(QString *error)
{
    // Again after the server restarted: the recording goes on from where it was.
    stop();
    if (m_file.isOpen()) {
        samples();
        m_file.close();
    }
    m_partial.clear();
    const qint64 before = qint64(m_samples.size());
    const QString path = m_dir.filePath(QStringLiteral("sink-%1.raw").arg(m_starts++));
    m_parec.setStandardOutputFile(path);
    m_parec.setStandardErrorFile(QProcess::nullDevice());
    m_parec.start(QStringLiteral("parec"),
                  {
                      QStringLiteral("--device=%1.monitor").arg(QLatin1String(PulseServer::sinkName)),
                      QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(rate),
                      QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"),
                      QStringLiteral("--raw"),
                  });
    if (!m_parec.waitForStarted(5000)) {
        *error = QStringLiteral("parec did not start: %1").arg(m_parec.errorString());
        return false;
    }
    m_file.setFileName(path);
    // The null sink's monitor gives silence even when nothing plays: once samples come, the
    // recording runs.
    if (!waitUntil([&] { return m_file.exists() && length() > before + rate / 10; }, 15000)) {
        *error = QStringLiteral("parec records nothing from the null sink");
        return false;
    }
    return true;
}

void SinkRecorder::stop()
{
    if (m_parec.state() == QProcess::NotRunning)
        return;
    m_parec.terminate();
    if (!m_parec.waitForFinished(5000)) {
        m_parec.kill();
        m_parec.waitForFinished(2000);
    }
}

const std::vector<qint16> &SinkRecorder::samples()
{
    if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
        return m_samples;
    const QByteArray bytes = m_partial + m_file.readAll();
    const qsizetype whole = bytes.size() / 2 * 2;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype i = 0; i < whole; i += 2)
        m_samples.push_back(qint16(data[i] | (data[i + 1] << 8)));
    m_partial = bytes.mid(whole);
    return m_samples;
}

bool SinkRecorder::catchUp(int timeoutMs)
{
    // What played before this call is at most parec's latency behind; 250 ms more covers it.
    const qint64 target = length() + rate / 4;
    return waitUntil([this, target] { return length() >= target; }, timeoutMs);
}
