// The recording window with a microphone of the test's own and a player that only listens:
// the buttons a parent meets at each step, the meter, a take kept, refused or stopped by
// itself, and a machine with no input device at all (SDL's dummy driver).

#include "FakeMicrophone.h"
#include "FolderFixture.h"
#include "TakeSynth.h"
#include "widgets/MessageBox.h"
#include "widgets/Messages.h"
#include "widgets/WindowRunner.h"
#include "widgets/Speaker.h"
#include "media/PictureLoader.h"
#include "media/WavDecoder.h"
#include "rules/WindowFacts.h"
#include "support/PngTypes.h"
#include "support/RecordingPlayer.h"
#include "support/ExifJpeg.h"
#include "progress/PlayRecord.h"
#include "tools/tessary-record/LevelMeter.h"
#include "tools/tessary-record/PhotoChooser.h"
#include "tools/tessary-record/ProgressDialog.h"
#include "tools/tessary-record/RecordWindow.h"
#include "tools/tessary-record/RecordingFolder.h"
#include "tools/tessary-record/SdlCapture.h"
#include "tools/tessary-record/TakeEnding.h"
#include "tools/tessary-record/VoiceWav.h"
#include "tools/tessary-record/WordDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QDragEnterEvent>
#include <QUrl>
#include <QMimeData>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <functional>

#include <stdexcept>

namespace {

using FolderFixture::contents;

// Another window of the test's own: while it is open, closing the recording window does not
// end the run (which would end every modal loop after it).
class Bystander : public Window
{
public:
    explicit Bystander(WindowRunner &runner)
        : Window(runner, AccessSettings{})
    {
        setClientSize(100, 100);
    }
};

} // namespace

