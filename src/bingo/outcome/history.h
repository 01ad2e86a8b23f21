// The player's history, which every game is decided against: coins spent and won, the luck mode in force and the deck
// of top prizes. Each part loads itself from the store and saves itself there.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vorandel {
class IDataBridge;
class Random;
}  // namespace vorandel

namespace vorandel::outcome {

// Totals since the last top prize, overall and by bid group.
class Statistics {
public:
    struct Group {
        int level = 1;
        int TotalSpent = 0;
        int TotalGain = 0;
        int SpentSinceLastMaxLevelPrize = 0;
    };

    explicit Statistics(IDataBridge& store) : store_(store) {}

    int GlobalTotalSpent = 0;
    int GlobalTotalGain = 0;

    // Only levels 1 to 3 are kept: any other gets a blank group that forgets what is added to it.
    Group& operator[](int level);

    void LoadAll();
    void SaveAll();
    void ResetBalances();

private:
    IDataBridge& store_;
    std::array<Group, 3> groups_ = {{{.level = 1}, {.level = 2}, {.level = 3}}};
    Group blank_;
};

struct LuckMode {
    std::string Name;
    int GamesAmount = 0;
    float PrizesProbability = 0;
    float MaxRateChange = 0;
};

struct CurrentLuckMode {
    LuckMode mode;
    int LastGame = 0;  // the game count at which it ends

    // None when the store names no mode of the list.
    static std::optional<CurrentLuckMode> TryToRestore(const std::vector<LuckMode>& luckModes, IDataBridge& store);

    bool IsFinished(int currentGame) const { return currentGame >= LastGame; }
    void Save(IDataBridge& store) const;
};

// The deck that says what the next top prize may be: bingos, and one jackpot somewhere in its last two fifths.
class MaxPrizeController {
public:
    // Takes the stored deck, or deals one if there is none that can be read.
    MaxPrizeController(IDataBridge& store, Random& random);

    bool IsBingoOnTop() const { return !prizeStack_.empty() && !prizeStack_.front(); }
    bool IsAccumulatedOnTop() const { return !prizeStack_.empty() && prizeStack_.front(); }
    void Dequeue();

private:
    bool Load();
    void Raffle();
    void Save();

    IDataBridge& store_;
    Random& random_;
    std::deque<bool> prizeStack_;  // true is the jackpot
};

}  // namespace vorandel::outcome
