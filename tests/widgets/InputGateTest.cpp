// The input gate: which events it stops while closed, nesting, and a drain that delivers what
// was queued without running timers or deferred deletions of the running handler.

#include "widgets/InputGate.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Records the type of every event that reaches it.
class Recorder : public QObject
{
public:
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent *event) override
    {
        seen << event->type();
        return QObject::event(event);
    }
};

QEvent *makeEvent(QEvent::Type type)
{
    const QPointF at(5, 5);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return new QMouseEvent(type, at, at, Qt::LeftButton, Qt::LeftButton, {});
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return new QKeyEvent(type, Qt::Key_A, {}, QStringLiteral("a"));
    case QEvent::Wheel:
        return new QWheelEvent(at, at, {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    case QEvent::Close:
        return new QCloseEvent;
    default:
        return new QEvent(type);
    }
}

} // namespace

class InputGateTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void stopsOnlyInputWhileClosed_data();
    void stopsOnlyInputWhileClosed();
    void opensOnlyWhenEveryCloseIsMatched();
    void drainDeliversQueuedInputToTheClosedGate();
    void drainRunsNoTimer();
    void drainKeepsObjectsDeletedLaterByTheHandler();

private:
    InputGate m_gate;
};

void InputGateTest::cleanup()
{
    while (m_gate.isClosed())
        m_gate.open();
}

void InputGateTest::stopsOnlyInputWhileClosed_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("spontaneous");
    QTest::addColumn<bool>("stopped");

    QTest::addRow("mouse press") << QEvent::MouseButtonPress << true << true;
    QTest::addRow("mouse release") << QEvent::MouseButtonRelease << true << true;
    QTest::addRow("double click") << QEvent::MouseButtonDblClick << true << true;
    QTest::addRow("title bar press") << QEvent::NonClientAreaMouseButtonPress << true << true;
    QTest::addRow("key press") << QEvent::KeyPress << true << true;
    QTest::addRow("key release") << QEvent::KeyRelease << true << true;
    QTest::addRow("shortcut override") << QEvent::ShortcutOverride << true << true;
    QTest::addRow("shortcut") << QEvent::Shortcut << true << true;
    QTest::addRow("wheel") << QEvent::Wheel << true << true;
    QTest::addRow("touch begin") << QEvent::TouchBegin << true << true;
    QTest::addRow("context menu") << QEvent::ContextMenu << true << true;
    QTest::addRow("close box") << QEvent::Close << true << true;
    QTest::addRow("close by the program") << QEvent::Close << false << false;
    QTest::addRow("mouse move") << QEvent::MouseMove << true << false;
    QTest::addRow("paint") << QEvent::Paint << false << false;
    QTest::addRow("update request") << QEvent::UpdateRequest << false << false;
    QTest::addRow("timer") << QEvent::Timer << false << false;
    QTest::addRow("show") << QEvent::Show << false << false;
}

void InputGateTest::stopsOnlyInputWhileClosed()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, spontaneous);
    QFETCH(bool, stopped);

    Recorder target;
    auto send = [&] {
        std::unique_ptr<QEvent> event(makeEvent(type));
        // Spontaneous events are handed over as the window system does; sendEvent would reset
        // the flag.
        if (spontaneous) {
            QSpontaneKeyEvent::setSpontaneous(event.get());
            qApp->notify(&target, event.get());
        } else {
            QCoreApplication::sendEvent(&target, event.get());
        }
    };

    m_gate.close();
    send();
    QCOMPARE(target.seen.contains(type), !stopped);

    m_gate.open();
    target.seen.clear();
    send();
    QVERIFY(target.seen.contains(type));
}

void InputGateTest::opensOnlyWhenEveryCloseIsMatched()
{
    QPushButton button;
    button.resize(80, 30);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });

    m_gate.close();
    m_gate.close();
    m_gate.open();
    QVERIFY(m_gate.isClosed());
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 0);
    m_gate.open();
    QVERIFY(!m_gate.isClosed());
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    m_gate.open(); // one open too many does not close it again
    QVERIFY(!m_gate.isClosed());
}

void InputGateTest::drainDeliversQueuedInputToTheClosedGate()
{
    Recorder target;
    m_gate.close();
    QCoreApplication::postEvent(&target, makeEvent(QEvent::MouseButtonPress));
    QCoreApplication::postEvent(&target, makeEvent(QEvent::KeyPress));
    InputGate::drain();
    m_gate.open();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!target.seen.contains(QEvent::MouseButtonPress));
    QVERIFY(!target.seen.contains(QEvent::KeyPress));
}

void InputGateTest::drainRunsNoTimer()
{
    // A real timer that is already due; a zero interval would be a queued call instead.
    bool fired = false;
    QTimer::singleShot(1, Qt::PreciseTimer, this, [&fired] { fired = true; });
    QTest::qSleep(20);
    m_gate.close();
    InputGate::drain();
    m_gate.open();
    QVERIFY(!fired);
    QTRY_VERIFY(fired); // it was due all along
}

void InputGateTest::drainKeepsObjectsDeletedLaterByTheHandler()
{
    // A click handler in the running event loop deletes an object later, then drains as a sound
    // would; the object must outlive the handler and go only after it.
    QPushButton button;
    button.resize(80, 30);
    QPointer<QObject> doomed = new QObject;
    bool aliveAfterDrain = false;
    QEventLoop loop;
    connect(&button, &QPushButton::clicked, [&] {
        doomed->deleteLater();
        m_gate.close();
        InputGate::drain();
        m_gate.open();
        aliveAfterDrain = !doomed.isNull();
        loop.quit();
    });
    QTimer::singleShot(0, &button, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(aliveAfterDrain);
    QTRY_VERIFY(doomed.isNull());
}

QTEST_MAIN(InputGateTest)
#include "InputGateTest.moc"
