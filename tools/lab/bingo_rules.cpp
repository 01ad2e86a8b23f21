/*
 * Prices one hand-marked bingo card and simulates long runs of games, both on the same Round and
 * RoundDriver. PayBingo rewrites the first card's numbers so that chosen balls mark the chosen
 * cells, drives the round up to the last of them and reads the prize. BingoSimulation plays its
 * games in visits, each with a new engine, round and driver, and adds up the ledger that the
 * driver hands over after a game. Stakes and wins are booked in a LabWallet, while the jackpot
 * sits in a MemoryDataBridge that outlasts the visits. Bad requests end in std::invalid_argument.
 */
#include "lab/bingo_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bingo/outcome/data_bridge.h"
#include "bingo/outcome/stats_parameters.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/ondessa_bonus_rules.h"
#include "bingo/rules/round.h"
#include "bingo/rules/round_driver.h"
#include "engine/core/assets.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"

namespace vorandel::lab {
namespace {

constexpr int kPlentyOfCoins = 1'000'000'000;
constexpr int kNumberOnNoBall = 100;  // the draw's numbers are below it

void CheckBetAndLines(int bet, std::optional<int> lines) {
    CheckBet(bet);
    if (lines) throw std::invalid_argument("--lines is for the slot");
}

// A balance that stays where it is, and books what goes in and out.
class LabWallet final : public Wallet {
public:
    LabWallet(int balance, MemoryDataBridge& store) : balance_(balance), store_(store) {}

    int Balance() const override { return balance_; }
    void Debit(int amount) override { staked += amount; }
    void Credit(int amount) override { won += amount; }
    int PendingWin() const override { return pendingWin_; }
    void SetPendingWin(int amount) override { pendingWin_ = amount; }
    // The share goes to the store, not to the wallet, so the next visit of a simulation starts
    // from the grown jackpot.
    void AddJackpotShare(int share) override { store_.jackpot = std::min(store_.jackpot + share, Prefs::MaxJackpot); }
    // A simulated game is never cut short.
    void KeepUnderWay(const GameUnderWay*) override {}

    // The totals are 64 bits wide because a long run adds up far more coins than the int amounts
    // of single games.
    std::int64_t staked = 0;
    std::int64_t won = 0;

private:
    int balance_;
    MemoryDataBridge& store_;
    int pendingWin_ = 0;
};

}  // namespace

std::int64_t PayBingo(const MachineRow& row, const PayRequest& request) {
    CheckBetAndLines(request.bet, request.lines);
    const int cells = CellCount(row.cardType);
    std::vector<int> marks;
    for (const std::string& mark : request.marks) {
        const std::optional<int> cell = ParseInt(mark);
        if (!cell || *cell < 0 || *cell >= cells) {
            throw std::invalid_argument(
                fmt::format("a cell of {}'s card is a number from 0 to {}, not {}", row.name, cells - 1, mark));
        }
        // A second mark would overwrite the number that the first one gave the cell, and the
        // earlier ball would then mark nothing.
        if (std::ranges::count(marks, *cell) > 0) throw std::invalid_argument("cell " + mark + " is marked twice");
        marks.push_back(*cell);
    }
    if (request.jackpot.has_value() != request.ball.has_value()) {
        throw std::invalid_argument("--jackpot and --ball go together");
    }
    // Past the draw, the last cell is marked by an extra ball, bought with every one before it.
    const int lastBall = request.ball.value_or(std::ssize(marks));
    // Only the last mark can come from an extra ball, so the marks before it must fit in the draw.
    // With 30 balls and 10 extras, 5 marks allow balls 5 to 40, and 30 marks allow ball 31, but 31
    // marks are refused.
    if (lastBall < std::ssize(marks) || lastBall > row.balls + row.MostExtras() ||
        (lastBall > row.balls && std::ssize(marks) > row.balls)) {
        throw std::invalid_argument(fmt::format(
            "--ball is from the number of cells marked to {}, the extra balls included", row.balls + row.MostExtras()));
    }
    if (request.letter && (*request.letter < 0 || *request.letter > 7)) {
        throw std::invalid_argument("--letter is from 0 to 7");
    }

    // The first card alone is open, unless the jackpot is live: then the first four are, at that bet.
    Random random(1);
    auto store = std::make_shared<MemoryDataBridge>();
    // The letter is in the store before makeEngine receives it; the round gets its own copy
    // through SetLetter below.
    if (request.letter) store->letra = *request.letter;
    LabWallet wallet(kPlentyOfCoins, *store);
    const std::unique_ptr<RaffleManager> engine = row.makeEngine({random, store});
    Round round(row, *engine, wallet, random);
    round.Deal(random);
    for (int card = 1; card < round.CardCount(); ++card) round.SetOpen(card, request.jackpot.has_value() && card < 4);
    round.SetBet(request.bet);
    if (request.jackpot) round.SetJackpot(*request.jackpot);
    if (request.letter) round.SetLetter(*request.letter);
    round.Charge();

    // The first card's cells come out in order, the last with ball N; no other ball marks it.
    const std::vector<int>& balls = round.Draw();
    // Each cell first gets a number of its own that no ball carries: cell 0 gets 100, cell 7 gets
    // 107. Cells that aren't marked keep it, so the random deal can't add to the prize.
    for (int cell = 0; cell < cells; ++cell) round.SetNumber(0, cell, kNumberOnNoBall + cell);
    for (int mark = 0; mark < std::ssize(marks); ++mark) {
        const bool last = mark + 1 == std::ssize(marks);
        if (last && lastBall > row.balls) break;  // its extra ball's number is known once it is bought
        // With marks 3, 7 and 9 and ball 20, cells 3 and 7 get the first two balls and cell 9 the
        // twentieth; balls 3 to 19 miss this card.
        round.SetNumber(0, marks[mark], balls.at(last ? lastBall - 1 : mark));
    }
    RoundDriver driver(round, random);
    // Without marks or a ball this is 0: the loop draws nothing and the untouched card is
    // evaluated.
    const int drawn = std::min(lastBall, row.balls);
    while (round.BallsChecked() < drawn) {
        driver.NextBall();
        driver.Look();
    }
    // The prize is read as it stands at ball N, so the rest of the draw is left undrawn.
    if (lastBall <= row.balls) {
        round.Evaluate();
        return round.Rules(0).Prize();
    }

    while (driver.BallsLeft()) driver.NextBall();
    // Extra balls are sold only after the draw, so it is ended and the price shown before the
    // first CanBuy.
    driver.EndDraw();
    driver.ShowPrice();
    for (int extra = row.balls + 1; extra <= lastBall; ++extra) {
        if (!round.CanBuy()) {
            throw std::invalid_argument(
                fmt::format("{}'s card is sold no extra ball {}: it lacks no single number "
                            "when the offer is decided, or none is left",
                            row.name, extra - row.balls));
        }
        const int number = driver.Buy();
        // The number has to be on the card between Buy and CheckExtra, or the check would still
        // find the cell's placeholder. Extra balls before the last leave the cell unmarked for the
        // same reason.
        if (extra == lastBall) round.SetNumber(0, marks.back(), number);
        driver.CheckExtra();
        driver.Look();
        driver.SettlePrice();
    }
    return round.Rules(0).Prize();
}

namespace {

// Plays games in the order in which the machine does, without its waits. The first cards are the open ones.
class BingoSimulation {
public:
    // Each game's ledger goes there too.
    std::vector<GameLedger>* ledgers = nullptr;

