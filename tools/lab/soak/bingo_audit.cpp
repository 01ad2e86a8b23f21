#include "lab/soak/bingo_audit.h"

#include <algorithm>
#include <optional>

#include "bingo/cartela.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/draw/text.h"
#include "foundation/prefs.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/draw_machine.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_d_triangulo.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ostra.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_perimetro_ondira.h"
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa.h"

namespace vorandel::lab {
namespace {

// What a game is played with, as the machine shows it.
struct SetUp {
    explicit SetUp(DrawMachine& machine)
        : bet(machine.GetAposta()), numbers(machine.GetCartelaNumbersAll()), letter(machine.GetRound().Letter()) {
        for (int card = 0; card < std::ssize(machine.GetCartelas()); ++card) open.push_back(machine.IsOpen(card));
    }

    // The letter moves on as the table is cleared, which may be in the step that ends the game.
    bool operator==(const SetUp& other) const {
        return bet == other.bet && numbers == other.numbers && open == other.open;
    }

    int bet;
    std::vector<int> numbers;  // of every card, one after another
    int letter;                // that the game plays for
    std::vector<bool> open;
};

// Marks copies of the open cards, played by the machine's own card rules, with the balls that were paid for.
class Game {
public:
    Game(const SetUp& setUp, const MachineRow& row, int jackpot) : setUp(setUp), row_(row) {
        jackpotLive_ = setUp.bet >= kJackpotMinBet;
        for (int card = 0; card < kJackpotCards; ++card) jackpotLive_ &= setUp.open.at(card);
        const auto cells = static_cast<std::ptrdiff_t>(setUp.numbers.size() / setUp.open.size());
        for (std::size_t card = 0; card < setUp.open.size(); ++card) {
            if (!setUp.open[card]) continue;
            const auto first = setUp.numbers.begin() + static_cast<std::ptrdiff_t>(card) * cells;
            CardRules& rules = *cards_.emplace_back(std::vector<int>(first, first + cells), row.makeCard()).second;
            rules.aposta = setUp.bet;
            rules.acumulado = jackpot;
            // The letter game's card pays only the letter in play.
            rules.letter = setUp.letter;
        }
    }

    void AddBall(int number) {
        added_.push_back(number);
        int prizes = 0;
        for (auto& [numbers, rules] : cards_) {
            const auto cell = std::ranges::find(numbers, number);
            rules->isAcumulado = jackpotLive_ && balls() < row_.jackpotBalls;
            rules->Check(cell == numbers.end() ? CardRules::kNoCell : static_cast<int>(cell - numbers.begin()));
            // Cards that award after the draw do so from its last ball on.
            if (balls() + 1 >= row_.balls) rules->Evaluate();
            prizes += rules->Prize();
        }
        prizesAfter_.push_back(prizes);
    }

    int balls() const { return static_cast<int>(prizesAfter_.size()) - 1; }
    int OwedAfter(int marked) const { return std::max(0, prizesAfter_[std::min(marked, balls())] - advanced); }
    // Granted when the table is cleared, and spent on the next games of the visit instead of their stakes.
    int FreePlaysWon() const {
        int won = 0;
        for (const auto& card : cards_) won += card.second->FreePlaysWon();
        return won;
    }
    bool WonJackpot() const {
        return std::ranges::any_of(cards_, [](const auto& card) { return card.second->WonJackpot(); });
    }

    // The balls marked, in turn.
    const std::vector<int>& Added() const { return added_; }

    const SetUp setUp;
    int advanced = 0;  // of the win, to go on buying

private:
    const MachineRow& row_;
    bool jackpotLive_;
    std::vector<std::pair<std::vector<int>, std::unique_ptr<CardRules>>> cards_;
    std::vector<int> prizesAfter_ = {0};  // by the number of balls marked
    std::vector<int> added_;
};

// What the bonus games showed when they ended, counted once the machine has put each away: a game that goes with its
// scene before then has reported nothing.
class BonusGameBooks {
public:
    int ReportedSinceLastStep() {
        return Follow<BonusPerimetroOndira>(perimeter_,
                                            [](const auto& game) { return game.fim() ? Shown(*game.txtTotal) : 0; }) +
               Follow<BonusOstra>(oysters_,
                                  [](const auto& game) { return game.terminando() ? Shown(*game.txtTotal) : 0; }) +
               Follow<BonusDTriangulo>(wheel_, [](const auto& game) { return Shown(*game.txtGanho); });
    }

private:
    template <class Game>
    struct Followed {
        Handle<Game> game;
        int shown = 0;
    };

    static int Shown(const Text& amount) { return amount.text.empty() ? 0 : AmountIn(amount.text); }

    template <class Game, class Amount>
    static int Follow(Followed<Game>& followed, Amount amount) {
        if (Game* shown = World::Current().Find<Game>()) {
            followed = {shown, amount(*shown)};
            return 0;
        }
        const bool putAway = followed.game && !followed.game->node().IsBeingDestroyed();
        const int coins = putAway ? followed.shown : 0;
        followed = {};
        return coins;
    }

