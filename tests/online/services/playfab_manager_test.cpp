/*
 * Covers the calls around a session: logging in and reading back the player's record, typed reads
 * of preferences and title data, analytics events, and the older inventory and e-mail calls. The
 * suites are aliases of one fixture, so each test starts with an installed backend and no login.
 * Calls are answered in Wait; a test then compares what its handlers noted in heard, what the
 * trace holds and what loginData says. LogIn empties the trace, so requests are counted from the
 * last login on.
 */
#include <cstdlib>
#include <fstream>

#include "foundation/bingo_config.h"
#include "foundation/time_manager.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "online/services/firebase_manager.h"
#include "online/services/legacy/playfab_account.h"
#include "online/services/legacy/playfab_inventory.h"
#include "online/services/online_fixture.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_prefs.h"
#include "online/services/playfab_title_data.h"
#include "platform/backend/requests.h"
#include "platform/providers/analytics.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using enum IdentityProvider;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using PlayFabManagerTest = OnlineTest;

TEST_F(PlayFabManagerTest, ALoginBringsBackWhatWasUploaded) {
    EXPECT_EQ(PlayFabManager::loginData(), nullptr);
    LogIn();
    EXPECT_TRUE(PlayFabManager::loginData()->justCreated);
    EXPECT_FALSE(PlayFabManager::loginData()->linked);

    // The same token first links the account and later logs in, so getting the record back also
    // shows that the link leads to the same account.
    const std::string token = Service<LocalIssuer>().IssueToken(GooglePlayGames, "Ana");
    PlayFabManager::LinkGoogleAccount(token);
    PlayFabManager::UploadUserNickname("Ana");
    PlayFabManager::UploadUserAvatar("https://example.com/ana.png");
    PlayFabPrefs::UploadPrefs("dia", 3);
    PlayFabPrefs::UploadPrefs("snd_on", true);
    PlayFabPrefs::UploadPrefs("SignUp", "yes");
    PlayFabPrefs::UploadPrefs("percent", 12.5f);
    PlayFabPrefs::UploadPrefs("Jackpot", 100000.f);
    // Uploaded like the others, but missing from the record below: a login fetches only certain
    // keys.
    PlayFabPrefs::UploadPrefs("NeverFetched", 1);
    PlayFabPrefs::UploadStatistic(kScoreKey, 40);
    Prefs::AddTotalDiaria(350);
    Coins::Credit(5);
    // Lets the uploads be answered before the session ends.
    Wait();
    PlayFabManager::LogOut();
    PlayFabManager::LoginGoogle(token);
    Wait();

    const LoginData& data = *PlayFabManager::loginData();
    EXPECT_EQ(std::tie(data.nickname, data.url), std::tuple("Ana", "https://example.com/ana.png"));
    EXPECT_EQ(std::tie(data.linked, data.justCreated, data.currency), std::tuple(true, false, 2005));
    // The values come back as text: a bool as True, and 100000.f without an exponent or decimals.
    EXPECT_EQ(data.userData, (TextMap{{"dia", "3"},
                                      {"snd_on", "True"},
                                      {"SignUp", "yes"},
                                      {"percent", "12.5"},
                                      {"Jackpot", "100000"},
                                      {"TotalDiaria", "350"}}));
    EXPECT_EQ(data.statsData.at(kScoreKey), 40);
}

TEST_F(PlayFabManagerTest, AFailedLoginKeepsTheLastRecordAndWithoutASessionNothingAnswers) {
    LogIn();
    // Copied, because the record belongs to the manager and a later login could replace it.
    const std::string player = PlayFabManager::loginData()->playfabId;
    PlayFabManager::LogOut();
    PlayFabManager::LoginFacebook("forged", Hear("in"), Hear("refused"));
    PlayFabManager::UploadUserNickname("Ana", Hear("named"), Hear("unnamed"));
    PlayFabPrefs::RetrievePrefs("dia", Hear("read"), Hear("unread"));
    AnalyticsManager::Raise("login");
    Wait();
    EXPECT_THAT(heard, ElementsAre(R"(refused "The access token is not valid")"));
    // Only the refused login was sent. The other calls found no session, so they made no request
    // and called none of their handlers.
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(PlayFabManager::loginData()->playfabId, player);
}

