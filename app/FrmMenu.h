#pragma once

#include "catalog/Catalog.h"
#include "forms/Form.h"

#include <array>

class FrmLearn;
class FrmMatch;
class QPushButton;

// The hub: five categories, each with a "Learn" and a "Match Game" button, and "Exit". The
// window comes up with the focus on Learn of the first category; the arrow keys move it among
// the ten buttons as they stand, up and down a column, left and right along a row.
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
    QList<QWidget *> scanChoices() const override;

private:
    // Moves the focus `rows` down (or up) and `columns` right (or left) in the buttons' grid.
    void moveFocus(int rows, int columns);

    FrmLearn &m_learn;
    FrmMatch &m_match;
    // Learn and Match Game of each category, row by row.
    std::array<std::array<QPushButton *, 2>, Catalog::categoryCount> m_grid{};
    QPushButton *m_exit = nullptr;
};
