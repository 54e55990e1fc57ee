#include "ContentFolder.h"
#include "Places.h"
#include "Session.h"

#include <QTest>

// Match Game on a category of two pictures: a message box says why there is no game, whole and
// readable, and the menu stays for the child to choose again.
class MatchRefusalTest : public QObject
{
    Q_OBJECT

private:
    static constexpr int category = 2;

    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<Session>();
        QString error;
        QVERIFY2(m_session->start(&error), qPrintable(error));
        m_content = std::make_unique<ContentFolder>(m_session->scratch() + QStringLiteral("/Tessary"));
        m_content->fill({3, 2, 3, 3, 3});
        QVERIFY2(m_content->write(&error), qPrintable(error));
    }

    void cleanupTestCase() { m_session.reset(); }

    void twoPicturesAreNoGame()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        s.click(menu, Places::menuMatch(category));
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("match-refusal"));
        QVERIFY2(!s.find(Screen::Menu).isNull() && s.find(Screen::Match).isNull(), qPrintable(s.describeWindows()));
        const QString text = s.readText(box, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // OK: the box goes, the menu stays and still answers.
        s.answer(box);
        QVERIFY2(s.waitGone(Screen::Box), qPrintable(s.describeWindows()));
        QVERIFY2(s.find(Screen::Match).isNull() && !s.find(Screen::Menu).isNull(), qPrintable(s.describeWindows()));
        s.click(menu, Places::menuLearn(1));
        QVERIFY2(!s.waitFor(Screen::Learn).isNull(), qPrintable(s.describeWindows()));

        // Last, so that everything above is checked too: the box showed its whole sentence.
        const QString problems = s.unreadable(box, text, {
            QStringLiteral("The Match Game needs at least"),
            QStringLiteral("three pictures in this category."),
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

QTEST_GUILESS_MAIN(MatchRefusalTest)
#include "MatchRefusalTest.moc"
