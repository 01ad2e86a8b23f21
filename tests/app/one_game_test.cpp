// The machine's real scene and the lab's simulation play the same games from one seed and the same choices: the scene
// under automatic play with presses of play at random moments (skips that change nothing of the game), the simulation
// without waits. Every ball, price, free ball, prize, jackpot and bonus game is compared, game by game.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "bingo/bingo.h"
#include "bingo/rules/machines.h"
#include "bingo/shell/painel_auto.h"
#include "engine/core/random.h"
#include "foundation/machine_list.h"
#include "foundation/prefs.h"
#include "lab/bingo_rules.h"
#include "lab/driver.h"
#include "online/services/coins.h"

namespace vorandel {
namespace {

constexpr int kGames = 60;
constexpr int kBet = 25;
constexpr int kExtras = 4;
constexpr int kPlentyOfCoins = 1'000'000'000;
constexpr double kStepSeconds = 1.0 / 60;
constexpr double kMostGameSeconds = 600;  // of game time a game, a bonus game included

// A bonus game's coins are what its player picked; the game behind it is compared without them.
GameLedger WithoutBonusCoins(GameLedger game) {
    for (const int coins : game.bonusCoins) game.paid -= coins;
    game.bonusCoins.clear();
    return game;
}

std::string Describe(const GameLedger& game) {
    return fmt::format(
        "stake {} free play {} offered {}\n balls {}\n prices {}\n free balls {} cards' prize {} full "
        "cards {} jackpots {} bonus games {} paid {}",
        game.stake, game.freePlay, game.offered, fmt::join(game.balls, " "), fmt::join(game.prices, " "),
        game.freeBalls, game.cardsPrize, game.fullCards, game.jackpots, game.bonusGames.size(), game.paid);
}

class OneGame : public testing::TestWithParam<std::string_view> {};

TEST_P(OneGame, TheSceneAndTheSimulationPlayTheSameGames) {
    const std::string scene(GetParam());
    lab::Driver driver;
    driver.Enter("Menu");
    Coins::Set(kPlentyOfCoins);
    Prefs::SetExperience(5000);
    driver.Enter(scene);

    Bingo& machine = Bingo::instance();
    const std::uint64_t seed = machine.RulesSeed();
    const int jackpot = machine.GetRound().Jackpot();
    std::vector<GameLedger> played;
    machine.Driver().onGameOver = [&played](const GameLedger& game) { played.push_back(game); };
    while (machine.GetAposta() < kBet) driver.Press("btApostaPlus");

    Random presses(seed);
    double idleSeconds = 0;
    while (std::ssize(played) < kGames) {
        const std::size_t before = played.size();
        const Round& round = machine.GetRound();
        // What stops automatic play (a level-up, a celebration, a bonus game) leaves the same choices to the hand.
        if (!Prefs::GetAuto() && machine.GetModo() == gameMode::modo_espera && !machine.IsPaying()) {
            machine.setqJogadas(kEndlessPlays, kExtras);
        } else if (!Prefs::GetAuto() && round.Phase() == GamePhase::Offer && round.PriceOnShow()) {
            const char* choice = round.ExtrasDrawn() < kExtras ? "buy" : "cancel";
            if (driver.CanPress(choice)) driver.Press(choice);
        }
        // A level-up stops automatic play, which goes on once its reward is collected.
        if (driver.CanPress("collectLevelUp")) {
            driver.Press("collectLevelUp");
        } else if (presses.Range(0, 90) == 0 && driver.CanPress("btJoga")) {
            // Now and then a press of play: during a draw it skips the rest of it.
            driver.Press("btJoga");
        } else {
            driver.Step();
        }
        idleSeconds = played.size() == before ? idleSeconds + kStepSeconds : 0;
        ASSERT_LT(idleSeconds, kMostGameSeconds) << "game " << played.size() << " never ended: " << driver.State();
    }

    lab::SimRequest request{.games = kGames, .bet = kBet, .extras = kExtras, .balance = kPlentyOfCoins};
    request.seed = seed;
    request.jackpot = jackpot;
    const std::vector<GameLedger> simulated = lab::SimBingoLedgers(FindMachineRow(scene), request);
    ASSERT_EQ(simulated.size(), played.size());
    for (std::size_t game = 0; game < played.size(); ++game) {
        const GameLedger scene = WithoutBonusCoins(played[game]);
        const GameLedger sim = WithoutBonusCoins(simulated[game]);
        ASSERT_TRUE(scene == sim) << "game " << game << "\nthe scene: " << Describe(scene)
                                  << "\nthe simulation: " << Describe(sim);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, OneGame, testing::ValuesIn(kBingos),
                         [](const testing::TestParamInfo<std::string_view>& machine) {
                             return std::string(machine.param);
                         });

}  // namespace
}  // namespace vorandel
