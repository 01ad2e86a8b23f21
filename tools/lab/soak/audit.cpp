/*
 * Keeps its own books of what each player should own, and fails as soon as the game disagrees.
 * BeforeStep saves the books, a routine follows sessions, rewards and the machine at the end of
 * each frame, and AfterStep compares the result with the device. All of them share the purse of
 * the current player, the last click and the audit of the open machine. SettleAfterACrash and
 * ForgetLastStep bring the books back in line when a step doesn't end normally.
 */
#include "lab/soak/audit.h"

#include <algorithm>

#include "bingo/bingo.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lab/soak/bingo_audit.h"
#include "lab/soak/slot_audit.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "slot/grimsel_game.h"

namespace vorandel::lab {
namespace {

constexpr std::string_view kOpenToAnybody[] = {"LoginManager", "SignInSheet", "MessageManager"};

}  // namespace

// Outside any Screen, climbs to the ancestor directly below the root. The node must itself be
// below the root, or the climb would follow a null parent.
const std::string& ScreenOf(const Node& node) {
    if (const Screen* screen = node.GetInParents<Screen>()) return screen->node().name;
    const Node* scene = &node;
    while (scene->parent()->parent()) scene = scene->parent();
    return scene->name;
}

Audit::Audit(Driver& driver) {
    // The books open an account with the starting coins at the first login they see, so none may
    // have happened before.
    Require(Prefs::CurrentLoginMode() == LoginMode::None, "the audit must begin before the first login");
    driver.onBeforeStep.Connect(this, &Audit::BeforeStep);
    driver.onTouch.Connect(this, &Audit::OnTouch);
    driver.onStep.Connect(this, &Audit::AfterStep);
}

// Sets the booked balance to this total; it neither adds to it nor touches the device.
void Audit::Grant(int balance) {
    Require(balanceLoaded_, "nobody is logged in");
    purse_->balance = balance;
}

void Audit::CheckAtRest() {
    Require(purse_->pendingWin == 0, "the lobby has left a win of {} unpaid", purse_->pendingWin);
    // A large win counts for minutes, while the player is free to go on.
    if (TopHUD::instance().isPaying()) return;
    const std::string& shown = TopHUD::instance().txtCreditos->text;
    Require(AmountIn(shown) == purse_->balance, "the top bar shows {} for a balance of {}", shown, purse_->balance);
    census_.Take(tally_);
}

// Three records must agree once all is sent: the backend's coins, the booked balance, and the
// rewards, of which none may remain owed.
void Audit::CheckSettled() {
    const int confirmed = Service<EmbeddedBackend>().CoinsOf(player_);
    Require(confirmed == purse_->balance, "the backend has {} coins and the device {}", confirmed, purse_->balance);
    Require(PlayFabDataManager::IsCleared(), "the device still has changes to send");
    rewards_.RequireAllPaid(player_);
    ++tally_["quiet logins"];
}

void Audit::BeforeStep() {
    // Without a witness node this step counts as a launch. The crash is settled first, while
    // `underWay_` and `purse_` still describe the run before it.
    if (!witness_) {
        witness_ = World::Current().PersistentRoot().AddChild("Audit");
        witness_->Add<Component>().StartRoutine(Watching());
        SettleAfterACrash();
        hasSession_ = balanceLoaded_ = false;
        machine_.reset();
        rewards_.OnLaunch();
    }
    rewards_.Prepare();
    // Saved after the launch has been dealt with, so ForgetLastStep keeps a settled crash settled.
    pursesBeforeStep_ = purses_;
    rewardsBeforeStep_ = rewards_.Keep();
    underWayBeforeStep_ = underWay_;
}

void Audit::ForgetLastStep() {
    purses_ = pursesBeforeStep_;
    underWay_ = underWayBeforeStep_;
    if (rewardsBeforeStep_) rewards_.Restore(*rewardsBeforeStep_);
    // Overwriting the map may invalidate the old pointer, so the purse is looked up again; it is
    // null if the account was new in the forgotten step.
    const auto purse = purses_.find(player_);
    purse_ = purse == purses_.end() ? nullptr : &purse->second;
}

void Audit::OnTouch(Vec2) {
    touched_ = true;
    clickListener_.reset();
}

// The books follow the click itself, since a button may lock between the finger's coming down and its going up. The
// button is the one that the press reached: a scene's first frames, which run before the input, may have opened a
// pop-up over the point in that very step.
void Audit::FollowPress() {
    if (!std::exchange(touched_, false)) return;
    const Node* node = Input::Pressed();
    Button* button = node ? node->Get<Button>() : nullptr;
    clickListener_ = std::make_unique<Object>();
    if (!button) return;
    // The names are copied at the press, so the handler doesn't depend on a node that the click
    // may remove.
    button->onClick.Connect(*clickListener_, [this, click = Click{ScreenOf(*node), node->name}] { click_ = click; });
}

// At the end of the frame, a machine that is being left still stands with what it did in its last step.
Routine Audit::Watching() {
    for (;;) {
        co_await EndOfFrame();
        FollowStep();
    }
}

void Audit::FollowStep() {
    const bool needsSession = !click_.control.empty() && std::ranges::count(kOpenToAnybody, click_.screen) == 0;
    Require(hasSession_ || !needsSession, "{} can be used with nobody logged in", click_.screen);
    // The session comes first, because it selects the purse that everything after it writes to.
    FollowSession();
    if (!purse_) return;
    rewards_.Follow(player_, *purse_, click_);
    // `owed` is set only while the machine follows the step, and goes back to zero right after.
    purse_->owed = rewards_.Owed(player_);
    if (machine_) machine_->Follow(*purse_, click_);
    purse_->owed = 0;
    if (balanceLoaded_) {
        rewards_.FollowLatePayments(player_, *purse_, machine_ ? machine_->PrizesDue() : nullptr);
    } else {
        // The session has ended in the middle of a spin: its jackpots reach the balance at the player's next login.
        OweMachinePrizes();
    }
    if (machine_) machine_->Check();
}

void Audit::FollowSession() {
    const LoginData* session = PlayFabManager::IsLoggedIn() ? PlayFabManager::loginData() : nullptr;
    if (session && !hasSession_) {
        player_ = session->playfabId;
        // A returning player finds the old purse unchanged; only a new one gets the starting
        // coins. `purse_` stays set after a logout, so the pending win is still checked.
        const auto [account, isNew] = purses_.try_emplace(player_, Service<BackendSettings>().startingCoins);
        purse_ = &account->second;
        ++tally_["logins"];
        tally_["accounts"] += isNew;
    } else if (!session && hasSession_) {
        ++tally_[machine_ ? "logouts in a machine" : "logouts"];
    }
    hasSession_ = session != nullptr;
    // Once true, this holds until the session ends. With 500 booked and the login still open, a
    // device at 0 is only waiting; when the login closes, any other amount counts as loaded and
    // fails in Compare.
    balanceLoaded_ =
        hasSession_ && (balanceLoaded_ || Prefs::GetCreditos() == purse_->balance || !LoginManager::IsOpen());
}

void Audit::AfterStep() {
    FollowPress();
    World& world = World::Current();
    const bool sceneChanged = scene_.get() != &world.ActiveScene();
    // The old machine is settled before Compare, since leaving it may change the purse. The audit
    // for the new scene is created only afterwards.
    if (sceneChanged && machine_ && purse_) {
        machine_->Leave(*purse_);
        OweMachinePrizes();
        if (balanceLoaded_) rewards_.FollowLatePayments(player_, *purse_, nullptr);
    }
    if (purse_) Compare();
    if (!click_.control.empty()) click_ = {};

    if (sceneChanged) {
        scene_ = world.ActiveScene();
        machine_ = Bingo::IsBingo()           ? AuditBingo(world.ActiveSceneName(), tally_)
                   : GrimselGame::IsGrimsel() ? AuditSlot(tally_)
                                              : nullptr;
        if (machine_) {
            Require(hasSession_, "a machine was opened with nobody logged in");
            ++tally_["visits"];
        }
    }
    // Taken last, so that a crash in the next step can be settled from what was under way here.
    underWay_ = machine_ ? machine_->UnderWay() : nullptr;
}

void Audit::SettleAfterACrash() {
    // The exchange makes sure that a game is settled only once. Its prizes aren't added to the
    // balance here but become owed rewards.
    const MachineAudit::Unsettled underWay = std::exchange(underWay_, nullptr);
    if (!underWay || !purse_) return;
    std::vector<int> prizesOwed;
    underWay(*purse_, prizesOwed);
    for (const int prize : prizesOwed) rewards_.Owe(player_, "slot jackpots", prize);
    ++tally_["games settled after a crash"];
}

void Audit::OweMachinePrizes() {
    std::deque<int>* due = machine_ ? machine_->PrizesDue() : nullptr;
    if (!due) return;
    for (const int prize : *due) rewards_.Owe(player_, "slot jackpots", prize);
    // Cleared so that a later call can't owe the same jackpots again.
    due->clear();
}

void Audit::Compare() const {
    const int balance = Prefs::GetCreditos(), win = Prefs::GetGanhoCache();
    // The balance is compared only once it has loaded, the pending win in any case.
    Require(!balanceLoaded_ || balance == purse_->balance, "the balance is {}, but what has happened makes it {}",
            balance, purse_->balance);
    Require(win == purse_->pendingWin, "the pending win is {}, but what has happened makes it {}", win,
            purse_->pendingWin);
}

}  // namespace vorandel::lab
