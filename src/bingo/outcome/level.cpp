/*
 * Decides whether a try on one card yields a prize and which one, and bounds how many games of a
 * period may pay a level. A try passes the level's chance and its per-game cap, then picks among
 * the level's prizes evenly or by weight. While a game runs the limiter only flags a level;
 * FinalizeGame turns the flag into one count, however many prizes the game gave.
 */
#include "bingo/outcome/level.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bingo/outcome/picks.h"
#include "foundation/collections.h"

namespace vorandel::outcome {

void Level::SetIndex(int index) {
    // The new index is stored before the signal goes out, so a listener that sorts by Index sees
    // it. Setting the same index signals nothing.
    if (std::exchange(index_, index) != index) OnIndexUpdate.Emit(index);
}

void Level::RemovePrize(const Prize& prize) { std::erase(prizes_, &prize); }

bool Level::ContainsPrize(const Prize& prize) const { return Contains(prizes_, &prize); }

const Prize* Level::GetPrizeByName(std::string_view name) const {
    const auto prize = std::ranges::find(prizes_, name, &Prize::Name);
    return prize == prizes_.end() ? nullptr : *prize;
}

Prizes Level::GetPrizesByTag(std::string_view tag) const {
    Prizes tagged;
    std::ranges::copy_if(prizes_, std::back_inserter(tagged), [&](const Prize* prize) { return prize->Tag == tag; });
    return tagged;
}

const Prize* CurrentLevel::SelectPrizeToGain(Random& random) const {
    return CanGainPrize(random) ? GetNextPrizeToGain(random) : nullptr;
}

bool CurrentLevel::CanGainPrize(Random& random) const {
    return level->PrizeProbability > RandomValue(random) && prizesGainedInSingleGame < level->PrizeLimitSingleGame;
}

const Prize* CurrentLevel::GetNextPrizeToGain(Random& random) const {
    const Prize* prize = level->UseWeights ? GetPrizeUsingWeights(random) : GetRandom(level->GetPrizes(), random);
    // An inactive prize keeps its share of the picks: drawing it yields none, with no second draw.
    return prize->Active ? prize : nullptr;
}

const Prize* CurrentLevel::GetPrizeUsingWeights(Random& random) const {
    int totalWeight = 0;
    for (const Prize* prize : level->GetPrizes()) totalWeight += prize->Weight;
    // Weights 2, 2 and 1 give 0 to 4. A 3 falls to 1, then to -1, and takes the second prize. A
    // weight of 0 is never taken.
    int drawn = random.Range(0, totalWeight);
    for (const Prize* prize : level->GetPrizes()) {
        drawn -= prize->Weight;
        if (drawn < 0) return prize;
    }
    throw std::logic_error("GetPrizeUsingWeights Error");
}

LevelLimiter::LevelLimiter(int periodSize, const std::vector<Level*>& levels) : periodSize_(periodSize) {
    for (const Level* level : levels) {
        if (level->Limit <= 0) continue;
        // A share of 0.05 over 20 games gives 1. A share that rounds to 0, such as 0.04 of 10,
        // still gets a counter, and CanGain then refuses the level every time.
        counters_.push_back({level, static_cast<int>(std::lround(level->Limit * static_cast<float>(periodSize)))});
    }
}

void LevelLimiter::NewGame() {
    if (++periodCount_ < periodSize_) return;
    periodCount_ = 0;
    for (LevelCounter& counter : counters_) counter.count = 0;
}

void LevelLimiter::AddPrizeGained(const Level* level) {
    const auto counter = std::ranges::find(counters_, level, &LevelCounter::level);
    if (counter != counters_.end()) counter->gainedInThisGame = true;
}

void LevelLimiter::FinalizeGame() {
    for (LevelCounter& counter : counters_) {
        if (std::exchange(counter.gainedInThisGame, false)) ++counter.count;
    }
}

bool LevelLimiter::CanGain(const Level* level) const {
    const auto counter = std::ranges::find(counters_, level, &LevelCounter::level);
    // A level without a counter has no limit.
    return counter == counters_.end() || counter->count < counter->countLimit;
}

}  // namespace vorandel::outcome
