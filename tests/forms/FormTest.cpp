#include "forms/Form.h"
#include "forms/Shell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <stdexcept>

namespace {

// A window of one button and one label; `clickOnLabel` wires a click where none can come.
class TwoControls : public Form
{
public:
    explicit TwoControls(bool clickOnLabel = false, QSize client = {3000, 1500})
        : Form(QStringLiteral("frmTwo")), m_clickOnLabel(clickOnLabel), m_client(client)
    {
    }

    WindowSpec windowSpec() const override
    {
        return {QStringLiteral("Two"), m_client.width(), m_client.height(), false};
    }
    const LayoutTable &layout() const override
    {
        static const LayoutTable table = {
            {.name = "cmdA", .kind = ControlKind::CommandButton, .caption = "A", .width = 1200, .height = 495},
            {.name = "lblB", .kind = ControlKind::Label, .caption = "B", .top = 600, .width = 1200, .height = 495},
        };
        return table;
    }

protected:
    void connectHandlers() override
    {
        onClick(QStringLiteral("cmdA"), [] {});
        if (m_clickOnLabel)
            onClick(QStringLiteral("lblB"), [] {});
    }
    void Form_Load() override { centre(); }

private:
    bool m_clickOnLabel;
    QSize m_client; // twips
};

} // namespace

// A control name that does not match the layout is a fault of the program; it must show in
// every build, not leave a button silently dead.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupByName()
    {
        TwoControls form;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control(QStringLiteral("cmdA"))); // not loaded
        form.Show();
        QCOMPARE(form.control<QPushButton>(QStringLiteral("cmdA"))->text(), QStringLiteral("A"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control(QStringLiteral("cmdB")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<QPushButton>(QStringLiteral("lblB")));
        form.Unload();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.control<QLabel>(QStringLiteral("lblB")));
    }

    void clickWiredToALabelFailsTheLoad()
    {
        Shell::resetForTesting();
        QStringList fatal;
        Shell::setFatalHandlerForTesting([&fatal](const QString &message) { fatal << message; });
        TwoControls form(true);
        Shell::handle([&form] { form.Show(); });
        QCOMPARE(fatal.size(), 1);
        QVERIFY2(fatal.first().contains(QStringLiteral("lblB")), qPrintable(fatal.first()));
        QVERIFY(!form.isLoaded());
        Shell::setFatalHandlerForTesting({});
        Shell::resetForTesting();
    }

    // Centred, a window larger than the screen would start above and left of it, its title bar
    // out of reach; it keeps its top-left corner on the screen instead.
    void centringKeepsTheCornerOnScreen_data()
    {
        QTest::addColumn<QSize>("client"); // twips
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * 15;
        QTest::addRow("smaller") << QSize(3000, 1500);
        QTest::addRow("wider") << QSize(screen.width() + 3000, 1500);
        QTest::addRow("taller") << QSize(3000, screen.height() + 3000);
        QTest::addRow("both") << screen + QSize(1500, 1500);
    }

    void centringKeepsTheCornerOnScreen()
    {
        QFETCH(QSize, client);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        TwoControls form(false, client);
        form.Show();
        const QPoint at = form.window()->pos();
        const QSize size = form.window()->frameGeometry().size();
        QCOMPARE(at.x(), std::max(screen.x(), screen.x() + qRound((screen.width() - size.width()) / 2.0)));
        QCOMPARE(at.y(), std::max(screen.y(), screen.y() + qRound((screen.height() - size.height()) / 2.0)));
        form.Unload();
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
