/*
 * Keeps the statistics record as JSON text, with running totals per level held in short lists of
 * pairs. Parse and ToText convert between text and record through Fields, while GetLevelValue and
 * SetLevelValue look up a pair by its level.
 */
#include "foundation/cards/json_data_bridge.h"

#include <algorithm>

#include "foundation/json_fields.h"

namespace vorandel {

void LevelValue::Fields(JsonFields& json) {
    json("Level", Level);
    json("Value", Value);
}

// A linear search in which the first match counts. A stored 0 and a missing entry look the same to
// the caller.
int GetLevelValue(const std::vector<LevelValue>& values, int level) {
    const auto entry = std::ranges::find(values, level, &LevelValue::Level);
    return entry == values.end() ? 0 : entry->Value;
}

void SetLevelValue(std::vector<LevelValue>& values, int level, int value) {
    const auto entry = std::ranges::find(values, level, &LevelValue::Level);
    if (entry == values.end()) {
        // Levels are appended in the order they first appear, so nothing may rely on the list
        // being sorted.
        values.push_back({level, value});
    } else {
        entry->Value = value;
    }
}

JsonDataBridge JsonDataBridge::Parse(std::string_view text) {
    // There is no partial repair: a text that can't be read loses all totals, and GameCount starts
    // again at -1.
    return FromJson<JsonDataBridge>(text).value_or(JsonDataBridge{});
}

std::string JsonDataBridge::ToText() const { return ToJson(*this, JsonStyle::Indented); }

void JsonDataBridge::Fields(JsonFields& json) {
    json("StatisticsGlobalTotalSpent", StatisticsGlobalTotalSpent);
    json("StatisticsGlobalTotalGain", StatisticsGlobalTotalGain);
    json("StatisticsGroupTotalSpentPerLevel", StatisticsGroupTotalSpentPerLevel);
    json("StatisticsGroupTotalGainPerLevel", StatisticsGroupTotalGainPerLevel);
    json("StatisticsGroupSpentSinceLastMaxLevelPrizePerLevel", StatisticsGroupSpentSinceLastMaxLevelPrizePerLevel);
    json("CurrentLuckMode", CurrentLuckMode);
    json("CurrentLuckModeLastGame", CurrentLuckModeLastGame);
    json("MaxPrizeControllerPrizeStack", MaxPrizeControllerPrizeStack);
    json("GameCount", GameCount);
}

std::string GetDefaultJsonDataBridge() { return JsonDataBridge{}.ToText(); }

}  // namespace vorandel
