// Keeping takes in a program folder (the one-time backup, names in subfolders, names that
// cannot be kept), telling recorded voices from others, and opening a folder for recording.

#include "FolderFixture.h"
#include "TakeSynth.h"
#include "tools/tessary-check/ContentCheck.h"
#include "tools/tessary-check/ShellWords.h"
#include "tools/tessary-record/RecordingFolder.h"
#include "tools/tessary-record/VoiceStore.h"
#include "tools/tessary-record/VoiceWav.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using FolderFixture::contents;
using FolderFixture::filesUnder;

QByteArray take(double hz)
{
    return VoiceWav::encode(TakeSynth(0.4).word(0, 0.4, -10, hz).take(), 22050);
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
        const QString refused = VoiceStore(root).keep(name, kept);
        if (error.isEmpty())
            QVERIFY2(refused.isEmpty(), qPrintable(refused));
        else
            QVERIFY2(refused.contains(error), qPrintable(refused));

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
        QTest::addRow("kept, found in another letter case") << "COW.wav" << take(200) << int(VoiceStore::Voice::Recorded);
        QTest::addRow("a shipped sound") << "cow.wav" << FolderFixture::shippedSound() << int(VoiceStore::Voice::Other);
        QTest::addRow("not a sound at all") << "cow.wav" << QByteArray("hello") << int(VoiceStore::Voice::Other);
        QTest::addRow("missing") << "pig.wav" << take(200) << int(VoiceStore::Voice::Missing);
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
        QCOMPARE(VoiceStore(dir.filePath(folder)).writable(), writable);
        // The look leaves nothing behind.
        QCOMPARE(filesUnder(dir.filePath(QStringLiteral("mine/sounds"))).size(), 17);
    }

    void openListsTheWordsInMenuOrder()
    {
        QTemporaryDir dir;
        QVERIFY(FolderFixture::make(dir.path()));
        const RecordingFolder::Opened opened = RecordingFolder::open(dir.path());
        QVERIFY2(opened.problem.isEmpty(), qPrintable(opened.problem));
        QCOMPARE(opened.items.size(), 15);
        const RecordingFolder::Item &sixth = opened.items[5];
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
        QTest::addRow("a word where a count belongs") << QByteArray("1\r\n\"a.png\",\"a\",\"a.wav\"\r\ntwo\r\n")
                                                      << "Type mismatch";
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
        const QString checked = ContentCheck::describe(report.findings.first());
        QVERIFY2(checked.contains(kind), qPrintable(checked));

        const RecordingFolder::Opened opened = RecordingFolder::open(dir.path());
        QVERIFY(opened.items.isEmpty());
        QVERIFY2(opened.problem.contains(checked), qPrintable(opened.problem));
    }

    void emptyCatalogueHasNothingToRecord()
    {
        QTemporaryDir dir;
        QVERIFY(ContentFixture::writeFile(dir.path(), QStringLiteral("picdata.txt"), "0\r\n0\r\n0\r\n0\r\n0\r\n"));
        const RecordingFolder::Opened opened = RecordingFolder::open(dir.path());
        QVERIFY(opened.items.isEmpty());
        QVERIFY2(opened.problem.contains(QLatin1String("names no words")), qPrintable(opened.problem));
    }

    void copyCommandsQuoteThePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("quoted");
        QTest::addRow("installed") << "/usr/lib/tessary" << "/usr/lib/tessary";
        QTest::addRow("a space") << "/media/usb stick/tessary" << "'/media/usb stick/tessary'";
        QTest::addRow("a quote") << "/srv/bob's/tessary" << "'/srv/bob'\\''s/tessary'";
        QTest::addRow("a dollar") << "/srv/$HOME" << "'/srv/$HOME'";
    }

    void copyCommandsQuoteThePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, quoted);
        QCOMPARE(ShellWords::quoted(folder), quoted);
        const QString message = RecordingFolder::copyFirst(folder);
        QVERIFY2(message.contains(QStringLiteral("\ncp -r %1 ~/tessary-my-voice\n").arg(quoted)), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("\ntessary-record ~/tessary-my-voice\n")), qPrintable(message));
    }
};

QTEST_MAIN(VoiceStoreTest)
#include "VoiceStoreTest.moc"
