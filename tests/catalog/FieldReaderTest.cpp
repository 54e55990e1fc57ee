// FieldReader beyond the values CatalogReaderTest checks: each field as it is written, and
// whether text after its closing quote was dropped.

#include "catalog/FieldReader.h"

#include <QtTest>

class FieldReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldAsWrittenAndAsRead_data()
    {
        QTest::addColumn<QByteArray>("input"); // the field under test is the second
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("textAfterQuote");
        QTest::addColumn<int>("line");

        QTest::addRow("quoted") << QByteArray("3\r\n\"apple\",x") << "apple"
                                << "\"apple\"" << false << 2;
        // Blanks and tabs around an unquoted field belong neither to its value nor to its written
        // form.
        QTest::addRow("unquoted, blanks around") << QByteArray("3\r\n  apple pie \t,x") << "apple pie"
                                                 << "apple pie" << false << 2;
        // The value stops at the second quote and keeps its inner blank, but the field itself runs
        // on to the comma.
        QTest::addRow("a quote inside a quoted field") << QByteArray("3\r\n\"say \"hi\" now\",x") << "say "
                                                       << "\"say \"hi\" now\"" << true << 2;
        // Blanks alone after the closing quote do not count as dropped text.
        QTest::addRow("blanks after the closing quote") << QByteArray("3\r\n\"apple\"  \t,x") << "apple"
                                                        << "\"apple\"" << false << 2;
        QTest::addRow("text after the closing quote at a line end") << QByteArray("3,\"a\"b\r\nx") << "a"
                                                                    << "\"a\"b" << true << 1;
        // A quote has its special meaning only at the start of a field.
        QTest::addRow("a quote inside an unquoted field") << QByteArray("3,say \"hi\",x") << "say \"hi\""
                                                          << "say \"hi\"" << false << 1;
        // Without a closing quote the comma becomes part of the value, and the line end closes the
        // field.
        QTest::addRow("unclosed quote") << QByteArray("3\r\n\"apple,pie\r\nx") << "apple,pie"
                                        << "\"apple,pie" << false << 2;
        QTest::addRow("empty quoted field") << QByteArray("3,\"\",x") << ""
                                            << "\"\"" << false << 1;
        // The written form is decoded text too, not raw bytes.
        QTest::addRow("after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "3,\"caf\xC3\xA9\"x,y")
            << QStringLiteral("caf\u00E9") << QStringLiteral("\"caf\u00E9\"x") << true << 1;
        // A lone 0xE9 before a quote is not valid UTF-8, so the input is read as Windows-1252.
        QTest::addRow("Windows-1252") << QByteArray("3,\"caf\xE9\" ,y") << QStringLiteral("caf\u00E9")
                                      << QStringLiteral("\"caf\u00E9\"") << false << 1;
    }

    void fieldAsWrittenAndAsRead()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(bool, textAfterQuote);
        QFETCH(int, line);

        FieldReader reader(input);
        FieldReader::Field field;
        QVERIFY(reader.next(&field));
        // The second call overwrites the count field with the one under test.
        QVERIFY(reader.next(&field));
        QCOMPARE(field.text, text);
        QCOMPARE(reader.written(field), written);
        QCOMPARE(field.textAfterQuote, textAfterQuote);
        // The line is 64-bit and the column an int, so the cast gives both sides one type.
        QCOMPARE(field.line, qint64(line));
    }
};

QTEST_GUILESS_MAIN(FieldReaderTest)
#include "FieldReaderTest.moc"
