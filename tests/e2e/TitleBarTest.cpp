#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"

#include <QTest>

// The program's windows have a fixed size: their title bars offer to close and to minimise
// them, but not to maximise them. (openbox's default layout still draws its disabled maximise
// button between minimise and close: it shows every button that stands between the title and
// one the window has.)
class TitleBarTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int twoPictures = 5;

    // Starts the program and opens the window of the current row.
    DesktopWindow open()
    {
        QFETCH(Screen, screen);
        QFETCH(QRect, button);
        Session &s = *m_session;
        QString error;
        if (!s.launch(*m_content, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return {};
        }
        const DesktopWindow menu = s.openMenu(&error);
        if (menu.isNull()) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return {};
        }
        if (!button.isNull())
            s.click(menu, button);
        const DesktopWindow window = s.waitFor(screen);
        // Once the program answers, openbox has long taken the window on.
        if (window.isNull() || !s.waitIdle(window)) {
            QTest::qFail(qPrintable(s.describeWindows()), __FILE__, __LINE__);
            return {};
        }
        return window;
    }

    void rows()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QRect>("button"); // on the menu, what opens the window; none for the menu
        QTest::addRow("menu") << Screen::Menu << QRect();
        QTest::addRow("Learn") << Screen::Learn << Places::menuLearn(1);
        QTest::addRow("Match") << Screen::Match << Places::menuMatch(1);
        QTest::addRow("message box") << Screen::Box << Places::menuMatch(twoPictures);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error, {3, 3, 3, 3, 2}), qPrintable(error));
    }

    void cleanup() { m_session->endProgram(); }

    void offersNoMaximiseAction_data() { rows(); }

    // What the window asks for (Motif hints) and what openbox then allows it.
    void offersNoMaximiseAction()
    {
        const DesktopWindow window = open();
        if (QTest::currentTestFailed())
            return;
        Desktop &desktop = m_session->desktop();

        const QStringList actions = desktop.allowedActions(window.id);
        const QString list = actions.join(QLatin1Char(' '));
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(list));
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(list));
        QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))
                     && !actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")),
                 qPrintable(list));

        // Motif: flags 1 = functions given, 2 = decorations given; the "all" bit (1) in either
        // turns the others into exceptions. Maximise is function 0x10, decoration 0x40.
        const QList<unsigned long> motif = desktop.motifHints(window.id);
        QVERIFY2(motif.size() >= 3, "the window asks nothing of the window manager's functions");
        const auto offers = [](unsigned long bits, unsigned long what) { return bool(bits & 1) != bool(bits & what); };
        QVERIFY2((motif[0] & 1) && !offers(motif[1], 0x10),
                 qPrintable(QStringLiteral("Motif functions 0x%1").arg(motif[1], 0, 16)));
        if (motif[0] & 2)
            QVERIFY2(!offers(motif[2], 0x40),
                     qPrintable(QStringLiteral("Motif decorations 0x%1").arg(motif[2], 0, 16)));
    }
};

QTEST_GUILESS_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
