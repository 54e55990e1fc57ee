#pragma once

#include "forms/Form.h"
#include "match/MatchGame.h"

#include <array>

class Context;
class PictureBox;
class QLabel;
class WordLabel;

// The Match game's window: ten tries of one word and three pictures, a cue for each answer,
// the score at the end. The game itself is a MatchGame; the window shows it.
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

private:
    // The next try on screen, or at the end of the game the score and the way back to the menu.
    void showNextTry();

    Context &m_context;
    Form &m_menu;
    int m_category = 1;
    MatchGame m_game;

    QLabel *m_try = nullptr;
    QLabel *m_score = nullptr;
    WordLabel *m_word = nullptr;
    std::array<PictureBox *, 3> m_pictures{};
};
