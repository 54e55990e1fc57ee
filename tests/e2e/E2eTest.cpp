#include "E2eTest.h"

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
