// Module1::LoadPicData: sound on first, file not found naming the path, a good file loaded.

#include "CatalogTestSupport.h"

#include "core/ProgramError.h"
#include "core/ProgramFolder.h"
#include "state/Module1.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace CatalogTest;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class LoadPicDataTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void missingFileThrowsFileNotFoundAfterSwitchingSoundOn();
    void goodFileFillsTheCatalogue();
    void badFileThrowsWithPathAndLeavesTheCatalogue();
};

void LoadPicDataTest::cleanup()
{
    ProgramFolder::setPathForTesting(QString());
}

void LoadPicDataTest::missingFileThrowsFileNotFoundAfterSwitchingSoundOn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ProgramFolder::setPathForTesting(dir.path());
    Module1::intSound = qint16(0);

    const QString path = dir.path() + QStringLiteral("/picdata.txt");
    bool thrown = false;
    try {
        Module1::LoadPicData();
    } catch (const ProgramError &e) {
        thrown = true;
        QCOMPARE(e.kind(), ProgramError::Kind::FileNotFound);
        QCOMPARE(e.path(), path);
        QVERIFY(e.message().contains(path));
    }
    QVERIFY(thrown);
    QVERIFY(Module1::intSound == 1);
}

void LoadPicDataTest::goodFileFillsTheCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("picdata.txt")), sampleFile(Layout::ItemPerLine)));
    ProgramFolder::setPathForTesting(dir.path());
    Module1::intSound = qint16(0);

    Module1::LoadPicData();

    QVERIFY(Module1::intSound == 1);
    QVERIFY(Module1::catalogue() == sampleCatalog());
    QCOMPARE(Module1::catalogue().count(3), 50);
    QCOMPARE(Module1::catalogue().item(5, 2).word, QStringLiteral("word 5 2"));
}

void LoadPicDataTest::badFileThrowsWithPathAndLeavesTheCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picdata.txt"));
    QVERIFY(writeFile(path, "1\r\na.bmp,apple,a.wav\r\nnone\r\n"));
    ProgramFolder::setPathForTesting(dir.path());
    const Catalog before = Module1::catalogue();
    Module1::intSound = qint16(0);

    bool thrown = false;
    try {
        Module1::LoadPicData();
    } catch (const ProgramError &e) {
        thrown = true;
        QCOMPARE(e.kind(), ProgramError::Kind::TypeMismatch);
        QCOMPARE(e.path(), path);
        QCOMPARE(e.line(), 3);
        QCOMPARE(e.field(), QStringLiteral("none"));
        QVERIFY(e.message().contains(path));
    }
    QVERIFY(thrown);
    QVERIFY(Module1::intSound == 1);
    QVERIFY(Module1::catalogue() == before);
}

QTEST_GUILESS_MAIN(LoadPicDataTest)
#include "LoadPicDataTest.moc"
