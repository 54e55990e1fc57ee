// CatalogReader::read against small inline files: expected catalogues and expected errors.

#include "CatalogTestSupport.h"

#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace CatalogTest;

Q_DECLARE_METATYPE(Catalog)

namespace {

using Kind = ProgramError::Kind;

const QByteArray fourEmptyCategories = "0\r\n0\r\n0\r\n0\r\n";

// A file whose category 1 holds the one item on line 2 and whose other categories are empty.
QByteArray oneItemFile(const QByteArray &itemLine)
{
    return "1\r\n" + itemLine + "\r\n" + fourEmptyCategories;
}

Catalog oneItem(const QString &picture, const QString &word, const QString &sound)
{
    return catalogOf(
        {{count(1), {{picture, word, sound}}}, {count(0), {}}, {count(0), {}}, {count(0), {}}, {count(0), {}}});
}

QString show(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// The first difference between two catalogues in words, or nothing when they are equal.
QString firstDifference(const Catalog &actual, const Catalog &expected)
{
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        if (actual.count(k) != expected.count(k))
            return QStringLiteral("count of category %1: %2, expected %3")
                .arg(k)
                .arg(actual.count(k))
                .arg(expected.count(k));
        for (int i = 1; i <= Catalog::capacity; ++i) {
            const Catalog::Item &a = actual.item(k, i), &e = expected.item(k, i);
            const QString fields[3][2] = {{a.picture, e.picture}, {a.word, e.word}, {a.sound, e.sound}};
            for (int f = 0; f < 3; ++f) {
                if (fields[f][0] != fields[f][1])
                    return QStringLiteral("category %1 item %2 field %3: %4, expected %5")
                        .arg(k)
                        .arg(i)
                        .arg(f + 1)
                        .arg(show(fields[f][0]), show(fields[f][1]));
            }
        }
    }
    if (!(actual == expected))
        return QStringLiteral("catalogues differ");
    return {};
}

QString describe(const ProgramError &e)
{
    return e.message();
}

QByteArray itemLines(int category, int n, int first = 1)
{
    QByteArray out;
    for (int i = first; i < first + n; ++i)
        out += QStringLiteral("c%1i%2.bmp,word %1 %2,c%1i%2.wav\r\n").arg(category).arg(i).toUtf8();
    return out;
}

} // namespace

class CatalogReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void loads_data();
    void loads();
    void fails_data();
    void fails();
    void layoutsGiveTheSameCatalogue();
    void itemLinesAreReported_data();
    void itemLinesAreReported();
    void tinyInputs();
    void everyPrefixOfAGoodFileIsHandled();
    void randomInputsAreHandled();
    void largeDegenerateInputs();
};

