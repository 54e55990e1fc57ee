#pragma once

#include "match/RandomSource.h"
#include "match/SeedClock.h"

#include <QtGlobal>
#include <array>
#include <optional>

// One try of the Match game: the items shown in pic1, pic2, pic3 and where the right one is.
struct MatchTry
{
    std::array<qint16, 3> intShownPic{}; // item numbers of pic1..pic3, three different ones
    float intChoicePic = 0;              // 1, 2 or 3; the window keeps it as a single
    qint16 intLastIndex = 0;             // the right item, which the next try must not repeat

    int choice() const { return int(intChoicePic); }
    qint16 rightItem() const { return intShownPic[choice() - 1]; }
};

// Picks the items and the right position of a try (the heart of frmMatch's NextTry): reseeds
// from the clock, draws three different items of a category with itemCount items, then a
// right position whose item is not the previous try's right item.
class TryGenerator
{
public:
    static constexpr int minimumItems = 3;

    TryGenerator(RandomSource &random, const SeedClock &clock);

    // Fewer than three items cannot fill a try; the window refuses such a category.
    static bool canPlay(int itemCount) { return itemCount >= minimumItems; }

    // The next try, or nothing when the category cannot be played (the draws would never end).
    // intLastIndex is the previous try's right item, 0 before the first try of the run; it is
    // a bare number, so it carries over from one game to the next in any category.
    std::optional<MatchTry> nextTry(int itemCount, qint16 intLastIndex);

    // Int(count * r + 1): 1..count for every r in [0, 1). Computed in double, where count * r
    // is exact, so the largest r below 1 cannot round up to count + 1 as it would in single
    // precision for a count that is a power of two.
    static int pick(int count, float r);

private:
    RandomSource &m_random;
    const SeedClock &m_clock;
};
