#include "forms/Form.h"
#include "forms/Shell.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

// A window of one button and one label; `clickOnLabel` wires a click where none can come.
class TwoControls : public Form
{
public:
    explicit TwoControls(bool clickOnLabel = false)
        : Form(QStringLiteral("frmTwo")), m_clickOnLabel(clickOnLabel)
    {
    }

    WindowSpec windowSpec() const override { return {QStringLiteral("Two"), 3000, 1500, false}; }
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
    void Form_Load() override {}

private:
    bool m_clickOnLabel;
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
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
