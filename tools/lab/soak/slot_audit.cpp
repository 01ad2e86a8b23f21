#include "lab/soak/slot_audit.h"

#include <deque>
#include <set>
#include <vector>

#include "bingo/shell/button_hud.h"
#include "engine/scene/world.h"
#include "foundation/prefs.h"
#include "slot/bonus/berry.h"
#include "slot/bonus/cauldron/caldeira_manager.h"
#include "slot/bonus/dice/dados_manager.h"
#include "slot/bonus/double/dobra_manager.h"
#include "slot/bonus/strawberry/morango_manager.h"
#include "slot/bonus/wheel/roleta_manager.h"
#include "slot/grimsel_game.h"
#include "slot/line_controller.h"
#include "slot/params.h"
#include "slot/prize_checker.h"
#include "slot/rolos_controller.h"

namespace vorandel::lab {
namespace {

// Lines and bonus games count into the pending win side by side, each at its own pace. So a prize is entered as due
// when it is on show, the pending win may grow only by what is due, and nothing may be due once all is still.
class SlotAudit final : public MachineAudit {
public:
    explicit SlotAudit(Tally& tally) : tally_(tally) {}

    void Follow(Purse& purse, const Click&) override {
        FollowBonusGame(purse);
        FollowPendingWin(purse);
        FollowLinesShown();
        const bool wasRolling = std::exchange(rolling_, slot_.jogando && slot_.rolosController->IsRolling());
        // A spin can be stopped in the step in which it begins, and begin in the step in which the last one ends.
        const bool wasSpinning = std::exchange(spinning_, slot_.jogando);
        if ((spinning_ && !wasSpinning) || (rolling_ && !wasRolling)) Begin(purse);
    }

    std::deque<int>* PrizesDue() override { return &jackpotsDue_; }

    // The slot settles a spin in the step in which it goes, and a bonus game that goes in the middle of its count adds
    // the rest of what it showed to the pending win. The jackpots still due are paid to the balance.
    void Leave(Purse& purse) override {
        FollowPendingWin(purse);
        Require(due_ == 0, "{} coins that were won on show were lost with the slot", due_);
    }

    void Check() const override {
        if (!slot_.jogando && !slot_.bonusController->temBonus && Params::ReelsInFront()) RequireNothingDue();
    }

    // A spin's lines that haven't been shown go into the pending win, and its jackpots still due are paid; a bonus game
    // on show keeps its own books, and isn't settled with the spin.
    Unsettled UnderWay() const override {
        if (!slot_.jogando) return {};
        int linesToCome = 0;
        for (std::size_t win = linesShown_; win < wins_.size(); ++win) {
            linesToCome = SaturatingAdd(linesToCome, wins_[win].Coins(bet_));
        }
        return [linesToCome, jackpots = std::vector<int>(jackpotsDue_.begin(), jackpotsDue_.end())](
                   Purse& purse, std::vector<int>& prizesOwed) {
            purse.pendingWin = SaturatingAdd(purse.pendingWin, linesToCome);
            prizesOwed.insert(prizesOwed.end(), jackpots.begin(), jackpots.end());
        };
    }

private:
    void Begin(Purse& purse) {
        Require(purse.pendingWin == 0, "a spin began over an unpaid win of {}", purse.pendingWin);
        Require(Params::ReelsInFront(), "a spin began behind a bonus game");
        RequireNothingDue();
        bet_ = AmountIn(slot_.batBetApostaText->text);
        const int lines = AmountIn(ButtonHUD::instance().textLines->text);
        const int stake = AmountIn(ButtonHUD::instance().txtAposta->text);
        Require(stake > 0 && stake == bet_ * lines, "a stake of {} is shown for {} lines at {}", stake, lines, bet_);
        purse.Charge(stake);

        std::array pools = {Prefs::GetAcumuladoMin(), Prefs::GetAcumuladoMed(), Prefs::GetAcumuladoMax()};
        wins_ = FindLineWins(slot_.prizeChecker->slotTileValues, lines);
        linesShown_ = 0;
        for (const LineWin& win : wins_) {
            due_ += win.Coins(bet_);
            if (win.pay->bonusCount > 0) countsDue_[win.pay->bonus] += win.pay->bonusCount;
            if (!win.pay->jackpot || !AreSlotJackpotsLive(bet_, lines)) continue;
            const SlotJackpot jackpot = *win.pay->jackpot;
            jackpotsDue_.push_back(std::exchange(pools[static_cast<int>(jackpot)], InitialPool(jackpot)));
        }
        countsWon_ = countsDue_;
        ++tally_["games"];
        ++tally_["Grimsel games"];
        tally_["automatic games"] += slot_.jogaAuto;
    }

    void RequireNothingDue() const {
        Require(due_ == 0, "{} coins that were won on show were never added to the win", due_);
        Require(jackpotsDue_.empty(), "a jackpot was never paid");
        Require(countsDue_.empty(), "a bonus game that the reels won was never played");
        Require(!doubled_, "a pick in the double was never settled");
    }

    void FollowPendingWin(Purse& purse) {
        const int stored = Prefs::GetGanhoCache();
        if (doubled_ == stored) {
            purse.pendingWin = *std::exchange(doubled_, std::nullopt);
        } else if (stored == 0 && purse.pendingWin > 0 && Params::ReelsInFront()) {
            purse.Collect();
        } else if (const int gain = stored - purse.pendingWin; gain > 0 && gain <= due_) {
            purse.pendingWin += gain;
            due_ -= gain;
        }
    }