void CatalogReaderTest::loads_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Catalog>("expected");

    const Catalog sample = sampleCatalog();
    QTest::newRow("3,0,50,1,2 items, one field per line") << sampleFile(FileShape::FieldPerLine) << sample;
    QTest::newRow("3,0,50,1,2 items, one item per line") << sampleFile(FileShape::ItemPerLine) << sample;
    QTest::newRow("3,0,50,1,2 items, all on one line") << sampleFile(FileShape::OneLine) << sample;
    QTest::newRow("3,0,50,1,2 items, quoted") << sampleFile(FileShape::ItemPerLine, "\r\n", true) << sample;
    QTest::newRow("LF line ends") << sampleFile(FileShape::ItemPerLine, "\n") << sample;
    QTest::newRow("lone CR line ends") << sampleFile(FileShape::ItemPerLine, "\r") << sample;
    QTest::newRow("LF line ends, one field per line") << sampleFile(FileShape::FieldPerLine, "\n") << sample;
    {
        QByteArray mixed = sampleFile(FileShape::FieldPerLine);
        mixed.replace(QByteArray("c1i2.bmp\r\n"), QByteArray("c1i2.bmp\n"))
            .replace(QByteArray("\r\n0\r\n"), QByteArray("\r0\n"));
        QTest::newRow("mixed line ends") << mixed << sample;
    }
    QTest::newRow("no line end after the last field") << sampleFile(FileShape::ItemPerLine).chopped(2) << sample;
    QTest::newRow("text after category 5 ignored")
        << sampleFile(FileShape::ItemPerLine) + "surplus,fields,7\r\n\"unclosed, quote\r\nabc" << sample;
    QTest::newRow("surplus fields on the last item's line ignored") << sampleFile(FileShape::ItemPerLine).chopped(2)
            + ",extra,42,\"x\"\r\n" << sample;

    const Catalog apple = oneItem("a.bmp", "apple", "a.wav");
    QTest::newRow("unquoted") << oneItemFile("a.bmp,apple,a.wav") << apple;
    QTest::newRow("quoted") << oneItemFile("\"a.bmp\",\"apple\",\"a.wav\"") << apple;
    QTest::newRow("quoted and unquoted mixed") << oneItemFile("\"a.bmp\",apple,\"a.wav\"") << apple;
    QTest::newRow("leading spaces dropped outside quotes") << oneItemFile("   a.bmp,  apple,         a.wav") << apple;
    QTest::newRow("leading spaces before quotes dropped")
        << oneItemFile("  \"a.bmp\",   \"apple\", \"a.wav\"") << apple;
    QTest::newRow("trailing spaces of unquoted fields dropped") << oneItemFile("a.bmp   ,apple \t, a.wav  ") << apple;
    QTest::newRow("tabs count as spaces in front") << oneItemFile("\ta.bmp,\t apple,\t\"a.wav\"") << apple;
    QTest::newRow("text after a closing quote skipped")
        << oneItemFile("\"a.bmp\"junk,\"apple\"  ,\"a.wav\" x\"y") << apple;
    QTest::newRow("one field per line") << QByteArray("1\r\na.bmp\r\napple\r\na.wav\r\n0\r\n0\r\n0\r\n0\r\n") << apple;
    QTest::newRow("blank and blank-looking lines skipped")
        << QByteArray("\r\n  \r\n1\r\n\r\na.bmp, apple\r\n\t \r\n\r\na.wav\r\n\r\n0\r\n\r\n0\n\n0\r\r0\r\n\r\n\r\n")
        << apple;
    QTest::newRow("last field at the end of the file") << QByteArray("0\r\n0\r\n0\r\n0\r\n1\r\na.bmp,apple,a.wav")
                                                       << catalogOf({{count(0), {}},
                                                                     {count(0), {}},
                                                                     {count(0), {}},
                                                                     {count(0), {}},
                                                                     {count(1), {{"a.bmp", "apple", "a.wav"}}}});

    QTest::newRow("commas inside quotes")
        << oneItemFile("\"x, y.bmp\",\"salt, pepper\",\",\"") << oneItem("x, y.bmp", "salt, pepper", ",");
    QTest::newRow("spaces inside quotes kept")
        << oneItemFile("\"  a.bmp\",\" apple pie \",\"a.wav  \"") << oneItem("  a.bmp", " apple pie ", "a.wav  ");
    QTest::newRow("inner spaces of unquoted fields kept")
        << oneItemFile("a b.bmp,apple  pie,a  .wav") << oneItem("a b.bmp", "apple  pie", "a  .wav");
    QTest::newRow("unclosed quote runs to the end of its line")
        << oneItemFile("a.bmp,apple,\"a.wav, b.wav") << oneItem("a.bmp", "apple", "a.wav, b.wav");
    QTest::newRow("quote inside an unquoted field kept")
        << oneItemFile("a\"b.bmp,apple\",a.wav") << oneItem("a\"b.bmp", "apple\"", "a.wav");
    QTest::newRow("empty fields") << oneItemFile(",,") << oneItem("", "", "");
    QTest::newRow("empty quoted fields") << oneItemFile("\"\",\"\" , \"\"") << oneItem("", "", "");
    QTest::newRow("comma before a line end leaves an empty field")
        << QByteArray("1\r\na.bmp,apple,\r\n0\r\n0\r\n0\r\n0\r\n") << oneItem("a.bmp", "apple", "");
    QTest::newRow("NUL bytes kept") << oneItemFile(QByteArray("a\0b,apple,a.wav", 15))
                                    << oneItem(QString::fromLatin1("a\0b", 3), "apple", "a.wav");
    QTest::newRow("unclosed quote runs to the end of the file")
        << QByteArray("0\r\n0\r\n0\r\n0\r\n1\r\na.bmp,apple,\"a.wav, more")
        << catalogOf({{count(0), {}},
                      {count(0), {}},
                      {count(0), {}},
                      {count(0), {}},
                      {count(1), {{"a.bmp", "apple", "a.wav, more"}}}});

    // Counts.
    QTest::newRow("empty count gives no items") << QByteArray("1\r\na.bmp,apple,a.wav\r\n,0,  ,0\r\n")
                                                << catalogOf({{count(1), {{"a.bmp", "apple", "a.wav"}}},
                                                              {count(0), {}},
                                                              {count(0), {}},
                                                              {count(0), {}},
                                                              {count(0), {}}});
    QTest::newRow("empty count at a line end")
        << QByteArray("0,\r\n0\r\n0\r\n0\r\n")
        << catalogOf({{count(0), {}}, {count(0), {}}, {count(0), {}}, {count(0), {}}, {count(0), {}}});
    QTest::newRow("count with spaces and leading zeros")
        << QByteArray("  001  \r\na.bmp,apple,a.wav\r\n000\r\n0\t\r\n 0\r\n0\r\n") << apple;
    QTest::newRow("quoted counts read like unquoted ones")
        << QByteArray("\" 1 \"\r\na.bmp,apple,a.wav\r\n\"0\",\"\",0,0\r\n")
        << catalogOf({{count(1), {{"a.bmp", "apple", "a.wav"}}},
                      {count(0), {}},
                      {count(0), {}},
                      {count(0), {}},
                      {count(0), {}}});
    QTest::newRow("a number landing on a count is taken as the count")
        << QByteArray("1\r\na,b,c,1\r\nd,e,f\r\n0\r\n0\r\n0\r\n")
        << catalogOf({{count(1), {{"a", "b", "c"}}},
                      {count(1), {{"d", "e", "f"}}},
                      {count(0), {}},
                      {count(0), {}},
                      {count(0), {}}});
    QTest::newRow("50 items fit")
        << "50\r\n" + itemLines(1, 50) + fourEmptyCategories
        << catalogOf({{count(50), itemsOf(1, 50)}, {count(0), {}}, {count(0), {}}, {count(0), {}}, {count(0), {}}});

    // Decoding.
    const Catalog cafe = oneItem(QString::fromUtf8("caf\xC3\xA9.bmp"), QString::fromUtf8("caf\xC3\xA9"), "c.wav");
    QTest::newRow("UTF-8") << oneItemFile("caf\xC3\xA9.bmp,caf\xC3\xA9,c.wav") << cafe;
    QTest::newRow("UTF-8 with byte-order mark")
        << "\xEF\xBB\xBF" + oneItemFile("caf\xC3\xA9.bmp,caf\xC3\xA9,c.wav") << cafe;
    QTest::newRow("Windows-1252") << oneItemFile("caf\xE9.bmp,caf\xE9,c.wav") << cafe;
    QTest::newRow("Windows-1252 0x80 is the euro sign")
        << oneItemFile("e.bmp,\x80 5,e.wav") << oneItem("e.bmp", QString::fromUtf16(u"\u20AC 5"), "e.wav");
    QTest::newRow("Windows-1252 0x80..0x9F")
        << oneItemFile("\x80\x81\x82\x83\x84\x85\x86\x87,\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90,"
                       "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\xA0\xFF")
        << oneItem(QString::fromUtf16(u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021"),
                   QString::fromUtf16(u"\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F\u0090"),
                   QString::fromUtf16(u"\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D"
                                      u"\u017E\u0178\u00A0\u00FF"));
    QTest::newRow("one invalid byte makes the whole file Windows-1252")
        << oneItemFile("caf\xC3\xA9.bmp,caf\xE9,c.wav")
        << oneItem(QString::fromUtf16(u"caf\u00C3\u00A9.bmp"), QString::fromUtf16(u"caf\u00E9"), "c.wav");
    QTest::newRow("overlong UTF-8 is not UTF-8")
        << oneItemFile("\xC0\xAF,\xE0\x80\xAF,x")
        << oneItem(QString::fromUtf16(u"\u00C0\u00AF"), QString::fromUtf16(u"\u00E0\u20AC\u00AF"), "x");
    QTest::newRow("UTF-8 surrogate code points are not UTF-8")
        << oneItemFile("\xED\xA0\x80,w,s") << oneItem(QString::fromUtf16(u"\u00ED\u00A0\u20AC"), "w", "s");
    QTest::newRow("UTF-8 outside the BMP")
        << oneItemFile("\xF0\x9F\x8D\x8E.bmp,apple \xF0\x9F\x8D\x8E,a.wav")
        << oneItem(QString::fromUtf16(u"\U0001F34E.bmp"), QString::fromUtf16(u"apple \U0001F34E"), "a.wav");
    QTest::newRow("byte-order mark only at the start")
        << "\xEF\xBB\xBF"
            + oneItemFile("\xEF\xBB\xBF"
                          "a.bmp,apple,a.wav")
        << oneItem(QString(QChar(0xFEFF)) + QStringLiteral("a.bmp"), "apple", "a.wav");
}

