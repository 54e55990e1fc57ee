#include "E2eTest.h"

#include "Wait.h"

#include <QFile>
#include <QTest>

bool E2eTest::setUp(QString *error, const std::array<int, 5> &counts,
                    const std::function<void(ContentFolder &)> &adjust, QSize screen)
{
    m_session = std::make_unique<Session>(screen);
    if (!m_session->start(error))
        return false;
    m_content = std::make_unique<ContentFolder>(m_session->scratch() + QStringLiteral("/Tessary"));
    m_content->fill(counts);
    if (adjust)
        adjust(*m_content);
    return m_content->write(error);
}

void E2eTest::cleanupTestCase()
{
    m_session.reset();
}

DesktopWindow E2eTest::windowNamed(const QString &name) const
{
    for (const DesktopWindow &w : m_session->desktop().windows())
        if (w.name == name)
            return w;
    return {};
}

DesktopWindow E2eTest::messageBox() const
{
    for (const DesktopWindow &w : m_session->desktop().windows())
        if (w.name == QLatin1String("Tessary") && w.dialog)
            return w;
    return {};
}

void E2eTest::answerBeforeTheSafeOne(const DesktopWindow &box)
{
    m_session->desktop().click(box.client.topLeft() + QPoint(3, 3));
    m_session->desktop().pressKey("Shift_L", "Tab");
    m_session->desktop().pressKey("space");
}

void E2eTest::type(const QString &text)
{
    Desktop &d = m_session->desktop();
    for (const char32_t u : text.toUcs4()) {
        if (u >= 0x80) {
            if (!d.typeCharacter(u))
                QTest::qFail("no key could be bound to a character typed", __FILE__, __LINE__);
            continue;
        }
        const QChar c(u);
        const QByteArray lower = QString(c.toLower()).toLatin1();
        if (c == u'/')
            d.pressKey("slash");
        else if (c == u'.')
            d.pressKey("period");
        else if (c == u'-')
            d.pressKey("minus");
        else if (c == u'_')
            d.pressKey("Shift_L", "minus");
        else if (c == u' ')
            d.pressKey("space");
        else if (c.isUpper())
            d.pressKey("Shift_L", lower.constData());
        else
            d.pressKey(lower.constData());
    }
}

bool E2eTest::waitForKeys(const DesktopWindow &window)
{
    return waitUntil([&] { return m_session->desktop().focusWindow() == window.id; }, Session::patience);
}

QString E2eTest::catalogue(const QString &folder)
{
    QFile file(folder + QStringLiteral("/picdata.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QRect E2eTest::placeOf(const DesktopWindow &window, const QString &name, const QString &role)
{
    const QRect place = m_bus.place(window, name, role);
    if (place.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("no %1 \"%2\" shows in %3").arg(role, name, window.name)), __FILE__,
                     __LINE__);
    return place;
}
