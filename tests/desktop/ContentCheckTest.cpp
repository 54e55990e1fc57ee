// tessary-check: one small program folder per problem, each reported once, in plain words, on
// the catalogue line it comes from, with the exit status the content deserves.

#include "media/WavWriter.h"
#include "support/ContentFixture.h"
#include "tools/tessary-check/ContentCheck.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <vector>

namespace {

using Severity = ContentCheck::Severity;

struct Item
{
    QString picture, word, sound;
};

// Five categories of three items each, every file present: p11.png, "w11", s11.wav and so on.
// Line 1 is the first count; item i of category k stands on line 4(k-1) + 1 + i.
class Content
{
public:
    Content()
    {
        for (int k = 1; k <= 5; ++k)
            for (int i = 1; i <= 3; ++i)
                m_items[k - 1].push_back(defaultItem(k, i));
    }

    static Item defaultItem(int k, int i)
    {
        const QString n = QStringLiteral("%1%2").arg(k).arg(i);
        return {QStringLiteral("p") + n + QStringLiteral(".png"), QStringLiteral("w") + n,
                QStringLiteral("s") + n + QStringLiteral(".wav")};
    }
    static int lineOf(int k, int i) { return 4 * (k - 1) + 1 + i; }

    Content &item(int k, int i, const Item &item)
    {
        m_items[k - 1][i - 1] = item;
        return *this;
    }
    Content &picture(int k, int i, const QString &name) { return item(k, i, {name, defaultItem(k, i).word, defaultItem(k, i).sound}); }
    Content &word(int k, int i, const QString &word) { return item(k, i, {defaultItem(k, i).picture, word, defaultItem(k, i).sound}); }
    Content &sound(int k, int i, const QString &name) { return item(k, i, {defaultItem(k, i).picture, defaultItem(k, i).word, name}); }
    Content &items(int k, int n)
    {
        m_items[k - 1].resize(n);
        for (int i = 1; i <= n; ++i)
            m_items[k - 1][i - 1] = defaultItem(k, i);
        return *this;
    }
    // Every field on a line of its own, as the format allows.
    Content &oneFieldToALine()
    {
        m_fieldPerLine = true;
        return *this;
    }