    Followed<BonusPerimetroOndira> perimeter_;
    Followed<BonusOstra> oysters_;
    Followed<BonusDTriangulo> wheel_;
};

class BingoAudit final : public MachineAudit {
public:
    BingoAudit(const MachineRow& row, Tally& tally) : row_(row), tally_(tally) {}

    void Follow(Purse& purse, const Click& click) override {
        if (click.Is("NoFundsScreen", "buttonYes")) Advance(purse);
        // That button takes the win and leaves, also in the middle of a game.
        if (click.Is("PopUpGameUnlock", "playButton") && !machine_.IsGameInPlay() && game_) {
            KeepDraw();
            SettleDraw(purse);
        }

        // Automatic play can start a game in the very step in which a press has ended the last one.
        const bool wasDrawing = std::exchange(drawing_, machine_.Phase() == GamePhase::Drawing);
        const bool begins = drawing_ && !wasDrawing;
        if (game_) begins || !machine_.IsGameInPlay() ? End(purse) : FollowGame(purse);
        if (begins) Begin(purse);
        FollowBonus(purse);
        if (machine_.IsPaying() && !paying_) purse.Collect();

        for (int card = 0; card < std::ssize(machine_.covers); ++card) {
            const AbreFecha& cover = *machine_.covers[card];
            Require(cover.Alterando() || cover.Aberta() == machine_.IsOpen(card), "cover {} belies its card", card);
        }
        CountShortcuts(click);
        paying_ = machine_.IsPaying();
        if (machine_.IsGameInPlay()) priceShown_ = PriceOnShow();
        if (drawing_) KeepDraw();
    }

    // The machine's scene may go in the middle of a game, and the machine settles it as it goes: the rest of the draw
    // and a ball sold and not yet shown.
    void Leave(Purse& purse) override {
        if (game_) SettleDraw(purse);
    }

    // A crash in the middle of a game: the next start counts every ball that the game drew or sold, and what its bonus
    // games have won.
    Unsettled UnderWay() const override {
        if (!game_) return {};
        std::vector<int> balls = draw_;
        const std::vector<int>& added = game_->Added();
        if (std::ssize(added) > row_.balls) balls.insert(balls.end(), added.begin() + row_.balls, added.end());
        return [setUp = game_->setUp, &row = row_, jackpot = jackpot_, advanced = game_->advanced,
                bonus = machine_.GetRound().Bonus(), balls = std::move(balls)](Purse& purse, std::vector<int>&) {
            Game game(setUp, row, jackpot);
            game.advanced = advanced;
            for (const int number : balls) game.AddBall(number);
            purse.pendingWin = SaturatingAdd(game.OwedAfter(game.balls()), bonus);
        };
    }

private:
    static const std::string& PriceOnShow() { return ButtonHUD::instance().botoesExtras->price->txtEPrice->text; }

    void Begin(Purse& purse) {
        Require(purse.pendingWin == 0, "a game began over an unpaid win of {}", purse.pendingWin);
        const SetUp& setUp = game_.emplace(SetUp(machine_), row_, jackpot_).setUp;
        const int stake = AmountIn(ButtonHUD::instance().txtAposta->text);
        const auto cards = std::ranges::count(setUp.open, true);
        Require(stake > 0 && stake == setUp.bet * cards, "a stake of {} is shown for {} cards at {}", stake, cards,
                setUp.bet);
        if (freePlays_ > 0) {
            --freePlays_;
            ++tally_["free plays"];
        } else {
            purse.Charge(stake);
        }
        ++tally_["games"];
        ++tally_[fmt::format("{} games", row_.name)];
        tally_["automatic games"] += Prefs::GetAuto();
    }

    void Advance(Purse& purse) {
        if (game_) game_->advanced += purse.pendingWin;
        purse.Collect();
        ++tally_["wins advanced"];
    }

    void FollowGame(Purse& purse) {
        FollowBalls(purse);
        const int ball = machine_.GetCurBall();
        // The ball at hand is marked at some moment of its turn.
        const int withIt = game_->OwedAfter(ball + 1);
        purse.pendingWin = Prefs::GetGanhoCache() == withIt ? withIt : game_->OwedAfter(ball);
        if (std::exchange(ball_, ball) != ball) RequireSameSetUp();
    }

