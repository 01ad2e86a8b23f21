#include "lab/bingo_rules.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bingo/outcome/machine_raffle_managers.h"
#include "bingo/rules/round_rules.h"
#include "bingo/rules/table_rules.h"
#include "engine/core/assets.h"
#include "foundation/bingo_config.h"
#include "foundation/numbers.h"

namespace vorandel::lab {
namespace {

struct Machine {
    const CardTable& card;
    DealRules deal;
    bool sellsFilarBall;  // one more extra ball while an open card shows its heart
    std::unique_ptr<RaffleManager> (*makeEngine)(RaffleSources);
};

template <class Engine>
std::unique_ptr<RaffleManager> Make(RaffleSources sources) {
    return std::make_unique<Engine>(std::move(sources));
}

constexpr Machine kLampora = {kLamporaCard, {}, true, Make<LamporaRaffleManager>};
constexpr Machine kLamporaMobile = {kLamporaMobileCard, kLamporaMobileDeal, false, Make<LamporaMobileRaffleManager>};

void CheckBetAndLines(int bet, std::optional<int> lines) {
    CheckBet(bet);
    if (lines) throw std::invalid_argument("--lines is for the slot");
}

std::int64_t Pay(const Machine& machine, const PayRequest& request) {
    CheckBetAndLines(request.bet, request.lines);
    TableRules card(machine.card);
    card.aposta = request.bet;
    card.isAcumulado = false;
    for (const std::string& mark : request.marks) {
        const std::optional<int> cell = ParseInt(mark);
        if (!cell || *cell < 0 || *cell >= TableRules::kCells) {
            throw std::invalid_argument("a cell is a number from 0 to 14, not " + mark);
        }
        card.Check(*cell);
    }
    return card.Prize();
}

// Plays rounds in the order in which a machine does, without its waits. The first cards are the open ones.
class BingoSimulation {
public:
    BingoSimulation(const Machine& machine, const SimRequest& request)
        : machine_(machine), request_(request), random_(request.seed) {
        const int openCards = request.cards.value_or(machine.deal.cards);
        if (openCards < 1 || openCards > machine.deal.cards) {
            throw std::invalid_argument("--cards is from 1 to " + std::to_string(machine.deal.cards));
        }
        cards_.assign(openCards, {TableRules(machine.card)});
        jackpotLive_ = IsJackpotLive(std::vector(openCards, true), request.bet);
    }

    nlohmann::ordered_json Run() {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        for (std::int64_t game = 0; game < request_.games; ++game) {
            if (game % request_.visit.value_or(request_.games) == 0) BeginVisit();
            PlayGame();
        }
        const double cpuSeconds =
            static_cast<double>(std::max<std::clock_t>(1, std::clock() - cpuStart)) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        const auto games = static_cast<double>(request_.games);
        return {{"return", static_cast<double>(won_) / static_cast<double>(staked_)},
                {"hit_rate", static_cast<double>(hits_) / games},
                {"offer_rate", static_cast<double>(offers_) / games},
                {"full_cards", fullCards_},
                {"jackpots", jackpots_},
                {"games_per_second", games / elapsed.count()},
                {"games_per_cpu_second", games / cpuSeconds}};
    }

private:
    struct OpenCard {
        TableRules rules;
        std::vector<int> cellOfNumber;
        bool owesRefresh = false;
    };

    // A machine reads the jackpot when it opens and pays that amount, while the stored one grows on.
    void BeginVisit() {
        engine_ = machine_.makeEngine({random_, store_});
        const std::vector<std::vector<int>> numbers = DealCards(machine_.deal, random_);
        engine_->SetCards(numbers);
        for (std::size_t index = 0; index < cards_.size(); ++index) {
            OpenCard& card = cards_[index];
            card.rules.aposta = request_.bet;
            card.rules.acumulado = store_->jackpot;
            card.cellOfNumber.assign(machine_.deal.maxNumber + 1, TableRules::kNoCell);
            for (int cell = 0; cell < TableRules::kCells; ++cell) card.cellOfNumber[numbers[index][cell]] = cell;
        }
    }

