// What the bingo outcome engines remember between games, shared by all machines and stored as the JSON text
// "StatisticsBingoMath". It sits this low because the login replaces the stored text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

class JsonFields;

inline constexpr char kStatisticsBingoMathKey[] = "StatisticsBingoMath";

struct LevelValue {
    int Level = 0;
    int Value = 0;

    void Fields(JsonFields& json);
    bool operator==(const LevelValue&) const = default;
};

// 0 for a bid group without an entry.
int GetLevelValue(const std::vector<LevelValue>& values, int level);
void SetLevelValue(std::vector<LevelValue>& values, int level, int value);

struct JsonDataBridge {
    int StatisticsGlobalTotalSpent = 0;
    int StatisticsGlobalTotalGain = 0;
    std::vector<LevelValue> StatisticsGroupTotalSpentPerLevel;
    std::vector<LevelValue> StatisticsGroupTotalGainPerLevel;
    std::vector<LevelValue> StatisticsGroupSpentSinceLastMaxLevelPrizePerLevel;
    std::string CurrentLuckMode;
    int CurrentLuckModeLastGame = 0;
    std::string MaxPrizeControllerPrizeStack;
    int GameCount = -1;

    // An empty or damaged text gives a new record.
    static JsonDataBridge Parse(std::string_view text);
    std::string ToText() const;

    void Fields(JsonFields& json);
    bool operator==(const JsonDataBridge&) const = default;
};

// The text of a new record.
std::string GetDefaultJsonDataBridge();

}  // namespace vorandel
