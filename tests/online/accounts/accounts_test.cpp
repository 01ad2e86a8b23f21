/*
 * Drives a simulated player through social login, linking a guest account and moving an account
 * between devices, against a backend and sign-in sheet that can be told to fail, stay silent or
 * answer late. Player runs small scripts, one command to a line, while the tests call the login
 * and linking classes directly and read the results from Prefs, PlayFabManager and the coin
 * balance. A fault has to be set before the call it should hit, and after any login that must
 * still succeed. Restarts and long waits show what was really stored and whether a late answer can
 * still change it.
 */
#include "support/accounts.h"
#include "online/accounts/guest_linking.h"
#include "online/accounts/legacy/check_linking.h"
#include "online/accounts/playfab_link.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/services/coins.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/issuer.h"

namespace vorandel {
namespace {

using enum LoginMode;
using testing::HasSubstr;

// The balance of a new account before any reward. The tests compare exact totals, so a reward paid
// twice fails as surely as one not paid.
constexpr int kStartingCoins = 2000;
constexpr int kRewardedCoins = kStartingCoins + GuestLinking::GetRewardLinkLogin;

// One way for a login or link to go wrong. The fault is a script line for Player, and reachesSheet
// says whether the sign-in sheet must be filled in before the failure can show. An empty error
// leaves just the prefix "Error: " to wait for.
struct Trouble {
    LoginMode mode;
    std::string fault;
    bool reachesSheet;
    std::string error;
};

// Waits for the guest button, the sign that the login screen is up, and then starts the login
// through the manager instead of pressing a button.
void StartLogin(Player& player, LoginMode mode) {
    player.Play("await guest");
    LoginManager::instance().StartLogging(mode);
}

void LogInAs(Player& player, LoginMode mode, const std::string& name) {
    StartLogin(player, mode);
    player.SignInAs(name);
    player.Play("enter Menu");
}

TEST(SocialLogin, ANewAccountTakesTheProfileAndIsRewardedOnce) {
    for (const LoginMode mode : {Facebook, Google, GameCenter}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Player player;
        StartLogin(player, mode);
        // A minute spent on the sign-in sheet must not make the login time out.
        player.Play("until Login simulado\nwait 60");
        player.SignInAs("Zé Luís");
        player.Play("enter Menu\nrestart\nawait ranking\nexpect nickname Zé Luís\nexpect customAvatar -1\nagree");
        EXPECT_EQ(Prefs::CurrentLoginMode(), mode);
        EXPECT_EQ(Prefs::GetAvatarUrl().empty(), mode == GameCenter);
        // Checked after the restart, so a reward paid again on the second start would show here.
        EXPECT_EQ(Player::Coins(), kRewardedCoins);

        // Only Game Center names an existing account again.
        PlayFabManager::UploadUserNickname("Zeca");
        player.Play("wait 0.1\nrestart\nawait ranking");
        // The backend name was changed to Zeca before the restart. Facebook and Google keep it,
        // while Game Center puts its own name back.
        EXPECT_EQ(Prefs::GetNickname(), mode == GameCenter ? "Zé Luís" : "Zeca");
    }
}

TEST(SocialLogin, EveryFailureLogsOutForGood) {
    const Trouble troubles[] = {
        {Facebook, "sign-in-fault silence start", false, "Time Out Initialize"},
        {Facebook, "sign-in-fault refuse sign-in", false, "Simulated Sign-In Failure"},
        {Facebook, "fault slow-answer LoginWithFacebook 12", true, "Time Out Log In Playfab"},
        {Facebook, "fault fail LoginWithFacebook", true, ""},
        {Facebook, "sign-in-fault silence profile", true, "Time Out Retrieving Facebook Data"},
        {Facebook, "sign-in-fault refuse profile", true, "Simulated Sign-In Failure"},
        {Google, "sign-in-fault refuse sign-in", false, "Simulated Sign-In Failure"},
        {Google, "fault slow-answer * 17", true, "Time Out Logging PlayFab With Google"},
        {GameCenter, "sign-in-fault silence sign-in", false, "Time Out Logging GameCenter"},
        {GameCenter, "fault slow-answer * 17", true, "Time Out Log In Playfab"},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.fault);
        Player player;
        player.Play(trouble.fault);
        StartLogin(player, trouble.mode);
        if (trouble.reachesSheet) player.SignInAs("Ana");
        // Bounds the wait for the player: the error must show in under 16 seconds, even where the
        // backend is told to answer only after 17.
        EXPECT_LT(player.SecondsUntil("Error: " + trouble.error), 16);
        // The wait gives a late answer time to arrive after the error. It must not log the player
        // in after all, so LOGIN_TYPE has to be absent at the end.
        player.Play("sign-in-fault clear\nwait 10\nexpect LOGIN_TYPE absent");
        EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    }
}

TEST(SocialLogin, CancellingGoesBackWithoutAWord) {
    for (const LoginMode mode : {Facebook, Google, GameCenter}) {
        Player player;
        StartLogin(player, mode);
        player.Play("await cancel\npress cancel\nwait 1\nlacks Error\nawait guest");
    }
}

TEST(SocialLogin, AFailedLoginLeavesTheLastSessionsRecordAlone) {
    Player player;
    player.Play("enter Menu");
    // The guest login has to have left a record, or the comparison at the end would have nothing
    // to protect.
    ASSERT_TRUE(PlayFabManager::loginData()->justCreated);
    LoginManager::LogOut();
    player.Play("fault fail LoginWithGooglePlayGamesServices\nawait google\npress google");
    player.SignInAs("Ana");
    player.Play("until Error: ");
    EXPECT_NE(PlayFabManager::loginData()->nickname, "Ana");
}

TEST(SocialLogin, NoSecretIsLoggedOrTraced) {
    // Every identifier, ticket, token, salt and signature holds such a run, and nothing else does.
    const auto isSecret = testing::ContainsRegex("[0-9a-f]{32}");
    for (const LoginMode mode : {Facebook, Google, GameCenter}) {
        std::vector<std::string> trace;
        Player player;
        Service<BackendClient>().onTrace.Connect([&](const std::string& exchange) { trace.push_back(exchange); });
        player.Play("enter Menu");
        GuestLinking::StartLinking(mode);
        player.SignInAs("Ana");
        // The pause gives the watch on the account's device time to send a query, at the rate the
        // last test counts. The two receipts then bring purchases into the traffic.
        player.Play("wait 21\nreceipt genuine coins_handful\nreceipt forged coins_handful\nwait 1");
        player.Play("restart\nenter Menu");
        // These two checks keep the test from passing for nothing: the pattern must match a real
        // identifier, and the trace must really have recorded the purchases.
        ASSERT_THAT(player.driver.device().identifier, isSecret);
        ASSERT_THAT(trace, testing::Contains(HasSubstr("ValidateGooglePlayPurchase")));
        EXPECT_THAT(trace, testing::Each(testing::Not(isSecret)));
        EXPECT_THAT(player.driver.log(), testing::Each(testing::Not(isSecret)));
    }
}

TEST(GuestLink, EveryProviderLinksButOnlyTheFirstPays) {
    Player player;
    player.Play("enter Menu");
    // Linking adds a provider to the same account. The id is compared after each link and restart,
    // and the balance stays at a single reward through all three.
    const std::string account = PlayFabManager::loginData()->playfabId;
    for (const LoginMode mode : {Google, GameCenter, Facebook}) {
        GuestLinking::StartLinking(mode);
        player.SignInAs("Ana");
        player.Play("wait 1\nagree\nrestart\nawait ranking");
        EXPECT_EQ(Prefs::CurrentLoginMode(), mode);
        EXPECT_EQ(PlayFabManager::loginData()->playfabId, account);
        EXPECT_EQ(Player::Coins(), kRewardedCoins);
    }

    std::vector<std::string> heard;
    CheckLinking({.onNotLinked = [&] { heard.push_back("none"); }, .onLinkedFB = [&] { heard.push_back("Facebook"); }});
    player.Play("wait 0.1");
    // All three providers are linked by now, yet exactly one callback may run, and it is the one
    // for Facebook.
    EXPECT_THAT(heard, testing::ElementsAre("Facebook"));
}

TEST(GuestLink, AFailedLinkLeavesAGuest) {
    const Trouble troubles[] = {
        {Facebook, "fault slow-answer LinkFacebookAccount 17", true, "Time Out Linking Facebook To Playfab"},
        {Facebook, "sign-in-fault refuse profile", true, "Simulated Sign-In Failure"},
        {Google, "fault slow-answer * 17", true, "Time Out Linking Google To Playfab"},
        {GameCenter, "fault slow-answer * 17", true, "Time Out Linking GameCenter To Playfab"},
        {GameCenter, "fault fail LinkGameCenterAccount", true, ""},
        {None, "", false, "Not Implemented Link Mode"},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.fault);
        Player player;
        // The fault comes after the guest has entered the menu. Set earlier, a fault on every call
        // would hit the guest login instead of the link.
        player.Play("enter Menu\n" + trouble.fault);
        GuestLinking::StartLinking(trouble.mode);
        if (trouble.reachesSheet) player.SignInAs("Ana");
        player.driver.Until("Error: " + trouble.error);
        // The wait lets late answers come in. LOGIN_TYPE must still be 1, the guest's value, and
        // no reward may have been paid.
        player.Play("wait 10\nexpect LOGIN_TYPE 1\nawait continueButton");
        EXPECT_FALSE(PlayFabManager::loginData()->linked);
        EXPECT_EQ(Player::Coins(), kStartingCoins);
    }
}