    // What a bonus game reports joins the win, whatever the bet, and it is what the game showed at its end.
    void FollowBonus(Purse& purse) {
        const int bonus = machine_.GetRound().Bonus();
        Require(bonus >= 0, "a bonus game won {} coins", bonus);
        if (bonus < bonusSeen_) bonusSeen_ = 0;  // the next game
        // Only Ondessa's bonus games are watched, and only there: looking for them through the whole tree at every
        // step of every machine was most of a soak's time.
        const int reported = ondessa_ ? bonusGames_.ReportedSinceLastStep() : 0;
        Require(bonus - bonusSeen_ == reported, "a bonus game showed {} coins at its end and the machine booked {}",
                reported, bonus - bonusSeen_);
        if (bonus > bonusSeen_) {
            purse.pendingWin = SaturatingAdd(purse.pendingWin, bonus - bonusSeen_);
            tally_["bonus games paid"] += 1;
        }
        bonusSeen_ = bonus;
        // Which of them the soak reached.
        const std::optional<int> shown = ondessa_ ? ondessa_->BonusOnShow() : std::nullopt;
        if (shown && shown != bonusShown_) {
            constexpr const char* kNames[] = {"perimeter", "wheel", "oysters"};
            ++tally_[fmt::format("Ondessa bonus games: {}", kNames[std::clamp(*shown, 0, 2)])];
        }
        bonusShown_ = shown;
    }

    void RequireSameSetUp() {
        Require(SetUp(machine_) == game_->setUp, "the bet, the cards or their numbers changed during a game");
    }

    void End(Purse& purse) {
        RequireSameSetUp();
        purse.pendingWin = game_->OwedAfter(game_->balls());
        tally_["bingo wins"] += purse.pendingWin > 0;
        tally_["bingo jackpots"] += game_->WonJackpot();
        freePlays_ += game_->FreePlaysWon();
        tally_["free plays won"] += game_->FreePlaysWon();
        tally_["offers bought out"] += game_->balls() - machine_.BallCount() >= machine_.MaxExtras();
        game_.reset();
    }

    // The numbers of the draw under way, which are gone with the machine. A game charged a moment ago has none yet.
    void KeepDraw() {
        const std::vector<int>& numbers = machine_.GetRound().Balls();
        draw_.assign(numbers.begin(), numbers.begin() + std::min<std::ptrdiff_t>(std::ssize(numbers), row_.balls));
    }

    // However the machine is left in the middle of a draw, every ball of it counts, and the game is over. A draw that
    // the machine asks for only as it goes is never seen, and the books take what it stored.
    void SettleDraw(Purse& purse) {
        if (game_->balls() == 0) {
            for (const int number : draw_) game_->AddBall(number);
        }
        if (draw_.empty()) {
            purse.pendingWin = Prefs::GetGanhoCache();
            ++tally_["draws settled before their first ball"];
        } else {
            purse.pendingWin = game_->OwedAfter(game_->balls());
        }
        game_.reset();
    }

    // The engine is asked for an extra ball at the moment when it is sold.
    void FollowBalls(Purse& purse) {
        const std::vector<int>& numbers = machine_.GetBolas();
        if (game_->balls() == 0) {
            if (machine_.GetCurBall() == 0) return;
            for (int ball = 0; ball < machine_.BallCount(); ++ball) game_->AddBall(numbers.at(ball));
        }
        if (machine_.Engine().GetNumbersRaffled() <= game_->balls()) return;
        const int sold = game_->balls() + 1 - machine_.BallCount();
        Require(machine_.Phase() == GamePhase::Offer, "a ball was sold outside the offer");
        Require(sold <= machine_.MaxExtras(), "{} extra balls were sold", sold);
        game_->AddBall(numbers.at(game_->balls()));
        // Automatic play can buy in the very step in which the price comes up, which the step before didn't show.
        const bool pricedInThisStep = priceShown_.empty();
        purse.Charge(AmountIn(pricedInThisStep ? PriceOnShow() : priceShown_));
        ++tally_["extra balls"];
        tally_["extra balls bought as their price came up"] += pricedInThisStep;
    }

    void CountShortcuts(const Click& click) {
        if (click.control == "btJoga" || click.control == "cancel") {
            tally_["draws skipped"] += machine_.GetModo() == gameMode::modo_pulando && !celebrating_;
            tally_["celebrations stopped"] += celebrating_;
        }
        celebrating_ = machine_.IsPlayingPremioAnimation();
    }

    DrawMachine& machine_ = dynamic_cast<DrawMachine&>(Bingo::instance());
    const Ondessa* const ondessa_ = dynamic_cast<const Ondessa*>(&machine_);
    const MachineRow& row_;
    Tally& tally_;
    const int jackpot_ = Prefs::GetJackpot();  // a visit plays for it as it stood on entering
    std::optional<Game> game_;
    int freePlays_ = 0;  // won in this visit and not yet played

    // As they stood after the last step.
    int ball_ = 0;
    bool drawing_ = false;
    bool paying_ = false;
    bool celebrating_ = false;
    int bonusSeen_ = 0;  // of the coins that the round booked from bonus games
    BonusGameBooks bonusGames_;
    std::optional<int> bonusShown_;
    std::string priceShown_;
    std::vector<int> draw_;
};

}  // namespace

std::unique_ptr<MachineAudit> AuditBingo(std::string_view scene, Tally& tally) {
    const auto rows = MachineRows();
    const auto row = std::ranges::find(rows, scene, &MachineRow::name);
    Require(row != rows.end(), "the audit doesn't know what the cards of {} pay", scene);
    return std::make_unique<BingoAudit>(*row, tally);
}

}  // namespace vorandel::lab
