// The books of all that pays outside a machine's games. Each reward is the configured amount, and is earned once.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lab/soak/books.h"
#include "platform/date_time.h"

namespace vorandel::lab {

class RewardAudit {
public:
    explicit RewardAudit(Tally& tally) : tally_(tally) {}

    // What was on screen is gone.
    void OnLaunch() { launch_ = {}; }
    // Notes how things stand before a step.
    void Prepare();
    // Enters what the screens and this step's click have earned.
    void Follow(const std::string& player, Purse& purse, const Click& click);
    // Enters what was earned earlier and is paid when the backend allows, and the first of a machine's prizes, if the
    // balance now shows them.
    void FollowLatePayments(const std::string& player, Purse& purse, std::deque<int>* prizes);
    // A prize that the game pays straight to the balance when it can, which may be at the player's next login.
    void Owe(const std::string& player, std::string name, int coins);
    // For after a login without faults.
    void RequireAllPaid(const std::string& player);
    // What the player has earned and the balance doesn't show yet.
    int Owed(const std::string& player);

    // What the books hold before a step, for a step that a crash undid.
    struct Books;
    Books Keep() const;
    void Restore(const Books& books);

private:
    struct Claim {
        std::string name;
        int coins;
    };

    struct History {
        int weekPaid = -1;
        bool linked = false;
        std::optional<DateTime> lastBonus;
        int nextBonusDay = 0;
        std::optional<DateTime> lastWheel;
        std::vector<Claim> claims;
    };

    struct Launch {
        int levelUpsDue = 0;
        bool bonusIsOpen = false;
        int spinsDue = 0;
        int wheelShows = 0;
        int packShown = 0;
        bool wantsGift = false;  // and not a doubled level-up
        std::optional<std::int64_t> videoEndStep;
    };

public:
    struct Books {
        std::map<std::string, History> histories;
        Launch launch;
        int level;
    };

private:
    void Pay(Purse& purse, const std::string& name, int coins);
    void PayLevelUp(Purse& purse, const std::string& name, int times);
    void PayRanking(const std::string& player, Purse& purse);
    void FollowDailyBonus(History& history, Purse& purse, const Click& click);
    void FollowWheel(History& history, Purse& purse, const Click& click);
    void FollowVideo(Purse& purse, const Click& click);
    void Order(History& history);

    Tally& tally_;
    std::map<std::string, History> histories_;  // by player
    Launch launch_;
    int level_ = 0;
};

}  // namespace vorandel::lab
