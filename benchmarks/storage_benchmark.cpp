// What it costs to make a step's changes durable. A step's commit is one transaction of a few preferences; with every
// commit synced it outlives a power cut, and the second benchmark counts how often a game commits and syncs.

#include <benchmark/benchmark.h>

#include <string>

#include "bingo/bingo.h"
#include "bingo/shell/painel_auto.h"
#include "foundation/bingo_config.h"
#include "lab/driver.h"
#include "lab/script.h"
#include "lab/soak/audit.h"
#include "platform/sqlite.h"
#include "platform/storage_faults.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

constexpr double kSecondsAnIteration = 60;

// As the preference store writes a step that paid a win: the balance, the pending win, the batch and the experience.
void StepCommit(benchmark::State& state, const char* synchronous) {
    const TempFolder folder;
    sql::Database database(folder.PathOf("preferences.db"));
    database.Execute(std::string("PRAGMA synchronous = ") + synchronous);
    database.Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const std::string batch(300, 'x');
    int balance = 0;
    for ([[maybe_unused]] auto commit : state) {
        sql::Transaction transaction(database);
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", "creditos", ++balance);
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", "GanhoCache", balance % 7);
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", "StoreData", batch);
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", "percent", balance * 0.5);
        transaction.Commit();
    }
}

BENCHMARK_CAPTURE(StepCommit, NORMAL, "NORMAL")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepCommit, FULL, "FULL")->Unit(benchmark::kMicrosecond);

// Endless automatic play of Lampora, buying every extra ball, on files as the game keeps them.
void LamporaGames(benchmark::State& state) {
    const StorageFaults counter;
    lab::Driver driver;
    driver.audit = std::make_shared<lab::Audit>(driver);
    lab::RunScript(driver, "enter Lampora\ncoins 1000000000");
    BingoConfig::Instance().XpBidMultiplier = 0;
    Bingo::instance().setqJogadas(kEndlessPlays, Bingo::instance().MaxExtras());
    const std::int64_t gamesBefore = driver.audit->games();
    const int writesBefore = counter.writes(), syncsBefore = counter.syncs();
    for ([[maybe_unused]] auto minute : state) driver.Wait(kSecondsAnIteration);
    const double games = static_cast<double>(driver.audit->games() - gamesBefore);
    state.counters["games"] = games;
    state.counters["syncs_per_game"] = (counter.syncs() - syncsBefore) / games;
    state.counters["writes_per_game"] = (counter.writes() - writesBefore) / games;
}

BENCHMARK(LamporaGames)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorandel
