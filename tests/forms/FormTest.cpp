#include "forms/Form.h"
#include "forms/Messages.h"
#include "forms/Shell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <stdexcept>

namespace {

// Messages kept instead of shown.
struct RecordedMessages : Messages
{
    QStringList fatals;
    void fatal(const QString &message) override { fatals << message; }
    void message(QWidget *, const QString &) override {}
};

// A window of one button and one label that takes the control named `bound` as a button.
class TwoControls : public Form
{
public:
    TwoControls(Shell &shell, QString bound = QStringLiteral("cmdA"), QString container = {},
                QSize client = {3000, 1500})
        : Form(shell, QStringLiteral("frmTwo"))
        , m_bound(std::move(bound))
        , m_container(std::move(container))
        , m_client(client)
    {
    }

    WindowSpec windowSpec() const override
    {
        return {QStringLiteral("Two"), m_client.width(), m_client.height(), false};
    }
    const LayoutTable &layout() const override
    {
        m_table = {
            {.name = "cmdA", .kind = ControlKind::CommandButton, .caption = "A", .width = 1200, .height = 495},
            {.name = "lblB", .kind = ControlKind::Label, .caption = "B", .top = 600, .width = 1200, .height = 495,
             .container = m_container},
        };
        return m_table;
    }

    QPushButton *button = nullptr;
    int clicks = 0;

protected:
    void build(const Controls &controls) override
    {
        button = controls.get<QPushButton>(m_bound);
        onClick(button, [this] { ++clicks; });
    }
    void start() override { centre(); }

private:
    QString m_bound;
    QString m_container;
    QSize m_client; // twips
    mutable LayoutTable m_table;
};

} // namespace

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    // A control name that does not match the layout is a fault of the program: it must show in
    // every build, as the load failing with the name, not leave a button silently dead.
    void controlsAreBoundOnceByName_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("fault"); // empty: it loads
        QTest::addRow("as in the layout") << "cmdA" << "" << "";
        QTest::addRow("misspelt") << "cmdB" << "" << "cmdB";
        QTest::addRow("of another kind") << "lblB" << "" << "lblB";
        QTest::addRow("in a container that is not there") << "cmdA" << "Frame9" << "Frame9";
    }

    void controlsAreBoundOnceByName()
    {
        QFETCH(QString, bound);
        QFETCH(QString, container);
        QFETCH(QString, fault);
        RecordedMessages messages;
        Shell shell(messages);
        TwoControls form(shell, bound, container);
        shell.handle([&form] { form.show(); });
        if (fault.isEmpty()) {
            QVERIFY(messages.fatals.isEmpty());
            QVERIFY(form.isLoaded());
            QTest::mouseClick(form.button, Qt::LeftButton);
            QCOMPARE(form.clicks, 1);
            form.unload();
        } else {
            QCOMPARE(messages.fatals.size(), 1);
            QVERIFY2(messages.fatals.first().contains(fault), qPrintable(messages.fatals.first()));
            QVERIFY(!form.isLoaded());
            QVERIFY(shell.hasEnded());
            QCOMPARE(shell.exitStatus(), 1);
        }
    }

    // Whatever a handler throws, the error is shown and the program ends; a throw that is no
    // std::exception must not leave the shell counting a handler that is over.
    void anyErrorEndsTheProgram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("std::exception") << 0;
        QTest::addRow("anything else") << 1;
    }

    void anyErrorEndsTheProgram()
    {
        QFETCH(int, kind);
        RecordedMessages messages;
        Shell shell(messages);
        TwoControls form(shell);
        shell.handle([&form] { form.show(); });
        shell.handle([kind] {
            if (kind == 0)
                throw std::runtime_error("broken");
            throw 42;
        });
        QCOMPARE(messages.fatals.size(), 1);
        QVERIFY(!form.isLoaded());
        QVERIFY(shell.hasEnded());
        QCOMPARE(shell.exitStatus(), 1);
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
        RecordedMessages messages;
        Shell shell(messages);
        TwoControls form(shell, QStringLiteral("cmdA"), {}, client);
        form.show();
        const QPoint at = form.window()->pos();
        const QSize size = form.window()->frameGeometry().size();
        QCOMPARE(at.x(), std::max(screen.x(), screen.x() + qRound((screen.width() - size.width()) / 2.0)));
        QCOMPARE(at.y(), std::max(screen.y(), screen.y() + qRound((screen.height() - size.height()) / 2.0)));
        form.unload();
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
