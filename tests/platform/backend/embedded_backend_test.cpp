/*
 * Exercises the embedded backend through the JSON calls that a game makes, with a simulated device
 * as its clock. A Player wraps one session: a login stores the ticket and the account's id, later
 * calls send that ticket, and the answer comes back as data or as an error code. The fixture
 * builds a fresh in-memory backend with two guests for each test, and the tests about files open
 * further backends in a temporary folder. The expected balances and dates follow from the
 * fixture's starting coins and clock, so changing either shifts numbers in several tests.
 */
#include "platform/backend/embedded/embedded_backend.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "platform/backend/issuer.h"
#include "platform/backend/requests.h"
#include "platform/simulated_device.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using enum BackendErrorCode;
using enum IdentityProvider;

// One device's conversation with a backend.
struct Player {
    // Request and answer both travel as text. The ticket is sent as it stands now, so a Player
    // that hasn't logged in sends an empty one.
    Json Ask(const std::string& call, const Json& request = Json::object()) const {
        return Json::parse(backend.Answer({call, request.dump(), ticket}));
    }
    // A refusal is recorded as a failure but doesn't stop the test; the caller then gets whatever
    // data the answer has, or null when it has none.
    Json Data(const std::string& call, const Json& request = Json::object()) const {
        const Json answer = Ask(call, request);
        EXPECT_EQ(answer["code"], 200) << call << ": " << answer;
        return answer.value("data", Json());
    }
    // An answer without an errorCode gives the enumerator of value 0, so comparing with
    // BackendErrorCode{} is how a test checks for success.
    BackendErrorCode Error(const std::string& call, const Json& request = Json::object()) const {
        return Ask(call, request).value("errorCode", BackendErrorCode{});
    }
    // True when the account is new.
    bool Login(const std::string& call, Json request) {
        // These fields overwrite the caller's, so an unknown identity gets a new account here. A
        // test that needs a login without CreateAccount has to go through Error instead.
        request.update({{"TitleId", "test"}, {"CreateAccount", true}});
        const Json data = Data(call, request);
        // at() throws when the key is missing, so a refused login ends the test here instead of
        // going on with an old ticket.
        ticket = data.at("SessionTicket");
        id = data.at("PlayFabId");
        return data.at("NewlyCreated");
    }
    Json Account() const { return Data("GetAccountInfo")["AccountInfo"]; }
    // A Version in the request survives the update, which is how a past week is read; without one
    // the answer is the current week's board.
    Json Board(Json request = Json::object()) const {
        request.update({{"StatisticName", kScoreKey}, {"StartPosition", 0}, {"MaxResultsCount", 100}});
        return Data("GetLeaderboard", request);
    }

    // A reference, so the backend must outlive the Player. It also lets a Player be copied but not
    // assigned.
    EmbeddedBackend& backend;
    std::string ticket;
    std::string id;
};

Json Amount(const Json& amount) { return {{"Amount", amount}, {"VirtualCurrency", "GO"}}; }

class EmbeddedBackendTest : public testing::Test {
protected:
    // The body runs after the members are built, so both guests are logged in before an issuer is
    // trusted; a device login needs none. The stranger's key is left out on purpose of the tests
    // that expect its signatures to be refused.
    EmbeddedBackendTest() { backend.TrustIssuer(issuer.PublicKey()); }

    // Static and given its backend, so that tests can use it with backends of their own.
    static Player Guest(EmbeddedBackend& backend, const std::string& deviceId) {
        Player player{backend};
        player.Login("LoginWithAndroidDeviceID", {{"AndroidDeviceId", deviceId}});
        return player;
    }

    // The order of these members matters: the backend is built from title and device, and the
    // guests log in to the backend while they are initialized.
    SimulatedDevice device;
    LocalIssuer issuer{"one install"};
    LocalIssuer stranger{"another install"};
    // Each new account starts with 2000 coins. A hat costs 900 of them and brings 2 uses.
    TitleSettings title{2000, {{"Catalog", R"([{"ItemId": "hat", "Price": 900, "Uses": 2}])"}}};
    EmbeddedBackend backend{sql::Database::kInMemory, title, 1, device};
    Player ana = Guest(backend, "ana's phone");
    Player bob = Guest(backend, "bob's phone");
};

