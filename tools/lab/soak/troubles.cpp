/*
 * Draws at random when the network, the sign-in, the providers, the clocks or the application
 * itself should fail, and orders each trouble as a script line. Strike runs between the player's
 * acts: it first lifts faults that have lasted long enough, then may restart the application, then
 * may deal a new fault. Three moments in game time steer it: when the next fault is due, when the
 * present ones end, and until when restarts hold off. Relent and Restart can also be called from
 * outside, to clear the way for a proof.
 */
#include "lab/soak/troubles.h"

#include <limits>

#include "foundation/prefs.h"
#include "lab/soak/session.h"
#include "online/shop/store_info.h"

namespace vorandel::lab {
namespace {

constexpr float kMostSecondsBetweenFaults = 120;
constexpr float kLongestOutageSeconds = 90;
constexpr float kLongestSteadySeconds = 5400;
constexpr float kLongestDelaySeconds = 25;
// As a deadline it is never reached, and std::min prefers any real moment to it.
constexpr double kNever = std::numeric_limits<double>::infinity();

constexpr std::string_view kCoinCalls[] = {"*", "AddUserVirtualCurrency", "SubtractUserVirtualCurrency"};
constexpr std::string_view kOtherCalls[] = {"GetAccountInfo",
                                            "GetLeaderboard",
                                            "GetLeaderboardAroundPlayer",
                                            "GetPlayerCombinedInfo",
                                            "GetPlayerProfile",
                                            "GetTime",
                                            "LinkAndroidDeviceID",
                                            "LinkFacebookAccount",
                                            "LinkGooglePlayGamesServicesAccount",
                                            "LoginWithAndroidDeviceID",
                                            "LoginWithFacebook",
                                            "LoginWithGooglePlayGamesServices",
                                            "UnlinkAndroidDeviceID",
                                            "UpdatePlayerStatistics",
                                            "UpdateUserData",
                                            "UpdateUserData",
                                            "UpdateUserData",
                                            "UpdateUserTitleDisplayName",
                                            "ValidateGooglePlayPurchase"};

struct FaultKind {
    std::string_view name;
    // Whether a number of seconds follows the call's name, as in "fault delay GetTime 12.5".
    bool takesSeconds;
};

// Calls that move coins get every kind: a change that was carried out but never answered counts once all the same.
constexpr FaultKind kFaultKinds[] = {
    {"fail", false}, {"silence", false}, {"delay", true}, {"lost-answer", false}, {"slow-answer", true},
};

constexpr std::string_view kSignInStages[] = {"start", "sign-in", "profile"};
constexpr std::string_view kProviderFaults[] = {"store", "payment", "interstitial",
                                                "video", "review",  "review-silence"};
// Under new names each time, since a promotion shows only once.
constexpr std::string_view kPromotions =
    R"({{"promos": [{{"name": "gems{0}", "image": "builtin:shop/promo_gems", "link": "https://vorandel.example/a"}},)"
    R"({{"name": "dominoes{0}", "image": "builtin:shop/promo_dominoes", "link": "https://vorandel.example/b"}}]}})";
constexpr float kHoursAway[] = {0.6f, 0.6f, 2.5f, 2.5f, 25, 25, 25, 60, 170};

}  // namespace

void Troubles::Strike(bool coinsHaveMoved) {
    const double now = session_.Seconds();
    if (now >= relentAt_) Relent();
    if (now >= steadyUntil_ && session_.Chance(coinsHaveMoved ? 0.02f : 0.002f)) {
        // Spreads the restart over the steps that follow the player's act: three steps give "wait
        // 0.048", and none gives no line at all.
        if (const int steps = session_.random.Range(0, 4)) session_.Do("wait {:.3f}", steps * 0.016);
        Restart();
    }
    if (now < nextFaultAt_) return;

    nextFaultAt_ = now + session_.random.Range(0.0f, kMostSecondsBetweenFaults);
    // One draw is cut into bands, and a band that doesn't apply falls through to the next. At 0.12
    // a signed-in player is taken over, while a guest gets the forged receipt. From 0.35 up, the
    // backend is hit.
    const float kind = session_.random.Value();
    ++faults_;
    if (kind < 0.1f) return MoveClock();
    if (kind < 0.15f && Prefs::CurrentLoginMode() > LoginMode::Guest) return session_.Do("take-over");
    if (kind < 0.17f) return session_.Do("receipt forged {}", session_.OneOf(StoreInfo::Instance().items).id);

    // Only the faults below last, so the ones above return before a deadline is set. The earlier
    // deadline wins: if the present faults end at 50 s and the new one would end at 80 s, all end
    // at 50 s, and outages don't grow by overlapping.
    relentAt_ = std::min(relentAt_, now + session_.random.Range(1.0f, kLongestOutageSeconds));
    if (kind < 0.2f) return session_.Do("sign-in-fault refuse {}", session_.OneOf(kSignInStages));
    if (kind < 0.25f) return session_.Do("fault offline");
    if (kind < 0.35f) return session_.Do("provider-fault {}", session_.OneOf(kProviderFaults));
    for (int count = session_.random.Range(1, 5); count > 0; --count) TroubleBackend();
}

void Troubles::TroubleBackend() {
    const FaultKind& kind = session_.OneOf(kFaultKinds);
    // Seven times in ten the fault goes to the calls that move coins.
    const bool sparesCoins = session_.Chance(0.3f);
    const std::string_view call = sparesCoins ? session_.OneOf(kOtherCalls) : session_.OneOf(kCoinCalls);
    std::string line = fmt::format("fault {} {}", kind.name, call);
    if (kind.takesSeconds) line += fmt::format(" {:.1f}", session_.random.Range(0.0f, kLongestDelaySeconds));
    if (session_.Chance(0.3f)) line += fmt::format(" {}", session_.random.Range(1, 6));
    session_.Do("{}", line);
}

void Troubles::MoveClock() {
    const float hours = session_.OneOf(kHoursAway);
    // One time in five the device's clock moves alone, forward or back; otherwise both clocks
    // move, and only forward.
    if (session_.Chance(0.2f)) return session_.Do("clock device {}", session_.Chance(0.5f) ? hours : -hours);
    session_.Do("clock both {}", hours);
    if (session_.Chance(0.7f)) session_.Do("refocus");
}

void Troubles::Relent() {
    // Clears once for each spell of faults, so repeated calls add nothing to the script. The
    // deadline starts at 0, not at kNever, so the first call does send the lines.
    if (std::exchange(relentAt_, kNever) == kNever) return;
    session_.Do("fault clear");
    session_.Do("sign-in-fault clear");
    session_.Do("provider-fault clear");
}

void Troubles::Restart() {
    ++restarts_;
    session_.Do("restart");
    // The count has just been raised, so each restart gives new names: the third would show gems3
    // and dominoes3.
    if (session_.Chance(0.05f)) session_.Do("title PromoConfig {}", fmt::format(kPromotions, restarts_));
    const double now = session_.Seconds();
    // Holds off only the random restarts in Strike; faults go on, and a direct call still
    // restarts.
    if (session_.Chance(0.05f)) steadyUntil_ = now + session_.random.Range(0.0f, kLongestSteadySeconds);
    // The login is where most can go wrong.
    if (session_.Chance(0.4f)) nextFaultAt_ = now;
}

}  // namespace vorandel::lab
