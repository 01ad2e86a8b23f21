/*
 * Works out line pay for one grid, and simulates long runs of spins with the slot's own rules.
 * SlotSimulation adds up coins and counts over all games, and Run turns them into rates at the
 * end. Jackpot pools last for the whole run, while the generator and the feeder start afresh with
 * each visit.
 */
#include "lab/slot_rules.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "slot/rules/generator_new3.h"
#include "slot/rules/pay_table.h"

namespace vorandel::lab {
namespace {

// Shared by PaySlot and the simulation, so both accept the same bets and line counts. Without a
// line count, kSlotLines applies.
int CheckedLines(int bet, std::optional<int> lines) {
    CheckBet(bet);
    const int count = lines.value_or(kSlotLines);
    if (std::ranges::count(GetPredefinedLines, count) == 0) throw std::invalid_argument("--lines is 1, 5, 9, 15 or 25");
    return count;
}

class SlotSimulation {
public:
    explicit SlotSimulation(const SimRequest& request)
        : request_(request), lines_(CheckedLines(request.bet, request.lines)), random_(request.seed) {
        for (const SlotJackpot jackpot : kSlotJackpots) Pool(jackpot) = InitialPool(jackpot);
    }

    nlohmann::ordered_json Run() {
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t game = 0; game < request_.games; ++game) {
            // With a visit of 100, new visits begin at games 0, 100, 200 and so on. Without one
            // the divisor is the number of games, so only game 0 begins a visit.
            if (game % request_.visit.value_or(request_.games) == 0) BeginVisit();
            Spin();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        const auto games = static_cast<double>(request_.games);
        // Every spin counts at full stake: 1000 games at bet 2 on 25 lines stake 50,000, so line
        // wins of 40,000 give a `line_return` of 0.8.
        const double staked = games * Stake();
        return {{"return", static_cast<double>(lineCoins_ + bonusCoins_ + jackpotCoins_) / staked},
                {"line_return", static_cast<double>(lineCoins_) / staked},
                {"hit_rate", static_cast<double>(hits_) / games},
                {"offer_rate", static_cast<double>(offers_) / games},
                {"easy_rate", static_cast<double>(easySpins_) / games},
                {"full_cards", 0},
                {"jackpots", jackpots_},
                {"bonus_games", bonusGames_},
                {"games_per_second", games / elapsed.count()}};
    }

private:
    int Stake() const { return request_.bet * lines_; }
    int& Pool(SlotJackpot jackpot) { return pools_[static_cast<int>(jackpot)]; }

    void BeginVisit() {
        generator_ = {};
        generator_.Init(random_.Fork());
        feeder_ = {};
    }

