#include "ContentFolder.h"
#include "E2eTest.h"
#include "Session.h"
#include "Wait.h"

#include <QFile>
#include <QImage>
#include <QTest>

// A parent opens Change... on a word whose pictures are the shipped ones: a picture and its
// twin of twice the size, both stored as palette PNGs. The dialog opens on the twin, shows it
// in the chooser and the preview, and the tool goes on when the dialog is closed.
class ChangeWordTest : public E2eTest
{
    Q_OBJECT

private:
    // The recording window and the word dialog, in their client areas.
    static constexpr QRect change{551, 224, 91, 28};
    static constexpr QRect preview{442, 102, 133, 133};
    static constexpr QRect chooser{12, 72, 360, 300};

    DesktopWindow windowNamed(const QString &name)
    {
        for (const DesktopWindow &w : m_session->desktop().windows())
            if (w.name == name)
                return w;
        return {};
    }

    static bool near(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
               && std::abs(qBlue(a) - qBlue(b)) < 40;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUp(&error), qPrintable(error));
        const QString program = qEnvironmentVariable("TESSARY_PROGRAM_DIR");
        QVERIFY(QFile::copy(program + QStringLiteral("/tessary-record"), m_content->path() + QStringLiteral("/tessary-record")));
        // The first Foods word takes the shipped apple's pictures.
        const QString pics = m_content->path() + QStringLiteral("/pics/");
        const QString name = m_content->item(1, 1).picture.chopped(4);
        for (const QString suffix : {QStringLiteral(".png"), QStringLiteral("@2x.png")}) {
            QFile::remove(pics + name + suffix);
            QVERIFY(QFile::copy(program + QStringLiteral("/pics/apple") + suffix, pics + name + suffix));
        }
        QCOMPARE(QImage(pics + name + QStringLiteral("@2x.png")).format(), QImage::Format_Indexed8);
    }

    void changeOnAShippedWord()
    {
        Session &s = *m_session;
        QString error;
        QVERIFY2(s.launch(*m_content, &error, QStringLiteral("tessary-record")), qPrintable(error));
        const DesktopWindow window = s.waitSettled([this] { return windowNamed(QStringLiteral("Record Words")); });
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));

        s.click(window, change);
        const QString title = QStringLiteral("Change \"%1\"").arg(m_content->item(1, 1).word);
        const DesktopWindow dialog = s.waitSettled([&] { return windowNamed(title); });
        QVERIFY2(!dialog.isNull(), qPrintable(s.describeWindows() + s.programOutput()));
        QVERIFY(s.waitIdle(dialog));
        QVERIFY2(s.isRunning(), qPrintable(s.programOutput()));

        // The preview shows the apple as Learn would, the chooser the same picture larger.
        const QImage apple(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/pics/apple.png"));
        const QPoint middle(66, 66);
        QVERIFY2(near(s.colourAt(dialog, preview.topLeft() + middle), apple.pixel(middle)),
                 "the preview does not show the word's picture");
        const QPoint chooserMiddle = chooser.center();
        QVERIFY2(near(s.colourAt(dialog, chooserMiddle), apple.pixel(middle)),
                 "the chooser does not show the word's picture");
        s.snapshot(QStringLiteral("change-shipped-word"));

        s.desktop().pressKey("Escape");
        QVERIFY2(waitUntil([&] { return windowNamed(title).isNull(); }, Session::patience), "the dialog stayed");
        QVERIFY(s.waitIdle(window));
        QVERIFY2(s.isRunning(), qPrintable(s.programOutput()));
        s.desktop().pressKey("Alt_L", "F4");
        QCOMPARE(s.waitForExit(), 0);
    }
};

QTEST_GUILESS_MAIN(ChangeWordTest)
#include "ChangeWordTest.moc"
