// CatalogWriter: a catalogue written whole or changed in place reads back, through the program's
// own reader, as the catalogue meant, and a hand-made file keeps what was not changed.

#include "catalog/CatalogReader.h"
#include "catalog/CatalogWriter.h"
#include "catalog/FieldReader.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using Edit = std::function<void(Catalog &)>;
// Lets a std::function travel in a test data column, which stores its values by meta-type. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Edit)

namespace {

// Reads as categories of 2, 0, 1, 0 and 0 items. Its oddities are there to be lost by a careless
// rewrite: a blank line first and another between items, unquoted fields, blanks around a word and
// after a closing quote, a comma inside quotes, a quoted count and a note after the fifth
// category.
const QByteArray handMade = "\r\n"
                            "2\r\n"
                            "apple.png, apple ,\"apple.wav\"\r\n"
                            "\r\n"
                            "\"bread.png\",\"bread, brown\",\"bread.wav\"  \r\n"
                            "\"0\"\r\n"
                            "1\r\n"
                            "cup.png,cup,cup.wav\r\n"
                            "0\r\n"
                            "0\r\n"
                            "written by hand, do not lose\r\n";

} // namespace

class CatalogWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Expected bytes are mostly handMade with one passage replaced. QByteArray::replace changes
    // nothing when the passage is not found, so an edit to handMade must be carried into these
    // patterns too.
    void rewriteChangesOnlyWhatChanged_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("expected");

        QTest::addRow("nothing changed keeps every byte") << handMade << Edit([](Catalog &) {}) << handMade;
        // Just one count in handMade is quoted, so the pattern can hit no other category.
        QTest::addRow("an item added to an empty category, quoted count kept quoted")
            << handMade << Edit([](Catalog &c) {
                   c.append(2, {"pot.png", "pot", "pot.wav"});
               })
            << QByteArray(handMade).replace("\"0\"\r\n", "\"1\"\r\n\"pot.png\",\"pot\",\"pot.wav\"\r\n");
        // The count drops from 2 to 1 and the blank line after the removed item goes with it,
        // while the blank line at the top and the blanks after "bread.wav" stay.
        QTest::addRow("an item removed: the other keeps its own quoting, the blank line goes")
            << handMade << Edit([](Catalog &c) { c.remove(1, 1); })
            << QByteArray(handMade).replace("2\r\napple.png, apple ,\"apple.wav\"\r\n\r\n", "1\r\n");
        // One changed field is enough to have all three fields of the item quoted anew; the count
        // above it stays as it was.
        QTest::addRow("a word changed: only its line is written anew") << handMade << Edit([](Catalog &c) {
            c.setItem(3, 1, {"cup.png", "mug", "cup.wav"});
        }) << QByteArray(handMade).replace("cup.png,cup,cup.wav", "\"cup.png\",\"mug\",\"cup.wav\"");
        QTest::addRow("an item moved to the last category keeps its line, notes after it stay")
            << handMade << Edit([](Catalog &c) {
                   // Append comes before remove, since the item is copied from the place that
                   // remove then empties. The expected line is still unquoted, so an old line
                   // follows its item into another category.
                   c.append(5, c.item(3, 1));
                   c.remove(3, 1);
               })
            << QByteArray(handMade).replace("1\r\ncup.png,cup,cup.wav\r\n0\r\n0\r\n",
                                            "0\r\n0\r\n1\r\ncup.png,cup,cup.wav\r\n");
        QTest::addRow("LF line ends stay LF") << QByteArray("1\nA,a,a.wav\n0\n0\n0\n0\n") << Edit([](Catalog &c) {
            c.append(1, {"b.png", "b", "b.wav"});
        }) << QByteArray("2\nA,a,a.wav\n\"b.png\",\"b\",\"b.wav\"\n0\n0\n0\n0\n");
        // The literal is split after the mark because a hex escape takes in all hex digits that
        // follow: "\xBF0" would be read as one escape.
        QTest::addRow("a byte-order mark stays") << QByteArray("\xEF\xBB\xBF"
                                                               "0\n0\n0\n0\n0\n")
                                                 << Edit([](Catalog &c) {
                                                        c.append(4, {"hat.png", "hat", "hat.wav"});
                                                    })
                                                 << QByteArray("\xEF\xBB\xBF"
                                                               "0\n0\n0\n1\n\"hat.png\",\"hat\",\"hat.wav\"\n0\n");
        // The euro sign is 0x80 in Windows-1252 but has no place in Latin-1, so this row also
        // tells the two encodings apart.
        QTest::addRow("Windows-1252 stays Windows-1252 for a word it can spell")
            << QByteArray("1\r\n\"cr\xE8me.png\",\"cr\xE8me\",\"c.wav\"\r\n0\r\n0\r\n0\r\n0\r\n")
            << Edit([](Catalog &c) {
                   c.append(1, {"cafe.png", QStringLiteral("caf\u00E9 \u20AC"), "cafe.wav"});
               })
            << QByteArray("2\r\n\"cr\xE8me.png\",\"cr\xE8me\",\"c.wav\"\r\n\"cafe.png\",\"caf\xE9 "
                          "\x80\",\"cafe.wav\"\r\n0\r\n0\r\n0\r\n0\r\n");
        // A file has one encoding, so the untouched item changes as well: its 0xE8 becomes 0xC3
        // 0xA8. No byte-order mark is added.
        QTest::addRow("Windows-1252 becomes UTF-8 as a whole for a word it cannot spell")
            << QByteArray("1\r\n\"cr\xE8me.png\",\"cr\xE8me\",\"c.wav\"\r\n0\r\n0\r\n0\r\n0\r\n")
            << Edit([](Catalog &c) {
                   c.append(5, {"kot.png", QStringLiteral("\u043A\u043E\u0442"), "kot.wav"});
               })
            << QByteArray("1\r\n\"cr\xC3\xA8me.png\",\"cr\xC3\xA8me\",\"c.wav\"\r\n0\r\n0\r\n0\r\n"
                          "1\r\n\"kot.png\",\"\xD0\xBA\xD0\xBE\xD1\x82\",\"kot.wav\"\r\n");
    }

    void rewriteChangesOnlyWhatChanged()
    {
        QFETCH(QByteArray, original);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, expected);
        Catalog changed = CatalogReader::read(original).catalog;
        edit(changed);
        // Rewrite takes the old bytes beside the new catalogue, because quoting, blank lines and
        // notes are found in the bytes alone.
        const QByteArray written = CatalogWriter::rewrite(original, changed);
        QCOMPARE(written, expected);
        // Guards against an expected text that is itself wrong: the bytes must also read back as
        // the edited catalogue.
        QVERIFY(CatalogReader::read(written).catalog == changed);
    }

    // Fifty items in every category, with commas and non-Latin letters in the words, read back.
    void wholeCatalogueReadsBack()
    {
        Catalog full;
        for (int k = 1; k <= Catalog::categoryCount; ++k) {
            // Category 3 is left empty so that a zero count between full categories is read back
            // too; the inner loop's condition skips it.
            full.setCount(k, k == 3 ? 0 : Catalog::capacity);
            for (int i = 1; k != 3 && i <= Catalog::capacity; ++i)
                full.setItem(k, i,
                             {QStringLiteral("p%1-%2.png").arg(k).arg(i),
                              QStringLiteral("word, %1 \u00FC\u043A %2").arg(k).arg(i),
                              QStringLiteral("s %1 %2.wav").arg(k).arg(i)});
        }
        // Compares catalogues and not bytes, which leaves the layout of a newly written file open.
        QVERIFY(CatalogReader::read(CatalogWriter::write(full)).catalog == full);
    }

    // The reader ends a quoted value at the next double quote and a field at a line end, so such
    // words could not be read back whole.
    void fieldsTheFormatCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addRow("double quote") << QStringLiteral("say \"hi\"");
        QTest::addRow("line feed") << QStringLiteral("two\nlines");
        QTest::addRow("carriage return") << QStringLiteral("two\rlines");
    }

    void fieldsTheFormatCannotHoldAreRefused()
    {
        QFETCH(QString, word);
        QVERIFY(!CatalogWriter::canHold(word));
        Catalog catalog;
        // The catalogue has to accept the word here, as the refusal is expected from the writer.
        catalog.append(1, {"a.png", word, "a.wav"});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CatalogWriter::write(catalog));
        // The original is a readable file of five empty categories, which leaves the word as the
        // reason to refuse.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CatalogWriter::rewrite("0\n0\n0\n0\n0\n", catalog));
    }
};

QTEST_GUILESS_MAIN(CatalogWriterTest)
#include "CatalogWriterTest.moc"
