#include "widgets/ScanCursor.h"

#include <QTest>

// The switch-access rule as a table of moves. A move is T (the timer's tick), S (Space), E
// (Enter), C (a click), R (restart after a step or try), or A:<flags> (the choices' availability,
// 1 for available). After each move the test expects the outcome and the highlighted choice: m2
// moved to 2, p2 picked 2, n2 nothing happened and 2 is highlighted, at2 (after R or A) 2 is
// highlighted; -1 is no highlight at all.
class ScanCursorTest : public QObject
{
    Q_OBJECT

private slots:
    void moves_data()
    {
        QTest::addColumn<AccessSettings::Mode>("mode");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        using M = AccessSettings::Mode;

        QTest::addRow("one switch: ticks step and go round") << M::OneSwitch << "A:111 T T T T"
                                                             << "at0 m1 m2 m0 m1";
        QTest::addRow("one switch: Space, Enter and a click pick") << M::OneSwitch << "A:11111 T T S E C"
                                                                   << "at0 m1 m2 p2 p2 p2";
        QTest::addRow("one switch: a pick, then back to the first") << M::OneSwitch << "A:11111 T T T S R T"
                                                                    << "at0 m1 m2 m3 p3 at0 m1";
        QTest::addRow("two switches: Space steps, Enter picks, ticks do nothing")
            << M::TwoSwitches << "A:111 T S T S E R"
            << "at0 n0 m1 n1 m2 p2 at0";
        QTest::addRow("two switches: Space goes round") << M::TwoSwitches << "A:11 S S S"
                                                        << "at0 m1 m0 m1";
        QTest::addRow("two switches: a click picks too") << M::TwoSwitches << "A:111 S C"
                                                         << "at0 m1 p1";
        // Learn on its first item: Back is disabled and passed over.
        QTest::addRow("a disabled choice is passed over") << M::OneSwitch << "A:0111 T T T R"
                                                          << "at1 m2 m3 m1 at1";
        QTest::addRow("a restart starts at the first available") << M::TwoSwitches << "A:0011 S R"
                                                                 << "at2 m3 at2";
        QTest::addRow("the highlighted choice becomes unavailable") << M::OneSwitch << "A:1111 T A:1011 A:1010 T"
                                                                    << "at0 m1 at2 at2 m0";
        QTest::addRow("a choice comes back: the highlight stays") << M::OneSwitch << "A:1011 T A:1111 T"
                                                                  << "at0 m2 at2 m3";
        QTest::addRow("one choice: nothing to step to, it still picks") << M::OneSwitch << "A:010 T T S"
                                                                        << "at1 n1 n1 p1";
        QTest::addRow("none available: no highlight, nothing picked") << M::OneSwitch << "A:000 T S E R"
                                                                      << "at-1 n-1 n-1 n-1 at-1";
        QTest::addRow("off: nothing moves or picks") << M::Off << "A:111 T S E C"
                                                     << "at0 n0 n0 n0 n0";
    }

    void moves()
    {
        QFETCH(AccessSettings::Mode, mode);
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        ScanCursor cursor(mode);
        QStringList trace;
        for (const QString &move : moves.split(QLatin1Char(' '))) {
            if (move.startsWith(QLatin1String("A:"))) {
                std::vector<bool> available;
                for (QChar flag : move.mid(2))
                    available.push_back(flag == QLatin1Char('1'));
                cursor.setAvailable(available);
                trace << QStringLiteral("at%1").arg(cursor.current());
                continue;
            }
            if (move == QLatin1String("R")) {
                cursor.restart();
                trace << QStringLiteral("at%1").arg(cursor.current());
                continue;
            }
            const ScanCursor::Input input = move == QLatin1String("T") ? ScanCursor::Input::Tick
                : move == QLatin1String("S")                           ? ScanCursor::Input::Space
                : move == QLatin1String("E")                           ? ScanCursor::Input::Enter
                                                                       : ScanCursor::Input::Click;
            const ScanCursor::Outcome outcome = cursor.take(input);
            const char *letter = outcome == ScanCursor::Outcome::Moved ? "m"
                : outcome == ScanCursor::Outcome::Picked               ? "p"
                                                                       : "n";
            trace << QLatin1String(letter) + QString::number(cursor.current());
        }
        QCOMPARE(trace.join(QLatin1Char(' ')), expected);
    }
};

QTEST_APPLESS_MAIN(ScanCursorTest)
#include "ScanCursorTest.moc"
