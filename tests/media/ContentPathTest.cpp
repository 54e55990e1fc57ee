// Content paths: names joined as they stand, found in another letter case when that is the only
// match, and never leading out of pics/ or sounds/.

#include "support/ContentFixture.h"

#include "media/ContentPath.h"

#include <QTemporaryDir>
#include <QtTest>

using Found = ContentPath::Found;
Q_DECLARE_METATYPE(ContentPath::Found)

class ContentPathTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resolvesAgainstTheFolder_data();
    void resolvesAgainstTheFolder();
    void twinNameIsBesideThePicture_data();
    void twinNameIsBesideThePicture();

private:
    QTemporaryDir m_root;
};

void ContentPathTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString root = m_root.path();
    using ContentFixture::makeFolder;
    using ContentFixture::writeFile;
    QVERIFY(writeFile(root, "picdata.txt", "1,2,3,4,5\n"));
    QVERIFY(writeFile(root, "pics/cat.bmp", "x"));
    QVERIFY(writeFile(root, "pics/ space.bmp", "x"));
    QVERIFY(writeFile(root, "pics/Mixed.BMP", "x"));
    QVERIFY(writeFile(root, "pics/twin.bmp", "x"));
    QVERIFY(writeFile(root, "pics/TWIN.bmp", "x"));
    QVERIFY(writeFile(root, "pics/sub/dog.bmp", "x"));
    QVERIFY(writeFile(root, "pics/Deep/Er/fox.bmp", "x"));
    QVERIFY(makeFolder(root, "pics/a"));
    // Made on a system that ignores letter case: the sounds folder itself is capitalised.
    QVERIFY(writeFile(root, "Sounds/cat.wav", "x"));
    QVERIFY(writeFile(root, "Sounds/ding.wav", "x"));
}

void ContentPathTest::resolvesAgainstTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Found>("found");
    QTest::addColumn<QString>("path"); // relative to the program folder; empty when outside

    const QString pics = ContentPath::pictureFolder;
    const QString sounds = ContentPath::soundFolder;
    const QString root = m_root.path();

    QTest::addRow("plain name") << pics << "cat.bmp" << Found::Exact << "pics/cat.bmp";
    QTest::addRow("leading space kept") << pics << " space.bmp" << Found::Exact << "pics/ space.bmp";
    QTest::addRow("leading space not trimmed") << pics << " cat.bmp" << Found::Missing << "pics/ cat.bmp";
    QTest::addRow("trailing space not trimmed") << pics << "cat.bmp " << Found::Missing << "pics/cat.bmp ";
    QTest::addRow("subfolder") << pics << "sub/dog.bmp" << Found::Exact << "pics/sub/dog.bmp";
    QTest::addRow("other case, one match") << pics << "MIXED.bmp" << Found::OtherCase << "pics/Mixed.BMP";
    QTest::addRow("other case in every folder")
        << pics << "deep/ER/FOX.BMP" << Found::OtherCase << "pics/Deep/Er/fox.bmp";
    QTest::addRow("other case, two matches") << pics << "Twin.bmp" << Found::Ambiguous << "pics/Twin.bmp";
    QTest::addRow("exact name beats other cases") << pics << "twin.bmp" << Found::Exact << "pics/twin.bmp";
    QTest::addRow("no match") << pics << "horse.bmp" << Found::Missing << "pics/horse.bmp";
    QTest::addRow("no match in subfolder") << pics << "sub/cat.bmp" << Found::Missing << "pics/sub/cat.bmp";
    QTest::addRow("missing subfolder") << pics << "none/cat.bmp" << Found::Missing << "pics/none/cat.bmp";
    QTest::addRow("dot-dot staying inside") << pics << "a/../cat.bmp" << Found::Exact << "pics/a/../cat.bmp";
    QTest::addRow("dot-dot staying inside, other case")
        << pics << "A/../CAT.bmp" << Found::OtherCase << "pics/a/../cat.bmp";
    QTest::addRow("dot-dot out of pics") << pics << "../picdata.txt" << Found::Outside << "";
    QTest::addRow("dot-dot out and back in") << pics << "../pics/cat.bmp" << Found::Outside << "";
    QTest::addRow("dot-dot out from a subfolder") << pics << "sub/../../picdata.txt" << Found::Outside << "";
    QTest::addRow("absolute name of a file that exists") << pics << root + "/pics/cat.bmp" << Found::Outside << "";
    QTest::addRow("empty name is the folder itself") << pics << "" << Found::Exact << "pics/";
    QTest::addRow("folder in other case") << sounds << "cat.wav" << Found::OtherCase << "Sounds/cat.wav";
    QTest::addRow("cue") << sounds << "ding.wav" << Found::OtherCase << "Sounds/ding.wav";
    QTest::addRow("missing under folder in other case") << sounds << "dog.wav" << Found::Missing << "sounds/dog.wav";
    QTest::addRow("dot-dot out of sounds") << sounds << "../pics/cat.bmp" << Found::Outside << "";
}

void ContentPathTest::resolvesAgainstTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(Found, found);
    QFETCH(QString, path);

    const QString root = m_root.path();
    const ContentPath::Resolution r = ContentPath::resolve(root, folder, name);
    QCOMPARE(r.formed, root + "/" + folder + "/" + name);
    QCOMPARE(r.found, found);
    QCOMPARE(r.path, path.isEmpty() ? QString() : root + "/" + path);
    QCOMPARE(r.exists(), found == Found::Exact || found == Found::OtherCase);
    if (r.exists())
        QVERIFY(QFileInfo::exists(r.path));
}

void ContentPathTest::twinNameIsBesideThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("twin");
    QTest::addRow("png") << "cat.png"
                         << "cat@2x.png";
    QTest::addRow("two dots") << "ice.cube.png"
                              << "ice.cube@2x.png";
    QTest::addRow("subfolder") << "farm/cow.png"
                               << "farm/cow@2x.png";
    QTest::addRow("dot in a folder, none in the name") << "farm.v2/cow"
                                                       << "farm.v2/cow@2x";
    QTest::addRow("no suffix") << "cow"
                               << "cow@2x";
    QTest::addRow("hidden file") << ".cow"
                                 << ".cow@2x";
    QTest::addRow("upper-case suffix") << "Cow.PNG"
                                       << "Cow@2x.PNG";
}

void ContentPathTest::twinNameIsBesideThePicture()
{
    QFETCH(QString, name);
    QFETCH(QString, twin);
    QCOMPARE(ContentPath::twinName(name), twin);
}

QTEST_APPLESS_MAIN(ContentPathTest)
#include "ContentPathTest.moc"
