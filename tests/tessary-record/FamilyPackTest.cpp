// A pack in the family's language: the words typed anew in one table (Tab and Enter, refusals,
// a catalogue changed meanwhile), a machine voice standing in for them, and Record all going
// through every word without the family's voice by keys alone.

#include "FakeMicrophone.h"
#include "FakeSynthesiser.h"
#include "FolderFixture.h"
#include "TakeSynth.h"
#include "support/RecordingPlayer.h"
#include "tools/tessary-record/CatalogEditor.h"
#include "tools/tessary-record/FolderWords.h"
#include "tools/tessary-record/RecordAllDialog.h"
#include "tools/tessary-record/RecordingFolder.h"
#include "tools/tessary-record/RetypeDialog.h"
#include "tools/tessary-record/VoiceWav.h"
#include "tools/tessary-record/WordTable.h"
#include "widgets/Messages.h"
#include "widgets/Speaker.h"
#include "widgets/WindowRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using FolderFixture::contents;

// Record all over the test's folder, with a microphone and a player of the test's own.
struct RecordAllRun
{
    RecordAllRun(WindowRunner &runner, FolderWords &words, CatalogEditor &editor)
        : speaker(&player)
        , dialog(nullptr, runner, words, editor, microphone, speaker)
    {
        dialog.show();
    }

    FakeMicrophone microphone;
    RecordingPlayer player;
    Speaker speaker;
    RecordAllDialog dialog;
};

std::vector<std::int16_t> spoken(double hz)
{
    return TakeSynth(2.0).noise(-60).word(0.5, 0.6, -12, hz).take();
}

} // namespace

class FamilyPackTest : public QObject, public Messages
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<WindowRunner> m_runner;
    std::unique_ptr<VoiceStore> m_store;
    std::unique_ptr<FolderWords> m_words;
    std::unique_ptr<CatalogEditor> m_editor;
    QStringList m_messages;

    void fatal(const QString &message) override { QFAIL(qPrintable(message)); }
    void message(QWidget *, const QString &text, const QImage &) override { m_messages << text; }

    QByteArray picdata() const { return contents(m_folder + QStringLiteral("/picdata.txt")); }
    QStringList words() const
    {
        QStringList out;
        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(m_folder);
        for (const RecordingFolder::Item &item : opened.value())
            out << item.word;
        return out;
    }
    // The editor open in the table, which has the keys.
    static QLineEdit *editor() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    static void type(const QString &text, Qt::Key end = Qt::Key_Tab, Qt::KeyboardModifiers modifiers = {})
    {
        QLineEdit *open = editor();
        QVERIFY2(open, "no word is open to be typed");
        // Letters beyond ASCII as a keyboard of their language sends them: a key with its text.
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(open, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, open, Qt::Key_unknown, QString(c), {});
                QTest::sendKeyEvent(QTest::Release, open, Qt::Key_unknown, QString(c), {});
            }
        }
        // Enter, like Tab, keeps the word and opens the next before any key typed after it.
        QTest::keyClick(open, end, modifiers);
    }
    static int editedRow(const RetypeDialog &dialog)
    {
        return dialog.findChild<WordTable *>(QStringLiteral("words"))->currentIndex().row();
    }
    static QString status(const QWidget &dialog)
    {
        return dialog.findChild<QLabel *>(QStringLiteral("status"))->text();
    }

    // These sounds as the family recorded them, before the test.
    bool recordedBefore(const QStringList &sounds)
    {
        for (const QString &sound : sounds)
            if (!WavWriter::save(m_folder + QStringLiteral("/sounds/") + sound, VoiceWav::encode(spoken(300), 22050)))
                return false;
        m_words->readFrom(m_editor->catalog());
        return true;
    }

    std::unique_ptr<RetypeDialog> retype(const QList<MachineVoice::Voice> &voices = {})
    {
        auto dialog = std::make_unique<RetypeDialog>(nullptr, *m_runner, *m_words, *m_editor, QStringLiteral("es"),
                                                     voices);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        QCoreApplication::processEvents();
        return dialog;
    }

