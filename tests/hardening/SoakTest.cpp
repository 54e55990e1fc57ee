#include "app/Windows.h"
#include "app/MenuWindow.h"
#include "widgets/Appearance.h"
#include "widgets/PictureBox.h"
#include "widgets/WindowRunner.h"
#include "learn/LearnWindow.h"
#include "match/MatchWindow.h"
#include "support/ProgramFixture.h"
#include "support/RecordingPlayer.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <private/qhooks_p.h>

#include <atomic>

namespace {

// Live QObjects, counted through the hooks Qt calls on every QObject's construction and
// destruction (from any thread).
std::atomic<long long> liveObjects{0};

void objectAdded(QObject *)
{
    ++liveObjects;
}

void objectRemoved(QObject *)
{
    --liveObjects;
}

// Resident memory now, from the kernel's own count.
long long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Windows go with deleteLater; let every pending deletion happen before counting.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// One click and what the event loop does before the next: paint, and delete the windows that
// were unloaded (outside a running loop, deleteLater waits for an explicit call).
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class T>
T *control(QWidget &window, const QString &name)
{
    return ProgramFixture::control<T>(window, name);
}

} // namespace

// Thousands of Learn steps and Match games under the offscreen platform with a stand-in player:
// after a warm-up, no memory and no Qt object may pile up.
class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Appearance::apply(*qApp);
        QVERIFY(qtHookData[QHooks::HookDataVersion] >= 1);
        QVERIFY(!qtHookData[QHooks::AddQObject] && !qtHookData[QHooks::RemoveQObject]);
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    }

    void cleanupTestCase()
    {
        qtHookData[QHooks::AddQObject] = 0;
        qtHookData[QHooks::RemoveQObject] = 0;
    }

    void learnAndMatchLeaveNothingBehind()
    {
        ProgramFixture fixture({10, 10, 10, 10, 10});
        RecordingPlayer &player = fixture.player;
        fixture.handle([&] { fixture.windows.menu().open(); });
        QVERIFY(fixture.fatalErrors.isEmpty());

        int category = 0;
        // Learn, `steps` Next and Back clicks, leaving for the menu and opening the next category
        // every 50; then Match, `games` whole games of ten answers, each ending back at the menu.
        auto run = [&](int steps, int games) {
            for (int done = 0; done < steps;) {
                category = category % 5 + 1;
                click(control<QPushButton>(fixture.windows.menu(), QStringLiteral("learn%1").arg(category)));
                bool forward = true;
                for (int s = 0; s < 50 && done < steps; ++s, ++done) {
                    auto *next = control<QPushButton>(fixture.windows.learn(), QStringLiteral("next"));
                    auto *back = control<QPushButton>(fixture.windows.learn(), QStringLiteral("back"));
                    if (forward && !next->isEnabled())
                        forward = false;
                    else if (!forward && !back->isEnabled())
                        forward = true;
                    click(forward ? next : back);
                }
                click(control<QPushButton>(fixture.windows.learn(), QStringLiteral("exit")));
                player.clear();
            }
            for (int game = 0; game < games; ++game) {
                category = category % 5 + 1;
                click(control<QPushButton>(fixture.windows.menu(), QStringLiteral("match%1").arg(category)));
                for (int t = 0; t < 10; ++t)
                    click(control<PictureBox>(fixture.windows.match(),
                                              QStringLiteral("picture%1").arg((game + t) % 3 + 1)));
                player.clear();
                fixture.messages.clear();
                fixture.messagePictures.clear();
            }
            settle();
        };

        run(1000, 100); // warm-up: caches, fonts, pictures and the allocator reach their size
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(fixture.windows.menu().isVisible() && fixture.windows.menu().isVisible());
        const long long objectsBefore = liveObjects;
        const long long residentBefore = residentKiB();
        QVERIFY(residentBefore > 0);

        run(9000, 900);
        QVERIFY(fixture.fatalErrors.isEmpty());
        QVERIFY(fixture.windows.menu().isVisible() && fixture.windows.menu().isVisible());
        const long long objectsAfter = liveObjects;
        const long long residentAfter = residentKiB();
        qInfo("QObjects %lld -> %lld, resident memory %lld KiB -> %lld KiB", objectsBefore, objectsAfter,
              residentBefore, residentAfter);
        QCOMPARE(objectsAfter, objectsBefore);
        QVERIFY2(residentAfter - residentBefore < 1024,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg(residentAfter - residentBefore)));
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
