#pragma once

#include "forms/Form.h"

// The hub: five categories, each with a "Learn" and a "Match Game" button, and "Exit".
class FrmMenu : public Form
{
public:
    // The buttons, by the names the layout gives them; category is 1..5.
    static QString cmdLrn(int category);
    static QString cmdMatch(int category);
    static inline const QString cmdExit = QStringLiteral("cmdExit");

    FrmMenu();

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    void cmdLrn_Click(int category);   // cmdLrn1_Click .. cmdLrn5_Click
    void cmdMatch_Click(int category); // cmdMatch1_Click .. cmdMatch5_Click
    void cmdExit_Click();

protected:
    void connectHandlers() override;
    void Form_Load() override;
};