TEST_F(PlayFabManagerTest, TheFirstLoginSetsTheClockAndTitleDataReachTheRecords) {
    // Moved ahead of the login, since the first login is what sets the game's clock by the
    // backend's.
    Service<EmbeddedBackend>().MoveClock(48h);
    LogIn();
    EXPECT_EQ(TimeManager::GetTime(), device.now + 48h);

    // Text put straight into the title data after the login still reaches the record.
    PlayFabTitleData::titleData()["BingoConfig"] = R"({"RewardLevelUp": 777})";
    EXPECT_EQ(BingoConfig::Instance().RewardLevelUp, 777);
}

TEST_F(PlayFabManagerTest, MalformedFieldsReadAsAbsent) {
    // The payload mixes fields of the wrong kind with good ones, and a bad one is skipped by
    // itself: Letra and the title entry "a" survive beside broken neighbours. The statistic 1e30
    // is a number but fits no int, so it is left out rather than cut to a limit.
    LogInToCannedBackend(
        R"({"PlayerProfile": 3, "UserVirtualCurrency": {"GO": "many"}, "AccountInfo": {"FacebookInfo": null},
        "UserData": {"dia": {"Value": 3}, "Letra": {"Value": "2"}, "diaria": []}, "TitleData": {"a": "b", "c": {}},
        "PlayerStatistics": [7, {"StatisticName": "LeaderboardAdd", "Value": 1e30}]})");
    const LoginData& data = *PlayFabManager::loginData();
    EXPECT_EQ(std::tie(data.nickname, data.currency, data.linked), std::tuple("", 0, false));
    EXPECT_EQ(data.userData, (TextMap{{"Letra", "2"}}));
    EXPECT_EQ(data.titleData, (TextMap{{"a", "b"}}));
    EXPECT_THAT(data.statsData, IsEmpty());

    // The answers to these have no data at all.
    Coins::Credit(30);
    // The login used up the one canned answer, so these get a success without data. RetrieveTime
    // and LoginGuest both report that as a failure.
    PlayFabManager::RetrieveTime({}, Hear("no time"));
    PlayFabManager::LoginGuest("phone", Hear("in"), Hear("out"));
    Wait();
    // The unreadable currency counted as 0, and the credit of 30 on top of it stands although its
    // answer was empty.
    EXPECT_EQ(Prefs::GetCreditos(), 30);
    EXPECT_THAT(heard, ElementsAre("no time", R"(out "The answer could not be read")"));
}