    QByteArray catalogue() const
    {
        QByteArray out;
        for (const std::vector<Item> &category : m_items) {
            out += QByteArray::number(qsizetype(category.size())) + "\r\n";
            for (const Item &it : category) {
                const QList<QString> fields{it.picture, it.word, it.sound};
                QByteArrayList quoted;
                for (const QString &f : fields)
                    quoted << "\"" + f.toUtf8() + "\"";
                out += quoted.join(m_fieldPerLine ? "\r\n" : ",") + "\r\n";
            }
        }
        return out;
    }

private:
    std::array<std::vector<Item>, 5> m_items;
    bool m_fieldPerLine = false;
};

QByteArray png(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray wav()
{
    return WavWriter::bytes(WavWriter::tone(22050, 50, {440}));
}

// "kind:path": png (a small picture), bigpng (one larger than a picture box), wav, text.
QByteArray fileOfKind(const QString &kind)
{
    if (kind == QLatin1String("png"))
        return png(40);
    if (kind == QLatin1String("bigpng"))
        return png(300);
    if (kind == QLatin1String("wav"))
        return wav();
    return "this is not what its name says\n";
}

// Writes the default files of every item, the answer cues, then extras, then removes some.
bool makeFolder(const QString &root, const QByteArray &catalogue, const QStringList &extra, const QStringList &removed)
{
    bool ok = ContentFixture::writeFile(root, QStringLiteral("picdata.txt"), catalogue);
    for (int k = 1; k <= 5; ++k) {
        for (int i = 1; i <= 3; ++i) {
            const Item it = Content::defaultItem(k, i);
            ok = ok && ContentFixture::writeFile(root, QStringLiteral("pics/") + it.picture, png(40));
            ok = ok && ContentFixture::writeFile(root, QStringLiteral("sounds/") + it.sound, wav());
        }
    }
    for (const char *cue : {"ding.wav", "boing.wav"})
        ok = ok && ContentFixture::writeFile(root, QStringLiteral("sounds/") + QLatin1String(cue), wav());
    for (const QString &spec : extra) {
        const QString kind = spec.section(QLatin1Char(':'), 0, 0);
        ok = ok && ContentFixture::writeFile(root, spec.section(QLatin1Char(':'), 1), fileOfKind(kind));
    }
    for (const QString &path : removed)
        ok = ok && QFile::remove(root + QLatin1Char('/') + path);
    return ok;
}

QString listed(const ContentCheck::Report &report)
{
    QStringList lines;
    for (const ContentCheck::Finding &f : report.findings)
        lines << ContentCheck::describe(f);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class ContentCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanContentPasses()
    {
        QTemporaryDir dir;
        QVERIFY(makeFolder(dir.path(), Content().catalogue(), {}, {}));
        const ContentCheck::Report report = ContentCheck::check(dir.path());
        QVERIFY2(report.findings.isEmpty(), qPrintable(listed(report)));
        QVERIFY(report.catalogueRead);
        QCOMPARE(report.items, 15);
        QVERIFY(report.passed());
    }

    // Each fixture holds exactly one thing wrong or worth a look, and gets exactly one finding.
    void oneFindingPerProblem_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<QStringList>("extraFiles");
        QTest::addColumn<QStringList>("removedFiles");
        QTest::addColumn<bool>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");

        const QStringList none;
        const QString longWord = QStringLiteral("hippopotamuses and giraffes");
        const QString endlessWord = QString(90, QLatin1Char('m'));

        QTest::addRow("picture missing") << Content().picture(1, 2, "gone.png").catalogue() << none << none << true
                                         << Content::lineOf(1, 2) << "Foods, item 2 (\"w12\"): the picture \"gone.png\" is missing from pics/";
        QTest::addRow("picture missing, one field to a line")
            << Content().picture(2, 3, "gone.png").oneFieldToALine().catalogue() << none << none << true
            << 1 + 9 + 1 + 2 * 3 + 1 << "Kitchen, item 3 (\"w23\"): the picture \"gone.png\" is missing";
        QTest::addRow("picture not an image") << Content().picture(1, 1, "broken.png").catalogue()
                                              << QStringList{"text:pics/broken.png"} << none << true << Content::lineOf(1, 1)
                                              << "the picture \"broken.png\" cannot be loaded";
        QTest::addRow("picture is a folder") << Content().picture(1, 1, "album").catalogue()
                                             << QStringList{"png:pics/album/inside.png"} << none << true
                                             << Content::lineOf(1, 1) << "the picture \"album\" cannot be loaded";
        QTest::addRow("no picture named") << Content().picture(3, 1, "").catalogue() << none << none << true
                                          << Content::lineOf(3, 1) << "Around the House, item 1 (\"w31\"): no picture file is named";
        QTest::addRow("picture larger than its box") << Content().picture(1, 3, "big.png").catalogue()
                                                     << QStringList{"bigpng:pics/big.png"} << none << false
                                                     << Content::lineOf(1, 3) << "is 300 x 300 pixels; a picture box shows only its top left 133 x 133";
        QTest::addRow("sound missing") << Content().sound(4, 2, "gone.wav").catalogue() << none << none << true
                                       << Content::lineOf(4, 2) << "Clothing, item 2 (\"w42\"): the sound \"gone.wav\" is missing from sounds/: the program plays its chime instead";
        QTest::addRow("sound not a WAV") << Content().sound(5, 1, "noise.wav").catalogue()
                                         << QStringList{"text:sounds/noise.wav"} << none << true << Content::lineOf(5, 1)
                                         << "Animals, item 1 (\"w51\"): the sound \"noise.wav\" is no WAV file the program can play";
        QTest::addRow("no sound named") << Content().sound(2, 2, "").catalogue() << none << none << true
                                        << Content::lineOf(2, 2) << "no sound file is named";
        QTest::addRow("picture found only in another letter case")
            << Content().picture(1, 1, "P11.PNG").catalogue() << none << none << false << Content::lineOf(1, 1)
            << "the picture \"P11.PNG\" is found only as \"pics/p11.png\"";
        QTest::addRow("sound found only in another letter case")
            << Content().sound(1, 1, "S11.wav").catalogue() << none << none << false << Content::lineOf(1, 1)
            << "the sound \"S11.wav\" is found only as \"sounds/s11.wav\"";
        QTest::addRow("several files differ only in letter case")
            << Content().picture(1, 1, "TWIN.png").catalogue() << QStringList{"png:pics/Twin.png", "png:pics/twin.png"}
            << none << true << Content::lineOf(1, 1) << "several files there differ from it only in letter case";
        QTest::addRow("picture name climbs out of pics") << Content().picture(1, 2, "../picdata.txt").catalogue() << none
                                                         << none << true << Content::lineOf(1, 2)
                                                         << "the picture \"../picdata.txt\" leads outside the folder pics/";
        QTest::addRow("sound name is absolute") << Content().sound(1, 2, "/etc/hostname").catalogue() << none << none
                                                << true << Content::lineOf(1, 2)
                                                << "the sound \"/etc/hostname\" leads outside the folder sounds/";
        QTest::addRow("category with no items") << Content().items(3, 0).catalogue() << none << none << false << 0
                                                << "Around the House has no items: Learn shows a message instead of opening";
        QTest::addRow("category too small for the Match Game")
            << Content().items(4, 2).catalogue() << none << none << true << Content::lineOf(4, 1)
            << "Clothing has 2 items: the Match Game needs at least 3 and will not start";
        QTest::addRow("word repeated in a category, other letter case")
            << Content().word(5, 3, "W51").catalogue() << none << none << true << Content::lineOf(5, 3)
            << "Animals, item 3 (\"W51\"): the same word as item 1 (line 18)";
        QTest::addRow("word shown smaller") << Content().word(2, 1, longWord).catalogue() << none << none << false
                                            << Content::lineOf(2, 1) << "is too wide for the word label at 48 pixels and will be shown smaller, at ";
        QTest::addRow("word too wide even at the smallest size")
            << Content().word(2, 1, endlessWord).catalogue() << none << none << true << Content::lineOf(2, 1)
            << "too wide for the word label even at the smallest size, 10 pixels";
        QTest::addRow("answer cue missing") << Content().catalogue() << none << QStringList{"sounds/boing.wav"} << true
                                            << 0 << "The Match Game's answer cue: the sound \"boing.wav\" is missing";
    }

    void oneFindingPerProblem()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(QStringList, extraFiles);
        QFETCH(QStringList, removedFiles);
        QFETCH(bool, problem);
        QFETCH(int, line);
        QFETCH(QString, says);

        QTemporaryDir dir;
        QVERIFY(makeFolder(dir.path(), catalogue, extraFiles, removedFiles));
        const ContentCheck::Report report = ContentCheck::check(dir.path());

        QVERIFY2(report.findings.size() == 1, qPrintable(listed(report)));
        const ContentCheck::Finding &finding = report.findings.first();
        QVERIFY2(finding.text.contains(says), qPrintable(finding.text));
        QCOMPARE(finding.severity, problem ? Severity::Problem : Severity::Warning);
        QCOMPARE(finding.line, line);
        // Warnings alone never fail the content.
        QCOMPARE(report.passed(), !problem);
    }

