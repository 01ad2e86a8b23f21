/*
 * Plays the same games in the machine's real scene and in the simulation, and reports the first
 * one that differs. PlayTwins readies the player, hands the machine's seed and jackpot to the
 * simulation, and has all its games worked out before the scene plays any. A loop then drives the
 * scene step by step, while a callback at the end of each game compares the two ledgers. Callback
 * and loop share the report: its count is also the index of the next game to compare, and a
 * difference in it ends the loop.
 */
#include "lab/twin.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bingo/bingo.h"
#include "bingo/rules/machines.h"
#include "bingo/shell/painel_auto.h"
#include "engine/core/random.h"
#include "foundation/prefs.h"
#include "lab/bingo_rules.h"
#include "lab/driver.h"
#include "online/services/coins.h"

namespace vorandel::lab {
namespace {

constexpr int kPlentyOfCoins = 1'000'000'000;
constexpr double kStepSeconds = 1.0 / 60;
constexpr double kMostGameSeconds = 600;  // of game time a game, a bonus game included
constexpr int kPressOneStepIn = 90;       // on average, a press of play
constexpr std::int64_t kProgressEvery = 1000;

// A bonus game's coins are what its player picked; the game behind it is compared without them.
GameLedger WithoutBonusCoins(GameLedger game) {
    // With 500 paid, of which bonus games gave 120 and 80, 300 are left to compare. The ledger is
    // a copy, so the caller's stays whole.
    for (const int coins : game.bonusCoins) game.paid -= coins;
    game.bonusCoins.clear();
    return game;
}

std::string Describe(const GameLedger& game) {
    return fmt::format(
        "stake {}, free play {}, offered {}; balls {}; prices {}; free balls {}, cards' prize {}, full "
        "cards {}, jackpots {}, bonus games {}, paid {}",
        game.stake, game.freePlay, game.offered, fmt::join(game.balls, " "), fmt::join(game.prices, " "),
        game.freeBalls, game.cardsPrize, game.fullCards, game.jackpots, game.bonusGames.size(), game.paid);
}

}  // namespace

std::string TwinReport::Json() const {
    return nlohmann::ordered_json{{"games", games}, {"same", difference.empty()}, {"difference", difference}}.dump();
}

TwinReport PlayTwins(const TwinRequest& request, const std::function<void(std::int64_t games)>& progress) {
    const MachineRow& row = FindMachineRow(request.machine);
    DriverOptions options;
    options.settings.seed = request.seed;
    Driver driver(options);
    driver.Enter("Menu");
    Coins::Set(kPlentyOfCoins);
    Prefs::SetExperience(5000);
    driver.Enter(request.machine);

    Bingo& machine = Bingo::instance();
    SimRequest sim{.games = request.games, .bet = request.bet, .extras = request.extras, .balance = kPlentyOfCoins};
    // Seed and jackpot are read before the first game is played here, so that both sides start
    // from the same point.
    sim.seed = machine.RulesSeed();
    sim.jackpot = machine.GetRound().Jackpot();
    const std::vector<GameLedger> simulated = SimBingoLedgers(row, sim);

    TwinReport report;
    machine.Driver().onGameOver = [&](const GameLedger& game) {
        // Games after a difference, or beyond those simulated, are ignored; the second test also
        // keeps the index below in range.
        if (!report.difference.empty() || report.games >= std::ssize(simulated)) return;
        const GameLedger scene = WithoutBonusCoins(game);
        const GameLedger alone = WithoutBonusCoins(simulated[static_cast<std::size_t>(report.games)]);
        if (scene != alone) {
            report.difference =
                fmt::format("game {}: the scene {}; the simulation {}", report.games, Describe(scene), Describe(alone));
            return;
        }
        // The count goes up whether or not anyone listens for progress.
        if (++report.games % kProgressEvery == 0 && progress) progress(report.games);
    };
    while (machine.GetAposta() < request.bet) driver.Press("btApostaPlus");

    // A generator of its own, so that the draws for presses take nothing from the machine's.
    Random presses(sim.seed);
    double idleSeconds = 0;
    while (report.games < request.games && report.difference.empty()) {
        const std::int64_t before = report.games;
        const Round& round = machine.GetRound();
        // What stops automatic play (a level-up, a celebration, a bonus game) leaves the same choices to the hand.
        if (!Prefs::GetAuto() && machine.GetModo() == gameMode::modo_espera && !machine.IsPaying()) {
            machine.setqJogadas(kEndlessPlays, request.extras);
        } else if (!Prefs::GetAuto() && round.Phase() == GamePhase::Offer) {
            // A ball that is paid for and uncovered bit by bit waits for presses of buy, whatever the choice.
            const char* choice = !round.PriceOnShow() ? "buy" : round.ExtrasDrawn() < request.extras ? "buy" : "cancel";
            // With four extras wanted and a price on show, three drawn means buy and four means
            // cancel. If the button can't be pressed yet, the pass goes on and the choice is made
            // afresh in the next.
            if (driver.CanPress(choice)) driver.Press(choice);
        }
        if (driver.CanPress("collectLevelUp")) {
            driver.Press("collectLevelUp");
        } else if (presses.Range(0, kPressOneStepIn) == 0 && driver.CanPress("btJoga")) {
            driver.Press("btJoga");
        } else {
            driver.Step();
        }
        // Each pass counts as one step, so the run gives up after some 36,000 passes without a
        // game being counted.
        idleSeconds = report.games == before ? idleSeconds + kStepSeconds : 0;
        if (idleSeconds > kMostGameSeconds) {
            throw std::runtime_error(
                fmt::format("game {} of {} never ended: {}", report.games, request.machine, driver.State()));
        }
    }
    // The callback refers to locals of this function, so it mustn't outlive the call.
    machine.Driver().onGameOver = nullptr;
    return report;
}

}  // namespace vorandel::lab
