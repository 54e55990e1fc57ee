#pragma once

#include "forms/Form.h"

// The start-up window: hands over to the menu on "Begin" or after
// five seconds, whichever comes first; Space, Enter or Escape goes on at once.
class FrmSplash : public Form
{
public:
    static inline const QString Command1 = QStringLiteral("Command1"); // "Begin"
    static inline const QString tmr1 = QStringLiteral("tmr1");
    static constexpr int timerInterval = 5000; // ms

    FrmSplash(Shell &shell, Form &menu);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    // The line under the title: the version and what the program is.
    static QString versionLine();

    void goToMenu();

protected:
    void build(const Controls &controls) override;
    void start() override;

private:
    Form &m_menu;
};
