/*
 * Plays a machine with a seeded random player and checks it against a second set of books. Play
 * waits, tampers between games and taps one control at a time, while Audit runs after each step of
 * the driver and compares the stored coins, the pending win and the covers with expected_, owed_
 * and game_. Stakes enter the books when a draw begins, extra balls when the engine's count rises,
 * and advances and level-up rewards through the clicks. At the end of a game the CardPays function
 * works out the prizes independently of the machine, and a mismatch throws with the driver's state
 * and the end of its log.
 */
#include "machines/bingo_proof.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "bingo/cartela.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/card_rules.h"
#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/scene/time.h"
#include "foundation/bingo_config.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/draw_machine.h"
#include "online/services/coins.h"

namespace vorandel {
namespace {

constexpr int kRichBalance = 200'000;
constexpr float kExperience = 4100;  // past the last unlock, whose pop-up would lead out of the scene
// In seconds of game time from one stake to the next, so the idle time between two games counts
// too.
constexpr double kLongestGame = 400;
constexpr int kLogLinesOnFailure = 25;

// How much the player likes each control; any other counts 1. The zeros lead away from the machine.
constexpr std::pair<std::string_view, int> kLikings[] = {
    {"btJoga", 14}, {"buy", 14},   {"cancel", 2}, {"btApostaMinus", 3}, {"buttonYes", 6},      {"buttonOK", 3},
    {"menu", 0},    {"config", 0}, {"yes", 0},    {"plusCoins", 0},     {"buttonBuyCoins", 0}, {"buttonVideoAd", 0},
};

// The cast is unchecked: the scene under proof must hold a DrawMachine.
DrawMachine& Machine() { return static_cast<DrawMachine&>(Bingo::instance()); }

// "1.500" is 1500, and a word such as "GRÁTIS" is 0.
int AmountOn(const Text& label) {
    std::string digits = label.text;
    std::erase(digits, '.');
    return ParseInt(digits).value_or(0);
}

// What a game is played with.
struct SetUp {
    // The initializers read the machine, so a default-constructed SetUp is a snapshot of this
    // moment. FollowGame compares a fresh one with the one stored at the stake.
    int bet = Machine().GetAposta();
    std::vector<int> numbers = Machine().GetCartelaNumbersAll();
    std::vector<Cartela*> open = Machine().GetOpenCartelas();

    bool operator==(const SetUp&) const = default;
};

// The step handler captures `this`, so a Proof must stay where it was built while its driver runs.
class Proof {
public:
    // Audit is connected last, because it needs the machine's scene and would otherwise run during
    // the set-up. The player's generator gets a seed of its own, derived from the same number, so
    // one seed repeats the whole run. The jackpot is read once, before the machine is entered, and
    // Owed uses that amount for the whole run.
    Proof(const std::string& scene, const CardPays& pays, std::uint64_t seed)
        : driver_({.settings = {.seed = seed}}), random_(seed ^ 0x5eed), pays_(pays) {
        driver_.Enter("Menu");
        Prefs::SetExperience(kExperience);
        SetBalance(kRichBalance);
        jackpot_ = Prefs::GetJackpot();
        driver_.Enter(scene);
        gameBegan_ = Time::Now();
        driver_.onStep.Connect([this] { Audit(); });
    }

    // The game count rises inside Audit, while the driver steps. If the machine stops starting
    // games, the kLongestGame check ends the loop by throwing.
    ProofReport Play(int games) {
        while (report_.games < games) {
            // Mostly quick, sometimes in the very next step, sometimes patient.
            const float mood = random_.Value();
            // A mood below 0.2 waits for 0 s, one below 0.85 for up to 1 s and the rest for up to
            // 6 s: 20, 65 and 15 percent of the turns.
            driver_.Wait(mood < 0.2f ? 0 : random_.Range(0.0f, mood < 0.85f ? 1.0f : 6.0f));
            if (!Machine().IsGameInPlay()) Tamper();
            PressSomething();
        }
        report_.gameSeconds = Time::Now();
        return report_;
    }

private:
    // Lives from the step in which a draw begins to the one in which the table is cleared. Once
    // `ended` is set, the balls and the set-up are no longer followed and the win is settled
    // through owed_.
    struct Game {
        SetUp setUp;
        bool jackpotLive = false;
        std::vector<int> balls;
        int extras = 0;
        int advanced = 0;
        bool ended = false;
    };

