#include "rules/MatchTexts.h"

#include <QTest>

class MatchTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void scoreMessage_data();
    void scoreMessage();
};

void MatchTextsTest::scoreMessage_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("message");

    QTest::addRow("none right") << 0 << "YOU SCORED = 0/10 !";
    QTest::addRow("some right") << 7 << "YOU SCORED = 7/10 !";
    QTest::addRow("all right") << 10 << "YOU SCORED = 10/10 !";
}

void MatchTextsTest::scoreMessage()
{
    QFETCH(int, score);
    QFETCH(QString, message);

    QCOMPARE(MatchTexts::scoreMessage(score), message);
}

QTEST_MAIN(MatchTextsTest)
#include "MatchTextsTest.moc"
