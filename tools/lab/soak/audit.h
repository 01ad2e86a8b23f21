// Watches every step of a driver's game, across restarts and accounts, and keeps books of its own from what the player
// is shown. The step in which the stored balance or pending win departs from them throws.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "lab/soak/books.h"
#include "lab/soak/census.h"
#include "lab/soak/reward_audit.h"

namespace vorandel {
class Node;
}

namespace vorandel::lab {

class Driver;

// The pop-up that a node belongs to, or else its scene.
const std::string& ScreenOf(const Node& node);

class Audit : public Object {
public:
    // It takes every account to be new, so it must begin before the first login.
    explicit Audit(Driver& driver);

    // For a balance that a script has set, which needs somebody logged in whose balance has come.
    void Grant(int balance);
    bool CanGrant() const { return balanceLoaded_; }
    // In the lobby, with nothing open: the top bar shows the balance, and nothing has leaked.
    void CheckAtRest();
    // After a login without faults: the backend has the balance, and nothing is unconfirmed or unpaid.
    void CheckSettled();

    // The last step never reached the disk: a crash in its commit undid it, so the player never saw it.
    void ForgetLastStep();

    const Tally& tally() const { return tally_; }
    std::int64_t games() { return tally_["games"]; }

private:
    void BeforeStep();
    void OnTouch(Vec2 point);
    void FollowPress();
    Routine Watching();
    void FollowStep();
    void AfterStep();
    void FollowSession();
    // What the machine still owes to be paid straight to the balance is owed to its player's account from now on.
    void OweMachinePrizes();
    // The application died with a game under way, which its next start settles.
    void SettleAfterACrash();
    void Compare() const;

    Tally tally_;
    std::map<std::string, Purse> purses_;  // by player
    RewardAudit rewards_{tally_};
    Census census_;

    Handle<Node> witness_;  // goes with the application
    std::string player_;    // the last to have logged in
    Purse* purse_ = nullptr;
    bool hasSession_ = false;
    bool balanceLoaded_ = false;  // from a logout until well into the login, the device has no balance to check

    std::map<std::string, Purse> pursesBeforeStep_;
    std::optional<RewardAudit::Books> rewardsBeforeStep_;

    Handle<Node> scene_;
    std::unique_ptr<MachineAudit> machine_;
    // What the next start must settle, as it stood after the last step and after the one before it.
    MachineAudit::Unsettled underWay_;
    MachineAudit::Unsettled underWayBeforeStep_;
    Click click_;
    bool touched_ = false;  // the next step presses
    std::unique_ptr<Object> clickListener_;
};

}  // namespace vorandel::lab
