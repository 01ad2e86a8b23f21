// Prize levels. Every game is played at one level, taken from a ten-game routine, and only that level's prizes are
// placed in its start draw. Rate caps and the level limiter hold the higher levels back.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "bingo/outcome/prize.h"
#include "engine/core/signal.h"

namespace vorandel {
class Random;
}

namespace vorandel::outcome {

// A cap on the gain rate: coins won per coin spent.
class MaxRate {
public:
    virtual ~MaxRate() = default;
    virtual float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    float value_ = 0;
};

class RelativeMaxRate final : public MaxRate {
public:
    RelativeMaxRate(const MaxRate& relativeTo, float offset) : relativeTo_(relativeTo), offset_(offset) {}
    float Value() const override { return relativeTo_.Value() + offset_; }

private:
    const MaxRate& relativeTo_;
    float offset_;
};

class Level {
public:
    explicit Level(int index) : index_(index) {}

    Signal<int> OnIndexUpdate;

    float Limit = 0;             // share of a limiter period that may pay this level; 0 for no limit
    float PrizeProbability = 0;  // chance that a game tries a prize on a card; set by the luck mode
    int PrizeLimitSingleGame = std::numeric_limits<int>::max();
    const outcome::MaxRate* MaxRate = nullptr;
    bool UseWeights = false;

    int Index() const { return index_; }
    void SetIndex(int index);

    const Prizes& GetPrizes() const { return prizes_; }
    void AddPrize(const Prize& prize) { prizes_.push_back(&prize); }
    void RemovePrize(const Prize& prize);
    bool ContainsPrize(const Prize& prize) const;
    const Prize* GetPrizeByName(std::string_view name) const;
    Prizes GetPrizesByTag(std::string_view tag) const;

private:
    int index_;
    Prizes prizes_;
};

// The level of the game being drawn.
struct CurrentLevel {
    const Level* level = nullptr;
    int prizesGainedInSingleGame = 0;

    // The prize to try on one card, or none.
    const Prize* SelectPrizeToGain(Random& random) const;
    void AddPrizeGained() { ++prizesGainedInSingleGame; }

private:
    bool CanGainPrize(Random& random) const;
    const Prize* GetNextPrizeToGain(Random& random) const;
    const Prize* GetPrizeUsingWeights(Random& random) const;
};

// The levels of consecutive games.
using Routine = std::vector<const Level*>;

struct CurrentRoutine {
    Routine routine;
    int StartGameCount = 0;
    int ExtrasRemainder = 0;  // games of it that must still get a near miss that opens the extra-ball offer

    bool IsFinalized(int gameCount) const { return std::int64_t{gameCount} - StartGameCount >= std::ssize(routine); }
    CurrentLevel GetCurrentLevel(int gameCount) const {
        return {IsFinalized(gameCount) ? nullptr : routine[gameCount - StartGameCount]};
    }
};

// Bounds how many games of a period may pay each limited level. One made without levels limits nothing.
class LevelLimiter {
public:
    LevelLimiter() = default;
    LevelLimiter(int periodSize, const std::vector<Level*>& levels);

    void NewGame();
    void AddPrizeGained(const Level* level);
    void FinalizeGame();
    bool CanGain(const Level* level) const;

private:
    struct LevelCounter {
        const Level* level;
        int countLimit;
        int count = 0;
        bool gainedInThisGame = false;
    };

    int periodSize_ = 0;
    int periodCount_ = 0;
    std::vector<LevelCounter> counters_;
};

}  // namespace vorandel::outcome