TEST(GuestLink, ACrashAtAnyStepPaysALinkedAccountExactlyOnce) {
    int linkedRuns = 0;
    // Each round restarts the game one step later, from right after the sign-in to 11 steps on, to
    // hit the link at different points.
    for (int steps = 0; steps < 12; ++steps) {
        SCOPED_TRACE(steps);
        Player player;
        player.Play("enter Menu");
        GuestLinking::DoLinkGoogle();
        // The user data write gets no answer before the restart, so the link may be made while the
        // run has no word that the data was saved.
        player.Play("fault silence UpdateUserData");
        player.SignInAs("Ana");
        for (int step = 0; step < steps; ++step) player.driver.Step();
        player.Play("restart\nenter Menu\nagree");
        const bool linked = PlayFabManager::loginData()->linked;
        linkedRuns += linked;
        // Either outcome is allowed, but link and reward must agree: a linked account has its
        // reward once, an unlinked one has none.
        EXPECT_EQ(Player::Coins(), linked ? kRewardedCoins : kStartingCoins);
    }
    // At least 7 of the 12 rounds must have linked, or the check above would mostly be comparing
    // guests.
    EXPECT_GT(linkedRuns, 6);
}

TEST(DeviceSlot, RelinkingAndUnlinkingAnEmptySlotSucceedAndAnEmptySlotCannotBeRead) {
    Player player;
    LogInAs(player, Google, "Ana");
    std::vector<std::string> heard;
    const auto hear = [&](std::string what) {
        // The default argument lets one lambda serve callbacks with and without a text. It copies
        // what, because it is called after hear() has returned.
        return [&heard, what](const std::string& id = {}) { heard.push_back(what + id); };
    };
    std::string refusals;
    // Picks the backend's own error codes out of the traffic, to tell what the server answered
    // from what the caller was told.
    Service<BackendClient>().onTrace.Connect([&](const std::string& exchange) {
        for (const char* code : {"1119", "1014"}) {
            if (exchange.find(std::string("\"errorCode\":") + code) != std::string::npos) refusals += code;
        }
    });
    // Waits after each call so that its answer arrives before the next one is sent. The order of
    // heard depends on it.
    const auto step = [&](const std::function<void()>& call) {
        call();
        player.Play("wait 0.1");
    };

    const std::string thisDevice = UniqueDeviceLinkingPanel::GetDeviceAndroidDeviceId();
    step([&] { PlayFabLink::Link(thisDevice, hear("linked"), hear("refused")); });
    step([&] { PlayFabLink::Unlink(hear("unlinked"), hear("refused")); });
    step([&] { PlayFabLink::Unlink(hear("unlinked"), hear("refused")); });
    step([&] { PlayFabLink::CheckAndroidDeviceId(hear("holds "), hear("unread ")); });
    step([&] { PlayFabLink::Link(thisDevice, hear("linked"), hear("refused")); });
    step([&] { PlayFabLink::CheckAndroidDeviceId(hear("holds "), hear("unread ")); });
    // Six calls, six callbacks, and none of them "refused". The slot gives back the digest of the
    // device id, not the id itself.
    EXPECT_THAT(heard, testing::ElementsAre("linked", "unlinked", "unlinked", "unread the account has no device",
                                            "linked", "holds " + Digest(thisDevice)));
    // The backend did refuse two calls, with 1119 and then 1014, but both reached the caller as
    // success.
    EXPECT_EQ(refusals, "11191014");
}

