#pragma once

#include "app/Form.h"
#include "app/Variant.h"
#include "match/RandomSource.h"
#include "match/SeedClock.h"

#include <array>
#include <memory>

// The Match game: ten tries of one word and three pictures, a cue for each answer, the score
// at the end.
class FrmMatch : public Form
{
public:
    FrmMatch();
    ~FrmMatch() override;

    WindowSpec windowSpec() const override;
    const LayoutTable &layout() const override;

    // A game needs three different items; a smaller category is refused before the window opens.
    static bool canPlay(int category);

    // Game state; it outlives the window, and intLastIndex outlives every game.
    Variant intTry;
    Variant intScore;
    Variant intChoicePic;
    std::array<qint16, 3> intShownPic{};
    qint16 intLastIndex = 0;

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
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<SeedClock> m_clock;
};
