#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"

#include <QTest>

Q_DECLARE_METATYPE(Screen)

// An activity the category cannot fill: Learn on a category with no pictures yet, the Match
// Game on one of two. No window of the activity, a message box that says why, whole and readable,
// and after OK the program goes on with the menu for the child to choose again.
class RefusalTest : public E2eTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 2, 0, 3, 3}), qPrintable(error));
    }

    void refusedWithAMessage_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<Screen>("activity");
        QTest::addColumn<QStringList>("phrases"); // the box must show each
        QTest::addColumn<QString>("absent");      // and not this
        QTest::addColumn<QString>("snapshot");
        QTest::addRow("Learn on a category with no pictures")
            << Places::menuLearn(3) << Screen::Learn << QStringList{QStringLiteral("pictures")}
            << QStringLiteral("not found") << QStringLiteral("empty-category");
        QTest::addRow("Match Game on a category of two pictures")
            << Places::menuMatch(2) << Screen::Match
            << QStringList{QStringLiteral("The Match Game needs at least"),
                           QStringLiteral("three pictures in this category.")}
            << QString() << QStringLiteral("match-refusal");
    }

    void refusedWithAMessage()
    {
        QFETCH(QRect, button);
        QFETCH(Screen, activity);
        QFETCH(QStringList, phrases);
        QFETCH(QString, absent);
        QFETCH(QString, snapshot);
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        s.click(menu, button);
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(snapshot);
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(activity).isNull(), qPrintable(s.describeWindows()));
        const QString text = s.readText(box, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // OK: the box goes and the program goes on, its menu still there and still answering.
        s.answer(box);
        QVERIFY2(s.waitGone(Screen::Box), qPrintable(s.describeWindows()));
        QVERIFY2(s.waitIdle(menu, 10000) && s.isRunning(),
                 qPrintable(QStringLiteral("the program did not go on after OK (exit code %1); the box read: \"%2\"")
                                .arg(s.waitForExit(5000))
                                .arg(text.simplified())));
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(activity).isNull(), qPrintable(s.describeWindows()));
        s.click(menu, Places::menuLearn(1));
        QVERIFY2(!s.waitFor(Screen::Learn).isNull(), qPrintable(s.describeWindows()));

        // Last, so that everything above is checked too: the box showed its whole sentence.
        const QString problems = s.unreadable(box, text, phrases);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        if (!absent.isEmpty())
            QVERIFY2(!ScreenText::shows(text, absent), qPrintable(text.simplified()));
    }

    void cleanup() { m_session->endProgram(); }
};

QTEST_GUILESS_MAIN(RefusalTest)
#include "RefusalTest.moc"
