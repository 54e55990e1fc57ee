// Keeping takes in a program folder (the one-time backup, names in subfolders, names that
// cannot be kept), telling recorded voices from others, and opening a folder for recording.

#include "FolderFixture.h"
#include "TakeSynth.h"
#include "core/ShellWords.h"
#include "tools/tessary-check/ContentCheck.h"
#include "tools/tessary-record/FolderWords.h"
#include "tools/tessary-record/ParentCopy.h"
#include "tools/tessary-record/RecordingFolder.h"
#include "tools/tessary-record/VoiceStore.h"
#include "tools/tessary-record/VoiceWav.h"
#include "tools/tessary-record/WriteAdvice.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FolderFixture::contents;
using FolderFixture::filesUnder;

QByteArray take(double hz)
{
    return VoiceWav::encode(TakeSynth(0.4).word(0, 0.4, -10, hz).take(), 22050);
}

QByteArray machine(const QString &word)
{
    return VoiceWav::encodeMachine(TakeSynth(0.4).word(0, 0.4, -10, 300).take(), 22050, word,
                                   QStringLiteral("espeak-ng es"));
}

} // namespace

class VoiceStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // before: files in sounds/ ("name=text"); then one keep of `name`. after: every file in
    // sounds/ and what it holds ("take" for the kept bytes); error: part of the refusal.
    void keep_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("error");

        QTest::addRow("replaces a sound, keeping it aside")
            << QStringList{"cow.wav=shipped"} << "cow.wav"
            << QStringList{".tessary-record-backup/cow.wav=shipped", "cow.wav=take"} << "";
        QTest::addRow("a second take leaves the first backup")
            << QStringList{"cow.wav=mine", ".tessary-record-backup/cow.wav=shipped"} << "cow.wav"
            << QStringList{".tessary-record-backup/cow.wav=shipped", "cow.wav=take"} << "";
        QTest::addRow("a missing sound: nothing to keep aside")
            << QStringList{} << "cow.wav" << QStringList{"cow.wav=take"} << "";
        QTest::addRow("in a subfolder not there yet")
            << QStringList{} << "farm/cow.wav" << QStringList{"farm/cow.wav=take"} << "";
        QTest::addRow("in a subfolder, kept aside in the same subfolder")
            << QStringList{"farm/cow.wav=shipped"} << "farm/cow.wav"
            << QStringList{".tessary-record-backup/farm/cow.wav=shipped", "farm/cow.wav=take"} << "";
        QTest::addRow("written as the catalogue names it, beside another letter case")
            << QStringList{"Cow.wav=shipped"} << "cow.wav" << QStringList{"Cow.wav=shipped", "cow.wav=take"} << "";
        QTest::addRow("leading outside") << QStringList{"cow.wav=shipped"} << "../cow.wav"
                                         << QStringList{"cow.wav=shipped"} << "leads outside";
        QTest::addRow("an absolute name") << QStringList{} << "/cow.wav" << QStringList{} << "leads outside";
        QTest::addRow("no name") << QStringList{} << "" << QStringList{} << "names no sound";
    }

    void keep()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, name);
        QFETCH(QStringList, after);
        QFETCH(QString, error);

        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/folder");
        QVERIFY(ContentFixture::makeFolder(root, QStringLiteral("sounds")));
        for (const QString &file : before)
            QVERIFY(ContentFixture::writeFile(root + QStringLiteral("/sounds"), file.section('=', 0, 0),
                                              file.section('=', 1).toUtf8()));
        const QByteArray kept = take(300);
        const Result<> refused = VoiceStore(root).keep(name, kept);
        if (error.isEmpty())
            QVERIFY2(refused.done(), qPrintable(refused.message()));
        else
            QVERIFY2(!refused.done() && refused.message().contains(error), qPrintable(refused.message()));

        QStringList found;
        for (const QString &file : filesUnder(root + QStringLiteral("/sounds"))) {
            const QByteArray bytes = contents(root + QStringLiteral("/sounds/") + file);
            found << file + QLatin1Char('=') + (bytes == kept ? QStringLiteral("take") : QString::fromUtf8(bytes));
        }
        QCOMPARE(found, after);
        QCOMPARE(filesUnder(dir.path()).filter(QStringLiteral("cow.wav")).size(), after.filter("cow.wav").size());
    }

    void voices_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("voice");

        QTest::addRow("kept by tessary-record") << "cow.wav" << take(200) << int(VoiceStore::Voice::Recorded);
        QTest::addRow("kept, found in another letter case")
            << "COW.wav" << take(200) << int(VoiceStore::Voice::Recorded);
        QTest::addRow("a shipped sound") << "cow.wav" << FolderFixture::shippedSound() << int(VoiceStore::Voice::Other);
        QTest::addRow("not a sound at all") << "cow.wav" << QByteArray("hello") << int(VoiceStore::Voice::Other);
        QTest::addRow("missing") << "pig.wav" << take(200) << int(VoiceStore::Voice::Missing);
        QTest::addRow("kept silent, the chime")
            << "cow.wav" << VoiceWav::encodeChime(22050) << int(VoiceStore::Voice::Chime);
        QTest::addRow("a machine's voice")
            << "cow.wav" << machine(QStringLiteral("vaca")) << int(VoiceStore::Voice::Machine);
    }

    void voices()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, voice);
        QTemporaryDir dir;
        QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("sounds/") + file, bytes));
        QCOMPARE(int(VoiceStore(dir.path()).voice(QStringLiteral("cow.wav"))), voice);
    }

    // Which words a machine voice would stand in for: not those with the family's voice, nor
    // those whose machine voice says the word as it is now; a machine voice made for the word
    // before it was typed anew is made again.
    void wordsWantingAMachineVoice()
    {
        QTemporaryDir dir;
        QVERIFY(FolderFixture::make(dir.path(), FolderFixture::catalogue(1)));
        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(dir.path());
        QVERIFY2(opened.done(), qPrintable(opened.message()));
        const QList<RecordingFolder::Item> &items = opened.value();
        QCOMPARE(items.size(), 5);
        const auto write = [&](int i, const QByteArray &bytes) {
            return ContentFixture::writeFile(dir.path(), QStringLiteral("sounds/") + items[i].sound, bytes);
        };
        QVERIFY(write(1, take(200)));
        QVERIFY(write(2, machine(items[2].word)));
        QVERIFY(write(3, machine(QStringLiteral("before"))));
        QVERIFY(write(4, VoiceWav::encodeChime(22050)));

        const VoiceStore store(dir.path());
        QCOMPARE(store.machineWord(items[2].sound), items[2].word);
        QCOMPARE(store.machineWord(items[3].sound), QStringLiteral("before"));
        QCOMPARE(store.machineWord(items[1].sound), QString());
        const FolderWords words(store, items);
        QCOMPARE(words.withoutFamilyVoice(), (QList<int>{0, 2, 3, 4}));
        QCOMPARE(words.wantingMachineVoice(), (QList<int>{0, 3, 4}));
    }

    void writable_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::addRow("a folder of one's own") << "mine" << true;
        QTest::addRow("one without sounds/ yet") << "bare" << true;
        QTest::addRow("a folder that is not there") << "nowhere" << false;
        QTest::addRow("a file, not a folder") << "file" << false;
    }

    void writable()
    {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        QTemporaryDir dir;
        QVERIFY(FolderFixture::make(dir.filePath(QStringLiteral("mine"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bare")));
        QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("file"), "x"));
        QCOMPARE(VoiceStore(dir.filePath(folder)).refusal().error == 0, writable);
        // The look leaves nothing behind.
        QCOMPARE(filesUnder(dir.filePath(QStringLiteral("mine/sounds"))).size(), 17);
    }

    void openListsTheWordsInMenuOrder()
    {
        QTemporaryDir dir;
        QVERIFY(FolderFixture::make(dir.path()));
        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(dir.path());
        QVERIFY2(opened.done(), qPrintable(opened.message()));
        QCOMPARE(opened.value().size(), 15);
        const RecordingFolder::Item &sixth = opened.value()[5];
        QCOMPARE(sixth.category, 2);
        QCOMPARE(sixth.number, 3);
        QCOMPARE(sixth.count, 3);
        QCOMPARE(sixth.picture, QStringLiteral("p23.png"));
        QCOMPARE(sixth.word, QStringLiteral("w23"));
        QCOMPARE(sixth.sound, QStringLiteral("s23.wav"));
    }

    // A catalogue the program cannot read is told as tessary-check tells it.
    void unreadableCatalogueToldAsTheCheckTellsIt_data()
    {
        QTest::addColumn<QByteArray>("picdata"); // empty: no picdata.txt
        QTest::addColumn<QString>("kind");
        QTest::addRow("no catalogue") << QByteArray() << "no readable picdata.txt";
        QTest::addRow("a word where a count belongs")
            << QByteArray("1\r\n\"a.png\",\"a\",\"a.wav\"\r\ntwo\r\n") << "Type mismatch";
        QTest::addRow("fields run out") << QByteArray("3\r\n\"a.png\",\"a\",\"a.wav\"\r\n") << "Input past end of file";
    }

    void unreadableCatalogueToldAsTheCheckTellsIt()
    {
        QFETCH(QByteArray, picdata);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        if (!picdata.isEmpty())
            QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("picdata.txt"), picdata));
        const ContentCheck::Report report = ContentCheck::check(dir.path());
        QCOMPARE(report.findings.size(), 1);
        const QString checked = CheckReport::describe(report.findings.first());
        QVERIFY2(checked.contains(kind), qPrintable(checked));

        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(dir.path());
        QVERIFY(!opened.done());
        QVERIFY2(opened.message().contains(checked), qPrintable(opened.message()));
    }

    void emptyCatalogueHasNothingToRecord()
    {
        QTemporaryDir dir;
        QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("picdata.txt"), "0\r\n0\r\n0\r\n0\r\n0\r\n"));
        const Result<QList<RecordingFolder::Item>> opened = RecordingFolder::open(dir.path());
        QVERIFY(!opened.done());
        QVERIFY2(opened.message().contains(QLatin1String("names no words")), qPrintable(opened.message()));
    }

    // What a parent is told about a folder that cannot be written, and the commands given:
    // their own folder is made writable; another's, or one on a read-only disk, is copied and
    // the copy made writable (a copy of a read-only folder is read-only). Paths are quoted as
    // a shell needs them.
    void writeAdvice_data()
    {
        QTest::addColumn<QString>("folder"); // the program folder; the one refusing is its sounds/
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("yours");
        QTest::addColumn<bool>("atKeep");
        QTest::addColumn<QString>("says");

        // The copy is the one tessary-record itself would make: ~/Tessary, or ~/Tessary-2 when that is taken.
        const QString suggested = QStringLiteral("~/") + QFileInfo(ParentCopy::suggestedFolder()).fileName();
        const QString copy = QStringLiteral("Copy the whole program folder, program included, make the copy yours to "
                                            "change, and record into the copy:\n\ncp -r %1 ")
            + suggested + QStringLiteral("\nchmod -R u+w ") + suggested + QStringLiteral("\ntessary-record ")
            + suggested + QStringLiteral("\n\nThen start Tessary from the copy: ") + suggested
            + QStringLiteral("/tessary");
        QTest::addRow("the installed folder")
            << "/usr/lib/tessary" << EACCES << "root" << false << false
            << "The folder /usr/lib/tessary/sounds cannot be written (Permission denied), so no word could be kept in "
               "it. It belongs to root: the installed program's folder belongs to its package, and an update would "
               "overwrite it. "
                + copy.arg("/usr/lib/tessary");
        QTest::addRow("another user's, with a space")
            << "/media/usb stick/tessary" << EACCES << "anna" << false << false
            << "It belongs to anna. " + copy.arg("'/media/usb stick/tessary'");
        QTest::addRow("a quote and a dollar")
            << "/srv/bob's $HOME" << EACCES << "bob" << false << false << copy.arg("'/srv/bob'\\''s $HOME'");
        QTest::addRow("a read-only disk") << "/media/cd/tessary" << EROFS << "anna" << true << false
                                          << "cannot be written (Read-only file system), so no word could be kept in "
                                             "it. It lies on a disk that cannot be written. "
                + copy.arg("/media/cd/tessary");
        QTest::addRow("your own, read-only")
            << "/home/anna/my voice" << EACCES << "anna" << true << false
            << "The folder /home/anna/my voice/sounds cannot be written (Permission denied), so no word could be "
               "kept in it. It is yours: allow writing to it, then start tessary-record again:\n\n"
               "chmod -R u+w '/home/anna/my voice/sounds'\ntessary-record '/home/anna/my voice'";
        QTest::addRow("your own, at Keep")
            << "/home/anna/voice" << EACCES << "anna" << true << true
            << "The folder /home/anna/voice/sounds/.tessary-record-backup cannot be made (Permission denied), so the "
               "take was not kept. The folder /home/anna/voice/sounds is yours: allow writing to it, then press Keep "
               "again:\n\nchmod -R u+w /home/anna/voice/sounds";
        QTest::addRow("the installed folder, at Keep") << "/usr/lib/tessary" << EACCES << "root" << false << true
                                                       << "so the take was not kept. It belongs to root: the installed "
                                                          "program's folder belongs to its package, and an update "
                                                          "would overwrite it. "
                + copy.arg("/usr/lib/tessary");
        QTest::addRow("a full disk, at Keep")
            << "/home/anna/voice" << ENOSPC << "anna" << true << true
            << "(No space left on device), so the take was not kept. Make room on the "
               "disk, then press Keep again.";
    }

    void writeAdvice()
    {
        QFETCH(QString, folder);
        QFETCH(int, error);
        QFETCH(QString, owner);
        QFETCH(bool, yours);
        QFETCH(bool, atKeep);
        QFETCH(QString, says);
        const WriteAdvice::Refusal refusal{folder + QStringLiteral("/sounds"), error, owner, yours};
        const QString message = atKeep
            ? WriteAdvice::atKeep(
                folder, QStringLiteral("The folder %1/sounds/.tessary-record-backup cannot be made").arg(folder),
                refusal)
            : WriteAdvice::atStart(folder, refusal);
        QVERIFY2(message.contains(says), qPrintable(message));
    }

    // sounds/ made read-only while the tool runs, before the first Keep: the backup folder
    // cannot be made, and the parent is told why and what to type; typed as told, it lets the
    // same take be kept. As root the test takes the part of the user nobody, who owns the folder.
    void keepIntoSoundsMadeReadOnly()
    {
        const bool root = ::geteuid() == 0;
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (root)
            QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to act as another user");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("my voice"));
        QVERIFY(FolderFixture::make(folder));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        if (root)
            QVERIFY(FolderFixture::giveToNobody(folder));
        const VoiceStore store(folder);
        QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/sounds")).constData(), 0555) == 0);
        const auto keepAsUser = [&] {
            if (root && ::seteuid(65534) != 0)
                qFatal("cannot take the effective user nobody");
            const Result<> refused = store.keep(QStringLiteral("s11.wav"), take(300));
            if (root && ::seteuid(0) != 0)
                qFatal("cannot become root again");
            return refused;
        };

        const Result<> refused = keepAsUser();
        const QString sounds = folder + QStringLiteral("/sounds");
        QVERIFY2(refused.message().startsWith(
                     QStringLiteral("The folder %1/.tessary-record-backup cannot be made (Permission denied), so "
                                    "the take was not kept. The folder %1 is yours: allow writing to it, "
                                    "then press Keep again:\n\n")
                         .arg(sounds)),
                 qPrintable(refused.message()));
        QCOMPARE(contents(sounds + QStringLiteral("/s11.wav")), FolderFixture::shippedSound());

        const QString command = refused.message().section(QStringLiteral("\n\n"), 1);
        QCOMPARE(command, QStringLiteral("chmod -R u+w '%1'").arg(sounds));
        QProcess shell;
        const QStringList asUser = root ? QStringList{setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"}
                                        : QStringList{};
        const QStringList run = asUser + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), command};
        shell.start(run.first(), run.mid(1));
        QVERIFY(shell.waitForFinished(30000));
        QVERIFY2(shell.exitCode() == 0, qPrintable(QString::fromLocal8Bit(shell.readAllStandardError())));
        const Result<> kept = keepAsUser();
        QVERIFY2(kept.done(), qPrintable(kept.message()));
        QVERIFY(VoiceWav::isRecorded(contents(sounds + QStringLiteral("/s11.wav"))));
        QCOMPARE(contents(sounds + QStringLiteral("/.tessary-record-backup/s11.wav")), FolderFixture::shippedSound());
    }

    void shellWordsAreQuotedWhereNeeded_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("quoted");
        QTest::addRow("plain") << "/usr/lib/tessary"
                               << "/usr/lib/tessary";
        QTest::addRow("a space") << "/media/usb stick/tessary"
                                 << "'/media/usb stick/tessary'";
        QTest::addRow("a quote") << "/srv/bob's/tessary"
                                 << "'/srv/bob'\\''s/tessary'";
        QTest::addRow("a dollar") << "/srv/$HOME"
                                  << "'/srv/$HOME'";
    }

    void shellWordsAreQuotedWhereNeeded()
    {
        QFETCH(QString, word);
        QFETCH(QString, quoted);
        QCOMPARE(ShellWords::quoted(word), quoted);
    }
};

QTEST_MAIN(VoiceStoreTest)
#include "VoiceStoreTest.moc"
