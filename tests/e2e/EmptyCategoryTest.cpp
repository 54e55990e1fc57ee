#include "ContentFolder.h"
#include "Places.h"
#include "ScreenText.h"
#include "Session.h"

#include <QTest>

// Learn on a category that has no pictures yet: no Learn window, a message box that says so,
// and after OK the program goes on with the menu.
class EmptyCategoryTest : public QObject
{
    Q_OBJECT

private:
    static constexpr int category = 3;

    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<Session>();
        QString error;
        QVERIFY2(m_session->start(&error), qPrintable(error));
        m_content = std::make_unique<ContentFolder>(m_session->scratch() + QStringLiteral("/Tessary"));
        m_content->fill({3, 3, 0, 3, 3});
        QVERIFY2(m_content->write(&error), qPrintable(error));
    }

    void cleanupTestCase() { m_session.reset(); }

    void learnOnAnEmptyCategory()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        s.click(menu, Places::menuLearn(category));
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("empty-category"));
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(Screen::Learn).isNull(), qPrintable(s.describeWindows()));
        const QString text = s.readText(box, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // OK: the box goes and the program goes on, its menu still there and still answering.
        s.answer(box);
        QVERIFY2(s.waitGone(Screen::Box), qPrintable(s.describeWindows()));
        QVERIFY2(s.waitIdle(menu, 10000) && s.isRunning(),
                 qPrintable(QStringLiteral("the program did not go on after OK (exit code %1); the box read: \"%2\"")
                                .arg(s.waitForExit(5000))
                                .arg(text.simplified())));
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(Screen::Learn).isNull(), qPrintable(s.describeWindows()));
        s.click(menu, Places::menuLearn(1));
        QVERIFY2(!s.waitFor(Screen::Learn).isNull(), qPrintable(s.describeWindows()));

        // The box told the child about pictures, not about a missing file, and could be read.
        const QString problems = s.unreadable(box, text, {QStringLiteral("pictures")});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY2(!ScreenText::shows(text, QStringLiteral("not found")), qPrintable(text.simplified()));
    }
};

QTEST_GUILESS_MAIN(EmptyCategoryTest)
#include "EmptyCategoryTest.moc"
