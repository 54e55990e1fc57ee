#include "widgets/Appearance.h"
#include "widgets/MessageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// A message box shows its whole text, whatever its length: words wrap, a path breaks after a
// '/', and the box stays on the screen.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }

    void wholeTextShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("critical");
        QTest::addRow("short") << "There are no pictures in this category yet." << false;
        QTest::addRow("refusal") << "The Match Game needs at least three pictures in this category." << false;
        QTest::addRow("deep path") << "File not found\nFile: /srv/classroom/shared-programs/tessary-content-2026/"
                                      "pics/a-picture-with-a-rather-long-name.png"
                                   << true;
        QTest::addRow("path with spaces") << "File not found\nFile: /home/parent/Documents/Tessary content for the "
                                             "twins/pics/missing-picture.png"
                                          << true;
        QTest::addRow("one unbroken word") << QString(300, QLatin1Char('x')) << false;
        QTest::addRow("very long path") << "File: "
                + QString(60, QLatin1Char('/')).replace(QLatin1String("/"), QLatin1String("/folder"))
                + "/last.png" << true;
    }

    void wholeTextShows()
    {
        QFETCH(QString, text);
        QFETCH(bool, critical);
        MessageBox box(text, critical ? MessageBox::Icon::Critical : MessageBox::Icon::None);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QStringLiteral("Tessary"));
        auto *label = box.findChild<QLabel *>(QStringLiteral("text"));
        QVERIFY(label);
        QCOMPARE(label->text(), MessageBox::breakable(text));
        QCOMPARE(QString(label->text()).remove(QChar(0x200B)).remove(QChar(0x2060)), text); // the words as they are
        // Read aloud as written: the marks where a line may break are for the eye alone.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), text);

        // Laid out in the label's width, the text needs no more room than the label has.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap,
                                                               label->text());
        QVERIFY2(needed.width() <= label->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(label->width())));
        QVERIFY2(needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(label->height())));
        // The box stays within the screen.
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(box.width() <= screen.width(), qPrintable(QString::number(box.width())));
        QCOMPARE(box.findChildren<QPushButton *>().size(), 1);
        QVERIFY(box.findChild<QPushButton *>()->isDefault());
    }

    void enterPressesOk()
    {
        MessageBox box(QStringLiteral("Hello"), MessageBox::Icon::None);
        QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