    void PlayGame() {
        const int openCards = static_cast<int>(cards_.size());
        const int stake = request_.bet * openCards;
        const int share = JackpotShare(BingoConfig::Instance().JackpotMultiplier, stake);
        store_->jackpot = std::min(store_->jackpot + share, Prefs::MaxJackpot);
        staked_ += stake;

        const std::vector<int> balls = engine_->StartRaffle(request_.bet, openCards);
        for (OpenCard& card : cards_) card.rules.Reset();
        for (int ball = 0; ball < engine_->StartNumbersAmount(); ++ball) {
            CheckBall(balls[ball], jackpotLive_ && ball < kJackpotBalls);
            RefreshNearMisses();
        }
        offers_ += AnyCard(&TableRules::WantsExtra);
        BuyExtras();

        int win = 0;
        for (const OpenCard& card : cards_) {
            win += card.rules.Prize();
            fullCards_ += card.rules.IsFull();
            jackpots_ += card.rules.WonJackpot();
        }
        engine_->FinishGame(win);
        won_ += win;
        hits_ += win > 0;
    }

    void BuyExtras() {
        int price = ExtraPrice(0);
        for (int bought = 0; bought < request_.extras && IsOnSale(bought) && price <= request_.balance; ++bought) {
            staked_ += price;
            CheckBall(engine_->RaffleExtra(price), false);
            // A machine prices the next ball before it counts this one, and again if the refresh flags a near miss.
            price = ExtraPrice(bought);
            if (RefreshNearMisses()) price = ExtraPrice(bought + 1);
        }
    }

    bool IsOnSale(int bought) const {
        const bool filarBall = machine_.sellsFilarBall && AnyCard(&TableRules::IsFilar);
        return AnyCard(&TableRules::WantsExtra) && bought < kExtraBalls + (filarBall ? 1 : 0);
    }

    int ExtraPrice(int extrasDrawn) const {
        int price = 0;
        for (const OpenCard& card : cards_) price += CardExtraPrice(card.rules.NearMissSum(), extrasDrawn);
        return price;
    }

    void CheckBall(int number, bool jackpotLive) {
        for (OpenCard& card : cards_) {
            card.rules.isAcumulado = jackpotLive;
            card.owesRefresh = card.rules.Check(number > 0 ? card.cellOfNumber[number] : TableRules::kNoCell).hit;
        }
    }

    bool RefreshNearMisses() {
        bool flagged = false;
        for (OpenCard& card : cards_) flagged |= card.owesRefresh && card.rules.RefreshNearMisses().Flagged();
        return flagged;
    }

    bool AnyCard(bool (TableRules::*test)() const) const { return std::ranges::any_of(cards_, test, &OpenCard::rules); }

    const Machine& machine_;
    const SimRequest& request_;
    Random random_;
    std::shared_ptr<MemoryDataBridge> store_ = std::make_shared<MemoryDataBridge>();
    std::unique_ptr<RaffleManager> engine_;
    std::vector<OpenCard> cards_;
    bool jackpotLive_ = false;

    std::int64_t staked_ = 0;
    std::int64_t won_ = 0;
    std::int64_t hits_ = 0;
    std::int64_t offers_ = 0;
    std::int64_t fullCards_ = 0;
    std::int64_t jackpots_ = 0;
};

std::string Sim(const Machine& machine, const SimRequest& request) {
    CheckBetAndLines(request.bet, request.lines);
    if (!request.tuningFile.empty()) {
        const auto tuning = StatsParameters::Parse(ReadFile(request.tuningFile).value_or(""));
        if (!tuning)
            throw std::invalid_argument(request.tuningFile +
                                        " is no StatsParameters record that the engine can run on");
        StatsParameters::Instance() = *tuning;
    }
    return BingoSimulation(machine, request).Run().dump();
}

}  // namespace

std::int64_t PayLampora(const PayRequest& request) { return Pay(kLampora, request); }
std::int64_t PayLamporaMobile(const PayRequest& request) { return Pay(kLamporaMobile, request); }
std::string SimLampora(const SimRequest& request) { return Sim(kLampora, request); }
std::string SimLamporaMobile(const SimRequest& request) { return Sim(kLamporaMobile, request); }

}  // namespace vorandel::lab
