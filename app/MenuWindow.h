#pragma once

#include "catalog/Catalog.h"
#include "widgets/Window.h"

#include <array>

class CommandButton;
class LearnWindow;
class MatchWindow;

// The hub: five categories, each with a "Learn" and a "Match Game" button, and "Exit". The
// window comes up with the focus on Learn of the first category, and back from Learn or a game
// on the button that opened it; the arrow keys move it among the ten buttons as they stand, up
// and down a column, left and right along a row, and Tab goes row by row.
class MenuWindow : public Window
{
    Q_OBJECT

public:
    MenuWindow(WindowRunner &runner, const AccessSettings &access, LearnWindow &learn, MatchWindow &match);

    void openLearn(int category);
    void openMatch(int category);
    void exit();

protected:
    void start() override;
    QList<QWidget *> scanChoices() const override;

private:
    // Moves the focus `rows` down (or up) and `columns` right (or left) in the buttons' grid.
    void moveFocus(int rows, int columns);

    LearnWindow &m_learn;
    MatchWindow &m_match;
    // Learn and Match Game of each category, row by row.
    std::array<std::array<CommandButton *, 2>, Catalog::categoryCount> m_grid{};
    CommandButton *m_exit;
    CommandButton *m_used = nullptr; // the button that last opened Learn or the Match Game
};
