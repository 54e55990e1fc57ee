#pragma once

#include "forms/Form.h"
#include "match/MatchGame.h"
#include "match/RandomSource.h"
#include "match/SeedClock.h"

#include <array>
#include <memory>

// The Match game: ten tries of one word and three pictures, a cue for each answer, the score
// at the end.
class FrmMatch : public Form
{
public:
    // The controls the handlers use, by the names the layout gives them.
    static inline const QString lblTry = QStringLiteral("lblTry");
    static inline const QString lblScore = QStringLiteral("lblScore");
    static inline const QString lbl1 = QStringLiteral("lbl1");
    static inline const QString cmdSound = QStringLiteral("cmdSound(0)"); // the one member of the group cmdSound
    static inline const QString cmdExit = QStringLiteral("cmdExit");
    static QString pic(int position); // "pic1" .. "pic3"

    // menu is where the game hands over to, by "Exit to Main Menu" and after the last try.
    explicit FrmMatch(Form &menu);
    ~FrmMatch() override;

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    // A game needs three different items; a smaller category is refused before the window opens.
    static bool canPlay(int category);

    // The game outlives the window, and its last right item outlives every game.
    const MatchGame &game() const { return *m_game; }

    void NextTry();
    void pic_Click(int position); // pic1_Click .. pic3_Click
    void cmdSound_Click(int index);
    void cmdExit_Click();

    // Tests feed chosen draws and a fixed clock.
    void setRandomForTesting(std::unique_ptr<RandomSource> random, std::unique_ptr<SeedClock> clock);

protected:
    void connectHandlers() override;
    void Form_Load() override;

private:
    Form &m_menu;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<SeedClock> m_clock;
    std::unique_ptr<MatchGame> m_game;
};
