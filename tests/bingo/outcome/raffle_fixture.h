// An outcome engine with its store in memory, and what tests ask about its draw.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/outcome/farvelum3_raffle_manager.h"
#include "bingo/rules/round_rules.h"
#include "support/bare_services.h"

namespace vorandel {

// The engine, the deal and the test share one seeded random source and one record in memory. A
// test prepares the record and the tuning before Open and reads the books afterwards; a second
// Open is a new visit, with new cards and a new engine over the same record.
class RaffleTest : public testing::Test, public BareServices {
protected:
    template <class Engine = LamporaRaffleManager>
    Engine& Open(const DealRules& deal = {}) {
        auto made = std::make_unique<Engine>(RaffleSources{random, memory});
        // Taken before the move, because the member knows only the base class and callers may need
        // the engine's own methods.
        Engine& result = *made;
        // The previous engine is destroyed here, after the new one has been built.
        engine = std::move(made);
        cards = DealCards(deal, random);
        engine->SetCards(cards);
        return result;
    }

    // The totals so far, all in the lowest bid group.
    void SetHistory(int spent, int gained) {
        record.StatisticsGlobalTotalSpent = spent;
        record.StatisticsGlobalTotalGain = gained;
        record.StatisticsGroupTotalSpentPerLevel = {{1, spent}};
        record.StatisticsGroupTotalGainPerLevel = {{1, gained}};
    }

    // Sets all five modes, so the result doesn't depend on whose turn it is.
    void SetPrizesProbability(double probability) {
        for (auto* mode :
             {&tuning.BadMode, &tuning.MediumMode, &tuning.NeutralMode, &tuning.LuckMode, &tuning.ModerateMode}) {
            mode->PrizesProbability = probability;
        }
    }

    // The names of the prizes that the draw completes, without those inside others.
    std::vector<std::string> Won() const {
        std::vector<std::string> names;
        for (const auto& won : engine->GetRaffledPrizes(true)) names.push_back(won.prize->Name);
        return names;
    }

    int Winnings() const {
        // Added up in 64 bits and narrowed at the end; a prize won on two cards counts twice.
        std::int64_t coins = 0;
        for (const auto& won : engine->GetRaffledPrizes(true))
            coins += won.prize->GetCurrentReward(engine->RewardMultiplier());
        return static_cast<int>(coins);
    }

    // True when some card is a single number short of the prize, so one extra ball could complete
    // it.
    bool LacksOne(std::string_view prizeName) const {
        for (const RaffleManager::Prize* prize : engine->GetPrizes()) {
            for (const RaffleManager::Card* card : engine->GetCards()) {
                if (prize->Name == prizeName && card->LacksOne(*prize)) return true;
            }
        }
        return false;
    }

    StatsParameters& tuning = StatsParameters::Instance();
    Random random{7};
    std::shared_ptr<MemoryDataBridge> memory = std::make_shared<MemoryDataBridge>();
    // Refers into memory, so it must be declared after it.
    JsonDataBridge& record = memory->record;
    // Declared after the random source and the memory, so it is destroyed before them.
    std::unique_ptr<RaffleManager> engine;
    std::vector<std::vector<int>> cards;
};

}  // namespace vorandel
