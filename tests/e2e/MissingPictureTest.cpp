#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"

#include <QTest>

// A picture the catalogue names is not there: the program ends with a "File not found" box
// that names the whole path, readable to its end even from a deep folder or one with spaces,
// so that a parent can find what is missing.
class MissingPictureTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int category = 4;
    static constexpr const char *missing = "missing-picture.png";

private slots:
    void initTestCase()
    {
        // Each case writes a folder of its own.
        QString error;
        QVERIFY2(setUp(&error), qPrintable(error));
    }

    void boxNamesTheWholePath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("lastFolder");
        QTest::addRow("deep folder") << QStringLiteral("srv/classroom/shared-programs/tessary-content-2026")
                                     << QStringLiteral("tessary-content-2026");
        QTest::addRow("spaces") << QStringLiteral("Documents/Tessary content for the twins")
                                << QStringLiteral("Tessary content for the twins");
    }

    void boxNamesTheWholePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, lastFolder);
        Session &s = *m_session;
        QString error;
        ContentFolder content(s.scratch() + QLatin1Char('/') + folder);
        content.fill({3, 3, 3, 3, 3});
        content.category(category)[0].picture = QLatin1String(missing);
        content.category(category)[0].writePicture = false;
        QVERIFY2(content.write(&error), qPrintable(error));
        QVERIFY2(s.launch(content, &error), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));

        s.click(menu, Places::menuLearn(category));
        const DesktopWindow box = s.waitFor(Screen::Box);
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        s.snapshot(QStringLiteral("missing-picture-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY2(s.find(Screen::Learn).isNull(), qPrintable(s.describeWindows()));
        const QString text = s.readText(box, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // OK ends the program with status 1.
        s.answer(box);
        QCOMPARE(s.waitForExit(), 1);

        const QString path = content.path() + QStringLiteral("/pics/") + QLatin1String(missing);
        const QString problems = s.unreadable(box, text,
                                              {
                                                  QStringLiteral("File not found"),
                                                  lastFolder,
                                                  QLatin1String(missing),
                                                  QStringLiteral("File: ") + path,
                                              });
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

QTEST_GUILESS_MAIN(MissingPictureTest)
#include "MissingPictureTest.moc"