// With VORANDEL_TRACE naming a file, the trace is left there for a check against the service's own description.
TEST_F(PlayFabManagerTest, EveryCallSucceedsAndItsTraceHoldsNoSecret) {
    const LocalIssuer& issuer = Service<LocalIssuer>();
    const std::string facebook = issuer.IssueToken(Facebook, "Ana");
    const std::string google = issuer.IssueToken(GooglePlayGames, "Ana");
    const GameCenterProof proof = issuer.IssueGameCenterProof("Ana", device.now);
    const SignedReceipt receipt = issuer.IssueReceipt("pack", device.now);
    BackendClient& client = Service<BackendClient>();
    std::string ticket;
    // Logs in through the client itself to get hold of the session ticket, one of the texts that
    // are searched for at the end.
    client.Login("LoginWithAndroidDeviceID", {{"AndroidDeviceId", "secret-device"}, {"CreateAccount", true}},
                 [&](JsonView answer) { ticket = answer["SessionTicket"].Text(); }, {});
    Wait();
    PlayFabManager::LoginGuest("secret-device");
    Wait();

    PlayFabManager::LinkFacebookAccount(facebook);
    PlayFabManager::LinkGoogleAccount(google);
    PlayFabManager::LinkGameCenterAccount(proof);
    PlayFabManager::UploadUserNickname("Ana");
    PlayFabManager::UploadUserAvatar("picture");
    PlayFabManager::RetrieveUserNickname(Hear("name"));
    PlayFabManager::RetrieveUserAvatar(Hear("avatar"));
    PlayFabManager::UploadLanguage("pt");
    PlayFabPrefs::UploadMyCustomAvatar();
    PlayFabTitleData::RetrieveTitleData();
    PlayFabLeaderboard::UploadScoreRank(10);
    PlayFabLeaderboard::RetrieveMyRank({});
    PlayFabLeaderboard::RetrieveRankingData();
    PlayFabInventory::PurchaseItem("hat", 10, kCoinsKey);
    PlayFabInventory::RetrieveCurrency(kCoinsKey, Hear("coins"));
    PlayFabAccount::CheckEmailVerification({});
    AnalyticsManager::Raise("login", "type", LoginMode::Guest);
    Coins::Credit(10);
    Coins::Debit(5);
    client.Call("GetAccountInfo", {});
    client.Call("GetPlayerCombinedInfo", {{"InfoRequestParameters", CombinedInfoRequest({"GetUserAccountInfo"})}});
    client.Call("UnlinkAndroidDeviceID", {});
    // This id begins with the first one, so a single search text covers both devices.
    client.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "secret-device-2"}, {"ForceLink", true}});
    client.Call("ValidateGooglePlayPurchase", {{"ReceiptJson", receipt.json}, {"Signature", receipt.signature}});
    // The links have to be in place before the three logins that use the same credentials.
    Wait();
    PlayFabManager::LoginFacebook(facebook);
    PlayFabManager::LoginGoogle(google);
    PlayFabManager::LoginGameCenter(proof);
    Wait();
    // Handlers given as {} note nothing. The coins are 2000 less the 10 for the hat; the credit
    // and the debit come after this read.
    EXPECT_THAT(heard, ElementsAre(R"(name "Ana")", R"(avatar "picture")", "coins 1990"));

    std::string written;
    for (const Json& exchange : trace) {
        EXPECT_EQ(exchange["response"]["code"], 200) << exchange;
        written += exchange.dump() + '\n';
    }
    if (const char* file = std::getenv("VORANDEL_TRACE")) std::ofstream(file) << written;
    // The log lines are searched along with the trace.
    for (const std::string& line : log) written += line;
    // Of the receipt, only the token inside its JSON is looked for, not the whole text.
    const std::string purchaseToken = Json::parse(receipt.json)["purchaseToken"];
    for (const std::string& secret :
         {std::string("secret-device"), ticket, facebook, google, proof.signature, purchaseToken}) {
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    }
}

using PlayFabPrefsTest = OnlineTest;

TEST_F(PlayFabPrefsTest, TypedReadsFailOnOtherTexts) {
    LogIn();
    PlayFabPrefs::UploadPrefs("dia", 3);
    // The stored text is "3", which reads as an int but not as a bool. A key that was never stored
    // goes to the failure handler as well.
    PlayFabPrefs::RetrievePrefsInt("dia", Hear("int"), Hear("no int"));
    PlayFabPrefs::RetrievePrefsBool("dia", Hear("bool"), Hear("no bool"));
    PlayFabPrefs::RetrievePrefsFloat("absent", Hear("float"), Hear("no float"));
    Wait();
    EXPECT_THAT(heard, ElementsAre("int 3", "no bool", "no float"));
}

