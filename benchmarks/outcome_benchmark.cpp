// How long the outcome engines with the most to search take over one game with ten extra balls.

#include <benchmark/benchmark.h>

#include "bingo/outcome/farvelum3_raffle_manager.h"
#include "bingo/rules/round_rules.h"

namespace vorandel {
namespace {

constexpr int kBet = 25;

// Engine can be any type that has this constructor and the five calls made below; the cards are
// dealt once and stay the same for all the timed games.
template <class Engine>
void PlayGames(benchmark::State& state, const DealRules& deal) {
    Services services;
    // The fixed seed makes every launch start from the same cards and the same sequence of random
    // numbers.
    Random random(1);
    Engine engine({random, std::make_shared<MemoryDataBridge>()});
    engine.SetCards(DealCards(deal, random));
    for ([[maybe_unused]] auto game : state) {
        engine.StartRaffle(kBet, deal.cards);
        for (int extra = 0; extra < kExtraBalls; ++extra) engine.RaffleExtra(kBet);
        // Summed in 64 bits and narrowed only for FinishGame, which closes the game before the
        // next StartRaffle.
        std::int64_t gain = 0;
        for (const auto& won : engine.GetRaffledPrizes(true)) gain += won.prize->GetCurrentReward(kBet);
        engine.FinishGame(static_cast<int>(gain));
    }
    // Adds games per second to the report, one iteration being one game.
    state.SetItemsProcessed(state.iterations());
}

void Lampora(benchmark::State& state) { PlayGames<LamporaRaffleManager>(state, {}); }
void LamporaMobile(benchmark::State& state) { PlayGames<LamporaMobileRaffleManager>(state, kLamporaMobileDeal); }
void Farvelum3(benchmark::State& state) { PlayGames<Farvelum3RaffleManager>(state, kFarvelum3Deal); }

BENCHMARK(Lampora);
BENCHMARK(LamporaMobile);
BENCHMARK(Farvelum3);

}  // namespace
}  // namespace vorandel
