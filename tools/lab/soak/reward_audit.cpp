/*
 * Works out from the clicks and the screens what rewards should have brought into the player's
 * purse, and fails when the game offers something that wasn't earned. Prepare runs before a step
 * and Follow after it, since a click may close the screen that showed the amount. Rewards
 * collected on screen are credited at once; purchases, link rewards and what Owe adds wait as
 * claims until FollowLatePayments finds them in the balance. A player's history lasts over
 * launches, while what was on screen is reset by OnLaunch.
 */
#include "lab/soak/reward_audit.h"

#include <algorithm>
#include <utility>

#include "bingo/bingo.h"
#include "foundation/bingo_config.h"
#include "foundation/time_manager.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/rewards/diaria.h"
#include "lobby/rewards/roleta_spin.h"
#include "online/accounts/guest_linking.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_manager.h"
#include "online/shop/sheets/advert_sheet.h"
#include "online/shop/sheets/payment_sheet.h"
#include "online/shop/store_info.h"

namespace vorandel::lab {
namespace {

// The next larger number with as many bits set.
std::size_t NextOfSameCount(std::size_t bits) {
    // Adding the lowest set bit carries through the run of ones, and the ones lost go back in at
    // the bottom: 0110 gives carried 1000, then 14 >> 2 is 3, divided by 2 is 1, so 1001. The
    // argument mustn't be 0, which would divide by zero.
    const std::size_t lowest = bits & (~bits + 1), carried = bits + lowest;
    return carried | ((bits ^ carried) >> 2) / lowest;
}

// The game stores its dates in whole seconds.
DateTime Now() { return std::chrono::floor<std::chrono::seconds>(TimeManager::GetTime()); }

// The prize on the segment that is nearest to the wheel's pointer.
int UnderThePointer(const RoletaSpin& wheel) {
    // remainder brings the angle into -180 to 180, so a label at 350 degrees counts as 10 away and
    // not as 350.
    const auto distance = [&wheel](const Node* label) {
        return std::abs(std::remainder(label->rotation + wheel.Roleta->rotation - wheel.roletaTexts->offsetAngle, 360));
    };
    return AmountIn(std::ranges::min(wheel.roletaTexts->node().Children(), {}, distance)->Get<Text>()->text);
}

}  // namespace

void RewardAudit::Prepare() {
    level_ = Prefs::GetLevel();
    if (PaymentSheet::IsOpen()) launch_.packShown = AmountIn(PaymentSheet::instance().productText->text);
}

void RewardAudit::Follow(const std::string& player, Purse& purse, const Click& click) {
    History& history = histories_[player];
    if (Prefs::GetLevel() > level_ && LoadingPanel::IsCurrentSceneGame()) {
        ++launch_.levelUpsDue;
        ++tally_["level-ups"];
    }
    if (PlayFabManager::IsLoggedIn() && PlayFabManager::loginData()->linked && !std::exchange(history.linked, true)) {
        history.claims.push_back({"link rewards", GuestLinking::GetRewardLinkLogin});
    }
    FollowDailyBonus(history, purse, click);
    FollowWheel(history, purse, click);
    FollowVideo(purse, click);

    if (click.Is("PopUpLevelManager", "collectLevelUp")) {
        PayLevelUp(purse, "level-up rewards", 1);
    } else if (click.Is("LeaderboardWinners", "buttonCollect")) {
        PayRanking(player, purse);
    } else if (click.Is("PaymentSheet", "pay")) {
        Order(history);
    } else if (click.Is("GanhoCachePopup", "collect")) {
        purse.Collect();
        ++tally_["stored wins collected in the lobby"];
    } else if (click.Is("PopUpGameUnlock", "playButton") && !Bingo::IsBingo()) {
        purse.Collect();
    }
}

// Several may be paid in one step, so every choice of them is tried, the fewest first: several older claims may add up
// to the one that is paid, and those must wait for their own payments.
void RewardAudit::FollowLatePayments(const std::string& player, Purse& purse, std::deque<int>* prizes) {
    // Follow has to have entered this step's direct payments by now, or they would be looked for
    // among the claims.
    if (Prefs::GetCreditos() == purse.balance) return;
    std::vector<Claim>& claims = histories_[player].claims;
    std::vector<Claim> owed = claims;
    if (prizes && !prizes->empty()) owed.push_back({"slot jackpots", prizes->front()});
    const auto settles = [&](std::size_t chosen) {
        Purse trial = purse;
        for (std::size_t i = 0; i < owed.size(); ++i) trial.Credit(chosen >> i & 1 ? owed[i].coins : 0);
        if (trial.balance != Prefs::GetCreditos()) return false;
        // Downwards, so that an erased claim doesn't shift those still to be handled. The jackpot,
        // if chosen, has the highest index and goes first.
        for (std::size_t i = owed.size(); i-- > 0;) {
            if (!(chosen >> i & 1)) continue;
            Pay(purse, owed[i].name, owed[i].coins);
            if (i == claims.size()) {
                prizes->pop_front();
            } else {
                claims.erase(claims.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        return true;
    };
    // With claims of 100, 200 and 300 and a balance that is 300 higher, 001, 010 and 100 are tried
    // before 011, so the 300 is paid and the other two stay. If no choice fits, the books are left
    // as they are. The number of choices doubles with each claim.
    const std::size_t choices = std::size_t{1} << owed.size();
    for (std::size_t count = 1; count <= owed.size(); ++count) {
        // The oldest first, as the number with the lowest bits set comes first.
        for (std::size_t chosen = (std::size_t{1} << count) - 1; chosen < choices; chosen = NextOfSameCount(chosen)) {
            if (settles(chosen)) return;
        }
    }
}

void RewardAudit::Owe(const std::string& player, std::string name, int coins) {
    histories_[player].claims.push_back({std::move(name), coins});
}

int RewardAudit::Owed(const std::string& player) {
    int owed = 0;
    for (const Claim& claim : histories_[player].claims) owed = SaturatingAdd(owed, claim.coins);
    return owed;
}

void RewardAudit::RequireAllPaid(const std::string& player) {
    for (const Claim& claim : histories_[player].claims) {
        Require(false, "{} coins of {} were never paid", claim.coins, claim.name);
    }
}

void RewardAudit::Pay(Purse& purse, const std::string& name, int coins) {
    purse.Credit(coins);
    ++tally_[name];
}

// Either kind uses up one level-up, so one that was doubled can't be collected plain as well. With
// a RewardLevelUp of 500, times 2 pays 1000.
void RewardAudit::PayLevelUp(Purse& purse, const std::string& name, int times) {
    Require(launch_.levelUpsDue-- > 0, "a level-up was rewarded without a new level");
    Pay(purse, name, times * BingoConfig::Instance().RewardLevelUp);
}

void RewardAudit::PayRanking(const std::string& player, Purse& purse) {
    const RankingCache* ranking = PlayFabLeaderboard::rankingCache();
    Require(ranking != nullptr, "a ranking prize was offered without a ranking");
    // weekPaid begins at -1, so version 0 can be paid; after that, a version has to be higher than
    // the last one.
    const int weekBefore = std::exchange(histories_[player].weekPaid, ranking->version);
    Require(ranking->version > weekBefore, "the prize of week {} was offered again", ranking->version);

    const std::vector<int>& prizes = BingoConfig::Instance().RankingPrizes;
    const auto mine = std::ranges::find(ranking->lastEntries, player, &RankEntry::PlayFabId);
    // Position counts from 0: with three prizes, 0 to 2 win and 3 doesn't.
    const bool isWinner = mine != ranking->lastEntries.end() && mine->Position < std::ssize(prizes);
    Require(isWinner, "a ranking prize was offered to a player off the podium");
    Pay(purse, "ranking prizes", prizes[mine->Position]);
}

void RewardAudit::FollowDailyBonus(History& history, Purse& purse, const Click& click) {
    const std::vector<int>& prizes = BingoConfig::Instance().DiariaPrizes;
    if (click.screen == "Diaria") {
        Pay(purse, "daily bonuses", prizes.at(history.nextBonusDay));
        history.nextBonusDay = std::min(history.nextBonusDay + 1, Prefs::kLastBonusDay);
        history.lastBonus = Now();
    }
    // The date is checked in the step in which the panel opens; while it stays open, wasOpen ends
    // the method here.
    const bool wasOpen = std::exchange(launch_.bonusIsOpen, Diaria::IsOpen());
    if (wasOpen || !launch_.bonusIsOpen || !history.lastBonus) return;
    // A clock that was set back doesn't make a day.
    const auto days = (TimeManager::GetTime() - *history.lastBonus) / std::chrono::days(1);
    // Whole days count: 23 hours give 0 and fail, 30 hours give 1 and go on to the next prize, 49
    // hours give 2 and start over at the first.
    Require(days > 0, "a second daily bonus was offered within a day");
    if (days > 1) history.nextBonusDay = 0;
}

void RewardAudit::FollowWheel(History& history, Purse& purse, const Click& click) {
    const BingoConfig& config = BingoConfig::Instance();
    if (click.Is("MainMenu", "collect")) {
        const auto last = std::exchange(history.lastWheel, Now());
        Require(!last || Now() - *last >= std::chrono::minutes(config.RoletaMinutes), "the wheel opened too soon");
        ++launch_.spinsDue;
    } else if (click.Is("PopUpRoleta", "collectButton")) {
        Require(launch_.spinsDue-- > 0, "the wheel paid without a spin");
        Require(std::ranges::count(config.RoletaPrizes, launch_.wheelShows) > 0, "the wheel shows no configured prize");
        Pay(purse, "wheel prizes", launch_.wheelShows);
    }
    // Read last, so that a collect is paid by what the wheel showed before that step, even if the
    // click closed it.
    if (RoletaSpin::IsOpen()) launch_.wheelShows = UnderThePointer(RoletaSpin::instance());
}

void RewardAudit::FollowVideo(Purse& purse, const Click& click) {
    if (click.control == "buttonVideoAd") launch_.wantsGift = click.screen == "ConfirmVideoAdPanel";
    if (AdvertSheet::IsOpen() && AdvertSheet::instance().trailer->activeSelf()) {
        const auto length = static_cast<int>(AdvertSheet::kVideoSeconds * kStepsPerSecond);
        // Set in the first step that sees the trailer and then left alone. Say a video of 5
        // seconds at 60 steps a second is first seen at step 1000: it ends at 1300.
        if (!launch_.videoEndStep) launch_.videoEndStep = Time::StepCount() + length;
        return;
    }
    // Taking the end step out makes a video pay at most once. Nothing is paid when it was cut
    // short, left by closeAd or still has its sheet open.
    const auto end = std::exchange(launch_.videoEndStep, std::nullopt);
    if (!end || Time::StepCount() < *end || click.control == "closeAd" || AdvertSheet::IsOpen()) return;
    if (launch_.wantsGift) {
        Pay(purse, "video gifts", BingoConfig::Instance().VideoPremiado);
    } else if (PopUpLevelManager::IsOpen()) {
        PayLevelUp(purse, "doubled level-up rewards", 2);
    }
}

void RewardAudit::Order(History& history) {
    if (Service<ProviderFaults>().Has(ProviderFault::Payment)) return;
    const int coins = launch_.packShown;
    const std::vector<StoreItem>& packs = StoreInfo::Instance().items;
    Require(std::ranges::count(packs, coins, &StoreItem::rewardCoins) > 0, "no pack has {} coins", coins);
    history.claims.push_back({"purchases", coins});
}

// Full copies, so later steps don't alter them. The tally isn't included, as it belongs to the
// caller.
RewardAudit::Books RewardAudit::Keep() const { return {histories_, launch_, level_}; }

void RewardAudit::Restore(const Books& books) {
    histories_ = books.histories;
    launch_ = books.launch;
    level_ = books.level;
}

}  // namespace vorandel::lab
