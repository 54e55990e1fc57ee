/*
 * Puts a private sound server into one of five states and checks what PulseDefaults::ask() reports
 * about it. Each data row names a state; answers() starts a PulseServer of its own, changes it
 * through dropSink(), sinkBack() or kill(), and only then asks. start() has to come first even for
 * the row without a server, because it also points this process's environment at the private
 * server.
 */
#include "media/PulseDefaults.h"
#include "media/PulseServer.h"

#include <QTest>

Q_DECLARE_METATYPE(PulseDefaults::Answer)

// What a sound server is asked before SDL's PulseAudio driver may start: whether it answers,
// and whether it has a default output and a default input.
class PulseDefaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("server"); // what becomes of the server before the question
        QTest::addColumn<PulseDefaults::Answer>("answer");
        QTest::addColumn<bool>("sink");
        QTest::addColumn<bool>("source");
        // No input is loaded at the start, so source is true here only through the monitor of the
        // null sink.
        QTest::addRow("an output and its monitor") << "as started" << PulseDefaults::Answer::Answered << true << true;
        QTest::addRow("an input only") << "input only" << PulseDefaults::Answer::Answered << false << true;
        QTest::addRow("no devices") << "no devices" << PulseDefaults::Answer::Answered << false << false;
        QTest::addRow("the output plugged in again") << "back" << PulseDefaults::Answer::Answered << true << true;
        QTest::addRow("no server") << "killed" << PulseDefaults::Answer::NoServer << false << false;
    }

    void answers()
    {
        QFETCH(QString, server);
        QFETCH(PulseDefaults::Answer, answer);
        QFETCH(bool, sink);
        QFETCH(bool, source);

        PulseServer pulse;
        QVERIFY2(pulse.start(), qPrintable(pulse.errorString()));
        // "as started" has no branch: a word not matched here leaves the server untouched.
        if (server == QLatin1String("input only"))
            QVERIFY2(pulse.dropSink(true), qPrintable(pulse.errorString()));
        else if (server == QLatin1String("no devices"))
            QVERIFY2(pulse.dropSink(false), qPrintable(pulse.errorString()));
        else if (server == QLatin1String("back"))
            QVERIFY2(pulse.dropSink(false) && pulse.sinkBack(), qPrintable(pulse.errorString()));
        else if (server == QLatin1String("killed"))
            pulse.kill();

        const PulseDefaults defaults = PulseDefaults::ask();
        QCOMPARE(defaults.answer, answer);
        QCOMPARE(defaults.sink, sink);
        QCOMPARE(defaults.source, source);
    }
};

QTEST_GUILESS_MAIN(PulseDefaultsTest)
#include "PulseDefaultsTest.moc"
