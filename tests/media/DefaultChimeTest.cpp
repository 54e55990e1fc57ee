#include "media/DefaultChime.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class DefaultChimeTest : public QObject
{
    Q_OBJECT

private slots:
    void isShortSoftAndClickFree_data();
    void isShortSoftAndClickFree();
};

void DefaultChimeTest::isShortSoftAndClickFree_data()
{
    QTest::addColumn<int>("rate");
    QTest::addRow("22050 Hz") << 22050;
    QTest::addRow("44100 Hz") << 44100;
    QTest::addRow("48000 Hz") << 48000;
}

void DefaultChimeTest::isShortSoftAndClickFree()
{
    QFETCH(int, rate);
    const std::vector<float> chime = DefaultChime::samples(rate);

    QCOMPARE(static_cast<long long>(chime.size()), std::lround(rate * DefaultChime::durationMs / 1000.0));
    float peak = 0;
    for (const float s : chime)
        peak = std::max(peak, std::abs(s));
    // Heard clearly but never harsh: between -16 and -6 dBFS.
    QVERIFY2(peak > 0.16f && peak < 0.5f, qPrintable(QString::number(peak)));
    // Rises from and falls to silence, so neither end clicks.
    QVERIFY(std::abs(chime.front()) < 0.01f);
    QVERIFY(std::abs(chime.back()) < 0.01f);
    // Audible most of the way: the second half still rings.
    float lateHalfPeak = 0;
    for (std::size_t i = chime.size() / 2; i < chime.size() * 3 / 4; ++i)
        lateHalfPeak = std::max(lateHalfPeak, std::abs(chime[i]));
    QVERIFY2(lateHalfPeak > 0.01f, qPrintable(QString::number(lateHalfPeak)));
}

QTEST_GUILESS_MAIN(DefaultChimeTest)
#include "DefaultChimeTest.moc"
