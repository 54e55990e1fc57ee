#pragma once

#include "forms/Form.h"
#include "rules/MatchGame.h"

#include <array>

class Context;
class ControlMark;
class PictureBox;
class QLabel;
class QPushButton;
class WordLabel;

// The Match game's window: ten tries of one word and three pictures, a cue for each answer,
// the score at the end. The game itself is a MatchGame; the window shows it. Keys 1, 2 and 3
// answer with a picture, Left and Right move the focus among the pictures (Space or Enter answers
// with the one that has it), S switches the sound, Escape goes back to the menu; the window opens
// with the focus on the first picture. After each answer the chosen picture is framed green with
// a tick or red with a cross (the right one green), while the cue sounds and at least cueMs.
class FrmMatch : public Form
{
public:
    // The controls, by the names the layout gives them.
    static inline const QString lblTry = QStringLiteral("lblTry");
    static inline const QString lblScore = QStringLiteral("lblScore");
    static inline const QString lbl1 = QStringLiteral("lbl1");
    static inline const QString cmdSound = QStringLiteral("cmdSound(0)"); // the one member of the group cmdSound
    static inline const QString cmdExit = QStringLiteral("cmdExit");
    static QString pic(int position); // "pic1" .. "pic3"

    static constexpr int cueMs = 600; // the least time an answer's sign is shown, sound on or off

    // menu is where the game hands over to, by "Exit to Main Menu" and after the last try; the
    // draws come from random, reseeded from clock at every try.
    FrmMatch(Shell &shell, Context &context, Form &menu, RandomSource &random, const SeedClock &clock);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    // A game needs three different items; a smaller category is refused before the window opens.
    bool canPlay(int category) const;
    // The category the next game is played in.
    void setCategory(int category);

    // The game outlives the window, and its last right item outlives every game.
    const MatchGame &game() const { return m_game; }

    void answer(int position);
    void toggleSound();
    void backToMenu();

protected:
    void build(const Controls &controls) override;
    void start() override;
    QList<QWidget *> scanChoices() const override;

private:
    // Moves the focus to the picture `by` places to the left or right, staying among the three.
    void moveFocus(int by);
    void showProgress();
    // The next try on screen, or at the end of the game the score and the way back to the menu.
    void showNextTry();

    Context &m_context;
    Form &m_menu;
    int m_category = 1;
    MatchGame m_game;

    QLabel *m_try = nullptr;
    QLabel *m_score = nullptr;
    WordLabel *m_word = nullptr;
    QPushButton *m_sound = nullptr;
    QPushButton *m_exit = nullptr;
    std::array<PictureBox *, 3> m_pictures{};
    ControlMark *m_rightMark = nullptr;
    ControlMark *m_wrongMark = nullptr;
};