TEST_F(EmbeddedBackendTest, ADeviceFindsItsAccountAgainAndEveryCallChecksTheTicket) {
    Player again{backend};
    EXPECT_EQ(again.Error("GetTime"), NotAuthenticated);
    // A ticket that is present but wrong has its own error, distinct from that for no ticket at
    // all.
    again.ticket = ana.ticket + "0";
    EXPECT_EQ(again.Error("AddUserVirtualCurrency", Amount(5)), InvalidSessionTicket);
    // Sent without CreateAccount, so an unknown device is refused rather than given an account.
    EXPECT_EQ(again.Error("LoginWithAndroidDeviceID", {{"TitleId", "t"}, {"AndroidDeviceId", "new"}}), AccountNotFound);

    EXPECT_FALSE(again.Login("LoginWithAndroidDeviceID", {{"AndroidDeviceId", "ana's phone"}}));
    EXPECT_EQ(again.id, ana.id);
    EXPECT_NE(bob.id, ana.id);
}

// Coins and board are compared with their state before the refusals, so a call that reports an
// error after a partial change fails here too.
TEST_F(EmbeddedBackendTest, RefusedRequestsChangeNothing) {
    const Json purchase = {{"ItemId", "hat"}, {"Price", 1}, {"VirtualCurrency", "GO"}};
    // The request is refused for one of its two statistics. It has to be checked as a whole before
    // the first value is stored.
    const Json halfValid = Json::parse(R"({"Statistics": [{"StatisticName": "LeaderboardAdd", "Value": 5},
                                                          {"StatisticName": "Other", "Value": 5}]})");
    // The large amount is a valid int by itself but overflows the balance: 2000 + 2'147'483'000 is
    // 2'147'485'000, past the 32-bit limit of 2'147'483'647. The purchase with price 1 shows that
    // the price a client names must match the catalog's 900.
    const std::tuple<const char*, Json, BackendErrorCode> cases[] = {
        {"NoSuchCall", Json::object(), InvalidParams},
        {"GetTime", Json::array(), InvalidParams},
        {"AddUserVirtualCurrency", Amount(0), InvalidParams},
        {"AddUserVirtualCurrency", Amount(1.5), InvalidParams},
        {"AddUserVirtualCurrency", Amount("7"), InvalidParams},
        {"AddUserVirtualCurrency", Amount(2'147'483'000), InvalidParams},
        {"SubtractUserVirtualCurrency", Amount(-5), InvalidParams},
        {"AddUserVirtualCurrency", {{"Amount", 5}, {"VirtualCurrency", "XX"}}, InvalidVirtualCurrency},
        {"PurchaseItem", purchase, WrongPrice},
        {"PurchaseItem", {{"ItemId", "cape"}, {"Price", 1}, {"VirtualCurrency", "GO"}}, ItemNotFound},
        {"UpdatePlayerStatistics", halfValid, StatisticNotFound},
        {"GetLeaderboard",
         {{"StatisticName", kScoreKey}, {"StartPosition", 0}, {"Version", -1}},
         StatisticVersionInvalid},
        {"GetLeaderboard",
         {{"StatisticName", kScoreKey}, {"StartPosition", 0}, {"Version", 2}},
         LeaderboardVersionNotAvailable},
        {"WritePlayerEvent", {{"EventName", "e"}, {"Body", 3}}, InvalidEventField},
    };
    const Json board = ana.Board();
    for (const auto& [call, request, error] : cases) EXPECT_EQ(ana.Error(call, request), error) << call << request;
    EXPECT_EQ(backend.CoinsOf(ana.id), 2000);
    EXPECT_EQ(ana.Board(), board);
}

// Two hats take the coins from 2000 to 1100 and then to 200, and their uses add up to 4 in one
// item. A third purchase is refused because 200 is less than 900, yet a plain subtraction may
// leave a debt: 200 - 300 = -100.
TEST_F(EmbeddedBackendTest, PurchasesStackAndStopWhenTheCoinsRunOut) {
    const Json hat = {{"ItemId", "hat"}, {"Price", 900}, {"VirtualCurrency", "GO"}};
    ana.Data("PurchaseItem", hat);
    EXPECT_EQ(ana.Data("PurchaseItem", hat)["Items"][0]["RemainingUses"], 4);
    EXPECT_EQ(ana.Error("PurchaseItem", hat), InsufficientFunds);
    EXPECT_EQ(ana.Data("GetUserInventory")["VirtualCurrency"]["GO"], 200);
    EXPECT_EQ(ana.Data("SubtractUserVirtualCurrency", Amount(300))["Balance"], -100);
}

TEST_F(EmbeddedBackendTest, AChangeWithAnIdentifierIsAppliedOnceForItsPlayer) {
    const auto change = [](const Json& amount, const std::string& id) {
        Json request = Amount(amount);
        request[kChangeIdField] = id;
        return request;
    };
    // A refused change doesn't use up its identifier: "a" is free for the valid change that
    // follows, which takes 2000 to 2100.
    EXPECT_EQ(ana.Error("AddUserVirtualCurrency", change(2'147'483'000, "a")), InvalidParams);
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", change(100, "a"))["Balance"], 2100);
    // The repeat is answered like the first request, with the balance and no error, so a client
    // that lost the answer can simply send again.
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", change(100, "a"))["Balance"], 2100);
    EXPECT_EQ(ana.Data("SubtractUserVirtualCurrency", change(30, "b"))["Balance"], 2070);
    EXPECT_EQ(ana.Data("SubtractUserVirtualCurrency", change(30, "b"))["Balance"], 2070);
    // Identifiers are kept per player, so bob's "a" is new although ana has used hers.
    EXPECT_EQ(bob.Data("AddUserVirtualCurrency", change(100, "a"))["Balance"], 2100);
    // Without an identifier two equal requests are two changes: 2070 becomes 2071, then 2072.
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", Amount(1))["Balance"], 2071);
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", Amount(1))["Balance"], 2072);

    Json score = StatisticRequest(kScoreKey, 40);
    score[kChangeIdField] = "c";
    ana.Data("UpdatePlayerStatistics", score);
    ana.Data("UpdatePlayerStatistics", score);
    const Json around = {{"StatisticName", kScoreKey}, {"MaxResultsCount", 1}};
    // Scores add up, so a second application would show 80 here.
    EXPECT_EQ(ana.Data("GetLeaderboardAroundPlayer", around)["Leaderboard"][0]["StatValue"], 40);

    // Only the latest are remembered.
    for (int i = 0; i < 100; ++i) ana.Data("AddUserVirtualCurrency", change(1, std::to_string(i)));
    // The loop took 2072 to 2172. "99" is the latest identifier and still known, so the balance
    // stays; "0" has ninety-nine newer ones after it, is forgotten, and counts as a new change.
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", change(1, "99"))["Balance"], 2172);
    EXPECT_EQ(ana.Data("AddUserVirtualCurrency", change(1, "0"))["Balance"], 2173);
}

TEST_F(EmbeddedBackendTest, ItsClockNeverGoesBackBelowATimeThatItHasServed) {
    const auto timeOf = [](const Player& player) { return player.Data("GetTime")["Time"].get<std::string>(); };
    const std::string served = timeOf(ana);
    // With the device a day behind, the backend holds the time last served instead of following
    // it.
    device.now -= 25h;
    EXPECT_EQ(timeOf(ana), served);

    // The time is kept in the file.
    const TempFolder folder;
    std::string first;
    {
        // Hides the fixture's backend for this block. It must be closed before the file is opened
        // again, as after a restart of the game.
        EmbeddedBackend backend{folder.PathOf("backend.db"), title, 1, device};
        first = timeOf(Guest(backend, "bea's phone"));
    }
    device.now -= 2h;
    EmbeddedBackend reopened{folder.PathOf("backend.db"), title, 1, device};
    const Player bea = Guest(reopened, "bea's phone");
    // The reopened backend has served nothing yet itself, so this time can only come from the
    // file.
    EXPECT_EQ(timeOf(bea), first);
    // From 2 hours behind, 30 more put the device 28 hours past the time served, and the clock
    // runs on. The comparison is of text, which agrees with time while the format goes from year
    // down to fraction at fixed widths.
    device.now += 30h;
    EXPECT_GT(timeOf(bea), first);
}

TEST_F(EmbeddedBackendTest, NamesAreUniqueAndOfBoundedLength) {
    const auto rename = [](const Player& player, const std::string& name) {
        return player.Error("UpdateUserTitleDisplayName", {{"DisplayName", name}});
    };
    const BackendErrorCode accepted{};
    // SQL inside a name is stored as plain text; the calls below still need the accounts.
    EXPECT_EQ(rename(ana, "x'); DROP TABLE accounts"), accepted);
    // Two characters but three bytes in UTF-8. The refusal shows that the minimum counts
    // characters.
    EXPECT_EQ(rename(ana, "Zé"), InvalidParams);
    EXPECT_EQ(rename(ana, std::string(26, 'a')), InvalidParams);
    // Twenty-five characters in 26 bytes are accepted, while 26 characters above are not, so the
    // maximum counts characters as well.
    EXPECT_EQ(rename(ana, std::string(24, 'a') + "é"), accepted);
    EXPECT_EQ(rename(ana, "Ana"), accepted);
    // A player's own name isn't taken as far as that player is concerned.
    EXPECT_EQ(rename(ana, "Ana"), accepted);
    // Uniqueness ignores case.
    EXPECT_EQ(rename(bob, "ANA"), NameNotAvailable);
}

TEST_F(EmbeddedBackendTest, OthersSeeOnlyWhatIsPublic) {
    ana.Data("UpdateUserData", {{"Data", {{"open", "1"}, {"gone", "2"}}}, {"Permission", "Public"}});
    // Written without a Permission, so "closed" stays private. The update merges: "open" keeps its
    // value and its permission, and just "gone" is removed.
    ana.Data("UpdateUserData", {{"Data", {{"closed", "3"}}}, {"KeysToRemove", {"gone"}}});
    EXPECT_EQ(ana.Data("GetUserData")["Data"].size(), 2u);
    const Json seen = bob.Data("GetUserData", {{"PlayFabId", ana.id}})["Data"];
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.at("open")["Value"], "1");

    // Each of these would give away the device identifier.
    EXPECT_EQ(bob.Error("GetAccountInfo", {{"PlayFabId", ana.id}}), InvalidParams);
    EXPECT_EQ(bob.Error("GetPlayerCombinedInfo", {{"PlayFabId", ana.id}}), InvalidParams);
    EXPECT_EQ(bob.Error("GetPlayerProfile",
                        {{"PlayFabId", ana.id}, {"ProfileConstraints", ProfileConstraints({"ShowLinkedAccounts"})}}),
              RequestViewConstraintParamsNotAllowed);
}

// Linking one's own device again and claiming another player's are different errors. With
// ForceLink the device moves: bob loses it, and ana's former phone is replaced rather than kept
// beside it, so logging in with that phone makes a new account.
TEST_F(EmbeddedBackendTest, AnAccountHasOneDeviceSlot) {
    EXPECT_EQ(ana.Error("LinkAndroidDeviceID", {{"AndroidDeviceId", "ana's phone"}}), DeviceAlreadyLinked);
    EXPECT_EQ(ana.Error("LinkAndroidDeviceID", {{"AndroidDeviceId", "bob's phone"}}), LinkedDeviceAlreadyClaimed);

    ana.Data("LinkAndroidDeviceID", {{"AndroidDeviceId", "bob's phone"}, {"ForceLink", true}});
    EXPECT_EQ(ana.Account()["AndroidDeviceInfo"]["AndroidDeviceId"], Digest("bob's phone"));
    EXPECT_FALSE(bob.Account().contains("AndroidDeviceInfo"));
    EXPECT_NE(Guest(backend, "ana's phone").id, ana.id);

    ana.Data("UnlinkAndroidDeviceID");
    EXPECT_EQ(ana.Error("UnlinkAndroidDeviceID"), AccountNotLinked);
}

// A guest's identifier is the whole credential of the account, so the file keeps digests only, and mends older files.
TEST_F(EmbeddedBackendTest, TheFileHoldsNoDeviceIdentifierInTheClear) {
    const TempFolder folder;
    const std::string file = folder.PathOf("backend.db");
    // Kept outside the block so that the edit below finds the right row and the last checks can
    // compare with it.
    std::string cleo;
    {
        EmbeddedBackend older{file, title, 1, device};
        cleo = Guest(older, "cleo's phone").id;
        Guest(older, "dan's phone");
    }
    {
        sql::Database database(file);
        // Puts one identifier back in the clear and removes the marker, which makes the file look
        // like an older one at the next start. Dan's row keeps its digest, so the file mixes both
        // forms.
        database.Run("UPDATE identities SET id = 'cleo''s phone' WHERE player = ?", cleo);
        database.Run("DELETE FROM settings WHERE name = 'deviceDigests'");
    }
    EmbeddedBackend mended{file, title, 1, device};
    EXPECT_EQ(Guest(mended, "cleo's phone").id, cleo);
    EXPECT_NE(Guest(mended, "dan's phone").id, cleo);
    sql::Database database(file);
    // SQLite may still hold recent pages in its write-ahead log. The checkpoint moves them into
    // the main file, which is the one read below.
    database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string bytes = ReadFile(file).value_or("");
    // The search covers raw bytes, not rows, so it would also find text left behind in space that
    // SQLite has freed. "phone" occurs in both identifiers.
    EXPECT_EQ(bytes.find("phone"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, AForcedLinkMovesASocialIdentity) {
    const std::string token = issuer.IssueToken(Facebook, "Ana");
    ana.Data("LinkFacebookAccount", {{"AccessToken", token}});
    EXPECT_EQ(ana.Error("LinkFacebookAccount", {{"AccessToken", issuer.IssueToken(Facebook, "Eva")}}),
              AccountAlreadyLinked);
    EXPECT_EQ(bob.Error("LinkFacebookAccount", {{"AccessToken", token}}), LinkedAccountAlreadyClaimed);

    bob.Data("LinkFacebookAccount", {{"AccessToken", token}, {"ForceLink", true}});
    EXPECT_FALSE(ana.Account().contains("FacebookInfo"));
    // The token now belongs to bob's account, so this login finds it and replaces ana's ticket and
    // id with those of that account.
    EXPECT_FALSE(ana.Login("LoginWithFacebook", {{"AccessToken", token}}));
    EXPECT_EQ(ana.id, bob.id);
}

TEST_F(EmbeddedBackendTest, ForgedIdentitiesAreRefused) {
    const std::string genuine = issuer.IssueToken(Facebook, "Ana");
    // In turn: signed by an issuer that isn't trusted, issued for another provider, another user's
    // id before a genuine signature, an id with no signature, and a signature cut short. A token
    // is the user's id followed by a dot and the rest, which is why the third one splits at the
    // first dot.
    const std::string forgeries[] = {
        stranger.IssueToken(Facebook, "Ana"),
        issuer.IssueToken(GooglePlayGames, "Ana"),
        LocalIssuer::UserId(Facebook, "Bob") + genuine.substr(genuine.find('.')),
        LocalIssuer::UserId(Facebook, "Ana"),
        genuine.substr(0, genuine.size() - 2),
    };
    for (const std::string& token : forgeries) {
        EXPECT_EQ(ana.Error("LinkFacebookAccount", {{"AccessToken", token}}), InvalidFacebookToken);
    }
    // The same rule the other way round: a Facebook token doesn't open a Google Play Games login.
    EXPECT_EQ(ana.Error("LoginWithGooglePlayGamesServices", {{"TitleId", "t"}, {"ServerAuthCode", genuine}}),
              InvalidGooglePlayGamesServerAuthCode);

    const GameCenterProof proof = issuer.IssueGameCenterProof("Ana", device.now);
    Json link = {{"GameCenterId", "someone else"},
                 {"Salt", proof.salt},
                 {"Timestamp", proof.timestamp},
                 {"Signature", proof.signature}};
    // The signature covers the player's id, so a proof can't be used for someone else. The failed
    // try doesn't spend it: with the right id it is accepted below.
    EXPECT_EQ(ana.Error("LinkGameCenterAccount", link), GameCenterAuthenticationFailed);
    link["GameCenterId"] = proof.playerId;
    ana.Data("LinkGameCenterAccount", link);
}

TEST_F(EmbeddedBackendTest, AReceiptCountsOnceAndOnlyAsSigned) {
    const auto request = [](const SignedReceipt& receipt) {
        return Json{{"ReceiptJson", receipt.json}, {"Signature", receipt.signature}};
    };
    const char* validate = "ValidateGooglePlayPurchase";
    const SignedReceipt receipt = issuer.IssueReceipt("pack1", device.now);
    SignedReceipt altered = receipt;
    // Same length, so the JSON stays well formed and the signature is the only thing that no
    // longer fits.
    altered.json.replace(altered.json.find("pack1"), 5, "pack6");
    EXPECT_EQ(ana.Error(validate, request(altered)), InvalidReceipt);
    EXPECT_EQ(ana.Error(validate, request(stranger.IssueReceipt("pack1", device.now))), InvalidReceipt);

    EXPECT_EQ(ana.Data(validate, request(receipt))["Fulfillments"][0]["FulfilledItems"][0]["ItemId"], "pack1");
    // A used receipt is refused for its first owner and for others alike, which means that it is
    // remembered for the whole backend and not per player.
    EXPECT_EQ(ana.Error(validate, request(receipt)), ReceiptAlreadyUsed);
    EXPECT_EQ(bob.Error(validate, request(receipt)), ReceiptAlreadyUsed);
    // The same product bought again at the same moment still counts, so it is the receipt that is
    // used up and not the product or the time.
    ana.Data(validate, request(issuer.IssueReceipt("pack1", device.now)));
}

TEST_F(EmbeddedBackendTest, ScoresAddUpUntilMondayAndStayReadable) {
    const Json around = {{"StatisticName", kScoreKey}, {"MaxResultsCount", 1}};
    ana.Data("UpdatePlayerStatistics", StatisticRequest(kScoreKey, 5'000'000));
    bob.Data("UpdatePlayerStatistics", StatisticRequest(kScoreKey, 0));
    // A score of zero has a place on the board too. Counted from 0, position 31 leaves thirty-one
    // places ahead of bob: ana's and thirty others.
    EXPECT_EQ(bob.Data("GetLeaderboardAroundPlayer", around)["Leaderboard"][0]["Position"], 31);
    EXPECT_EQ(ana.Board()["NextReset"], "2025-01-20T00:00:00.000Z");

    // Stops one second before the reset. The clock starts 4 days and 12 hours ahead of Monday 20
    // January, at noon on Wednesday the 15th, so this score still joins the old week: 5'000'000 +
    // 7.
    backend.MoveClock(4 * 24h + 12h - 1s);
    ana.Data("UpdatePlayerStatistics", StatisticRequest(kScoreKey, 7));
    const int week = ana.Board()["Version"];
    backend.MoveClock(1s);
    EXPECT_EQ(ana.Board()["Version"], week + 1);
    // The new week starts without scores, and a player with none has no entry around which to
    // build a board.
    EXPECT_TRUE(ana.Data("GetLeaderboardAroundPlayer", around)["Leaderboard"].empty());

    const Json lastWeek = ana.Board({{"Version", week}})["Leaderboard"];
    EXPECT_EQ(lastWeek[0]["PlayFabId"], ana.id);
    EXPECT_EQ(lastWeek[0]["StatValue"], 5'000'007);
    backend.MoveClock(30 * 24h);
    EXPECT_EQ(ana.Board({{"Version", week}})["Leaderboard"], lastWeek);
}

TEST_F(EmbeddedBackendTest, RivalsFollowFromTheSeedAndPlayThroughTheWeek) {
    EmbeddedBackend same(sql::Database::kInMemory, title, 1, device);
    EmbeddedBackend other(sql::Database::kInMemory, title, 2, device);
    const Json board = ana.Board();
    // Neither guest has a score, so the boards hold rivals alone, and equal seeds must give equal
    // boards whatever the device is called.
    EXPECT_EQ(Guest(same, "any").Board(), board);
    EXPECT_NE(Guest(other, "any").Board(), board);

    const Json leader = board["Leaderboard"][0];
    // Rivals answer GetUserData as real players do, with their avatar public.
    EXPECT_TRUE(ana.Data("GetUserData", {{"PlayFabId", leader["PlayFabId"]}})["Data"].contains("customAvatar"));
    // From Wednesday noon a day more stays within the same week, so the top score can grow without
    // a reset.
    device.Advance(24h);
    EXPECT_GT(ana.Board()["Leaderboard"][0]["StatValue"], leader["StatValue"]);
}

// Each install trusts its own issuer, yet the user's id inside a token depends on provider and
// name and not on the issuer. The tablet therefore finds the account that the phone created, and
// both changes land in one balance: 2000 + 1 + 1.
TEST_F(EmbeddedBackendTest, TwoInstallsShareOneFile) {
    const TempFolder folder;
    EmbeddedBackend first(folder.PathOf("shared.db"), title, 1, device);
    EmbeddedBackend second(folder.PathOf("shared.db"), title, 2, device);
    first.TrustIssuer(issuer.PublicKey());
    second.TrustIssuer(stranger.PublicKey());

    Player phone{first};
    Player tablet{second};
    EXPECT_TRUE(phone.Login("LoginWithFacebook", {{"AccessToken", issuer.IssueToken(Facebook, "Ana")}}));
    EXPECT_FALSE(tablet.Login("LoginWithFacebook", {{"AccessToken", stranger.IssueToken(Facebook, "Ana")}}));
    phone.Data("AddUserVirtualCurrency", Amount(1));
    EXPECT_EQ(tablet.Data("AddUserVirtualCurrency", Amount(1))["Balance"], 2002);
}

TEST_F(EmbeddedBackendTest, EventsAndTicketsAreBounded) {
    const TempFolder folder;
    EmbeddedBackend onDisk(folder.PathOf("backend.db"), title, 1, device);
    for (int login = 0; login < 20; ++login) Guest(onDisk, "phone");
    // The twenty-first login. Its ticket is the newest, so it is still valid when older ones have
    // been dropped to keep 16.
    const Player player = Guest(onDisk, "phone");
    for (int event = 0; event < 1010; ++event) player.Data("WritePlayerEvent", {{"EventName", "login"}});

    sql::Database file(folder.PathOf("backend.db"));
    EXPECT_EQ(file.Run("SELECT count(*) FROM events")[0].Int(0), 1000);
    EXPECT_EQ(file.Run("SELECT count(*) FROM tickets")[0].Int(0), 16);
    // The table holds a digest of each ticket, so a search for the ticket itself finds no row.
    EXPECT_TRUE(file.Run("SELECT 1 FROM tickets WHERE digest = ?", player.ticket).empty());
}

}  // namespace
}  // namespace vorandel
