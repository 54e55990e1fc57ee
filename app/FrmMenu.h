#pragma once

#include "app/Form.h"

// The hub: five categories, each with a "Learn" and a "Match Game" button, and "Exit".
class FrmMenu : public Form
{
public:
    FrmMenu();

    WindowSpec windowSpec() const override;
    const LayoutTable &layout() const override;

    void cmdLrn_Click(int category);   // cmdLrn1_Click .. cmdLrn5_Click
    void cmdMatch_Click(int category); // cmdMatch1_Click .. cmdMatch5_Click
    void cmdExit_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