TEST(OneDevice, ADeviceThatCannotBeLinkedIsLoggedOut) {
    for (const std::string fault : {"fail", "silence"}) {
        Player player;
        player.Play("fault " + fault + " LinkAndroidDeviceID");
        StartLogin(player, Google);
        player.SignInAs("Ana");
        // Long enough for the silent case to give up as well. In both cases the player ends on the
        // login screen with no login stored.
        player.Play("wait 16\nexpect LOGIN_TYPE absent\nawait guest");
    }
}

TEST(OneDevice, AMoveThatFailsLeavesTheAccountWhereItWas) {
    Player player;
    LogInAs(player, Google, "Ana");
    PlayFabLink::Link("another device");
    // The account now belongs to another device, so the restart asks before moving it. The unlink
    // gets no answer, and the move fails.
    player.Play("wait 0.1\nrestart\nfault silence UnlinkAndroidDeviceID 1\nawait confirm\npress confirm\nwait 17");
    // The same question on the next login shows that the account is still held by the other
    // device.
    player.Play("expect LOGIN_TYPE absent\nawait google\npress google\nuntil Conta em outro aparelho");
    // The watch of an earlier login leaves the question alone.
    player.Play("await confirm\npress confirm\nawait ranking");
    PlayFabLink::Link("another device");
    player.Play("until Novo dispositivo\nawait continueButton\npress continueButton\nawait google\npress google");
    // At one query every 20 seconds, 45 seconds would cover two rounds of a leftover watch, and
    // the question must still be on screen.
    player.Play("await confirm\nwait 45\nsees Conta em outro aparelho");
}