    // A line's win goes into the pending win in the step in which the line comes up, one line a step at most; a press
    // that hurries the wins along puts out those shown so far.
    void FollowLinesShown() {
        while (linesShown_ < wins_.size() && slot_.lineController->IsShown(wins_[linesShown_].line)) ++linesShown_;
    }

    // Bonus games

    void FollowBonusGame(const Purse& purse) {
        if (!bonus_ && !Params::ReelsInFront()) {
            bonus_ = World::Current().Find<BonusGame>();
            if (bonus_) OpenBonusGame(purse);
        }
        BonusGame* game = bonus_.get();
        if (!game) return;
        if (const auto* cauldrons = dynamic_cast<CaldeiraManager*>(game)) {
            FollowCauldrons(*cauldrons);
        } else if (const auto* strawberries = dynamic_cast<MorangoManager*>(game)) {
            FollowStrawberries(*strawberries);
        } else if (const auto* dice = dynamic_cast<DadosManager*>(game)) {
            FollowMultiplier(*dice->txtMultiplier, dice->txtMultiplier->node().activeInHierarchy());
        } else if (const auto* wheel = dynamic_cast<RoletaManager*>(game)) {
            FollowMultiplier(*wheel->txtMultiplier, wheel->winningLight->activeSelf());
        } else if (const auto* doubling = dynamic_cast<DobraManager*>(game)) {
            if (const auto pick = NewPick(doubling->buttons)) {
                doubled_ = doubling->moraPrizes[*pick] ? SaturatingMultiply(purse.pendingWin, 2) : 0;
            }
        }
    }

    void OpenBonusGame(const Purse& purse) {
        const Params& params = Params::Get();
        picks_.clear();
        revealed_ = false;
        base_ = purse.pendingWin;
        switch (params.curScene) {
            case SlotOverlay::morangoScene: return TakeCount("strawberry games", SlotBonus::Strawberry);
            case SlotOverlay::dadoScene: return TakeCount("dice games", SlotBonus::Dice);
            case SlotOverlay::roletaScene: return TakeCount("wheel games", SlotBonus::Wheel);
            case SlotOverlay::caldeiraoScene: return OpenCauldrons(params);
            default: ++tally_["double games"];
        }
    }

    // One game settles every count of its kind that the lines have shown by its end; later lines give another.
    void TakeCount(const std::string& name, SlotBonus bonus) {
        Require(countsWon_[bonus]-- > 0, "more {} were played than the reels won", name);
        countsDue_.erase(bonus);
        ++tally_[name];
    }

    // Each count multiplies the prize of exactly one cauldron game.
    void OpenCauldrons(const Params& params) {
        base_ = params.caldBonus;
        if (params.isAbobora) {
            Require(base_ == cauldronBase_, "the pumpkins play for {}, not {}", base_, cauldronBase_);
            ++tally_["pumpkin games"];
            return;
        }
        cauldronBase_ = base_;
        int& counts = countsDue_[SlotBonus::Cauldron];
        Require(base_ > 0 && base_ % bet_ == 0 && base_ / bet_ <= counts,
                "the cauldrons play for {}, with {} due at {}", base_, counts, bet_);
        if ((counts -= base_ / bet_) == 0) countsDue_.erase(SlotBonus::Cauldron);
        ++tally_["cauldron games"];
    }

    void FollowCauldrons(const CaldeiraManager& game) {
        if (!game.halo->activeSelf() || std::exchange(revealed_, true)) return;
        // The picked pot is the first to show its value, and the mark that leads to the pumpkins has none.
        for (const Image* number : game.numeros) due_ += base_ * AmountIn(std::string(number->sprite.name()));
    }

    void FollowStrawberries(const MorangoManager& game) {
        const auto pick = NewPick(game.morangos);
        if (pick) due_ += game.moraPrizes[*pick] * bet_ * strawberryCount_;
        strawberryCount_ = slot_.bonusController->Due(SlotBonus::Strawberry);
    }

    // The dice and the wheel show how many times the win at their opening is worth.
    void FollowMultiplier(const Text& label, bool isShown) {
        if (isShown && !std::exchange(revealed_, true)) due_ += std::int64_t{base_} * (AmountIn(label.text) - 1);
    }

    std::optional<std::size_t> NewPick(const std::vector<Button*>& berries) {
        for (std::size_t index = 0; index < berries.size(); ++index) {
            if (berries[index]->node().Get<Berry>()->aberto && picks_.insert(index).second) return index;
        }
        return std::nullopt;
    }

    const GrimselGame& slot_ = *GrimselGame::Game();
    Tally& tally_;

    bool spinning_ = false;
    bool rolling_ = false;
    int bet_ = 0;                // per line, as charged
    std::vector<LineWin> wins_;  // of the spin, in the order in which they are shown
    std::size_t linesShown_ = 0;
    std::int64_t due_ = 0;
    std::deque<int> jackpotsDue_;
    std::map<SlotBonus, int> countsDue_;
    std::map<SlotBonus, int> countsWon_;

    Handle<BonusGame> bonus_;
    int base_ = 0;  // what its multiplier multiplies
    int cauldronBase_ = 0;
    int strawberryCount_ = 0;
    bool revealed_ = false;
    std::set<std::size_t> picks_;
    std::optional<int> doubled_;  // what the double's last pick makes of the win
};

}  // namespace

std::unique_ptr<MachineAudit> AuditSlot(Tally& tally) { return std::make_unique<SlotAudit>(tally); }

}  // namespace vorandel::lab
