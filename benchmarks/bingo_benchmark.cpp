// How many times faster than real time a bingo machine plays without drawing: endless automatic play in the real scene,
// buying every extra ball.

#include <benchmark/benchmark.h>

#include "bingo/bingo.h"
#include "bingo/shell/painel_auto.h"
#include "foundation/bingo_config.h"
#include "lab/driver.h"
#include "online/services/coins.h"

namespace vorandel {
namespace {

// Played seconds, not measured ones; the loop and the counter have to share this number for the
// ratio to hold.
constexpr double kSecondsAnIteration = 60;

// Enters the scene once, then moves the same running game on by another minute in each iteration,
// so entry and setup stay outside the timed loop.
void AutomaticPlay(benchmark::State& state, const char* scene) {
    lab::Driver driver;
    driver.Enter(scene);
    // The timed loop plays two hours of game time on this one balance, buying extras throughout,
    // so it has to be large.
    Coins::Set(1'000'000'000);
    // A level-up would end it.
    BingoConfig::Instance().XpBidMultiplier = 0;
    Bingo::instance().setqJogadas(kEndlessPlays, Bingo::instance().MaxExtras());
    for ([[maybe_unused]] auto minute : state) driver.Wait(kSecondsAnIteration);
    // The counter is 60 times the iterations, divided by the measured time: 120 iterations play
    // 7200 seconds, so 3.6 measured seconds would give 2000.
    state.counters["times_real_time"] = {kSecondsAnIteration, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK_CAPTURE(AutomaticPlay, Lampora, "Lampora")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, LamporaMobile, "LamporaMobile")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Tessaron, "Tessaron")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Corimba, "Corimba")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Farvelum2, "Farvelum2")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Senquet, "Senquet")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Farvelum3, "Farvelum3")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Zelvar, "Zelvar")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutomaticPlay, Ondessa, "Ondessa")->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorandel
