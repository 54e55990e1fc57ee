#pragma once

#include "forms/Form.h"

// The start-up window: reads the catalogue, then hands over to the menu on "Begin" or after
// five seconds, whichever comes first.
class FrmSplash : public Form
{
public:
    static inline const QString Command1 = QStringLiteral("Command1"); // "Begin"
    static inline const QString tmr1 = QStringLiteral("tmr1");

    FrmSplash();

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    static constexpr int timerInterval = 5000; // ms

    void Command1_Click();
    void tmr1_Timer();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