    void Spin() {
        generator_.Generate(request_.balance);
        easySpins_ += generator_.dowDificult;

        const std::vector<LineWin> wins = FindLineWins(generator_.slotVal, lines_);
        // Indexed by the enum's value. Lines that bring the same bonus add their counts, so counts
        // of 1 and 2 make one bonus game with a count of 3.
        std::array<int, kSlotBonuses.size()> counts{};
        int pendingWin = 0;
        for (const LineWin& win : wins) {
            pendingWin += win.Coins(request_.bet);
            counts[static_cast<int>(win.pay->bonus)] += win.pay->bonusCount;
            // A jackpot goes to its own total and not into `pendingWin`, so it affects neither the
            // feeding below nor the bonus games. It is paid before this spin feeds a pool.
            if (win.pay->jackpot && AreSlotJackpotsLive(request_.bet, lines_)) PayJackpot(*win.pay->jackpot);
        }
        lineCoins_ += pendingWin;
        // Only the part of the stake that wasn't won back is offered to the pool: a stake of 50
        // with 20 won passes 30 to Feed. A spin that covers its stake doesn't take a turn.
        if (pendingWin < Stake()) {
            int& pool = Pool(feeder_.Turn());
            pool += feeder_.Feed(pool, Stake() - pendingWin);
        }

        std::int64_t total = pendingWin;
        for (const SlotBonus bonus : kSlotBonuses) {
            const int count = counts[static_cast<int>(bonus)];
            if (count == 0) continue;
            ++bonusGames_;
            // The win grows from one bonus game to the next, so the order of kSlotBonuses matters
            // to the games that work on the pending win. It is capped because PlayBonus takes an
            // int.
            total += PlayBonus(bonus, count, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
        }
        // The line wins are already in `lineCoins_`, so they are taken off here.
        bonusCoins_ += total - pendingWin;
        // A winning line counts as a hit even if it pays no coins itself; an offer needs coins
        // from lines or bonus games.
        hits_ += !wins.empty();
        offers_ += total > 0;
    }

    // Pays the pool as it stands and puts it back to its initial amount in one go.
    void PayJackpot(SlotJackpot jackpot) {
        ++jackpots_;
        jackpotCoins_ += std::exchange(Pool(jackpot), InitialPool(jackpot));
    }

    // `pendingWin` matters only to the wheel and the dice; the other two pay by the bet and the
    // count.
    int PlayBonus(SlotBonus bonus, int count, int pendingWin) {
        switch (bonus) {
            case SlotBonus::Strawberry: return PickStrawberries(count);
            case SlotBonus::Cauldron: return PickCauldron(count);
            case SlotBonus::Wheel: return wheel_game::Gain(wheel_game::DrawSector(random_), pendingWin);
            case SlotBonus::Dice: return dice_game::Gain(dice_game::DrawFace(random_), pendingWin);
        }
        return 0;
    }

    // Picks in the order dealt until the end mark: factors 2, 5, end mark, 3 pay for 2 and 5 only.
    int PickStrawberries(int count) {
        int total = 0;
        for (const int factor : strawberry_game::Deal(random_)) {
            if (factor == strawberry_game::kEndMark) break;
            total += strawberry_game::Prize(factor, request_.bet, count);
        }
        return total;
    }

    int PickCauldron(int count) {
        using namespace cauldron_game;
        int value = Draw(kCauldronValues, random_);
        // The second draw replaces the mark; it isn't added to it.
        if (value == kBonusMark) value = Draw(kPumpkinValues, random_);
        return Prize(value, Base(request_.bet, count));
    }

    // A reference, so the request must outlive the simulation.
    const SimRequest& request_;
    const int lines_;
    Random random_;
    GeneratorNew3 generator_;
    JackpotFeeder feeder_;
    std::array<int, kSlotJackpots.size()> pools_{};

    std::int64_t lineCoins_ = 0;
    std::int64_t bonusCoins_ = 0;
    std::int64_t jackpotCoins_ = 0;
    std::int64_t hits_ = 0;
    std::int64_t offers_ = 0;
    std::int64_t easySpins_ = 0;
    std::int64_t jackpots_ = 0;
    std::int64_t bonusGames_ = 0;
};

}  // namespace

SlotGrid ReadSlotGrid(std::string_view rows) {
    if (const auto grid = ParseSlotGrid(rows)) return *grid;
    throw std::invalid_argument("give the symbols as TOP/MIDDLE/BOTTOM, five digits to a row");
}

// Counts the coins of the lines alone, without bonus games or jackpots that the grid would bring.
std::int64_t PaySlot(const PayRequest& request) {
    const int lines = CheckedLines(request.bet, request.lines);
    const SlotGrid grid = ReadSlotGrid(request.marks.size() == 1 ? request.marks.front() : "");
    std::int64_t coins = 0;
    for (const LineWin& win : FindLineWins(grid, lines)) coins += win.Coins(request.bet);
    return coins;
}

std::string SimSlot(const SimRequest& request) {
    // Options that would have no effect here are refused, not ignored.
    if (request.cards || request.extras > 0 || !request.tuningFile.empty()) {
        throw std::invalid_argument("--cards, --extras and --tuning are for the bingo machines");
    }
    return SlotSimulation(request).Run().dump();
}

}  // namespace vorandel::lab