TEST_F(PlayFabPrefsTest, AnotherPlayersAvatarIsAskedForOnceADay) {
    struct Case {
        const char* stored;
        const char* answer;
        std::size_t requests;
    };
    // Each case asks twice in a row. A usable index and the lack of one are both remembered, so
    // one request serves both asks; -1 and "five" aren't, so the second ask goes to the backend
    // again.
    for (const Case each :
         {Case{"5", "index 5", 1}, {nullptr, "none", 1}, {"-1", "index -1", 2}, {"five", "none", 2}}) {
        // The stored text doubles as the device id, which gives each case an account of its own.
        LogIn(each.stored ? each.stored : "nothing stored");
        if (each.stored) PlayFabPrefs::UploadPrefs("customAvatar", each.stored);
        const std::string other = PlayFabManager::loginData()->playfabId;
        // The default player does the asking, and this login empties the trace of the set-up.
        LogIn();
        heard.clear();
        const auto ask = [&] {
            PlayFabPrefs::RetrieveCustomAvatarRemote(other, Hear("index"), Hear("none"));
            Wait();
        };
        ask();
        ask();
        EXPECT_THAT(heard, ElementsAre(each.answer, each.answer));
        EXPECT_EQ(trace.size(), each.requests) << each.answer;
        // 25 hours outlast the day for which an answer is kept, so one more request goes out in
        // each case.
        device.Advance(25h);
        ask();
        EXPECT_EQ(trace.size(), each.requests + 1) << each.answer;
    }
}

using PlayFabTitleDataTest = OnlineTest;

TEST_F(PlayFabTitleDataTest, OnlyAValueThatIsPresentAndWrongIsLogged) {
    PlayFabTitleData::titleData() = {
        {"word", "seven"}, {"list", "[4,5]"}, {"flags", R"({"a": "True", "b": true, "c": 2})"}};
    log.clear();
    EXPECT_EQ(PlayFabTitleData::ReadInt("absent", 7), 7);
    EXPECT_THAT(PlayFabTitleData::ReadIntArray("absent", "[1,2,3]"), ElementsAre(1, 2, 3));
    EXPECT_THAT(PlayFabTitleData::ReadIntArray("list", "[1,2,3]"), ElementsAre(4, 5));
    // The same list can be read as texts, its numbers being turned into strings.
    EXPECT_THAT(PlayFabTitleData::ReadStringArray("list"), ElementsAre("4", "5"));
    EXPECT_TRUE(PlayFabTitleData::ReadBoolAt("flags/a", false));
    EXPECT_TRUE(PlayFabTitleData::ReadBoolAt("flags/b", false));
    EXPECT_FALSE(PlayFabTitleData::ReadBoolAt("absent/a", false));
    // A path without a member gives the default and logs nothing, just as an absent key does.
    EXPECT_FALSE(PlayFabTitleData::ReadBoolAt("flags", false));
    EXPECT_THAT(log, IsEmpty());

    // The logged key is the part that could not be read: the member c, whose 2 is no bool, but
    // word for "word/a", since "seven" is no object with members.
    EXPECT_EQ(PlayFabTitleData::ReadInt("word", 7), 7);
    EXPECT_TRUE(PlayFabTitleData::ReadBoolAt("flags/c", true));
    EXPECT_TRUE(PlayFabTitleData::ReadBoolAt("word/a", true));
    EXPECT_THAT(log, ElementsAre("ReadInt Failed to parse key=word defaultValue=7",
                                 "ReadBoolAt Failed to parse key=c defaultValue=True",
                                 "ReadBoolAt Failed to parse key=word defaultValue=True"));
}

using AnalyticsTest = OnlineTest;

TEST_F(AnalyticsTest, EventsCarryTypedParametersAndMilestonesAreStrict) {
    LogIn();
    // Arguments come in pairs of name and value. The last name has no partner, so it is dropped,
    // and the LoginMode is sent by its name.
    AnalyticsManager::Raise("mixed", "n", 3, "hours", 1.5f, "yes", true, "type", LoginMode::Google, "text", "a", "odd");
    AnalyticsManager::CheckOnReachCoins(3000, 5000);
    AnalyticsManager::CheckOnReachCoins(800'000, 2'147'000'000);
    AnalyticsManager::CheckOnReachLevel(12);
    AnalyticsManager::CheckOnReachLevel(80);
    Wait();
    // A coin milestone makes two events, one with the amount in its name and one with it in the
    // body. The second coin check reports only 1000000. Level 12 sends nothing, and level 80 sends
    // one event without a body.
    EXPECT_EQ(Json(Sent("WritePlayerEvent")), Json::parse(R"([
        {"EventName": "mixed", "Body": {"n": 3, "hours": 1.5, "yes": true, "type": "Google", "text": "a"}},
        {"EventName": "reach_coins_5000"}, {"EventName": "reach_coins", "Body": {"amount": 5000}},
        {"EventName": "reach_coins_1000000"}, {"EventName": "reach_coins", "Body": {"amount": 1000000}},
        {"EventName": "reach_level_80"}])"));
}