private slots:
    void init()
    {
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                                  + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(FolderFixture::make(m_folder, FolderFixture::catalogue(2)));
        m_runner = std::make_unique<WindowRunner>(*this);
        m_store = std::make_unique<VoiceStore>(m_folder);
        m_words = std::make_unique<FolderWords>(*m_store, RecordingFolder::open(m_folder).value());
        m_editor = std::make_unique<CatalogEditor>(m_folder, 128);
        QVERIFY(m_editor->load().done());
        m_messages.clear();
    }

    // Typed over, each word is written as the parent leaves it: Tab and Enter go on to the next
    // word, Shift+Tab back, Escape leaves the word as it was.
    void wordsTypedRowAfterRow()
    {
        const auto dialog = retype();
        QVERIFY(dialog);
        QCOMPARE(editedRow(*dialog), 0);
        QVERIFY(editor()->hasSelectedText());
        type(QStringLiteral("manzana"));
        QCOMPARE(editedRow(*dialog), 1);
        QCOMPARE(words().mid(0, 2), (QStringList{"manzana", "w12"}));
        type(QStringLiteral("plátano"), Qt::Key_Return);
        QCOMPARE(editedRow(*dialog), 2);
        type(QStringLiteral("niet"), Qt::Key_Escape);
        QCOMPARE(words().mid(0, 3), (QStringList{"manzana", "plátano", "w21"}));
        // Back to the word before, and over it again.
        QTest::keyClick(dialog->findChild<WordTable *>(QStringLiteral("words")), Qt::Key_F2);
        type(QString(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editedRow(*dialog), 1);
        type(QStringLiteral("banana"));
        QCOMPARE(words().mid(0, 3), (QStringList{"manzana", "banana", "w21"}));
        QCOMPARE(dialog->changed(), 3);
        QCOMPARE(dialog->summary(), QStringLiteral("3 words were typed anew."));
        // The word it was stays beside it, and the picture.
        auto *model = qobject_cast<QStandardItemModel *>(
            dialog->findChild<WordTable *>(QStringLiteral("words"))->model());
        QCOMPARE(model->item(0, RetypeDialog::BeforeColumn)->text(), QStringLiteral("w11"));
        QVERIFY(!model->item(0, RetypeDialog::PictureColumn)->icon().isNull());
        // Written as every edit is: the catalogue as it was kept once beside it.
        QVERIFY(contents(m_folder + QStringLiteral("/.tessary-record-backup/picdata.txt")).contains("\"w11\""));
        // Opened again to mend a word, the table still shows what each word was at first.
        dialog->close();
        const auto again = retype();
        QVERIFY(again);
        auto *shown = qobject_cast<QStandardItemModel *>(
            again->findChild<WordTable *>(QStringLiteral("words"))->model());
        QCOMPARE(shown->item(0, RetypeDialog::BeforeColumn)->text(), QStringLiteral("w11"));
        QCOMPARE(shown->item(0, RetypeDialog::WordColumn)->text(), QStringLiteral("manzana"));
    }

    // A word the category cannot take stays open with the reason; the file is left as it was.
    void refusedWordStaysOpen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");

        QTest::addRow("the other word of its category") << "w12"
                                                        << "already";
        QTest::addRow("nothing") << "   "
                                 << "word";
    }

    void refusedWordStaysOpen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const QByteArray before = picdata();
        const auto dialog = retype();
        QVERIFY(dialog);
        type(typed);
        QCOMPARE(editedRow(*dialog), 0);
        QVERIFY2(status(*dialog).contains(reason), qPrintable(status(*dialog)));
        QCOMPARE(picdata(), before);
        QVERIFY(editor());
        QCOMPARE(editor()->text(), QStringLiteral("w11"));
        // Typed right, it goes on.
        type(QStringLiteral("uno"));
        QCOMPARE(editedRow(*dialog), 1);
        QCOMPARE(words().first(), QStringLiteral("uno"));
    }

    // picdata.txt changed by another program while the table was open: nothing is written over
    // it, the table shows the file's words, and the parent is told.
    void catalogueChangedMeanwhile()
    {
        const auto dialog = retype();
        QVERIFY(dialog);
        QVERIFY(FolderFixture::make(m_folder,
                                    SmallFolder().itemsInEach(2).word(1, 2, QStringLiteral("elsewhere")).catalogue()));
        const QByteArray changed = picdata();
        type(QStringLiteral("manzana"));
        QCOMPARE(picdata(), changed);
        QCoreApplication::processEvents();
        auto *model = qobject_cast<QStandardItemModel *>(
            dialog->findChild<WordTable *>(QStringLiteral("words"))->model());
        QCOMPARE(model->item(1, RetypeDialog::WordColumn)->text(), QStringLiteral("elsewhere"));
        QVERIFY2(status(*dialog).contains(QStringLiteral("picdata.txt")), qPrintable(status(*dialog)));
        type(QStringLiteral("manzana"));
        QCOMPARE(words().mid(0, 2), (QStringList{"manzana", "elsewhere"}));
    }

    // The machine voice: every word without the family's voice said by the synthesiser and kept
    // as its sound, the family's own left alone; a word typed anew is said anew.
    void machineVoiceStandsIn()
    {
        QTemporaryDir synthesiser;
        QVERIFY(FakeSynthesiser::espeak(synthesiser.path()));
        MachineVoice::Voice spanish;
        spanish.program = synthesiser.filePath(QStringLiteral("bin/espeak-ng"));
        spanish.voice = spanish.language = QStringLiteral("es");
        spanish.name = QStringLiteral("español — espeak-ng");
        QVERIFY(recordedBefore({"s12.wav"}));
        const QByteArray family = contents(m_folder + QStringLiteral("/sounds/s12.wav"));

        const auto dialog = retype({spanish});
        QVERIFY(dialog);
        auto *language = dialog->findChild<QComboBox *>(QStringLiteral("machineVoiceLanguage"));
        QVERIFY(language);
        QCOMPARE(language->currentText(), spanish.name);
        dialog->findChild<QPushButton *>(QStringLiteral("machineVoice"))->click();
        QVERIFY2(status(*dialog).contains(QStringLiteral("9 words have a machine voice")), qPrintable(status(*dialog)));
        // Back on the words: the table has the keys again, on the word the parent was at.
        auto *table = dialog->findChild<WordTable *>(QStringLiteral("words"));
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(editedRow(*dialog), 0);
        QCOMPARE(m_store->voice(QStringLiteral("s11.wav")), VoiceStore::Voice::Machine);
        QCOMPARE(m_store->machineWord(QStringLiteral("s11.wav")), QStringLiteral("w11"));
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/s12.wav")), family);
        // The shipped sound kept aside, once.
        QCOMPARE(contents(m_folder + QStringLiteral("/sounds/.tessary-record-backup/s11.wav")),
                 FolderFixture::shippedSound());
        // Pressed again: nothing to make.
        dialog->findChild<QPushButton *>(QStringLiteral("machineVoice"))->click();
        QVERIFY2(status(*dialog).contains(QStringLiteral("Every word has")), qPrintable(status(*dialog)));

        QTest::keyClick(table, Qt::Key_F2);
        type(QStringLiteral("manzana"));
        QCOMPARE(m_store->machineWord(QStringLiteral("s11.wav")), QStringLiteral("manzana"));
        QVERIFY2(status(*dialog).contains(QStringLiteral("machine voice says the new word")),
                 qPrintable(status(*dialog)));
        QCOMPARE(dialog->machineVoices(), 10);
    }

    void noSynthesiserSaysWhatToInstall()
    {
        const auto dialog = retype({});
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("machineVoice")));
        auto *hint = dialog->findChild<QLabel *>(QStringLiteral("noMachineVoice"));
        QVERIFY(hint && hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("espeak-ng")));
    }

    // Record all by keys alone: two keys a word (R, then Enter), the next word at once; Space
    // plays back, S skips, a refused take stays unkept, Escape stops with what was kept.
    void recordAllByKeys()
    {
        // One word already has the family's voice: Record all passes it by.
        QVERIFY(recordedBefore({"s12.wav"}));
        RecordAllRun run(*m_runner, *m_words, *m_editor);
        RecordAllDialog &dialog = run.dialog;
        FakeMicrophone &microphone = run.microphone;
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const auto shown = [&dialog] { return dialog.findChild<QLabel *>(QStringLiteral("word"))->text(); };
        QCOMPARE(dialog.steps().count(), 9);
        QCOMPARE(shown(), QStringLiteral("w11"));

        // The first word's keys go where the keyboard sends them, to whatever has the focus.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_R);
        QVERIFY(microphone.recording);
        microphone.take = spoken(400);
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(m_store->voice(QStringLiteral("s11.wav")), VoiceStore::Voice::Recorded);
        QCOMPARE(shown(), QStringLiteral("w21"));

        // Space before a take plays what the word says now; after one, the take.
        QTest::keyClick(&dialog, Qt::Key_Space);
        QCOMPARE(run.player.played().last(), m_folder + QStringLiteral("/sounds/s21.wav"));
        QTest::keyClick(&dialog, Qt::Key_R);
        microphone.take = spoken(500);
        QTest::keyClick(&dialog, Qt::Key_Space);
        QVERIFY(!microphone.recording);
        QVERIFY(run.player.played().last().endsWith(QStringLiteral("take.wav")));
        QCOMPARE(shown(), QStringLiteral("w21"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("w22"));

        // Nothing heard: not kept, the word stays.
        QTest::keyClick(&dialog, Qt::Key_R);
        microphone.take = TakeSynth(2.0).noise(-70).take();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(shown(), QStringLiteral("w22"));
        QCOMPARE(m_store->voice(QStringLiteral("s22.wav")), VoiceStore::Voice::Other);
        QVERIFY2(status(dialog).contains(QStringLiteral("Nothing was heard")), qPrintable(status(dialog)));

        QTest::keyClick(&dialog, Qt::Key_S);
        QCOMPARE(shown(), QStringLiteral("w31"));
        // Escape while recording: the take is dropped, the kept ones stay.
        QTest::keyClick(&dialog, Qt::Key_R);
        microphone.take = spoken(600);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!microphone.recording);
        QCOMPARE(m_store->voice(QStringLiteral("s31.wav")), VoiceStore::Voice::Other);
        QCOMPARE(dialog.steps().kept(), 2);
        QCOMPARE(dialog.summary(), QStringLiteral("Record all kept 2 takes."));
        QVERIFY(m_messages.isEmpty());
    }

    // In another language the keys are the letters its buttons underline (German: A for
    // Aufnehmen), and R and S still work, for a keyboard without the language's letters.
    void recordAllKeysInTheLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/tessary_de")));
        QCoreApplication::installTranslator(&german);
        const auto english = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        RecordAllRun run(*m_runner, *m_words, *m_editor);
        RecordAllDialog &dialog = run.dialog;
        FakeMicrophone &microphone = run.microphone;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString caption = dialog.findChild<QPushButton *>(QStringLiteral("record"))->text();
        const QChar letter = caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
        QVERIFY2(letter != QLatin1Char('R'), qPrintable(caption));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("keys"))->text().startsWith(letter));

        QTest::keyClick(&dialog, letter.toLatin1());
        QVERIFY(microphone.recording);
        microphone.take = spoken(400);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(m_store->voice(QStringLiteral("s11.wav")), VoiceStore::Voice::Recorded);
        QTest::keyClick(&dialog, Qt::Key_R);
        QVERIFY(microphone.recording);
    }

    // A take that may lack the end of its word is not kept by the Enter that ended it: a second
    // Enter keeps it; the last word kept, the run says so and Enter goes back.
    void cutShortWaitsAndTheEnd()
    {
        QVERIFY(recordedBefore(
            {"s11.wav", "s12.wav", "s21.wav", "s22.wav", "s31.wav", "s32.wav", "s41.wav", "s42.wav", "s51.wav"}));
        RecordAllRun run(*m_runner, *m_words, *m_editor);
        RecordAllDialog &dialog = run.dialog;
        FakeMicrophone &microphone = run.microphone;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.steps().count(), 1);

        QTest::keyClick(&dialog, Qt::Key_Return); // Enter records too
        QVERIFY(microphone.recording);
        microphone.take = TakeSynth(1.0).noise(-60).word(0.4, 0.6, -12, 300).take(); // still sounding at the end
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(m_store->voice(QStringLiteral("s52.wav")), VoiceStore::Voice::Other);
        QVERIFY2(status(dialog).contains(QStringLiteral("cut off")), qPrintable(status(dialog)));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(m_store->voice(QStringLiteral("s52.wav")), VoiceStore::Voice::Recorded);
        QCOMPARE(dialog.steps().phase(), RecordAllSteps::Phase::Done);
        QVERIFY2(status(dialog).contains(QStringLiteral("last word")), qPrintable(status(dialog)));
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(FamilyPackTest)
#include "FamilyPackTest.moc"
