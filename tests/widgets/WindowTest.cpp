#include "widgets/Messages.h"
#include "widgets/Window.h"
#include "widgets/WindowRunner.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <stdexcept>

namespace {

// Messages kept instead of shown.
struct RecordedMessages : Messages
{
    QStringList fatals;
    void fatal(const QString &message) override { fatals << message; }
    void message(QWidget *, const QString &, const QImage &) override {}
};

// A window of one button that counts its clicks and its opens.
class OneButton : public Window
{
public:
    OneButton(WindowRunner &runner, QSize client = {200, 100})
        : Window(runner, AccessSettings{})
        , button(new QPushButton(QStringLiteral("A"), this))
    {
        setClientSize(client.width(), client.height());
        button->setGeometry(0, 0, 80, 33);
        onClick(button, [this] { ++clicks; });
    }

    bool mayClose() override { return closable; }

    QPushButton *button;
    int clicks = 0;
    int starts = 0;
    bool closable = true;

protected:
    void start() override { ++starts; }
};

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Whatever a handler throws, the error is shown, every window hides and the program ends
    // with 1; a throw that is no std::exception must not leave the runner counting a handler
    // that is over.
    void anyErrorEndsTheProgram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("std::exception") << 0;
        QTest::addRow("anything else") << 1;
    }

    void anyErrorEndsTheProgram()
    {
        QFETCH(int, kind);
        RecordedMessages messages;
        WindowRunner runner(messages);
        OneButton window(runner);
        runner.run([&window] { window.open(); });
        runner.run([kind] {
            if (kind == 0)
                throw std::runtime_error("broken");
            throw 42;
        });
        QCOMPARE(messages.fatals.size(), 1);
        QVERIFY(!window.isVisible());
        QVERIFY(runner.hasEnded());
        QCOMPARE(runner.exitStatus(), 1);
    }

    // The close box of the last window on screen ends the program, once the handler it runs in
    // is over, unless the window keeps itself open; going to another window (a hide) never ends
    // it, and neither does closing one while another is still up.
    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("anotherUp");
        QTest::addRow("closes") << true << false;
        QTest::addRow("keeps itself open") << false << false;
        QTest::addRow("closes, another still up") << true << true;
    }

    void closingEndsTheProgram()
    {
        QFETCH(bool, closable);
        QFETCH(bool, anotherUp);
        RecordedMessages messages;
        WindowRunner runner(messages);
        OneButton other(runner);
        if (anotherUp)
            runner.run([&other] { other.open(); });
        OneButton window(runner);
        window.closable = closable;
        runner.run([&window] { window.open(); });
        runner.run([&window] { window.hide(); });
        QVERIFY(!runner.hasEnded());
        runner.run([&window] { window.open(); });
        bool endedInside = true;
        runner.run([&] {
            window.close();
            endedInside = runner.hasEnded();
        });
        QVERIFY(!endedInside);
        QCOMPARE(runner.hasEnded(), closable && !anotherUp);
        QCOMPARE(window.isVisible(), !closable);
        QCOMPARE(runner.exitStatus(), 0);
        QVERIFY(messages.fatals.isEmpty());
    }

    // A window is made once and opened again and again: each open starts it afresh, and its
    // controls keep working.
    void everyOpenStartsAfresh()
    {
        RecordedMessages messages;
        WindowRunner runner(messages);
        OneButton window(runner);
        for (int open = 1; open <= 3; ++open) {
            runner.run([&window] { window.open(); });
            QCOMPARE(window.starts, open);
            QTest::mouseClick(window.button, Qt::LeftButton);
            QCOMPARE(window.clicks, open);
            runner.run([&window] { window.hide(); });
        }
        QVERIFY(!runner.hasEnded());
    }

    // Centred, a window larger than the screen would start above and left of it, its title bar
    // out of reach; it keeps its top-left corner on the screen instead.
    void centringKeepsTheCornerOnScreen_data()
    {
        QTest::addColumn<QSize>("client");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QTest::addRow("smaller") << QSize(200, 100);
        QTest::addRow("wider") << QSize(screen.width() + 200, 100);
        QTest::addRow("taller") << QSize(200, screen.height() + 200);
        QTest::addRow("both") << screen + QSize(100, 100);
    }

    void centringKeepsTheCornerOnScreen()
    {
        QFETCH(QSize, client);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        RecordedMessages messages;
        WindowRunner runner(messages);
        OneButton window(runner, client);
        window.open();
        const QPoint at = window.pos();
        const QSize size = window.frameGeometry().size();
        QCOMPARE(at.x(), std::max(screen.x(), screen.x() + qRound((screen.width() - size.width()) / 2.0)));
        QCOMPARE(at.y(), std::max(screen.y(), screen.y() + qRound((screen.height() - size.height()) / 2.0)));
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
