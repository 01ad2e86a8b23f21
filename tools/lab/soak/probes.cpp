/*
 * Plays by taps and keys until the game gets somewhere, and throws when it doesn't. Both probes
 * loop alike: answer whatever pop-up is open, otherwise press towards the goal, then let the
 * driver run for a moment and look again. Leaving has to end in a quiet stretch in the lobby, with
 * one time limit for the whole way. Playing has a limit that starts anew whenever the credits, a
 * win or the current ball changes.
 */
#include "lab/soak/probes.h"

#include <span>
#include <tuple>

#include "bingo/bingo.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/core/random.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "foundation/prefs.h"
#include "foundation/screens/game_screen_manager.h"
#include "lab/driver.h"
#include "lab/soak/audit.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_manager.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel::lab {
namespace {

constexpr double kSecondsBetweenPresses = 0.25;
// A pop-up may open a moment after the one before it has closed.
constexpr double kQuietSeconds = 3;

// The best first: take what is offered, and otherwise decline or close.
constexpr std::string_view kAnswers[] = {
    "guest",          "buttonCollect",  "btCollect",      "collect",  "spinButton", "collectButton",
    "collectLevelUp", "buttonContinue", "continueButton", "buttonOK", "buttonNo",   "no",
    "close",          "buttonClose",    "closeAd",        "cancel",   "background"};

class SensiblePlayer {
public:
    explicit SensiblePlayer(Driver& driver) : driver_(driver) {}

    // False when nothing is open that needs an answer.
    bool AnswerPopUp() {
        if (!LoginManager::IsOpen() && GameScreenManager::GetScreensOpenedCount() == 0) return false;
        if (!PressFirstOf(kAnswers)) PressInTurn();
        return true;
    }

    // The wait gives a confirmation time to open. Where none comes, the press on yes finds
    // nothing, and a later round asks again.
    void AskToLeave() {
        if (!PressFirstOf({{"menu"}})) driver_.Key(kBackKey);
        driver_.Wait(kSecondsBetweenPresses);
        PressFirstOf({{"yes"}});
    }

    // One draw picks buy or cancel with even odds, and btJoga is pressed when the chosen one isn't
    // pressable, so over several rounds all three get their turn.
    void PlayOn() {
        if (World::Current().Find<BonusGame>()) return PressInTurn();
        // A ball that is being uncovered waits for the buy button.
        PressFirstOf({{turns_.Range(0, 2) == 0 ? "buy" : "cancel", "btJoga"}});
    }

private:
    // The order of the names decides, not that of the controls on screen: with buttonNo and close
    // both pressable, buttonNo is tapped. The screen is read afresh, and a call taps one control
    // at most.
    bool PressFirstOf(std::span<const std::string_view> names) {
        const std::vector<SeenControl> pressable = Sight::Take().Pressable();
        for (const std::string_view name : names) {
            const auto found = std::ranges::find(pressable, name, &SeenControl::name);
            if (found == pressable.end()) continue;
            driver_.Tap(*found->point);
            return true;
        }
        return false;
    }

    // For a screen without a plain way out, such as a form or a bonus game.
    void PressInTurn() {
        const std::vector<SeenControl> pressable = Sight::Take().Pressable();
        if (pressable.empty()) return;
        const SeenControl& seen = pressable[turns_.Range(0, static_cast<int>(pressable.size()))];
        // Found out before the tap, which may close the screen that the control belongs to.
        const bool isField = dynamic_cast<InputField*>(seen.control);
        driver_.Tap(*seen.point);
        if (isField) driver_.Type("Player" + std::to_string(turns_.Range(1000, 10000)));
    }

    Driver& driver_;
    Random turns_;
};

bool IsInMachine() { return LoadingPanel::IsCurrentSceneGame() && !LoadingPanel::IsOpen(); }

bool IsInLobby() { return LoadingPanel::IsMenuScene() && !LoadingPanel::IsOpen() && PlayFabManager::IsLoggedIn(); }

void RequirePatience(const Driver& driver, double since, std::string_view goal) {
    if (Time::RealNow() - since <= Driver::kPatienceSeconds) return;
    throw std::runtime_error(fmt::format("stuck: the player can't {}\n{}", goal, driver.State()));
}

// It changes for as long as a game or its payout is getting anywhere.
auto Progress() {
    const BonusGame* bonus = World::Current().Find<BonusGame>();
    return std::tuple(TopHUD::instance().txtCreditos->text, bonus ? bonus->txtPremio->text : "", Prefs::GetGanhoCache(),
                      Bingo::IsBingo() ? Bingo::instance().GetCurBall() : 0);
}

}  // namespace

void ProveCanLeave(Driver& driver) {
    SensiblePlayer player(driver);
    const double start = Time::RealNow();
    // In the lobby, continue still runs the wait but leaves lastBusy alone, so about twelve quiet
    // rounds of 0.25 seconds make up the 3. A pop-up, a machine or a loading screen starts the
    // count again.
    for (double lastBusy = start; Time::RealNow() - lastBusy < kQuietSeconds; driver.Wait(kSecondsBetweenPresses)) {
        if (!player.AnswerPopUp()) {
            if (IsInLobby()) continue;
            if (IsInMachine()) player.AskToLeave();
        }
        lastBusy = Time::RealNow();
        RequirePatience(driver, start, "get to the lobby");
    }
}

void ProveCanPlay(Driver& driver) {
    SensiblePlayer player(driver);
    Audit& audit = *driver.audit;
    const std::int64_t games = audit.games();
    double since = Time::RealNow();
    for (auto progress = Progress(); audit.games() == games && IsInMachine(); driver.Wait(kSecondsBetweenPresses)) {
        if (!player.AnswerPopUp()) {
            player.PlayOn();
            if (NoFundsScreen::IsOpen()) return;
        }
        // exchange hands back the previous reading and stores a new one, so this compares the last
        // round with the present. A payout that counts for five minutes passes, as long as
        // something in it moves within the patience.
        if (std::exchange(progress, Progress()) != Progress()) since = Time::RealNow();
        RequirePatience(driver, since, "start a game");
    }
}

}  // namespace vorandel::lab
