/*
 * Moves the player's statistics, luck mode and prize deck between their own fields and the store's
 * shared record. Each save fills in its part of that record and then saves the whole, so it also
 * writes out whatever the other parts have changed there. The deck loads itself on construction,
 * but Statistics doesn't: LoadAll must run before SaveAll, or zeros replace the stored totals.
 */
#include "bingo/outcome/history.h"

#include <algorithm>
#include <sstream>

#include "bingo/outcome/data_bridge.h"
#include "bingo/outcome/stats_parameters.h"
#include "engine/core/random.h"
#include "foundation/numbers.h"

namespace vorandel::outcome {
namespace {

constexpr float kBingosBeforeJackpot = 0.6F;  // the least share of a deck
constexpr char kDeckSeparator = '-';

}  // namespace

Statistics::Group& Statistics::operator[](int level) {
    const auto group = std::ranges::find(groups_, level, &Group::level);
    // The blank group is wiped on each miss, so level 4 reads as zero again even after something
    // was added to it. All unknown levels share it.
    return group == groups_.end() ? blank_ = {} : *group;
}

void Statistics::LoadAll() {
    const JsonDataBridge& record = store_.Record();
    GlobalTotalSpent = record.StatisticsGlobalTotalSpent;
    GlobalTotalGain = record.StatisticsGlobalTotalGain;
    for (Group& group : groups_) {
        group.TotalSpent = GetLevelValue(record.StatisticsGroupTotalSpentPerLevel, group.level);
        group.TotalGain = GetLevelValue(record.StatisticsGroupTotalGainPerLevel, group.level);
        group.SpentSinceLastMaxLevelPrize =
            GetLevelValue(record.StatisticsGroupSpentSinceLastMaxLevelPrizePerLevel, group.level);
    }
}

void Statistics::SaveAll() {
    JsonDataBridge& record = store_.Record();
    record.StatisticsGlobalTotalSpent = GlobalTotalSpent;
    record.StatisticsGlobalTotalGain = GlobalTotalGain;
    for (const Group& group : groups_) {
        SetLevelValue(record.StatisticsGroupTotalSpentPerLevel, group.level, group.TotalSpent);
        SetLevelValue(record.StatisticsGroupTotalGainPerLevel, group.level, group.TotalGain);
        SetLevelValue(record.StatisticsGroupSpentSinceLastMaxLevelPrizePerLevel, group.level,
                      group.SpentSinceLastMaxLevelPrize);
    }
    store_.Save();
}

void Statistics::ResetBalances() {
    GlobalTotalSpent = GlobalTotalGain = 0;
    // SpentSinceLastMaxLevelPrize is left alone, and the stored totals stay as they are until
    // SaveAll.
    for (Group& group : groups_) group.TotalSpent = group.TotalGain = 0;
}

std::optional<CurrentLuckMode> CurrentLuckMode::TryToRestore(const std::vector<LuckMode>& luckModes,
                                                             IDataBridge& store) {
    const JsonDataBridge& record = store.Record();
    const auto mode = std::ranges::find(luckModes, record.CurrentLuckMode, &LuckMode::Name);
    if (mode == luckModes.end()) return std::nullopt;
    // The record holds just the name and the end, so the mode's other settings come from the list
    // passed in.
    return CurrentLuckMode{*mode, record.CurrentLuckModeLastGame};
}

void CurrentLuckMode::Save(IDataBridge& store) const {
    store.Record().CurrentLuckMode = mode.Name;
    store.Record().CurrentLuckModeLastGame = LastGame;
    store.Save();
}

MaxPrizeController::MaxPrizeController(IDataBridge& store, Random& random) : store_(store), random_(random) {
    if (!Load()) Raffle();
}

void MaxPrizeController::Dequeue() {
    if (!prizeStack_.empty()) prizeStack_.pop_front();
    // Raffle saves the new deck itself, so both branches leave the store up to date.
    prizeStack_.empty() ? Raffle() : Save();
}

bool MaxPrizeController::Load() {
    std::istringstream text(store_.Record().MaxPrizeControllerPrizeStack);
    for (std::string piece; std::getline(text, piece, kDeckSeparator);) {
        if (piece.empty()) continue;
        const std::optional<bool> jackpot = ParseBool(piece);
        // Pieces read so far stay in the deck, which is harmless because the constructor then
        // calls Raffle, and that clears it.
        if (!jackpot) return false;
        prizeStack_.push_back(*jackpot);
    }
    return !prizeStack_.empty();
}

void MaxPrizeController::Raffle() {
    // A range of zero or less deals an empty deck, with which neither bingo nor the jackpot is on
    // top.
    const int size = std::max(0, StatsParameters::Instance().MaxPrizesRange);
    // With a size of 10 the jackpot lies no earlier than position 6, so at least six bingos come
    // before it.
    const int jackpot = random_.Range(static_cast<int>(static_cast<float>(size) * kBingosBeforeJackpot), size);
    prizeStack_.clear();
    for (int position = 0; position < size; ++position) prizeStack_.push_back(position == jackpot);
    Save();
}

void MaxPrizeController::Save() {
    std::string text;
    for (const bool jackpot : prizeStack_) {
        if (!text.empty()) text += kDeckSeparator;
        text += ToInvariant(jackpot);
    }
    store_.Record().MaxPrizeControllerPrizeStack = std::move(text);
    store_.Save();
}

}  // namespace vorandel::outcome