    // The player

    void SetBalance(int coins) {
        // Both must change together, since the next Audit compares them.
        Coins::Set(coins);
        expected_ = coins;
    }

    // Steers the games toward what is rare: an empty purse, big prizes, the slow draw.
    void Tamper() {
        const bool broke = Prefs::GetCreditos() < Machine().GetAposta() * Machine().contaCartelas();
        // Half of the time the purse stays too small, so that the player also presses on without
        // the coins for a stake.
        if (broke && Chance(0.5f)) SetBalance(kRichBalance);
        // The upper bound is exclusive, as the index drawn in PressSomething relies on, so this
        // leaves 3 to 29 bets. Three bets do not pay for four open cards.
        if (Chance(0.05f)) SetBalance(Machine().GetAposta() * random_.Range(3, 30));
        if (Chance(0.1f)) Prefs::SetTurbo(Chance(0.75f));
        auto& forced = Machine().Engine().CurrentTestParameters;
        forced = {Chance(0.2f), std::vector(Machine().Engine().GetPrizes().size(), false)};
        // The elements of a std::vector<bool> come as proxies, so assigning to the by-value
        // `prize` writes into the vector.
        for (auto prize : forced.PrizesEnabled) prize = Chance(0.08f);
    }

    // Each call takes a number from random_, so adding, dropping or reordering calls changes the
    // rest of the run for a given seed.
    bool Chance(float chance) { return random_.Value() < chance; }

    void PressSomething() {
        if (Chance(0.01f)) return driver_.Key("escape");
        std::vector<lab::SeenControl> hat;
        for (const lab::SeenControl& seen : lab::Sight::Take().Pressable()) {
            const auto* liking =
                std::ranges::find(kLikings, seen.name(), [](const auto& entry) { return entry.first; });
            // A control goes in as many times as it is liked: with btJoga and four unlisted
            // controls on show, 14 of 18 entries are btJoga. A liking of 0 adds nothing, so such a
            // control is not tapped.
            hat.insert(hat.end(), liking == std::end(kLikings) ? 1 : liking->second, seen);
        }
        if (hat.empty()) return;

        const lab::SeenControl seen = hat[random_.Range(0, static_cast<int>(hat.size()))];
        // The turn is given up, not drawn again, and does not count as a press.
        if (HoldsBack(seen.name())) return;
        ++report_.presses;
        const std::string name = seen.name();
        // The books follow the click itself: the control may lock between the finger's coming down and going up.
        const auto listener = std::make_shared<Object>();
        // Other kinds of control are tapped without an entry in the books. The lambda keeps its
        // own copy of the name, because OnClicked takes a view.
        if (auto* button = dynamic_cast<Button*>(seen.control)) {
            button->onClick.Connect(*listener, [this, name] { OnClicked(name); });
        }
        driver_.Tap(*seen.point);
    }

    // Left to chance alone, no offer would be bought out, no automatic game finished and most cards be closed.
    bool HoldsBack(std::string_view name) {
        // After 0, 3, 6 and so on finished games the offer is not cancelled as long as the coins
        // cover the price shown. During a celebration the press is let through, as it then stops
        // the celebration.
        if (name == "cancel") return report_.games % 3 == 0 && !celebrating_ && Prefs::GetCreditos() >= priceShown_;
        if (name == "btCancelaAuto") return Chance(0.85f);
        // "cartela4" gives '4' - '1' = 3, the card's index. Opening a closed card is not held
        // back.
        const bool closesCard = name.starts_with("cartela") && Machine().IsOpen(name.back() - '1');
        return closesCard && Chance(0.7f);
    }

    // After the control's own handlers.
    void OnClicked(std::string_view name) {
        if (name == "collectLevelUp") {
            expected_ += BingoConfig::Instance().RewardLevelUp;
            ++report_.levelUps;
        } else if (name == "buttonYes" && game_ && !game_->ended) {
            // The button's own handlers have run by now, so the amount comes from the last Audit,
            // before the click.
            game_->advanced += pendingShown_;
            expected_ += pendingShown_;
            ++report_.advances;
        } else if (name == "btJoga" || name == "cancel") {
            // The mode is read after the press has acted, while celebrating_ still tells how
            // things stood before it. Each bool adds 0 or 1.
            report_.skips += Machine().GetModo() == gameMode::modo_pulando && !celebrating_;
            report_.stoppedCelebrations += celebrating_;
        }
    }