    // The row and the request are kept by reference, so both must outlive the simulation.
    BingoSimulation(const MachineRow& row, const SimRequest& request)
        : row_(row), request_(request), random_(request.seed), wallet_(request.balance, *store_) {
        if (request.jackpot) store_->jackpot = *request.jackpot;
        // Without --cards, all the cards that the machine deals are open.
        openCards_ = request.cards.value_or(row.deal.cards);
        if (openCards_ < 1 || openCards_ > row.deal.cards) {
            throw std::invalid_argument("--cards is from 1 to " + std::to_string(row.deal.cards));
        }
    }

    nlohmann::ordered_json Run() {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        for (std::int64_t game = 0; game < request_.games; ++game) {
            // With 250 games and visits of 100, games 0, 100 and 200 begin one; without a visit
            // length only game 0 does.
            if (game % request_.visit.value_or(request_.games) == 0) BeginVisit();
            PlayGame();
        }
        // A short run may take less than one tick of the clock, and the floor of one tick keeps
        // the division below from dividing by zero.
        const double cpuSeconds =
            static_cast<double>(std::max<std::clock_t>(1, std::clock() - cpuStart)) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        const auto games = static_cast<double>(request_.games);
        // If 1000 coins were staked and 930 won, 50 of them in bonus games, `return` is 0.93 and
        // `bonus_return` 0.05.
        return {{"return", static_cast<double>(wallet_.won) / static_cast<double>(wallet_.staked)},
                {"hit_rate", static_cast<double>(hits_) / games},
                {"offer_rate", static_cast<double>(offers_) / games},
                {"full_cards", fullCards_},
                {"jackpots", jackpots_},
                {"free_balls", freeBalls_},
                {"free_plays", freePlays_},
                {"bonus_return", static_cast<double>(bonusCoins_) / static_cast<double>(wallet_.staked)},
                {"bonus_coins", bonusCoins_},
                {"perimeter_bonuses", perimeterBonuses_},
                {"double_triangle_bonuses", oysterBonuses_ + wheelBonuses_},
                {"oyster_bonuses", oysterBonuses_},
                {"wheel_bonuses", wheelBonuses_},
                {"games_per_second", games / elapsed.count()},
                {"games_per_cpu_second", games / cpuSeconds}};
    }

private:
    // A machine reads the jackpot when it opens and pays that amount, while the stored one grows on.
    void BeginVisit() {
        // The driver was built on the round, and the round on the engine. They go in that order,
        // before the assignment below destroys the old engine.
        driver_.reset();
        round_.reset();
        engine_ = row_.makeEngine({random_, store_});
        round_ = std::make_unique<Round>(row_, *engine_, wallet_, random_);
        driver_ = std::make_unique<RoundDriver>(*round_, random_);
        // The ledger reaches the totals through this callback alone, so each new driver needs it
        // before its first game.
        driver_->onGameOver = [this](const GameLedger& game) { Count(game); };
        for (int card = 0; card < round_->CardCount(); ++card) round_->SetOpen(card, card < openCards_);
        round_->SetBet(request_.bet);
        round_->SetJackpot(store_->jackpot);
        round_->Deal(random_);
    }