void CatalogReaderTest::loads()
{
    QFETCH(QByteArray, input);
    QFETCH(Catalog, expected);

    ProgramError error(Kind::FileNotFound, QStringLiteral("untouched"));
    const std::optional<Catalog> catalog = readCatalog(input, &error);
    QVERIFY2(catalog, qPrintable(QStringLiteral("read failed: ") + describe(error)));
    const QString difference = firstDifference(*catalog, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CatalogReaderTest::fails_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("hasField");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("detailPart");

    const int eof = int(Kind::InputPastEndOfFile);
    const int subscript = int(Kind::SubscriptOutOfRange);
    const int mismatch = int(Kind::TypeMismatch);

    // Input past end of file: the last line of the file, no field.
    QTest::newRow("empty file") << QByteArray() << eof << 0 << false << QString() << "the count of category 1";
    QTest::newRow("byte-order mark only")
        << QByteArray("\xEF\xBB\xBF") << eof << 0 << false << QString() << "category 1";
    QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n\t\r\n") << eof << 3 << false << QString()
                                      << "category 1";
    QTest::newRow("count without items") << QByteArray("3\r\n") << eof << 1 << false << QString()
                                         << "item 1 of category 1 (its picture file name)";
    QTest::newRow("fields run out inside an item") << QByteArray("1\r\na.bmp,apple") << eof << 2 << false << QString()
                                                   << "item 1 of category 1 (its sound file name)";
    QTest::newRow("trailing comma at the end announces nothing")
        << QByteArray("1\r\na.bmp,apple,") << eof << 2 << false << QString()
        << "item 1 of category 1 (its sound file name)";
    QTest::newRow("last line counted after blank lines")
        << QByteArray("1\r\na.bmp,apple\r\n\r\n  \r\n") << eof << 4 << false << QString() << "(its sound file name)";
    QTest::newRow("category 5 missing") << fourEmptyCategories << eof << 4 << false << QString()
                                        << "the count of category 5";
    QTest::newRow("an item with a missing field shifts into running out")
        << oneItemFile("a.bmp,apple") << eof << 6 << false << QString() << "the count of category 5";
    QTest::newRow("fewer items than announced, numbers only") << QByteArray("2\r\n1,2,3\r\n0\r\n0\r\n0\r\n0\r\n") << eof
                                                              << 6 << false << QString() << "the count of category 3";
    QTest::newRow("item missing in category 2") << QByteArray("0\r\n2\r\na,b,c\r\n") << eof << 3 << false << QString()
                                                << "item 2 of category 2 (its picture file name)";
    QTest::newRow("49 of 51 items given") << "51\r\n" + itemLines(1, 49) << eof << 50 << false << QString()
                                          << "item 50 of category 1 (its picture file name)";
    QTest::newRow("unclosed quote swallows the rest of its line")
        << QByteArray("1\r\n\"a.bmp,apple,a.wav\r\n0\r\n0\r\n0\r\n0\r\n") << eof << 6 << false << QString()
        << "the count of category 4";

    // Subscript out of range: after items 1..50, on the count's line, naming the count.
    QTest::newRow("51 items") << "51\r\n" + itemLines(1, 51) + fourEmptyCategories << subscript << 1 << true << "51"
                              << "Category 1 announces 51 items; at most 50 fit.";
    QTest::newRow("51 announced, 50 given") << "51\r\n" + itemLines(1, 50) << subscript << 1 << true << "51"
                                            << "Category 1";
    QTest::newRow("51 items in category 3") << "0\r\n0\r\n\r\n  51  \r\n" + itemLines(3, 51) + "0\r\n0\r\n"
                                            << subscript << 4 << true << "51"
                                            << "Category 3";
    QTest::newRow("huge count saturates")
        << "99999999999999999999\r\n" + itemLines(1, 50) << subscript << 1 << true << "99999999999999999999"
        << "announces 99999999999999999999 items";
    QTest::newRow("quoted count of 60") << "0\r\n\"60\"\r\n" + itemLines(2, 50) << subscript << 2 << true << "60"
                                        << "Category 2 announces 60 items";

    // Type mismatch: a count that is not plain digits, on the count's line, naming its text.
    QTest::newRow("text count") << QByteArray("abc\r\n") << mismatch << 1 << true << "abc"
                                << "The count of category 1 is not a number.";
    QTest::newRow("negative count") << QByteArray("0\r\n-1\r\n") << mismatch << 2 << true << "-1"
                                    << "The count of category 2 is negative.";
    QTest::newRow("a lone minus is no number") << QByteArray("0\r\n-\r\n") << mismatch << 2 << true << "-"
                                               << "The count of category 2 is not a number.";
    QTest::newRow("count with a plus sign") << QByteArray("+2\r\n") << mismatch << 1 << true << "+2"
                                            << "category 1";
    QTest::newRow("count with a decimal point") << QByteArray("1.5\r\n") << mismatch << 1 << true << "1.5"
                                                << "category 1";
    QTest::newRow("count with an exponent") << QByteArray("1e1\r\n") << mismatch << 1 << true << "1e1"
                                            << "category 1";
    QTest::newRow("count with an inner space") << QByteArray("1 2\r\n") << mismatch << 1 << true << "1 2"
                                               << "category 1";
    QTest::newRow("count in full-width digits")
        << QByteArray("\xEF\xBC\x91\r\n") << mismatch << 1 << true << QString::fromUtf16(u"\uFF11") << "category 1";
    QTest::newRow("quoted text count") << QByteArray("\"two\"\r\n") << mismatch << 1 << true << "two"
                                       << "category 1";
    QTest::newRow("text count in category 5")
        << QByteArray("0\r\n0\r\n0\r\n0\r\nfive\r\n") << mismatch << 5 << true << "five"
        << "The count of category 5 is not a number.";
    QTest::newRow("surplus field lands on the next count")
        << oneItemFile("a.bmp,apple,a.wav,extra") << mismatch << 2 << true << "extra"
        << "category 2";
    QTest::newRow("3 announced, 2 given") << QByteArray(
        "3\r\na.bmp,apple,a.wav\r\nb.bmp,bee,b.wav\r\n2\r\nc.bmp,cat,c.wav\r\nd.bmp,dog,d.wav\r\n0\r\n0\r\n0\r\n")
                                          << mismatch << 5 << true << "c.wav"
                                          << "category 2";
    QTest::newRow("more items than announced")
        << QByteArray("1\r\na.bmp,apple,a.wav\r\nd.bmp,dog,d.wav\r\n0\r\n0\r\n0\r\n0\r\n") << mismatch << 3 << true
        << "d.bmp"
        << "category 2";
    QTest::newRow("missing field in the middle of a one-field-per-line file")
        << QByteArray("2\r\na.bmp\r\napple\r\na.wav\r\nb.bmp\r\nb.wav\r\n0\r\n0\r\n0\r\n0\r\n") << eof << 10 << false
        << QString() << "the count of category 5";
    QTest::newRow("a line end closes an open quote")
        << QByteArray("1\r\na.bmp,\"apple\r\npie\",a.wav\r\n0,0,0,0\r\n") << mismatch << 3 << true << "a.wav"
        << "category 2";
    QTest::newRow("line counted across blank lines")
        << QByteArray("0\r\n\r\n\r\nbad\r\n") << mismatch << 4 << true << "bad"
        << "category 2";
    QTest::newRow("LF lines") << QByteArray("0\n0\n0\nbad\n") << mismatch << 4 << true << "bad"
                              << "category 4";
    QTest::newRow("CR lines") << QByteArray("0\r0\r0\rbad") << mismatch << 4 << true << "bad"
                              << "category 4";
    QTest::newRow("LF CR is two line ends") << QByteArray("0\n\rbad") << mismatch << 3 << true << "bad"
                                            << "category 2";
    QTest::newRow("byte-order mark in a Windows-1252 file is text")
        << QByteArray("\xEF\xBB\xBF"
                      "1\r\ncaf\xE9,b,c\r\n")
        << mismatch << 1 << true << QString::fromUtf16(u"\u00EF\u00BB\u00BF1") << "category 1";
}

void CatalogReaderTest::fails()
{
    QFETCH(QByteArray, input);
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(bool, hasField);
    QFETCH(QString, field);
    QFETCH(QString, detailPart);

    ProgramError error(Kind::FileNotFound, QStringLiteral("untouched"));
    const std::optional<Catalog> catalog = readCatalog(input, &error);
    QVERIFY2(!catalog, "read succeeded");
    QVERIFY2(int(error.kind()) == kind, qPrintable(describe(error)));
    QCOMPARE(error.line(), line);
    QCOMPARE(error.hasField(), hasField);
    if (hasField)
        QCOMPARE(error.field(), field);
    QVERIFY2(error.detail().contains(detailPart), qPrintable(error.detail()));
    QVERIFY(error.path().isEmpty());
}

void CatalogReaderTest::layoutsGiveTheSameCatalogue()
{
    const QByteArray layouts[] = {
        sampleFile(FileShape::FieldPerLine),
        sampleFile(FileShape::ItemPerLine),
        sampleFile(FileShape::OneLine),
        sampleFile(FileShape::FieldPerLine, "\n", true),
        sampleFile(FileShape::ItemPerLine, "\r", true),
    };
    const std::optional<Catalog> first = readCatalog(layouts[0], nullptr);
    QVERIFY(first);
    for (const QByteArray &bytes : layouts) {
        const std::optional<Catalog> catalog = readCatalog(bytes, nullptr);
        QVERIFY(catalog);
        QVERIFY(*catalog == *first);
    }
    QCOMPARE(first->count(2), 0);
    QCOMPARE(first->count(3), 50);
    QCOMPARE(first->item(3, 50).sound, QStringLiteral("c3i50.wav"));
    QCOMPARE(first->item(2, 1).word, QString());
}

void CatalogReaderTest::itemLinesAreReported_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("line");

    // Counts 3, 0, 50, 1, 2: counts on lines 1, 5, 6, 57 and 59, one item a line between them.
    const QByteArray perItem = sampleFile(FileShape::ItemPerLine);
    QTest::addRow("item a line, first") << perItem << 1 << 1 << 2;
    QTest::addRow("item a line, last of category 1") << perItem << 3 << 1 << 4;
    QTest::addRow("item a line, after an empty category") << perItem << 1 << 3 << 7;
    QTest::addRow("item a line, item 50") << perItem << 50 << 3 << 56;
    QTest::addRow("item a line, last of all") << perItem << 2 << 5 << 61;
    QTest::addRow("empty category") << perItem << 1 << 2 << 0;
    QTest::addRow("beyond the count") << perItem << 4 << 1 << 0;
    // One field a line: an item's line is its picture's.
    const QByteArray perField = sampleFile(FileShape::FieldPerLine, "\n");
    QTest::addRow("field a line, item 2") << perField << 2 << 1 << 5;
    QTest::addRow("field a line, item 50") << perField << 50 << 3 << 160;
    QTest::addRow("field a line, last of all") << perField << 2 << 5 << 171;
    QTest::addRow("one line") << sampleFile(FileShape::OneLine) << 50 << 3 << 1;
    QTest::addRow("blank lines skipped") << QByteArray("\r\n1\r\n\r\n  \r\na,b,c\r\n0,0,0,0\r\n") << 1 << 1 << 5;
}

