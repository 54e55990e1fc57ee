// Loading the catalogue at start: sound on first, file not found naming the path, a good file
// loaded, a bad one leaving the catalogue as it was.

#include "CatalogTestSupport.h"

#include "core/ProgramError.h"
#include "state/Context.h"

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

class ContextCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void missingFileThrowsFileNotFound();
    void goodFileFillsTheCatalogue();
    void badFileThrowsWithPathAndLeavesTheCatalogue();
};

void ContextCatalogTest::missingFileThrowsFileNotFound()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Context context(dir.path(), nullptr);
    QVERIFY(context.soundOn()); // on at every start
    context.toggleSound();

    const QString path = dir.path() + QStringLiteral("/picdata.txt");
    bool thrown = false;
    try {
        context.loadCatalog();
    } catch (const ProgramError &e) {
        thrown = true;
        QCOMPARE(e.kind(), ProgramError::Kind::FileNotFound);
        QCOMPARE(e.path(), path);
        QVERIFY(e.message().contains(path));
    }
    QVERIFY(thrown);
    QVERIFY(!context.soundOn());
}

void ContextCatalogTest::goodFileFillsTheCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(QStringLiteral("picdata.txt")), sampleFile(FileShape::ItemPerLine)));
    Context context(dir.path(), nullptr);
    context.toggleSound();

    context.loadCatalog();

    // Reading the catalogue leaves the sound switch as it was.
    QVERIFY(!context.soundOn());
    QVERIFY(context.catalog() == sampleCatalog());
    QCOMPARE(context.catalog().count(3), 50);
    QCOMPARE(context.catalog().item(5, 2).word, QStringLiteral("word 5 2"));
}

void ContextCatalogTest::badFileThrowsWithPathAndLeavesTheCatalogue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picdata.txt"));
    QVERIFY(writeFile(path, "1\r\na.bmp,apple,a.wav\r\nnone\r\n"));
    Context context(dir.path(), nullptr);
    const Catalog before = context.catalog();
    context.toggleSound();

    bool thrown = false;
    try {
        context.loadCatalog();
    } catch (const ProgramError &e) {
        thrown = true;
        QCOMPARE(e.kind(), ProgramError::Kind::TypeMismatch);
        QCOMPARE(e.path(), path);
        QCOMPARE(e.line(), 3);
        QCOMPARE(e.field(), QStringLiteral("none"));
        QVERIFY(e.message().contains(path));
    }
    QVERIFY(thrown);
    QVERIFY(!context.soundOn());
    QVERIFY(context.catalog() == before);
}

QTEST_GUILESS_MAIN(ContextCatalogTest)
#include "ContextCatalogTest.moc"
