#pragma once

#include "forms/Form.h"

class FrmLearn;
class FrmMatch;

// The hub: five categories, each with a "Learn" and a "Match Game" button, and "Exit".
class FrmMenu : public Form
{
public:
    // The buttons, by the names the layout gives them; category is 1..5.
    static QString cmdLrn(int category);
    static QString cmdMatch(int category);
    static inline const QString cmdExit = QStringLiteral("cmdExit");

    FrmMenu(Shell &shell, FrmLearn &learn, FrmMatch &match);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    void openLearn(int category);
    void openMatch(int category);
    void exit();

protected:
    void build(const Controls &controls) override;
    void start() override;

private:
    FrmLearn &m_learn;
    FrmMatch &m_match;
};