    void PlayGame() {
        // Asked before the game is played: it counts the games that begin with a free play at
        // hand, one each, however many are waiting.
        freePlays_ += round_->FreePlays() > 0;
        // The bonus games are played with random picks.
        const HeadlessPlayer player{.extras = request_.extras, .playBonus = [](BingoBonus game, Random& deal) {
                                        // Whatever is neither the perimeter nor the oysters is
                                        // played as the wheel, so a new kind of bonus needs a
                                        // branch here as well as in Count.
                                        return game == BingoBonus::Perimeter ? ondessa_bonus::PlayPerimeter(deal)
                                               : game == BingoBonus::Oysters ? ondessa_bonus::PlayOysters(deal)
                                                                             : ondessa_bonus::PlayWheel(deal);
                                    }};
        PlayHeadless(*driver_, player);
    }

    void Count(const GameLedger& game) {
        if (ledgers) ledgers->push_back(game);
        // The comparison adds 1 or 0: a game that pays 5 coins and one that pays 5000 are one hit
        // each.
        hits_ += game.paid > 0;
        offers_ += game.offered;
        fullCards_ += game.fullCards;
        jackpots_ += game.jackpots;
        freeBalls_ += game.freeBalls;
        // The two lists run in parallel: bonusCoins[i] is what bonusGames[i] won. Oysters with 40
        // coins and a wheel with 25 add one to each count and 65 to the coins.
        for (std::size_t bonus = 0; bonus < game.bonusGames.size(); ++bonus) {
            switch (game.bonusGames[bonus]) {
                case BingoBonus::Perimeter: ++perimeterBonuses_; break;
                case BingoBonus::Oysters: ++oysterBonuses_; break;
                case BingoBonus::Wheel: ++wheelBonuses_; break;
            }
            bonusCoins_ += game.bonusCoins[bonus];
        }
    }

    const MachineRow& row_;
    const SimRequest& request_;
    Random random_;
    // Declared before wallet_, which is built from it and keeps a reference to it.
    std::shared_ptr<MemoryDataBridge> store_ = std::make_shared<MemoryDataBridge>();
    LabWallet wallet_;
    int openCards_ = 0;
    // Each of these three is built on the one before. Members are destroyed in reverse order, so
    // the driver goes first and the engine last.
    std::unique_ptr<RaffleManager> engine_;
    std::unique_ptr<Round> round_;
    std::unique_ptr<RoundDriver> driver_;

    std::int64_t hits_ = 0;
    std::int64_t offers_ = 0;
    std::int64_t fullCards_ = 0;
    std::int64_t jackpots_ = 0;
    std::int64_t freeBalls_ = 0;
    std::int64_t freePlays_ = 0;
    std::int64_t perimeterBonuses_ = 0;
    std::int64_t oysterBonuses_ = 0;
    std::int64_t wheelBonuses_ = 0;
    std::int64_t bonusCoins_ = 0;
};

}  // namespace

std::string SimBingo(const MachineRow& row, const SimRequest& request) {
    CheckBetAndLines(request.bet, request.lines);
    if (!request.tuningFile.empty()) {
        const auto tuning = StatsParameters::Parse(ReadFile(request.tuningFile).value_or(""));
        if (!tuning)
            throw std::invalid_argument(request.tuningFile +
                                        " is no StatsParameters record that the engine can run on");
        // These parameters are shared by the whole process. They are replaced once the record has
        // parsed and before the first engine is made, and they stay in force for later runs.
        StatsParameters::Instance() = *tuning;
    }
    return BingoSimulation(row, request).Run().dump();
}

std::vector<GameLedger> SimBingoLedgers(const MachineRow& row, const SimRequest& request) {
    CheckBetAndLines(request.bet, request.lines);
    std::vector<GameLedger> ledgers;
    BingoSimulation simulation(row, request);
    // Set before Run, since Count copies each ledger as its game ends. The list grows with every
    // game, and the summary that Run returns is dropped.
    simulation.ledgers = &ledgers;
    simulation.Run();
    return ledgers;
}

}  // namespace vorandel::lab