    // A catalogue the program cannot read ends it at start: the check says where and stops there,
    // even though the fixture also names a picture that is missing.
    void catalogueErrorStopsTheCheck_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");

        const QByteArray item = "\"gone.png\",\"w\",\"s11.wav\"\r\n";
        QTest::addRow("an item missing a field")
            << QByteArray("3\r\n" + item + item + "\"p11.png\",\"w\"\r\n3\r\n" + item + item + item)
            << 6 << "Type mismatch. The count of category 2 is not a number. The field reads \"gone.png\"";
        QTest::addRow("count above 50") << QByteArray("51\r\n" + item.repeated(51)) << 1
                                        << "Subscript out of range. Category 1 announces 51 items; at most 50 fit. The field reads \"51\"";
        QTest::addRow("file ends early") << QByteArray("1\r\n" + item + "0\r\n0\r\n") << 4
                                         << "Input past end of file. The file ends before the count of category 4";
        QTest::addRow("no catalogue at all") << QByteArray() << 0 << "There is no readable picdata.txt";
    }

    void catalogueErrorStopsTheCheck()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(int, line);
        QFETCH(QString, says);

        QTemporaryDir dir;
        QVERIFY(makeFolder(dir.path(), catalogue, {}, catalogue.isEmpty() ? QStringList{"picdata.txt"} : QStringList{}));
        const ContentCheck::Report report = ContentCheck::check(dir.path());

        QVERIFY2(report.findings.size() == 1, qPrintable(listed(report)));
        QVERIFY2(report.findings.first().text.contains(says), qPrintable(report.findings.first().text));
        QCOMPARE(report.findings.first().severity, Severity::Problem);
        QCOMPARE(report.findings.first().line, line);
        QVERIFY(!report.catalogueRead);
        QVERIFY(!report.passed());
    }

    // Several problems of one folder all come in one run, in catalogue order.
    void everyProblemInOneRun()
    {
        QTemporaryDir dir;
        const QByteArray catalogue = Content().picture(1, 1, "gone.png").sound(3, 2, "gone.wav").word(5, 2, "w51").catalogue();
        QVERIFY(makeFolder(dir.path(), catalogue, {}, {}));
        const ContentCheck::Report report = ContentCheck::check(dir.path());
        QVERIFY2(report.findings.size() == 3, qPrintable(listed(report)));
        QCOMPARE(report.findings[0].line, Content::lineOf(1, 1));
        QCOMPARE(report.findings[1].line, Content::lineOf(3, 2));
        QCOMPARE(report.findings[2].line, Content::lineOf(5, 2));
        QCOMPARE(report.count(Severity::Problem), 3);
    }

    void shippedContentPasses()
    {
        const ContentCheck::Report report = ContentCheck::check(qEnvironmentVariable("TESSARY_SOURCE_DIR") + QStringLiteral("/content"));
        QVERIFY(report.catalogueRead);
        QVERIFY(report.items > 0);
        QVERIFY2(report.passed(), qPrintable(listed(report)));
    }

    // The program itself: its folder by default (the one beside its real file), its report on
    // standard output, and its exit status.
    void programExitStatus_data()
    {
        QTest::addColumn<QString>("fixture"); // "": no folder given; "missing", "small", "clean"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");

        QTest::addRow("no folder: the shipped content beside it") << "" << 0 << "Checking " + qEnvironmentVariable("TESSARY_PROGRAM_DIR");
        QTest::addRow("a problem fails") << "missing" << 1 << "Problem: picdata.txt line 3: Foods, item 2";
        QTest::addRow("a warning alone passes") << "case" << 0 << "Warning: picdata.txt line 2:";
        QTest::addRow("a folder that does not exist") << "nowhere" << 1 << "There is no readable picdata.txt";
    }

    void programExitStatus()
    {
        QFETCH(QString, fixture);
        QFETCH(int, status);
        QFETCH(QString, says);

        QTemporaryDir dir;
        QStringList args;
        if (fixture == QLatin1String("missing")) {
            QVERIFY(makeFolder(dir.path(), Content().picture(1, 2, "gone.png").catalogue(), {}, {}));
            args << dir.path();
        } else if (fixture == QLatin1String("case")) {
            QVERIFY(makeFolder(dir.path(), Content().picture(1, 1, "P11.png").catalogue(), {}, {}));
            args << dir.path();
        } else if (fixture == QLatin1String("nowhere")) {
            args << dir.path() + QStringLiteral("/nowhere");
        }

        QProcess check;
        check.setWorkingDirectory(QDir::tempPath()); // never the program folder
        check.start(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-check"), args);
        QVERIFY(check.waitForFinished(60000));
        const QString out = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.contains(says), qPrintable(out));
        QCOMPARE(check.exitCode(), status);
    }
};

QTEST_MAIN(ContentCheckTest)
#include "ContentCheckTest.moc"