void CatalogReaderTest::itemLinesAreReported()
{
    QFETCH(QByteArray, input);
    QFETCH(int, item);
    QFETCH(int, category);
    QFETCH(int, line);

    QCOMPARE(CatalogReader::read(input).lines.line(item, category), line);
}

void CatalogReaderTest::tinyInputs()
{
    QVERIFY(!readCatalog(QByteArray("abc"), nullptr));
    QVERIFY(!readCatalog(QByteArrayView(), nullptr));
    QVERIFY(readCatalog(QByteArray("0,0,0,0,0"), nullptr));
}

// Every prefix of a good file either loads or fails with one of the reader's three errors,
// with a line inside the file.
void CatalogReaderTest::everyPrefixOfAGoodFileIsHandled()
{
    const QByteArray full = "\xEF\xBB\xBF" + sampleFile(FileShape::ItemPerLine, "\r\n", true) + "caf\xC3\xA9";
    const qsizetype lines = full.count('\n') + 1;
    for (qsizetype n = 0; n <= full.size(); ++n) {
        ProgramError error(Kind::FileNotFound);
        const std::optional<Catalog> catalog = readCatalog(full.left(n), &error);
        if (catalog)
            continue;
        QVERIFY2(error.kind() == Kind::InputPastEndOfFile || error.kind() == Kind::SubscriptOutOfRange
                     || error.kind() == Kind::TypeMismatch,
                 qPrintable(QStringLiteral("prefix %1: %2").arg(n).arg(describe(error))));
        QVERIFY(error.line() >= 0 && error.line() <= lines);
    }
}

