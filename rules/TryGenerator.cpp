#include "rules/TryGenerator.h"

#include <cmath>

TryGenerator::TryGenerator(RandomSource &random, const SeedClock &clock)
    : m_random(random)
    , m_clock(clock)
{
}

int TryGenerator::pick(int count, float r)
{
    return int(std::floor(double(count) * double(r) + 1.0));
}

std::optional<MatchTry> TryGenerator::nextTry(int itemCount, int lastRightItem)
{
    if (!canPlay(itemCount))
        return std::nullopt;

    m_random.reseed(m_clock.seed());
    const auto drawItem = [&] { return pick(itemCount, m_random.next()); };

    // Each repeat only rejects a value, so every ordered choice of three items is equally likely.
    MatchTry t;
    auto &shown = t.items;
    shown[0] = drawItem();
    do
        shown[1] = drawItem();
    while (shown[1] == shown[0]);
    do
        shown[2] = drawItem();
    while (shown[2] == shown[1] || shown[2] == shown[0]);

    // At most one of three different items equals lastRightItem, so this ends.
    do
        t.rightPosition = pick(3, m_random.next());
    while (t.rightItem() == lastRightItem);
    return t;
}