TEST_F(AnalyticsTest, TheProviderIsSetUpOnlyWhenItsDependenciesAreThere) {
    auto& provider = services.Emplace<Analytics, LocalAnalytics>();
    provider.dependencies = Analytics::DependencyStatus::Unavailable;
    FirebaseManager::Initialize("A");
    // Both have to be false: a provider without its dependencies must not start collecting either.
    EXPECT_FALSE(FirebaseManager::IsInitialized() || provider.collecting);

    provider.dependencies = Analytics::DependencyStatus::Available;
    // A failed attempt isn't final: the next call, with the dependencies there, sets the provider
    // up for its own user.
    FirebaseManager::Initialize("B");
    EXPECT_TRUE(FirebaseManager::IsInitialized() && provider.collecting);
    EXPECT_EQ(provider.userId, "B");

    FirebaseManager::Raise("event", {{"n", 3}, {"yes", true}});
    // A number stays a number here, but a bool becomes the text True, whereas the backend's events
    // keep it a bool.
    EXPECT_EQ(provider.lastEvent.second, (Analytics::Parameters{{"n", 3}, {"yes", "True"}}));
}

using LegacyServicesTest = OnlineTest;

TEST_F(LegacyServicesTest, BuyingAnItemAgainUpdatesItsUses) {
    LogIn();
    PlayFabInventory::PurchaseItem("hat", 10, kCoinsKey);
    PlayFabInventory::PurchaseItem("hat", 10, kCoinsKey);
    // The fixture's catalog holds only the hat, so the cape is refused.
    PlayFabInventory::PurchaseItem("cape", 10, kCoinsKey, Hear("bought"), Hear("refused"));
    // A currency that the player doesn't have calls neither handler, which is why "refused" is all
    // that is heard.
    PlayFabInventory::RetrieveCurrency("XX", Hear("balance"), Hear("no balance"));
    Wait();
    EXPECT_THAT(heard, ElementsAre("refused"));
    EXPECT_THAT(PlayFabInventory::inventory(), ElementsAre(ItemInstance{"hat", 2}));

    // Empties the local list, so the check after the retrieval shows what the backend itself has
    // kept.
    PlayFabInventory::inventory().clear();
    PlayFabInventory::RetrieveInventory();
    Wait();
    EXPECT_THAT(PlayFabInventory::inventory(), ElementsAre(ItemInstance{"hat", 2}));
}

TEST_F(LegacyServicesTest, EmailStatesAreReportedInOrder) {
    LogInToCannedBackend();
    // The first answer has one address in each state and one without a state; the second has no
    // profile at all. Both calls are made before the Wait, and the answers are handed out in the
    // order of the calls.
    canned.data = {R"({"PlayerProfile": {"ContactEmailAddresses": [{"EmailAddress": "none"},
        {"EmailAddress": "u", "VerificationStatus": "Unverified"}, {"EmailAddress": "p", "VerificationStatus": "Pending"},
        {"EmailAddress": "c", "VerificationStatus": "Confirmed"}]}})",
                   "{}"};
    for (int time = 0; time < 2; ++time) {
        PlayFabAccount::CheckEmailVerification(Hear("yes"), Hear("no"), Hear("pending"), Hear("error"),
                                               Hear("unverified"));
    }
    Wait();
    // Reported by state and not by place in the list: confirmed, then pending, then unverified.
    // The address without a state is passed over, and the answer without a profile gives "no".
    EXPECT_THAT(heard, ElementsAre("yes", R"(pending "p")", R"(unverified "u")", "no"));
}

}  // namespace
}  // namespace vorandel
