#include "widgets/Appearance.h"
#include "widgets/ControlMark.h"
#include "widgets/KeyRepeats.h"
#include "widgets/MessageBox.h"
#include "widgets/Messages.h"
#include "widgets/Window.h"
#include "widgets/WindowRunner.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

Q_DECLARE_METATYPE(AccessSettings)

namespace {

struct NoMessages : Messages
{
    void fatal(const QString &) override {}
    void message(QWidget *, const QString &, const QImage &) override {}
};

// A window of three buttons scanned in order; each pick is counted, and a pick may keep the
// program busy a while, as a word does.
class ThreeChoices : public Window
{
public:
    ThreeChoices(WindowRunner &runner, const AccessSettings &access)
        : Window(runner, access)
    {
        setClientSize(300, 60);
        for (int i = 0; i < 3; ++i) {
            auto *button = new QPushButton(QString::number(i + 1), this);
            button->setGeometry(10 + 95 * i, 10, 80, 33);
            m_buttons << button;
            onClick(button, [this, i] {
                picks << i;
                dimmedDuringPick << (highlight() && highlight()->isDimmed());
                if (busyMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
            });
        }
    }

    ControlMark *highlight() const
    {
        for (ControlMark *mark : findChildren<ControlMark *>())
            if (mark->kind() == ControlMark::Kind::Highlight)
                return mark;
        return nullptr;
    }
    // The choice highlighted, -1 for none.
    int highlighted() const
    {
        const ControlMark *mark = highlight();
        return mark ? int(m_buttons.indexOf(mark->control())) : -1;
    }

    QList<int> picks;
    QList<bool> dimmedDuringPick;
    int busyMs = 0;

protected:
    QList<QWidget *> scanChoices() const override { return m_buttons; }

private:
    QList<QWidget *> m_buttons;
};

void press(QWidget *window, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(window, &event);
}

void release(QWidget *window, Qt::Key key, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(window, &event);
}

AccessSettings oneSwitch(int stepMs, int holdMs = 0, int ignoreMs = 0)
{
    AccessSettings settings;
    settings.mode = AccessSettings::Mode::OneSwitch;
    settings.stepMs = stepMs;
    settings.holdMs = holdMs;
    settings.ignoreMs = ignoreMs;
    return settings;
}

} // namespace

// Switch access as a child on a switch meets it: one press is one pick however long it is held,
// a press the program cannot take is seen to be refused (the highlight dimmed), and the first
// choice after a pick has its whole step time once the program listens again.
class ScanningTest : public QObject
{
    Q_OBJECT

private:
    NoMessages m_messages;

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void busyPickDimsTheHighlightAndTheFirstChoiceGetsItsFullStep()
    {
        WindowRunner runner(m_messages);
        ThreeChoices window(runner, oneSwitch(1000));
        window.busyMs = 400;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.highlighted(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.highlighted(), 1, 2000);
        // The focus goes with the highlight, for a screen reader or a magnifier.
        QCOMPARE(window.focusWidget(), window.highlight()->control());

        press(&window, Qt::Key_Space);
        release(&window, Qt::Key_Space);
        QCOMPARE(window.picks, QList<int>{1});
        QCOMPARE(window.dimmedDuringPick, QList<bool>{true});
        // Listening again: lit, on the first choice, which keeps it for its whole step.
        QVERIFY(!window.highlight()->isDimmed());
        QCOMPARE(window.highlighted(), 0);
        // Half its step after the busy pick, which took 400 ms, it is still there.
        QTest::qWait(500);
        QCOMPARE(window.highlighted(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.highlighted(), 1, 1000);
    }

    // Held down, a key repeats; the switch picks once, on its first press.
    void heldSwitchPicksOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("Space") << int(Qt::Key_Space);
        QTest::addRow("Enter") << int(Qt::Key_Return);
    }

    void heldSwitchPicksOnce()
    {
        QFETCH(int, key);
        WindowRunner runner(m_messages);
        ThreeChoices window(runner, oneSwitch(10000));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(&window, Qt::Key(key));
        for (int i = 0; i < 20; ++i) {
            release(&window, Qt::Key(key), true);
            press(&window, Qt::Key(key), true);
        }
        release(&window, Qt::Key(key));
        QCOMPARE(window.picks, QList<int>{0});
    }