TEST(OneDevice, LosingTheAccountInAMachineLosesNoCoins) {
    Player player;
    LogInAs(player, Google, "Ana");
    player.Play("enter Grimsel");
    Coins::Credit(450);
    // Puts 50 in the win cache beside the 450 credited, so 500 coins are at stake when the account
    // is lost inside the machine.
    Prefs::SetGanhoCache(50);
    PlayFabLink::Link("another device");
    EXPECT_LT(player.SecondsUntil("Novo dispositivo"), 20);
    player.Play("await continueButton\npress continueButton\nawait google\npress google\nenter Menu\nagree");
    // The 500 come on top of the starting coins and one reward, although the player logged in
    // twice.
    EXPECT_EQ(Player::Coins(), kRewardedCoins + 500);
}

TEST(OneDevice, ASilentQueryCountsAsNoDeviceAndHoldsNobodyUp) {
    Player player;
    LogInAs(player, Google, "Ana");
    player.Play("restart\nfault silence GetPlayerCombinedInfo");
    // The start waits about half a minute for the device query and then goes on to the ranking
    // without it.
    EXPECT_NEAR(player.SecondsUntil("Ranking"), 31, 1);
    player.Play("wait 60\nexpect LOGIN_TYPE 3");
}

TEST(OneDevice, OneWatchServesEveryLoginAndSparesGuests) {
    Player player;
    int queries = 0;
    Service<BackendClient>().onTrace.Connect([&](const std::string& exchange) {
        // Adds 1 for each exchange that names the query. The quotes in the search text keep out
        // longer names that merely contain it.
        queries += exchange.find("\"GetPlayerCombinedInfo\"") != std::string::npos;
    });
    player.Play("enter Menu\nwait 60");
    EXPECT_EQ(queries, 0);

    LoginManager::LogOut();
    LogInAs(player, Google, "Ana");
    // Drops the queries made while logging in, so that only those of the following minute count.
    queries = 0;
    player.Play("wait 60");
    // Three in 60 seconds is one every 20. A second watch running beside the first would push the
    // number up.
    EXPECT_EQ(queries, 3);
}

}  // namespace
}  // namespace vorandel