class RecordWindowTest : public QObject, public Messages
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<WindowRunner> m_runner;
    std::unique_ptr<Speaker> m_speaker;
    std::unique_ptr<RecordWindow> m_window;
    QStringList m_messages;

    QStringList m_fatals;
    bool m_fatalExpected = false;

    void fatal(const QString &message) override
    {
        if (!m_fatalExpected)
            QFAIL(qPrintable(message));
        m_fatals << message;
    }
    void message(QWidget *, const QString &text, const QImage &) override { m_messages << text; }

    void open(Microphone &microphone, RecordingPlayer &player)
    {
        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(m_folder);
        QVERIFY2(opened.done(), qPrintable(opened.message()));
        m_speaker = std::make_unique<Speaker>(&player);
        m_window = std::make_unique<RecordWindow>(*m_runner, m_folder, opened.value(), microphone, *m_speaker,
                                                  m_dir.filePath(QStringLiteral("record.sqlite")));
        m_runner->run([this] { m_window->open(); });
    }

    template <class T = QWidget>
    T *control(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        if (!found)
            throw std::logic_error(qPrintable(name));
        return found;
    }
    QPushButton *button(const QString &name) const { return control<QPushButton>(name); }
    QString status() const { return control<QLabel>(QStringLiteral("status"))->text(); }
    QString word() const { return control<QLabel>(QStringLiteral("word"))->text(); }
    int meterHeight() const { return control<LevelMeter>(QStringLiteral("meter"))->barHeight(); }

    // Record, Stop, Play, Keep, Skip, Back as 0/1.
    QString enabled() const
    {
        QString out;
        for (const QString &name : {QStringLiteral("record"), QStringLiteral("stop"), QStringLiteral("play"),
                                    QStringLiteral("keep"), QStringLiteral("skip"), QStringLiteral("back")})
            out += button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

    // Does `act`, giving the answer to the question it asks (Escape for an empty answer); the
    // question, or nothing when none was asked.
    static QString answering(const QString &answer, const std::function<void()> &act)
    {
        QString asked;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            for (QPushButton *b : box->findChildren<QPushButton *>())
                if (b->text() == answer)
                    b->click();
            if (answer.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        act();
        QCoreApplication::processEvents();
        return asked;
    }

    // A take of a clear word, recorded and stopped.
    void recordAWord(FakeMicrophone &microphone)
    {
        button(QStringLiteral("record"))->click();
        microphone.take = TakeSynth().word(1.0, 0.5, -10).take();
        button(QStringLiteral("stop"))->click();
    }

    QString keepAnswering(const QString &answer)
    {
        return answering(answer, [this] { button(QStringLiteral("keep"))->click(); });
    }

private slots:
    void init()
    {
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                                  + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(FolderFixture::make(m_folder));
        m_messages.clear();
        m_fatals.clear();
        m_fatalExpected = false;
        m_runner = std::make_unique<WindowRunner>(*this);
    }

    void cleanup()
    {
        m_window.reset();
        m_speaker.reset();
        m_runner.reset();
    }

    void recordHearKeepAndMoveOn()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QCOMPARE(word(), QStringLiteral("w11"));
        // The picture and the word as large as in the Learn window, whose sizes the editor writes to.
        QCOMPARE(control(QStringLiteral("picture"))->contentsRect().size(), WindowFacts::pictureRoom);
        QCOMPARE(control(QStringLiteral("word"))->size(), WindowFacts::wordLabel);
        QCOMPARE(enabled(), QStringLiteral("101010"));
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 1 of 3: not recorded yet. Recorded: 0 of 15 words.")),
                 qPrintable(status()));

        // While recording only Stop works, and the meter follows the level: up at once, down
        // slowly.
        microphone.loudest = 0.1;
        button(QStringLiteral("record"))->click();
        QVERIFY(microphone.recording);
        QCOMPARE(enabled(), QStringLiteral("010000"));
        const int fullHeight = control(QStringLiteral("meter"))->height();
        QTRY_COMPARE(meterHeight(), int(fullHeight * 2.0 / 3 + 0.5));
        microphone.loudest = 1.0;
        QTRY_COMPARE(meterHeight(), fullHeight);
        microphone.loudest = 0;
        QTRY_VERIFY(meterHeight() < fullHeight);
        QVERIFY(meterHeight() > fullHeight / 2);

        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        button(QStringLiteral("stop"))->click();
        QVERIFY(!microphone.recording);
        QCOMPARE(meterHeight(), 0);
        QCOMPARE(enabled(), QStringLiteral("101110"));
        QVERIFY2(status().contains(QLatin1String("Recorded 0.")), qPrintable(status()));

        // Play plays the take, not the word's sound file.
        button(QStringLiteral("play"))->click();
        QCOMPARE(player.played().size(), 1);
        const std::optional<WavDecoder::Samples> played = WavDecoder::decode(contents(player.played().first()),
                                                                             SampleFormat{AUDIO_S16LSB, 1, 22050});
        QVERIFY(played);
        const std::vector<std::int16_t> &kept = m_window->take().samples;
        QCOMPARE(played->size(), kept.size() * 2);
        QVERIFY(std::memcmp(played->data(), kept.data(), played->size()) == 0);

        // Keep writes it and moves on; the status counts it.
        const QByteArray wav = VoiceWav::encode(kept, 22050);
        button(QStringLiteral("keep"))->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/s11.wav")), wav);
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/.tessary-record-backup/s11.wav")),
                 FolderFixture::shippedSound());
        QCOMPARE(word(), QStringLiteral("w12"));
        QCOMPARE(enabled(), QStringLiteral("101011"));
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 2 of 3: not recorded yet. Recorded: 1 of 15 words.\n"
                                                   "Kept \"w11\" as sounds/s11.wav.")),
                 qPrintable(status()));

        // Back on the first word, it shows as recorded, and Play now plays its file.
        button(QStringLiteral("back"))->click();
        QVERIFY2(status().startsWith(QLatin1String("Foods, word 1 of 3: recorded voice.")), qPrintable(status()));
        button(QStringLiteral("play"))->click();
        QCOMPARE(player.played().last(), m_folder + QStringLiteral("/sounds/s11.wav"));
    }

    // While a take plays, every button is disabled (and the window painted so), as no click is
    // taken then; right after it, each button acts on the first click.
    void buttonsRestWhilePlaying_data()
    {
        QTest::addColumn<QString>("next"); // the button clicked right after the playback
        QTest::addColumn<QString>("word"); // the word shown then
        QTest::addColumn<QString>("buttons");
        QTest::addRow("Keep") << QStringLiteral("keep") << "w12"
                              << "101011";
        QTest::addRow("Skip") << QStringLiteral("skip") << "w12"
                              << "101011";
        QTest::addRow("Back") << QStringLiteral("back") << "w11"
                              << "101010";
        QTest::addRow("Record") << QStringLiteral("record") << "w11"
                                << "010000";
    }

    void buttonsRestWhilePlaying()
    {
        QFETCH(QString, next);
        QFETCH(QString, word);
        QFETCH(QString, buttons);
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        if (next == QStringLiteral("back")) {
            button(QStringLiteral("skip"))->click();
            QCOMPARE(this->word(), QStringLiteral("w12"));
        }
        button(QStringLiteral("record"))->click();
        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        button(QStringLiteral("stop"))->click();
        QString duringPlay;
        bool jumpDuringPlay = true;
        player.setDuringPlay([&](const QString &) {
            duringPlay = enabled();
            jumpDuringPlay = control(QStringLiteral("categories"))->isEnabled()
                || button(QStringLiteral("unrecorded"))->isEnabled();
        });
        button(QStringLiteral("play"))->setFocus();
        button(QStringLiteral("play"))->click();
        QCOMPARE(player.played().size(), 1);
        QCOMPARE(duringPlay, QStringLiteral("000000"));
        QVERIFY(!jumpDuringPlay);
        QCOMPARE(enabled(), next == QStringLiteral("back") ? QStringLiteral("101111") : QStringLiteral("101110"));
        QCOMPARE(m_window->focusWidget(), button(QStringLiteral("play")));

        button(next)->click();
        QCOMPARE(this->word(), word);
        QCOMPARE(enabled(), buttons);
        QCOMPARE(QFile::exists(m_folder + QStringLiteral("/sounds/.tessary-record-backup/s11.wav")),
                 next == QStringLiteral("keep"));
    }

    void refusedTakesSayWhy_data()
    {
        QTest::addColumn<std::vector<std::int16_t>>("take");
        QTest::addColumn<QString>("said");
        QTest::addRow("silence") << TakeSynth().take() << TakeProcessor::refusal(TakeProcessor::Verdict::Silent);
        QTest::addRow("clipped") << TakeSynth().word(1.0, 0.5, +6).take()
                                 << TakeProcessor::refusal(TakeProcessor::Verdict::Clipped);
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
        button(QStringLiteral("record"))->click();
        microphone.take = take;
        button(QStringLiteral("stop"))->click();
        QVERIFY2(status().endsWith(QLatin1Char('\n') + said), qPrintable(status()));
        QCOMPARE(enabled(), QStringLiteral("101010")); // nothing to keep
        button(QStringLiteral("play"))->click();       // plays the word's file as it is
        QCOMPARE(player.played(), QStringList{m_folder + QStringLiteral("/sounds/s11.wav")});
    }

    void stopsByItselfWhenFull()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(QStringLiteral("record"))->click();
        microphone.take = TakeSynth().word(0.5, 0.5, -10).take();
        microphone.full = true;
        QTRY_VERIFY(!microphone.recording);
        QCOMPARE(enabled(), QStringLiteral("101110"));
        QVERIFY(m_window->take().kept());
    }

    // A take cut short is said as such, and Keep asks before keeping it: "Do not keep" leaves
    // everything as it was, "Keep anyway" keeps it. A take that ended after its word does
    // not ask.
    void cutShortTakesAskBeforeKeeping_data()
    {
        QTest::addColumn<QString>("end"); // stop, full or lost
        QTest::addColumn<std::vector<std::int16_t>>("take");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("asks");

        QTest::addRow("the limit reached while speaking")
            << "full" << TakeSynth(3.0).noise(-65).word(0.5, 2.6, -12).take()
            << "The take reached the 3-second limit while you were still speaking" << true;
        QTest::addRow("the limit reached after the word")
            << "full" << TakeSynth(3.0).noise(-65).word(0.5, 0.6, -12).take() << "Recorded 0." << false;
        QTest::addRow("the microphone lost in the middle of the word")
            << "lost" << TakeSynth(1.09).noise(-65).word(0.4, 0.8, -12).take()
            << "The microphone was lost during the take" << true;
        QTest::addRow("the microphone lost after the word")
            << "lost" << TakeSynth(1.5).noise(-65).word(0.4, 0.5, -12).take()
            << "The microphone was lost during the take" << true;
        QTest::addRow("stopped while speaking") << "stop" << TakeSynth(1.2).noise(-65).word(0.4, 0.9, -12).take()
                                                << "The take was stopped while you were still speaking" << true;
        QTest::addRow("stopped after the word")
            << "stop" << TakeSynth(1.2).noise(-65).word(0.4, 0.5, -12).take() << "Recorded 0." << false;
    }

    void cutShortTakesAskBeforeKeeping()
    {
        QFETCH(QString, end);
        QFETCH(std::vector<std::int16_t>, take);
        QFETCH(QString, said);
        QFETCH(bool, asks);
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(QStringLiteral("record"))->click();
        microphone.take = take;
        if (end == QLatin1String("stop")) {
            button(QStringLiteral("stop"))->click();
        } else {
            (end == QLatin1String("full") ? microphone.full : microphone.lost) = true;
            QTRY_VERIFY(!microphone.recording);
        }
        const QString note = status().section(QLatin1Char('\n'), 1);
        QVERIFY2(note.startsWith(said), qPrintable(note));
        QCOMPARE(enabled(), QStringLiteral("101110"));
        button(QStringLiteral("play"))->click();
        QCOMPARE(player.played().size(), 1); // what there is can be heard

        const QString sound = m_folder + QStringLiteral("/sounds/s11.wav");
        if (asks) {
            QCOMPARE(keepAnswering(TakeEnding::dontKeep()), TakeEnding::keepQuestion());
            QCOMPARE(contents(sound), FolderFixture::shippedSound());
            QCOMPARE(word(), QStringLiteral("w11"));
            QCOMPARE(enabled(), QStringLiteral("101110"));
            QCOMPARE(keepAnswering(TakeEnding::keepAnyway()), TakeEnding::keepQuestion());
        } else {
            QCOMPARE(keepAnswering(TakeEnding::keepAnyway()), QString());
        }
        QVERIFY(VoiceWav::isRecorded(contents(sound)));
        QCOMPARE(word(), QStringLiteral("w12"));
    }

    // Closing the window (its close box, Alt+F4) with a take not kept yet asks first; without
    // one, or once it is kept, it closes at once. A take still being recorded is ended first.
    void closingWithATakeNotKeptAsks_data()
    {
        QTest::addColumn<QString>("before"); // "": nothing; take, recording, kept
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::addRow("no take") << ""
                                 << "" << false << true << false;
        QTest::addRow("a take kept already") << "kept"
                                             << "" << false << true << true;
        QTest::addRow("a take, cancelled") << "take"
                                           << "Cancel" << true << false << false;
        QTest::addRow("a take, escaped") << "take"
                                         << "" << true << false << false;
        QTest::addRow("a take, closed without keeping")
            << "take" << TakeEnding::discardAndClose() << true << true << false;
        QTest::addRow("a take, kept and closed") << "take" << TakeEnding::keepAndClose() << true << true << true;
        QTest::addRow("while recording, kept and closed")
            << "recording" << TakeEnding::keepAndClose() << true << true << true;
    }

    void closingWithATakeNotKeptAsks()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        FakeMicrophone microphone;
        RecordingPlayer player;
        Bystander bystander(*m_runner);
        bystander.open();
        open(microphone, player);
        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        if (!before.isEmpty()) {
            button(QStringLiteral("record"))->click();
            if (before != QLatin1String("recording"))
                button(QStringLiteral("stop"))->click();
            if (before == QLatin1String("kept")) {
                QCOMPARE(keepAnswering({}), QString());
                button(QStringLiteral("back"))->click();
            }
        }
        const QString question = answering(answer, [this] { m_window->close(); });

        QCOMPARE(!question.isEmpty(), asked);
        if (asked)
            QVERIFY2(question.startsWith(QLatin1String("The take of \"w11\" is not kept yet")), qPrintable(question));
        QCOMPARE(!m_window->isVisible(), closed);
        QCOMPARE(VoiceWav::isRecorded(contents(m_folder + QStringLiteral("/sounds/s11.wav"))), written);
        QVERIFY(!microphone.recording);
        if (!closed)
            QCOMPARE(enabled(), QStringLiteral("101110")); // the take is still there to keep
    }

    // Besides Skip and Back: the first word of a category, chosen from the list, and the next
    // word without a recorded voice, round past the last. The list follows the word shown.
    void goesToACategoryAndTheNextWordNotRecorded()
    {
        for (const char *recorded : {"s11.wav", "s12.wav", "s21.wav"})
            QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("sounds/") + QLatin1String(recorded),
                                              VoiceWav::encode(TakeSynth(0.3).word(0, 0.3, -10).take(), 22050)));
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        auto *categories = control<QComboBox>(QStringLiteral("categories"));
        QCOMPARE(categories->count(), 5);
        QCOMPARE(categories->itemText(4), QStringLiteral("Animals (3 words)"));
        QCOMPARE(categories->currentIndex(), 0);

        const auto nextUnrecorded = [this] { button(QStringLiteral("unrecorded"))->click(); };
        QCOMPARE(word(), QStringLiteral("w11"));
        nextUnrecorded();
        QCOMPARE(word(), QStringLiteral("w13")); // w12 has a recorded voice
        nextUnrecorded();
        QCOMPARE(word(), QStringLiteral("w22")); // and so has w21
        QCOMPARE(categories->currentIndex(), 1);

        categories->activated(4); // Animals chosen
        QCOMPARE(word(), QStringLiteral("w51"));
        QCOMPARE(categories->currentIndex(), 4);
        QCOMPARE(enabled(), QStringLiteral("101011"));
        button(QStringLiteral("skip"))->click();
        button(QStringLiteral("skip"))->click();
        QCOMPARE(word(), QStringLiteral("w53"));
        nextUnrecorded();
        QCOMPARE(word(), QStringLiteral("w13")); // round past the last word
        categories->activated(0);
        QCOMPARE(word(), QStringLiteral("w11"));

        // Neither while recording: they would throw the take away.
        button(QStringLiteral("record"))->click();
        QVERIFY(!categories->isEnabled());
        QVERIFY(!button(QStringLiteral("unrecorded"))->isEnabled());
        categories->activated(2);
        QCOMPARE(word(), QStringLiteral("w11"));
        QVERIFY(microphone.recording);
        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        button(QStringLiteral("stop"))->click();
        QVERIFY(categories->isEnabled());
        QVERIFY(button(QStringLiteral("unrecorded"))->isEnabled());
    }

    void everyWordRecordedAndAnEmptyCategoryAreSaid()
    {
        QByteArray picdata = FolderFixture::catalogue(1);
        picdata.replace("1\r\n\"p21.png\",\"w21\",\"s21.wav\"\r\n", "0\r\n");
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("picdata.txt"), picdata));
        for (const char *recorded : {"s11.wav", "s31.wav", "s41.wav", "s51.wav"})
            QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("sounds/") + QLatin1String(recorded),
                                              VoiceWav::encode(TakeSynth(0.3).word(0, 0.3, -10).take(), 22050)));
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        auto *categories = control<QComboBox>(QStringLiteral("categories"));
        QCOMPARE(categories->itemText(1), QStringLiteral("Kitchen (no words)"));
        categories->activated(1);
        QCOMPARE(word(), QStringLiteral("w11"));
        QCOMPARE(categories->currentIndex(), 0);
        QVERIFY2(status().endsWith(QLatin1String("\nKitchen has no words.")), qPrintable(status()));
        button(QStringLiteral("unrecorded"))->click();
        QCOMPARE(word(), QStringLiteral("w11"));
        QVERIFY2(status().endsWith(QLatin1String("\nEvery word has a recorded voice.")), qPrintable(status()));
    }

    // The microphone lost before anything was said: nothing to keep.
    void microphoneLostBeforeTheWord()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(QStringLiteral("record"))->click();
        microphone.take = TakeSynth(0.4).noise(-65).take();
        microphone.lost = true;
        QTRY_VERIFY(!microphone.recording);
        QVERIFY2(status()
                     .section(QLatin1Char('\n'), 1)
                     .startsWith(QLatin1String("The microphone was lost during the take.")),
                 qPrintable(status()));
        QCOMPARE(enabled(), QStringLiteral("101010"));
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
        QVERIFY2(status().endsWith(QLatin1String("\nNo microphone was found: Play and Skip still work.")),
                 qPrintable(status()));
        button(QStringLiteral("record"))->click();
        QCOMPARE(enabled(), QStringLiteral("001010"));
        button(QStringLiteral("play"))->click();
        QCOMPARE(player.played(), QStringList{m_folder + QStringLiteral("/sounds/s11.wav")});
        button(QStringLiteral("skip"))->click();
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
        recordAWord(microphone);
        button(QStringLiteral("keep"))->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().contains(QLatin1String("leads outside")), qPrintable(m_messages.first()));
        QCOMPARE(word(), QStringLiteral("w11"));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("s11.wav"))));
    }

    // The word highlighted in the list, by the keys as by a click, is the word shown and the one
    // Each word in the list shows its picture; one replaced on disk meanwhile (by hand, or by
    // another window) shows at the next step, as a file that was missing does once it is there.
    void theListShowsEachWordsPicture()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        auto *list = control<QTreeView>(QStringLiteral("words"));
        const auto colourOf = [list](int row) {
            const QModelIndex word = list->model()->index(row, 0, list->model()->index(0, 0));
            const QIcon icon = qvariant_cast<QIcon>(word.data(Qt::DecorationRole));
            return icon.isNull() ? QColor() : icon.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16);
        };
        QVERIFY(colourOf(0).isValid());
        const QColor before = colourOf(1);
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(m_folder + QStringLiteral("/pics/p12.png")));
        QVERIFY(QFile::remove(m_folder + QStringLiteral("/pics/p13.png")));
        button(QStringLiteral("skip"))->click();
        QCOMPARE(colourOf(1), QColor(Qt::red));
        QVERIFY(colourOf(1) != before);
        QVERIFY(!colourOf(2).isValid());
        QVERIFY(red.save(m_folder + QStringLiteral("/pics/p13.png")));
        button(QStringLiteral("skip"))->click();
        QCOMPARE(colourOf(2), QColor(Qt::red));
    }

    // Remove asks about; with a category highlighted no word is, and nothing acts on one.
    void theHighlightedWordIsTheOneActedOn()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        auto *list = control<QTreeView>(QStringLiteral("words"));
        QCOMPARE(word(), QStringLiteral("w11"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTRY_COMPARE(word(), QStringLiteral("w13"));
        const QString asked = answering(QStringLiteral("Cancel"),
                                        [this] { button(QStringLiteral("remove"))->click(); });
        QVERIFY2(asked.startsWith(QStringLiteral("Remove \"w13\" from Foods?")), qPrintable(asked));

        QTest::keyClick(list, Qt::Key_End); // the last row: a category, folded
        QTRY_VERIFY2(!button(QStringLiteral("remove"))->isEnabled(),
                     qPrintable(list->currentIndex().data().toString()));
        QCOMPARE(word(), QStringLiteral("w13"));
        for (const QString &name : {QStringLiteral("change"), QStringLiteral("up"), QStringLiteral("down")})
            QVERIFY2(!button(name)->isEnabled(), qPrintable(name));
        QVERIFY(button(QStringLiteral("addWord"))->isEnabled());
        list->setCurrentIndex(list->model()->index(0, 0, list->model()->index(0, 0)));
        QTRY_COMPARE(word(), QStringLiteral("w11"));
        QVERIFY(button(QStringLiteral("remove"))->isEnabled());
    }

    // Progress... opens the Progress window on the record the window was given, over the
    // folder's words; while a take is made it rests.
    void progressOpensOnTheRecordGiven()
    {
        {
            PlayRecord record(m_dir.filePath(QStringLiteral("record.sqlite")));
            record.start();
            Answer a;
            a.time = QDateTime::currentDateTime();
            a.game = a.time.toMSecsSinceEpoch();
            a.picture = QStringLiteral("p12.png");
            a.word = QStringLiteral("w12");
            a.chosenPicture = a.picture;
            a.chosen = a.word;
            a.right = true;
            record.add(a);
        }
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QPushButton *progress = button(QStringLiteral("progress"));
        QCOMPARE(progress->text(), QStringLiteral("&Progress..."));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto *dialog = qobject_cast<ProgressDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const ProgressSummary::Word &second = dialog->summary().words().value(1);
            shown = QStringLiteral("%1 %2/%3").arg(second.word).arg(second.tries).arg(second.rights);
            dialog->reject();
        });
        progress->click();
        QCOMPARE(shown, QStringLiteral("w12 1/1"));

        button(QStringLiteral("record"))->click();
        QVERIFY(!progress->isEnabled());
        button(QStringLiteral("stop"))->click();
        QVERIFY(progress->isEnabled());
    }

    void matchGameWarnedBeforeItHappens_data()
    {
        QTest::addColumn<bool>("move"); // else remove
        QTest::addColumn<int>("words"); // in each category
        QTest::addColumn<bool>("warned");
        QTest::addRow("remove from three") << false << 3 << true;
        QTest::addRow("remove from four") << false << 4 << false;
        QTest::addRow("move out of three") << true << 3 << true;
        QTest::addRow("move out of four") << true << 4 << false;
    }

    // A category about to have fewer words than a Match Game needs: the parent is told before,
    // and may cancel.
    void matchGameWarnedBeforeItHappens()
    {
        QFETCH(bool, move);
        QFETCH(int, words);
        QFETCH(bool, warned);
        QVERIFY(FolderFixture::make(m_folder, FolderFixture::catalogue(words)));
        const QByteArray before = FolderFixture::contents(m_folder + QStringLiteral("/picdata.txt"));
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        auto *moveTo = control<QComboBox>(QStringLiteral("moveTo"));
        const QString asked = answering(QStringLiteral("Cancel"), [&] {
            if (move)
                emit moveTo->activated(2); // Kitchen
            else
                button(QStringLiteral("remove"))->click();
        });
        const QString warning = QStringLiteral("Foods will then have 2 words, and its Match Game needs 3 words");
        QCOMPARE(asked.contains(warning), warned);
        if (move && !warned) {
            QVERIFY(asked.isEmpty()); // moved at once, as before
            return;
        }
        QCOMPARE(FolderFixture::contents(m_folder + QStringLiteral("/picdata.txt")), before);
    }

    // A recorded word renamed: its voice still says the old word, so recording it again is
    // offered at once, and "Record now" starts it.
    void aRenamedWordIsOfferedANewRecording()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        button(QStringLiteral("record"))->click();
        microphone.take = TakeSynth().noise(-70).word(1.0, 0.5, -20, 300).take();
        button(QStringLiteral("stop"))->click();
        button(QStringLiteral("keep"))->click();
        button(QStringLiteral("back"))->click();
        QCOMPARE(word(), QStringLiteral("w11"));
        QVERIFY(!microphone.recording);

        QString asked;
        QTimer::singleShot(0, [&] {
            auto *dialog = dynamic_cast<WordDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QLineEdit *>(QStringLiteral("word"))->setText(QStringLiteral("w11b"));
            // The question comes once the dialog has closed.
            QTimer::singleShot(0, [&] {
                if (auto *box = qobject_cast<MessageBox *>(QApplication::activeModalWidget())) {
                    asked = box->text();
                    for (QPushButton *b : box->findChildren<QPushButton *>())
                        if (b->text() == QLatin1String("Record now"))
                            b->click();
                }
            });
            dialog->findChild<QPushButton *>(QStringLiteral("keep"))->click();
        });
        button(QStringLiteral("change"))->click();
        QCOMPARE(word(), QStringLiteral("w11b"));
        QCOMPARE(
            asked,
            QStringLiteral("\"w11\" is now \"w11b\", but its recorded voice still says \"w11\". Record it again now?"));
        QVERIFY(microphone.recording);
        button(QStringLiteral("stop"))->click();
    }

    // picdata.txt emptied by another program while the tool is open: the tool ends, saying so in
    // its own words, not as one of the program's errors.
    void aCatalogueEmptiedMeanwhileEndsTheTool()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("picdata.txt"), "0\r\n0\r\n0\r\n0\r\n0\r\n"));
        m_fatalExpected = true;
        answering(QStringLiteral("Remove"), [this] { button(QStringLiteral("remove"))->click(); });
        QCOMPARE(m_fatals.size(), 1);
        QVERIFY2(m_fatals.first().startsWith(QStringLiteral("picdata.txt was changed by another program and names no "
                                                            "words now")),
                 qPrintable(m_fatals.first()));
        QVERIFY(m_runner->hasEnded());
    }

    // A word removed from picdata.txt by hand while its take waits: Keep writes no file that no
    // word names, and says why.
    void keepForAWordRemovedMeanwhile()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QCOMPARE(word(), QStringLiteral("w11"));
        recordAWord(microphone);
        QVERIFY(button(QStringLiteral("keep"))->isEnabled());
        QByteArray edited = FolderFixture::catalogue();
        edited.replace("3\r\n\"p11.png\",\"w11\",\"s11.wav\"\r\n", "2\r\n");
        QVERIFY(edited != FolderFixture::catalogue());
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("picdata.txt"), edited));
        const QByteArray shipped = FolderFixture::contents(m_folder + QStringLiteral("/sounds/s11.wav"));
        button(QStringLiteral("keep"))->click();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.first().startsWith(QStringLiteral("\"w11\" is no longer in picdata.txt")),
                 qPrintable(m_messages.first()));
        QCOMPARE(FolderFixture::contents(m_folder + QStringLiteral("/sounds/s11.wav")), shipped);
        QVERIFY(!QDir(m_folder + QStringLiteral("/sounds/.tessary-record-backup")).exists());
        QCOMPARE(word(), QStringLiteral("w12"));
    }

    // After a good photo, a file that cannot be read leaves no picture: Keep is refused until
    // one that can be read is chosen, and never keeps the photo chosen before.
    void aRefusedFileLeavesNoPicture()
    {
        const QString good = m_folder + QStringLiteral("/good.png"), bad = m_folder + QStringLiteral("/bad.png");
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("good.png"),
                                          PngTypes::bytes(PngTypes::kinds()[5], 200, 200)));
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("bad.png"), QByteArray("\x89PNG\r\n\x1a\n cut")));
        QList<bool> keptWithPicture;
        WordDialog dialog(nullptr, QStringLiteral("Add"), 133);
        connect(&dialog, &WordDialog::keepPressed, this, [&] {
            keptWithPicture << !dialog.picture().isNull();
            if (dialog.picture().isNull())
                dialog.refuse(QStringLiteral("Choose a picture for the word first."));
            else
                dialog.accept();
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("pictureFile"));
        auto *keep = dialog.findChild<QPushButton *>(QStringLiteral("keep"));
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("problem"));
        QVERIFY(file && keep && problem);
        for (const QString &path : {good, bad}) {
            file->setText(path);
            QTest::keyClick(file, Qt::Key_Return);
        }
        QVERIFY(dialog.picture().isNull());
        QVERIFY2(problem->text().contains(QLatin1String("bad.png")), qPrintable(problem->text()));
        const QImage preview = dialog.findChild<QWidget *>(QStringLiteral("preview"))->grab().toImage();
        QVERIFY2(!PngTypes::halvesRight(PngTypes::kinds()[5], preview.pixel(20, 60),
                                        preview.pixel(preview.width() - 20, 60)),
                 "the preview still shows the photo chosen before");
        keep->click();
        QCOMPARE(keptWithPicture, QList<bool>{false});
        QVERIFY(dialog.isVisible());
        file->setText(good);
        QTest::keyClick(file, Qt::Key_Return);
        keep->click();
        QCOMPARE(keptWithPicture, (QList<bool>{false, true}));
        QVERIFY(!dialog.isVisible());
    }

    // A photo dropped on the dialog from a file manager is taken as if its path were typed.
    void aDroppedPhotoIsTaken()
    {
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("dropped photo.png"),
                                          PngTypes::bytes(PngTypes::kinds()[5], 200, 200)));
        WordDialog dialog(nullptr, QStringLiteral("Add"), 133);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_folder + QStringLiteral("/dropped photo.png"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.picture().size(), QSize(200, 200));
        QVERIFY(dialog.pictureChanged());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("pictureFile"))->text(),
                 m_folder + QStringLiteral("/dropped photo.png"));
    }

    // A grown-up's window: it may be made larger, and the word list takes the room.
    void theWordListGrowsWithTheWindow()
    {
        FakeMicrophone microphone;
        RecordingPlayer player;
        open(microphone, player);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_window->minimumSize() != m_window->maximumSize());
        auto *list = control<QTreeView>(QStringLiteral("words"));
        const QSize before = list->size();
        m_window->resize(m_window->size() + QSize(200, 300));
        QTRY_VERIFY(list->height() >= before.height() + 290);
        QVERIFY(list->width() >= before.width() + 190);
        // The picture and the word stay as large as the child sees them.
        QCOMPARE(control(QStringLiteral("picture"))->size(), WindowFacts::pictureBox);
        QCOMPARE(control(QStringLiteral("word"))->size(), WindowFacts::wordLabel);
    }

    void thumbnailOfAPhoto_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("as stored") << 1 << QSize(200, 150);
        QTest::newRow("quarter turn") << 6 << QSize(150, 200);
        QTest::newRow("half turn") << 3 << QSize(200, 150);
    }

    // The photo chooser's preview: a phone photo upright and small, its colours where they
    // are upright; in Qt's own file dialog, beside the files, for the file highlighted.
    void thumbnailOfAPhoto()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        // Magenta on the sensor's left, teal on its right.
        QImage sensor(4000, 3000, QImage::Format_RGB32);
        sensor.fill(qRgb(0, 140, 140));
        for (int y = 0; y < sensor.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(sensor.scanLine(y)), 1500, qRgb(230, 0, 230));
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("photo.jpg"), ExifJpeg::bytes(sensor, orientation)));
        const QString path = m_folder + QStringLiteral("/photo.jpg");
        const QImage small = PhotoChooser::thumbnail(path, 200);
        QCOMPARE(small.size(), shown);
        // Where the sensor's left (magenta) ends up: left, top, or right.
        const QPoint magenta = orientation == 6 ? QPoint(75, 10) : orientation == 3 ? QPoint(190, 75) : QPoint(10, 75);
        QVERIFY(qBlue(small.pixel(magenta)) > 150 && qGreen(small.pixel(magenta)) < 80);
        QVERIFY(PhotoChooser::thumbnail(m_folder + QStringLiteral("/picdata.txt"), 200).isNull());

        QFileDialog dialog(nullptr, QString(), m_folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        PhotoChooser::addPreview(dialog);
        auto *preview = dialog.findChild<QLabel *>(QStringLiteral("photoPreview"));
        QVERIFY(preview);
        emit dialog.currentChanged(path);
        QCOMPARE(preview->pixmap().size(), shown);
        emit dialog.currentChanged(m_folder);
        QVERIFY(preview->pixmap().isNull());
    }

    void changeShowsAPictureOfEveryPngType_data() { PngTypes::addRows(); }

    // Change... opens the word's dialog on its picture as a denser screen shows it, its twin;
    // the shipped twins are palette pictures. The chooser and the preview scale it, both ways.
    void changeShowsAPictureOfEveryPngType()
    {
        QFETCH(int, row);
        const PngTypes::Kind kind = PngTypes::kinds()[row];
        QVERIFY(ContentFixture::writeFile(m_folder, QStringLiteral("pics/kind.png"), PngTypes::bytes(kind, 133, 133)));
        QVERIFY(
            ContentFixture::writeFile(m_folder, QStringLiteral("pics/kind@2x.png"), PngTypes::bytes(kind, 266, 266)));
        WordDialog dialog(nullptr, QStringLiteral("Change"), 133);
        dialog.setPicture(PictureLoader::loadForScreen(m_folder, QStringLiteral("kind.png"), 2.0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.picture().size(), QSize(266, 266));
        QVERIFY(!dialog.pictureChanged());

        auto *chooser = dialog.findChild<QWidget *>(QStringLiteral("chooser"));
        QVERIFY(chooser);
        const QImage shown = chooser->grab().toImage();
        const int middle = shown.height() / 2, side = std::min(shown.width(), shown.height());
        const int left = (shown.width() - side) / 2;
        QVERIFY2(
            PngTypes::halvesRight(kind, shown.pixel(left + side / 5, middle), shown.pixel(left + side * 4 / 5, middle)),
            "the chooser does not show the picture");
        auto *preview = dialog.findChild<QWidget *>(QStringLiteral("preview"));
        QVERIFY(preview);
        const QImage child = preview->grab().toImage();
        QVERIFY2(PngTypes::halvesRight(kind, child.pixel(20, child.height() / 2),
                                       child.pixel(child.width() - 20, child.height() / 2)),
                 "the preview does not show the picture");
        for (const QSize size : {QSize(100, 80), QSize(500, 420), QSize(900, 700)})
            chooser->resize(size); // scaled again to each size; no size may crash it
        dialog.reject();
    }
};

QTEST_MAIN(RecordWindowTest)
#include "RecordWindowTest.moc"