    // With a hold time, a press counts once the switch has been held that long, and a tap
    // shorter than it is no press; held on, it is still one pick.
    void holdTime_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("picks");
        QTest::addRow("a tap") << 50 << false;
        QTest::addRow("let go well before") << 250 << false;
        QTest::addRow("held long enough") << 900 << true;
        QTest::addRow("held on and on") << 1500 << true;
    }

    void holdTime()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, picks);
        WindowRunner runner(m_messages);
        ThreeChoices window(runner, oneSwitch(10000, 600));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(&window, Qt::Key_Space);
        QTest::qWait(heldMs);
        release(&window, Qt::Key_Space);
        QTest::qWait(800); // past the hold time, had it not been let go
        QCOMPARE(window.picks, picks ? QList<int>{0} : QList<int>{});

        // A click-type switch: the mouse button down and up in the window.
        window.picks.clear();
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 55));
        QTest::qWait(heldMs);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 55));
        QTest::qWait(800);
        QCOMPARE(window.picks.size(), picks ? 1 : 0);
    }

    // With an ignore time, presses soon after a pick are ignored while the highlight shows it
    // dimmed; after it, the highlight lights and a press picks again.
    void ignoreTime()
    {
        WindowRunner runner(m_messages);
        ThreeChoices window(runner, oneSwitch(10000, 0, 1000));
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.highlight()->isDimmed()); // as a window comes up, too
        QTRY_VERIFY_WITH_TIMEOUT(!window.highlight()->isDimmed(), 3000);
        press(&window, Qt::Key_Space);
        release(&window, Qt::Key_Space);
        QCOMPARE(window.picks, QList<int>{0});
        QTest::qWait(300);
        QVERIFY(window.highlight()->isDimmed());
        press(&window, Qt::Key_Space);
        release(&window, Qt::Key_Space);
        QCOMPARE(window.picks, QList<int>{0});
        QTRY_VERIFY_WITH_TIMEOUT(!window.highlight()->isDimmed(), 3000);
        press(&window, Qt::Key_Space);
        release(&window, Qt::Key_Space);
        QCOMPARE(window.picks, (QList<int>{0, 0}));
    }

    // A message over a scanned window is one choice: its OK highlighted, and the switch, a click
    // anywhere in the box included, closes it.
    void messageIsOneChoice_data()
    {
        QTest::addColumn<AccessSettings>("settings");
        QTest::addColumn<bool>("byClick");
        AccessSettings two;
        two.mode = AccessSettings::Mode::TwoSwitches;
        QTest::addRow("one switch, Space") << oneSwitch(500) << false;
        QTest::addRow("one switch, a click on the text") << oneSwitch(500) << true;
        QTest::addRow("two switches, a click on the text") << two << true;
    }

    void messageIsOneChoice()
    {
        QFETCH(AccessSettings, settings);
        QFETCH(bool, byClick);
        const KeyRepeats repeats;
        MessageBox box(QStringLiteral("YOU SCORED = 7/10 !"), MessageBox::Icon::None);
        box.scanAnswers(settings, repeats);
        bool closed = false;
        QTimer::singleShot(0, &box, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            auto *ok = box.findChild<QPushButton *>();
            const ControlMark *mark = box.findChild<ControlMark *>();
            QVERIFY(ok && mark && mark->control() == ok && !mark->isDimmed());
            auto *text = box.findChild<QLabel *>(QStringLiteral("text"));
            if (byClick) {
                QTest::mousePress(text, Qt::LeftButton);
                QTest::mouseRelease(text, Qt::LeftButton);
            } else {
                press(text, Qt::Key_Space);
                release(text, Qt::Key_Space);
            }
            closed = !box.isVisible();
            if (!closed)
                box.reject();
        });
        box.exec();
        QVERIFY(closed);
        QCOMPARE(box.chosen(), 0);
    }
};

QTEST_MAIN(ScanningTest)
#include "ScanningTest.moc"