    // The books, after every step

    void Audit() {
        const DrawMachine& machine = Machine();
        const bool drawing = machine.Phase() == GamePhase::Drawing;
        // True just in the step in which the phase turns to Drawing, so a stake is booked once.
        const bool begins = drawing && !wasDrawing_;
        // Automatic play can start a game in the very step in which a press has cleared the last one.
        if (game_) FollowGame(/*cleared=*/begins || machine.Phase() == GamePhase::Clear);
        if (begins) BookStake();
        Require(Prefs::GetCreditos() == expected_, "the coins should be {}", expected_);
        for (int card = 0; card < std::ssize(machine.covers); ++card) {
            const AbreFecha& cover = *machine.covers[card];
            // A cover that is still sliding may differ from its card; at rest it must agree.
            Require(cover.Alterando() || cover.Aberta() == machine.IsOpen(card), "cover {} belies its card", card);
        }
        Require(Time::Now() - gameBegan_ < kLongestGame, "no game has begun for {} s", kLongestGame);

        priceShown_ = AmountOn(*ButtonHUD::instance().botoesExtras->price->txtEPrice);
        wasDrawing_ = drawing;
        pendingShown_ = Prefs::GetGanhoCache();
        celebrating_ = Machine().IsPlayingPremioAnimation();
    }

    void BookStake() {
        game_.emplace();
        const auto open = static_cast<int>(game_->setUp.open.size());
        const int stake = AmountOn(*ButtonHUD::instance().txtAposta);
        // With a bet of 10 and four open cards the label must read 40.
        Require(open > 0 && stake == game_->setUp.bet * open, "a stake of {} is shown for {} cards", stake, open);
        game_->jackpotLive = game_->setUp.bet >= kJackpotMinBet;
        // `&=` keeps the flag false once one of the needed cards is closed, whatever the later
        // cards are.
        for (int card = 0; card < kJackpotCards; ++card) game_->jackpotLive &= Machine().IsOpen(card);
        Charge(stake);
        gameBegan_ = Time::Now();
        report_.automaticGames += Prefs::GetAuto();
    }

    void Charge(int coins) {
        expected_ -= coins;
        report_.staked += coins;
    }

    // Settles in a fixed order: follow the game until it ends, work out the win once, move it to
    // the coins when the payment starts, then check the pending win. A game counts as finished
    // when the table is cleared with nothing owed.
    void FollowGame(bool cleared) {
        DrawMachine& machine = Machine();
        if (!game_->ended) {
            FollowBalls();
            // `cleared` also ends a game whose successor has started in this same step, when
            // IsGameInPlay already speaks of the new one.
            if (machine.IsGameInPlay() && !cleared)
                return Require(SetUp() == game_->setUp, "the set-up changed during a game");
            game_->ended = true;
            owed_ = Owed();
        }
        // The whole win is due in the first step of the payment. The exchange leaves 0, so the
        // further steps of the count add nothing.
        if (machine.IsPaying()) expected_ += std::exchange(owed_, 0);
        Require(Prefs::GetGanhoCache() == owed_, "the pending win should be {}", owed_);
        if (!cleared) return;
        Require(owed_ == 0, "the table was cleared with {} unpaid", owed_);
        ++report_.games;
        game_.reset();
    }

    // The engine is asked for a ball at the moment when it is sold.
    void FollowBalls() {
        const DrawMachine& machine = Machine();
        if (game_->balls.empty()) {
            if (machine.GetCurBall() == 0) return;
            game_->balls.assign(machine.GetBolas().begin(), machine.GetBolas().begin() + machine.BallCount());
        }
        // After a draw of 30, a count of 31 means that the ball at index 30 has been sold. One
        // ball is booked per step.
        if (machine.Engine().GetNumbersRaffled() <= std::ssize(game_->balls)) return;
        Require(machine.Phase() == GamePhase::Offer, "a ball was sold outside the offer");
        // The counter rises inside the condition, and the complaint takes it by reference, so it
        // reports the new number.
        Require(++game_->extras <= machine.MaxExtras(), "{} extra balls were sold", game_->extras);
        game_->balls.push_back(machine.GetBolas().at(game_->balls.size()));
        Charge(priceShown_);
        ++report_.extraBalls;
        report_.mostExtrasInAGame = std::max(report_.mostExtrasInAGame, game_->extras);
    }

