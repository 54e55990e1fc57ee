#pragma once

#include "AccessibleBus.h"
#include "ContentFolder.h"
#include "Session.h"

#include <QObject>
#include <QSize>

#include <array>
#include <functional>
#include <memory>

// What an end-to-end test starts from, once for the whole test: a session of its own (a private
// desktop and sound server) and a content folder for the program. The session ends with the test.
class E2eTest : public QObject
{
    Q_OBJECT

protected:
    // Starts the session on a screen of the given size and writes a content folder of `counts`
    // items per category, after `adjust` has had its say. False with the reason in *error.
    bool setUp(QString *error, const std::array<int, 5> &counts = {3, 3, 3, 3, 3},
               const std::function<void(ContentFolder &)> &adjust = {}, QSize screen = QSize(1024, 768));

    // The session's window of that name (a dialog or not), or none.
    DesktopWindow windowNamed(const QString &name) const;
    // A message box of the programs, titled "Tessary", or none.
    DesktopWindow messageBox() const;
    // In a message box whose last answer, the safe one, has the focus: the answer before it.
    void answerBeforeTheSafeOne(const DesktopWindow &box);
    // Typed as from the keyboard: letters (capitals with Shift), digits, ' ', '/', '.', '-', '_',
    // and any character beyond ASCII (á, ñ, 猫) by a key bound to it.
    void type(const QString &text);
    // Waits until the window has the keyboard focus, as the window manager gives it once the
    // window shows or one over it closes; false when it never does.
    bool waitForKeys(const DesktopWindow &window);
    // The folder's picdata.txt as it is now.
    static QString catalogue(const QString &folder);
    // Where the control of that name (and role) shows in the window, as m_bus finds it; waits for
    // it and fails the test when it never shows.
    QRect placeOf(const DesktopWindow &window, const QString &name, const QString &role = {});

    std::unique_ptr<Session> m_session;
    std::unique_ptr<ContentFolder> m_content;
    // Read only by tests that start it (m_bus.start()) before they launch the program.
    AccessibleBus m_bus;

private slots:
    void cleanupTestCase();
};
