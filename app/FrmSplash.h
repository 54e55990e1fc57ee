#pragma once

#include "app/Form.h"

// The start-up window: reads the catalogue, then hands over to the menu on "Begin" or after
// five seconds, whichever comes first.
class FrmSplash : public Form
{
public:
    FrmSplash();

    WindowSpec windowSpec() const override;
    const LayoutTable &layout() const override;

    static constexpr int timerInterval = 5000; // ms

    void Command1_Click();
    void tmr1_Timer();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