    // What the cards pay, less what was advanced.
    int Owed() {
        // Called once per game, since it also adds to the report. With prizes of 110 and 30
        // advanced, 80 is owed and 110 counts as won; if the advance exceeds the prizes, nothing
        // is owed and nothing is taken back.
        int prizes = 0;
        for (const Cartela* card : game_->setUp.open) {
            const int prize =
                pays_({card->GetNumbers(), game_->balls, game_->setUp.bet, game_->jackpotLive ? jackpot_ : 0});
            report_.jackpots += game_->jackpotLive && prize == jackpot_;
            prizes += prize;
        }
        report_.wins += prizes > 0;
        report_.won += std::max(prizes, game_->advanced);
        return std::max(0, prizes - game_->advanced);
    }

    template <class... Arguments>
    void Require(bool condition, fmt::format_string<Arguments...> complaint, Arguments&&... arguments) const {
        // The arguments are evaluated even when the condition holds, so they must be valid in
        // either case.
        if (condition) return;
        const auto& log = driver_.log();
        const auto shown = std::min<std::ptrdiff_t>(kLogLinesOnFailure, std::ssize(log));
        throw std::runtime_error(fmt::format("game {}: {}\n{}\n{}", report_.games + 1,
                                             fmt::format(complaint, std::forward<Arguments>(arguments)...),
                                             driver_.State(), fmt::join(log.end() - shown, log.end(), "\n")));
    }

    lab::Driver driver_;
    Random random_;
    CardPays pays_;
    ProofReport report_;

    int jackpot_ = 0;
    std::int64_t expected_ = 0;
    std::optional<Game> game_;
    // 0 while a game is in play, the unpaid win after its end, and 0 again from the first step of
    // the payment.
    int owed_ = 0;
    double gameBegan_ = 0;

    // As they stood after the last step.
    int priceShown_ = 0;
    int pendingShown_ = 0;
    bool wasDrawing_ = false;
    bool celebrating_ = false;
};

}  // namespace

CardPays PaysByTable(const CardTable& table) {
    // The table is captured by reference and must outlive the returned function.
    return [&table](const PlayedCard& card) {
        CardRules rules(table);
        rules.aposta = card.bet;
        rules.acumulado = card.jackpot;
        for (int ball = 0; ball < std::ssize(card.balls); ++ball) {
            // Set before each Check, because the jackpot can be won just with the first
            // kJackpotBalls balls. Later balls are checked with the flag off.
            rules.isAcumulado = card.jackpot > 0 && ball < kJackpotBalls;
            // The position in `numbers` is the cell: with 7, 12, 40 the ball 40 is cell 2. A ball
            // that is not on the card is still passed on, as kNoCell.
            const auto cell = std::ranges::find(card.numbers, card.balls[ball]);
            rules.Check(cell == card.numbers.end() ? CardRules::kNoCell
                                                   : static_cast<int>(cell - card.numbers.begin()));
        }
        return rules.Prize();
    };
}

std::ostream& operator<<(std::ostream& out, const ProofReport& r) {
    return out << fmt::format(
               "{} games ({} automatic) in {:.0f} s of game time, {} presses, {} skips, {} extra balls (at most {} in "
               "a "
               "game), {} wins, {} jackpots, {} advances, {} celebrations stopped, {} level-ups; staked {}, won {}",
               r.games, r.automaticGames, r.gameSeconds, r.presses, r.skips, r.extraBalls, r.mostExtrasInAGame, r.wins,
               r.jackpots, r.advances, r.stoppedCelebrations, r.levelUps, r.staked, r.won);
}

int ProofGames(int usual) {
    const char* asked = std::getenv("VORANDEL_BINGO_GAMES");
    // An unset variable and one that does not parse as a number both give `usual`.
    return asked ? ParseInt(asked).value_or(usual) : usual;
}

ProofReport ProveBingoMachine(const std::string& scene, const CardPays& pays, int games, std::uint64_t seed) {
    return Proof(scene, pays, seed).Play(games);
}

}  // namespace vorandel
