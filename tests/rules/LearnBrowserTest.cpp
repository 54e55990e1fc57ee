#include "rules/LearnBrowser.h"

#include <QTest>

// The Learn window's stepping rule without a window: click sequences ("N" for "Next >>", "B"
// for "<< Back", each only while its button is enabled, as a user can press only those) against
// the item on show and both buttons' states, in a category of n items.
class LearnBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("stepsTaken");
        QTest::addRow("3: opened") << 3 << "" << 1 << false << true << 0;
        QTest::addRow("3: next") << 3 << "N" << 2 << true << true << 1;
        QTest::addRow("3: to the last") << 3 << "NN" << 3 << true << false << 2;
        QTest::addRow("3: next on the last is not pressable") << 3 << "NNN" << 3 << true << false << 2;
        QTest::addRow("3: back from the last") << 3 << "NNB" << 2 << true << true << 3;
        QTest::addRow("3: back to the first") << 3 << "NNBB" << 1 << false << true << 4;
        QTest::addRow("3: back on the first is not pressable") << 3 << "B" << 1 << false << true << 0;
        QTest::addRow("2: next") << 2 << "N" << 2 << true << false << 1;
        QTest::addRow("2: next, back") << 2 << "NB" << 1 << false << true << 2;
        QTest::addRow("1: opened") << 1 << "" << 1 << false << true << 0;
        QTest::addRow("1: next stays, enables back") << 1 << "N" << 1 << true << true << 1;
        QTest::addRow("1: then back keeps both") << 1 << "NB" << 1 << true << true << 2;
        QTest::addRow("1: any more") << 1 << "NBNNB" << 1 << true << true << 5;
        QTest::addRow("50: 49 nexts") << 50 << QString(49, QLatin1Char('N')) << 50 << true << false << 49;
        QTest::addRow("50: and 49 backs")
            << 50 << QString(49, QLatin1Char('N')) + QString(49, QLatin1Char('B')) << 1 << false << true << 98;
    }

    void steps()
    {
        QFETCH(int, n);
        QFETCH(QString, clicks);
        QFETCH(int, position);
        QFETCH(bool, back);
        QFETCH(bool, next);
        QFETCH(int, stepsTaken);

        LearnBrowser browser;
        browser.open(n);
        int taken = 0;
        for (const QChar c : clicks) {
            const bool isNext = c == QLatin1Char('N');
            if (!(isNext ? browser.nextEnabled() : browser.backEnabled()))
                continue;
            const int before = browser.position();
            isNext ? browser.next() : browser.back();
            ++taken;
            // Never more than one item at a time, never out of the category.
            QVERIFY(std::abs(browser.position() - before) <= 1);
            QVERIFY(browser.position() >= 1 && browser.position() <= n);
        }
        QCOMPARE(browser.position(), position);
        QCOMPARE(browser.backEnabled(), back);
        QCOMPARE(browser.nextEnabled(), next);
        QCOMPARE(taken, stepsTaken);
    }

    // Opening again, in any category, starts at the first item whatever came before.
    void openingStartsAtTheFirstItem()
    {
        LearnBrowser browser;
        browser.open(5);
        browser.next();
        browser.next();
        browser.open(2);
        QCOMPARE(browser.position(), 1);
        QVERIFY(!browser.backEnabled());
        QVERIFY(browser.nextEnabled());
    }
};

QTEST_GUILESS_MAIN(LearnBrowserTest)
#include "LearnBrowserTest.moc"