// Short random byte strings over the characters that matter to the reader.
void CatalogReaderTest::randomInputsAreHandled()
{
    static const char alphabet[] = {'"', ',', '\r',   '\n',   ' ',    '\t',   '0',    '1',    '5',    '9',    'a',
                                    '-', '.', '\xE9', '\xC3', '\xA9', '\x80', '\xEF', '\xBB', '\xBF', '\xF0', '\0'};
    QRandomGenerator random(20240601);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        const int length = int(random.bounded(80));
        for (int i = 0; i < length; ++i)
            bytes.append(alphabet[random.bounded(int(sizeof alphabet))]);
        ProgramError error(Kind::FileNotFound);
        const std::optional<Catalog> catalog = readCatalog(bytes, &error);
        if (!catalog) {
            QVERIFY(error.kind() != Kind::FileNotFound && error.kind() != Kind::InvalidPicture);
            QVERIFY(error.line() >= 0 && error.line() <= length);
        }
    }
}

// Megabytes of one character that matters to the field rules, as a careless export or a
// damaged file may hold them.
void CatalogReaderTest::largeDegenerateInputs()
{
    const qsizetype size = 4 * 1024 * 1024;

    ProgramError error(Kind::FileNotFound);
    QVERIFY(!readCatalog(QByteArray(size, '\n'), &error));
    QCOMPARE(error.kind(), Kind::InputPastEndOfFile);
    QCOMPARE(error.line(), int(size));

    QVERIFY(!readCatalog("1\r\n\"" + QByteArray(size, 'x'), &error));
    QCOMPARE(error.kind(), Kind::InputPastEndOfFile);
    QVERIFY(error.detail().contains(QStringLiteral("item 1 of category 1 (its word)")));

    QVERIFY(!readCatalog(QByteArray(size, '9'), &error));
    QCOMPARE(error.kind(), Kind::InputPastEndOfFile);
    QVERIFY(error.detail().contains(QStringLiteral("item 1 of category 1")));

    // 150 empty item fields, then empty counts; the millions of commas after them are never read.
    const std::optional<Catalog> commas = readCatalog("50\r\n" + QByteArray(size, ','), &error);
    QVERIFY(commas);
    QCOMPARE(commas->count(1), 50);
    QCOMPARE(commas->count(5), 0);

    QVERIFY(readCatalog("0,0,0,0,0\r\n" + QByteArray(size, '"'), &error));
}

QTEST_GUILESS_MAIN(CatalogReaderTest)
#include "CatalogReaderTest.moc"
