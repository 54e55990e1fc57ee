// The recording window with a microphone of the test's own and a player that only listens:
// the buttons a parent meets at each step, the meter, a take kept, refused or stopped by
// itself, and a machine with no input device at all (SDL's dummy driver).

#include "FolderFixture.h"
#include "TakeSynth.h"
#include "forms/Appearance.h"
#include "forms/Messages.h"
#include "forms/Shell.h"
#include "forms/Speaker.h"
#include "learn/FrmLearn.h"
#include "media/WavDecoder.h"
#include "support/RecordingPlayer.h"
#include "tools/tessary-record/FrmRecord.h"
#include "tools/tessary-record/RecordingFolder.h"
#include "tools/tessary-record/SdlCapture.h"
#include "tools/tessary-record/VoiceWav.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

class FakeMicrophone : public Microphone
{
public:
    bool present = true;
    bool full = false;
    double loudest = 0;
    std::vector<std::int16_t> take;
    bool recording = false;

    bool available() override { return present; }
    bool start() override { return recording = present; }
    void stop() override { recording = false; }
    bool isFull() const override { return full; }
    double takeLevel() override { return recording ? loudest : 0; }
    std::vector<std::int16_t> samples() const override { return take; }
};

using FolderFixture::contents;

} // namespace

class RecordWindowTest : public QObject, public Messages
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Speaker> m_speaker;
    std::unique_ptr<FrmRecord> m_window;
    QStringList m_messages;

    void fatal(const QString &message) override { QFAIL(qPrintable(message)); }
    void message(QWidget *, const QString &text) override { m_messages << text; }

    void open(Microphone &microphone, RecordingPlayer &player)
    {
        const RecordingFolder::Opened opened = RecordingFolder::open(m_folder);
        QVERIFY2(opened.problem.isEmpty(), qPrintable(opened.problem));
        m_speaker = std::make_unique<Speaker>(&player);
        m_window = std::make_unique<FrmRecord>(*m_shell, m_folder, opened.items, microphone, *m_speaker);
        m_shell->handle([this] { m_window->show(); });
    }

    template <class T = QWidget>
    T *control(const QString &name) const
    {
        T *found = m_window->window()->findChild<T *>(name);
        if (!found)
            throw std::logic_error(qPrintable(name));
        return found;
    }
    QPushButton *button(const QString &name) const { return control<QPushButton>(name); }
    QString status() const { return control<QLabel>(FrmRecord::lblStatus)->text(); }
    QString word() const { return control<QLabel>(FrmLearn::lbl1)->text(); }
    int meterHeight() const { return control(FrmRecord::lblLevel)->height(); }

    // Record, Stop, Play, Keep, Skip, Back as 0/1.
    QString enabled() const
    {
        QString out;
        for (const QString &name : {FrmRecord::cmdRecord, FrmRecord::cmdStop, FrmRecord::cmdPlay, FrmRecord::cmdKeep,
                                    FrmRecord::cmdSkip, FrmRecord::cmdBack})
            out += button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

private slots:
    void initTestCase()
    {
        Appearance::apply(*qApp);
    }

    void init()
    {
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QVERIFY(FolderFixture::make(m_folder));
        m_messages.clear();
        m_shell = std::make_unique<Shell>(*this);
    }

    void cleanup()
    {
        if (m_window)
            m_window->unload();
        m_window.reset();
        m_speaker.reset();
        m_shell.reset();
    }

    void recordHearKeepAndMoveOn()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QCOMPARE(word(), QStringLiteral("w11"));
        QCOMPARE(enabled(), QStringLiteral("101010"));
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 1 of 3: not recorded yet. Recorded: 0 of 15 words.")),
                 qPrintable(status()));

        // While recording only Stop works, and the meter follows the level: up at once, down
        // slowly.
        microphone.loudest = 0.1;
        button(FrmRecord::cmdRecord)->click();
        QVERIFY(microphone.recording);
        QCOMPARE(enabled(), QStringLiteral("010000"));
        const int fullHeight = control(FrmRecord::lblMeter)->height();
        QTRY_COMPARE(meterHeight(), int(fullHeight * 2.0 / 3 + 0.5));
        microphone.loudest = 1.0;
        QTRY_COMPARE(meterHeight(), fullHeight);
        microphone.loudest = 0;
        QTRY_VERIFY(meterHeight() < fullHeight);
        QVERIFY(meterHeight() > fullHeight / 2);

        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        button(FrmRecord::cmdStop)->click();
        QVERIFY(!microphone.recording);
        QCOMPARE(meterHeight(), 0);
        QCOMPARE(enabled(), QStringLiteral("101110"));
        QVERIFY2(status().contains(QLatin1String("Recorded 0.")), qPrintable(status()));

        // Play plays the take, not the word's sound file.
        button(FrmRecord::cmdPlay)->click();
        QCOMPARE(player.played().size(), 1);
        const std::optional<WavDecoder::Samples> played =
            WavDecoder::decode(contents(player.played().first()), SampleFormat{AUDIO_S16LSB, 1, 22050});
        QVERIFY(played);
        const std::vector<std::int16_t> &kept = m_window->take().samples;
        QCOMPARE(played->size(), kept.size() * 2);
        QVERIFY(std::memcmp(played->data(), kept.data(), played->size()) == 0);

        // Keep writes it and moves on; the status counts it.
        const QByteArray wav = VoiceWav::encode(kept, 22050);
        button(FrmRecord::cmdKeep)->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/s11.wav")), wav);
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/.tessary-record-backup/s11.wav")), FolderFixture::shippedSound());
        QCOMPARE(word(), QStringLiteral("w12"));
        QCOMPARE(enabled(), QStringLiteral("101011"));
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 2 of 3: not recorded yet. Recorded: 1 of 15 words.\n"
                                                   "Kept \"w11\" as sounds/s11.wav.")),
                 qPrintable(status()));

        // Back on the first word, it shows as recorded, and Play now plays its file.
        button(FrmRecord::cmdBack)->click();
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 1 of 3: recorded voice.")), qPrintable(status()));
        button(FrmRecord::cmdPlay)->click();
        QCOMPARE(player.played().last(), m_folder + QStringLiteral("/sounds/s11.wav"));
    }

    void refusedTakesSayWhy_data()
    {
        QTest::addColumn<std::vector<std::int16_t>>("take");
        QTest::addColumn<QString>("said");
        QTest::addRow("silence") << TakeSynth().take() << TakeProcessor::refusal(TakeProcessor::Verdict::Silent);
        QTest::addRow("clipped") << TakeSynth().word(1.0, 0.5, +6).take() << TakeProcessor::refusal(TakeProcessor::Verdict::Clipped);
        QTest::addRow("too short") << TakeSynth().word(1.0, 0.08, -10).take()
                                   << TakeProcessor::refusal(TakeProcessor::Verdict::TooShort);
    }

    void refusedTakesSayWhy()
    {
        QFETCH(std::vector<std::int16_t>, take);
        QFETCH(QString, said);
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(FrmRecord::cmdRecord)->click();
        microphone.take = take;
        button(FrmRecord::cmdStop)->click();
        QVERIFY2(status().endsWith(QLatin1Char('\n') + said), qPrintable(status()));
        QCOMPARE(enabled(), QStringLiteral("101010")); // nothing to keep
        button(FrmRecord::cmdPlay)->click();             // plays the word's file as it is
        QCOMPARE(player.played(), QStringList{m_folder + QStringLiteral("/sounds/s11.wav")});
    }

    void stopsByItselfWhenFull()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(FrmRecord::cmdRecord)->click();
        microphone.take = TakeSynth().word(0.5, 0.5, -10).take();
        microphone.full = true;
        QTRY_VERIFY(!microphone.recording);
        QCOMPARE(enabled(), QStringLiteral("101110"));
        QVERIFY(m_window->take().kept());
    }

    // No input device: said once in a box and in the status line; Play and Skip still work.
    void noInputDevice()
    {
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("dummy"));
        SdlCapture microphone;
        QVERIFY(!microphone.available());
        QVERIFY(!microphone.start());
        RecordingPlayer player;
        open(microphone, player);
        QCOMPARE(enabled(), QStringLiteral("001010"));
        QVERIFY2(status().endsWith(QLatin1String("\nNo microphone was found: Play and Skip still work.")), qPrintable(status()));
        button(FrmRecord::cmdRecord)->click();
        QCOMPARE(enabled(), QStringLiteral("001010"));
        button(FrmRecord::cmdPlay)->click();
        QCOMPARE(player.played(), QStringList{m_folder + QStringLiteral("/sounds/s11.wav")});
        button(FrmRecord::cmdSkip)->click();
        QCOMPARE(word(), QStringLiteral("w12"));
        QCOMPARE(enabled(), QStringLiteral("001011"));
    }

    // A word whose sound cannot be kept: the parent is told, and nothing moves.
    void keepRefusedForANameOutside()
    {
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("picdata.txt"),
                                          FolderFixture::catalogue().replace("\"s11.wav\"", "\"../s11.wav\"")));
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QCOMPARE(word(), QStringLiteral("w11"));
        button(FrmRecord::cmdRecord)->click();
        microphone.take = TakeSynth().word(1.0, 0.5, -10).take();
        button(FrmRecord::cmdStop)->click();
        button(FrmRecord::cmdKeep)->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(QLatin1String("leads outside")), qPrintable(m_messages.first()));
        QCOMPARE(word(), QStringLiteral("w11"));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("s11.wav"))));
    }
};

QTEST_MAIN(RecordWindowTest)
#include "RecordWindowTest.moc"
