/*
 * Plays the slot with random presses and waits, and checks the coins after each step of the
 * driver. SlotRandomPlay chooses the presses, while a Ledger connected to driver.onStep compares
 * each step with the one before and works out from the grid and the bet what the game should hold.
 * The run goes on until enough spins are made and the bonus games, the double and a jackpot have
 * been met, or until a check fails. Forced rare spins keep that short, and limits on spins and
 * time stop a run that hangs.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/core/random.h"
#include "foundation/numbers.h"
#include "lab/script.h"
#include "slot/prize_checker.h"
#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    // A variable that is set has to hold a number, since value() leaves no way back to the usual
    // setting.
    return text ? ParseInt(text).value() : usual;
}

// Watches the slot step by step and keeps its own account of where every coin must be.
class Ledger {
public:
    int spins = 0;
    int jackpots = 0;
    std::int64_t staked = 0;
    std::int64_t collected = 0;
    std::map<SlotOverlay, int> gamesOpened;

    // The one game beyond the bonuses is the double, which opens an overlay of its own.
    bool HasSeenEverything() const { return jackpots > 0 && gamesOpened.size() == kSlotBonuses.size() + 1; }

    // Test coins have to come through here once the ledger exists, or its balance falls behind the
    // game's.
    void Grant(int coins) {
        Coins::Credit(coins);
        balance_ += coins;
    }

    void Observe(const GrimselGame& game) {
        const int pending = Prefs::GetGanhoCache();
        const SlotOverlay overlay = Params::Get().curScene;
        if (overlay != overlay_ && overlay != SlotOverlay::mainScene) ++gamesOpened[overlay];

        // Pending changes come before the charge: one step may both collect the old win and start
        // a spin, and the collected coins must be booked before the new stake. Changes during a
        // spin are left to ObserveSpinEnd, which checks their sum.
        if (pending != pending_ && !spinning_) ObservePendingChange(pending);
        if (game.jogando && !spinning_) ObserveCharge(game, pending);
        if (!game.jogando && spinning_) ObserveSpinEnd(pending);
        // A spin's jackpots are booked here as soon as it starts, so the balances are compared
        // only while no spin runs.
        if (!game.jogando) {
            EXPECT_EQ(Prefs::GetCreditos(), balance_) << "after spin " << spins;
        }
        pending_ = pending;
        overlay_ = overlay;
        spinning_ = game.jogando;
    }

private:
    void ObserveCharge(const GrimselGame& game, int pending) {
        EXPECT_EQ(pending, 0) << "a spin began over a pending win";
        EXPECT_TRUE(Params::ReelsInFront());
        ++spins;
        staked += game.apostaBet * game.lineBet;
        balance_ -= game.apostaBet * game.lineBet;

        // Indexed by the value of SlotJackpot, so the order Min, Med, Max matters.
        std::array pools = {Prefs::GetAcumuladoMin(), Prefs::GetAcumuladoMed(), Prefs::GetAcumuladoMax()};
        linesPay_ = 0;
        leadsToBonus_ = false;
        for (const LineWin& win : FindLineWins(game.prizeChecker->slotTileValues, game.lineBet)) {
            linesPay_ += win.Coins(game.apostaBet);
            leadsToBonus_ |= win.pay->bonusCount > 0;
            if (!win.pay->jackpot || !AreSlotJackpotsLive(game.apostaBet, game.lineBet)) continue;
            // A pool is paid out once and then restarts. With 5,000 in it and a first amount of
            // 700, two lines that win the same jackpot bring 5,700, not 10,000.
            balance_ += std::exchange(pools[static_cast<int>(*win.pay->jackpot)], InitialPool(*win.pay->jackpot));
            ++jackpots;
        }
    }

    void ObserveSpinEnd(int pending) const {
        // A bonus game may add to the win before the spin counts as over, so the lines' pay is
        // then just a lower bound; otherwise it must match exactly.
        EXPECT_TRUE(leadsToBonus_ ? pending >= linesPay_ : pending == linesPay_)
            << pending << " is pending where the lines pay " << linesPay_;
    }

    // A bonus game only adds, the double doubles or loses, and the reels can only hand the whole win over.
    void ObservePendingChange(int pending) {
        // overlay_ still holds the previous step's overlay, so a change on the very step that
        // closes a game is judged by that game's rule.
        if (overlay_ == SlotOverlay::dobraScene) {
            EXPECT_TRUE(pending == 0 || pending == 2 * pending_) << pending_ << " became " << pending;
        } else if (overlay_ != SlotOverlay::mainScene) {
            EXPECT_TRUE(leadsToBonus_);
            EXPECT_GT(pending, pending_);
        } else {
            EXPECT_EQ(pending, 0);
            collected += pending_;
            balance_ += pending_;
        }
    }

    // Read when the ledger is built, so the fixture must have set the coins by then.
    std::int64_t balance_ = Prefs::GetCreditos();
    int pending_ = 0;
    int linesPay_ = 0;
    bool leadsToBonus_ = false;
    bool spinning_ = false;
    SlotOverlay overlay_ = SlotOverlay::mainScene;
};

class SlotRandomPlay : public SlotTest {
protected:
    // Anything of the machine or of a bonus game, but nothing of the top bar, which leads away from them.
    void PressSomething() {
        auto controls = lab::Sight::Take().Pressable();
        std::erase_if(controls,
                      [](const auto& seen) { return seen.control->node().IsInside(TopHUD::instance().node()); });
        if (controls.empty()) return;
        // The upper bound of an integer Range is left out, as its use as an index below shows. So
        // one press in three goes straight to btJoga when it can be pressed, and the rest fall on
        // a random control.
        const bool play = Params::ReelsInFront() && hand.Range(0, 3) == 0 && driver.CanPress("btJoga");
        if (play) return driver.Press("btJoga");
        driver.Tap(*controls[hand.Range(0, static_cast<int>(controls.size()))].point);
    }

    bool IsSettled() const {
        return !game().jogando && !game().bonusController->temBonus && Params::ReelsInFront() && pendingWin() == 0 &&
               !TopHUD::instance().isPaying();
    }

    Random hand{static_cast<std::uint64_t>(Setting("VORANDEL_SLOT_SEED", 1))};
};

// VORANDEL_SLOT_SPINS and VORANDEL_SLOT_SEED give a longer or another run.
TEST_F(SlotRandomPlay, TheCoinsAddUpAndNothingSticks) {
    // Mixed into the drawn spins, so that a short run too meets every bonus game and jackpot.
    constexpr std::string_view kRareSpins[] = {"21941/21941/21941", "99999/99999/99999", "66666/66666/77777",
                                               "44443/44412/44350", "01234/66366/23401"};
    constexpr int kSpinsBetweenRareOnes = 12;
    constexpr int kMostSpinsToSeeEverything = 2000;
    constexpr int kFewestCoins = 5000;
    constexpr float kExperience = 1000;
    constexpr double kLongestSpinSeconds = 900;

    const int spins = Setting("VORANDEL_SLOT_SPINS", 150);
    // The game's draws and the player's presses both derive from the one seed, so the seed settles
    // both.
    SharedRandom() = hand.Fork();
    Ledger ledger;
    Object watch;
    driver.onStep.Connect(watch, [&ledger] { ledger.Observe(game()); });

    double lastSpinAt = Time::Now();
    for (int seen = -1; (ledger.spins < spins || !ledger.HasSeenEverything()) && !HasFailure();) {
        ASSERT_LT(ledger.spins, spins + kMostSpinsToSeeEverything);
        // True on the first pass, as seen starts at -1, and again after a new spin has been
        // charged. The clock against hanging therefore restarts with each new spin noticed.
        if (std::exchange(seen, ledger.spins) != ledger.spins) {
            lastSpinAt = Time::Now();
            // No pop-up comes between the player and the machine: neither a level-up nor a lack of coins.
            Prefs::SetExperience(kExperience);
            if (Prefs::GetCreditos() < kFewestCoins) ledger.Grant(kStartingCoins);
            // With 11 spins made, the twelfth is forced to entry 0; with 23 made, the next takes
            // entry 1. After five such spins the list starts over.
            if (seen % kSpinsBetweenRareOnes == kSpinsBetweenRareOnes - 1) {
                game().ForceNextSpin(*ParseSlotGrid(kRareSpins[seen / kSpinsBetweenRareOnes % std::size(kRareSpins)]));
            }
        }
        ASSERT_LT(Time::Now() - lastSpinAt, kLongestSpinSeconds) << "stuck at " << driver.State();
        if (IsSettled()) {
            ASSERT_TRUE(ControlsAreFree() && !game().canDouble) << driver.State();
        }
        PressSomething();
        // One wait in four may last up to two seconds and lets animations run on; the others are
        // short enough to press in the middle of them.
        driver.Wait(hand.Range(0, 4) == 0 ? hand.Range(0.0f, 2.0f) : hand.Range(0.0f, 0.3f));
    }

    driver.Wait(2);
    lab::RunScript(driver, "agree");
    std::cout << ledger.spins << " spins staked " << ledger.staked << " and collected " << ledger.collected << ", with "
              << ledger.jackpots << " jackpots; games opened, by overlay:";
    for (const auto& [overlay, count] : ledger.gamesOpened)
        std::cout << ' ' << static_cast<int>(overlay) << '=' << count;
    std::cout << '\n';
}

}  // namespace
}  // namespace vorandel
