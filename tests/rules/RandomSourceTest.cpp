#include "rules/StdRandomSource.h"
#include "rules/TimeOfDayClock.h"

#include <QTest>
#include <QThread>
#include <cmath>

class RandomSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void toUnit_data();
    void toUnit();
    void drawsOnGridBelowOne();
    void seedDecidesSequence_data();
    void seedDecidesSequence();
    void clockGivesTimeOfDayInNanoseconds();
};

void RandomSourceTest::toUnit_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("value");

    QTest::addRow("zero") << 0u << 0.0f;
    QTest::addRow("low byte is dropped") << 0xFFu << 0.0f;
    QTest::addRow("smallest step") << 0x100u << 0x1p-24f;
    QTest::addRow("half") << 0x80000000u << 0.5f;
    QTest::addRow("all bits set stay below one") << 0xFFFFFFFFu << std::nextafter(1.0f, 0.0f);
}

void RandomSourceTest::toUnit()
{
    QFETCH(quint32, bits);
    QFETCH(float, value);

    QCOMPARE(StdRandomSource::toUnit(bits), value);
}

void RandomSourceTest::drawsOnGridBelowOne()
{
    StdRandomSource random(42);
    for (int i = 0; i < 10'000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        const float scaled = r * 0x1p24f;
        QCOMPARE(scaled, std::floor(scaled));
    }
}

void RandomSourceTest::seedDecidesSequence_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("second");

    // Clock seeds of one day differ in their low bits, and only the upper ones after 2^32 ns.
    QTest::addRow("one nanosecond apart") << quint64(34'200'000'000'000) << quint64(34'200'000'000'001);
    QTest::addRow("only upper half differs") << quint64(7) << quint64(7) + (quint64(1) << 32);
}

void RandomSourceTest::seedDecidesSequence()
{
    QFETCH(quint64, first);
    QFETCH(quint64, second);

    const auto draws = [](StdRandomSource &random) {
        QList<float> values;
        for (int i = 0; i < 8; ++i)
            values.append(random.next());
        return values;
    };
    StdRandomSource random(first);
    const QList<float> fromFirst = draws(random);
    random.reseed(second);
    const QList<float> fromSecond = draws(random);
    random.reseed(first);

    QCOMPARE(draws(random), fromFirst);
    QVERIFY(fromSecond != fromFirst);
}

void RandomSourceTest::clockGivesTimeOfDayInNanoseconds()
{
    const TimeOfDayClock clock;
    const quint64 before = clock.seed();
    QThread::msleep(2);
    const quint64 after = clock.seed();

    constexpr quint64 day = 86'400'000'000'000;
    QVERIFY(before < day && after < day);
    // Two tries within one second must not reseed alike.
    QVERIFY(after != before);
}

QTEST_MAIN(RandomSourceTest)
#include "RandomSourceTest.moc"
