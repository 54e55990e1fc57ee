#include "widgets/KeyRepeats.h"

#include <QTest>

#include <xcb/xcb.h>

namespace {

// One key event as the X server sends it: press or release, key code, server time in ms.
struct Key
{
    bool press;
    quint8 code;
    quint32 time;
};

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

// A held key's repeats, told from new presses by the window system's own events.
class KeyRepeatsTest : public QObject
{
    Q_OBJECT

private slots:
    void pressesThatGetThrough_data()
    {
        QTest::addColumn<QList<Key>>("events");
        QTest::addColumn<QList<int>>("passed"); // the presses let through, by their place in events
        QTest::addRow("a key held: its repeats are dropped")
            << QList<Key>{{true, 11, 1000},  {false, 11, 1660}, {true, 11, 1660},
                          {false, 11, 1700}, {true, 11, 1700},  {false, 11, 2000}}
            << QList<int>{0};
        QTest::addRow("pressed again later")
            << QList<Key>{{true, 11, 1000}, {false, 11, 1100}, {true, 11, 1300}} << QList<int>{0, 2};
        QTest::addRow("typed twice within a millisecond by a program")
            << QList<Key>{{true, 33, 5000}, {false, 33, 5000}, {true, 33, 5000}, {false, 33, 5000}} << QList<int>{0, 2};
        QTest::addRow("another key at the release's time")
            << QList<Key>{{true, 11, 1000}, {false, 11, 1800}, {true, 12, 1800}} << QList<int>{0, 2};
    }

    void pressesThatGetThrough()
    {
        QFETCH(QList<Key>, events);
        QFETCH(QList<int>, passed);
        KeyRepeats repeats;
        QList<int> through;
        for (int i = 0; i < events.size(); ++i) {
            xcb_key_press_event_t event{};
            event.response_type = events[i].press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
            event.detail = events[i].code;
            event.time = events[i].time;
            const bool dropped = repeats.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
            QVERIFY(!dropped || events[i].press);
            if (events[i].press && !dropped)
                through << i;
        }
        QCOMPARE(through, passed);
    }

    // Held down, a key stays down through its repeats; let go, it is up.
    void heldKeysStayDown()
    {
        KeyRepeats repeats;
        const auto send = [&](quint8 type, quint32 time) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = 65;
            event.time = time;
            repeats.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
        };
        send(XCB_KEY_PRESS, 100);
        QVERIFY(repeats.isDown(65));
        send(XCB_KEY_RELEASE, 800);
        send(XCB_KEY_PRESS, 800);
        QVERIFY(repeats.isDown(65));
        send(XCB_KEY_RELEASE, 900);
        QVERIFY(!repeats.isDown(65));
        QVERIFY(!repeats.isDown(66));
    }
};

QTEST_GUILESS_MAIN(KeyRepeatsTest)
#include "KeyRepeatsTest.moc"
