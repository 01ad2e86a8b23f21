/*
 * Runs the backend client against a backend embedded in the same process. Requests are answered
 * only from Poll, and time moves only when a test advances the simulated device, so each fault's
 * timing can be checked to the second. Further tests restart the services on a shared folder to
 * see what persists, and feed them unusable files and hostile JSON.
 */
#include "platform/backend/backend_client.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "platform/backend/backend_setup.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/backend/issuer.h"
#include "platform/temp_folder.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

struct Game : BareServices {
    explicit Game(const BackendSettings& settings = {}, const std::string& folder = {}) {
        InstallBackend(services, settings, folder, 1);
        client().SetTitleId("test");
    }

    static BackendClient& client() { return Service<BackendClient>(); }

    void StartLogin() {
        // The callback keeps a pointer to this Game, which therefore has to stay alive and in
        // place until the answer has come. Until then player is empty.
        client().Login("LoginWithAndroidDeviceID", {{"AndroidDeviceId", "phone"}, {"CreateAccount", true}},
                       [this](JsonView answer) { player = answer["PlayFabId"].Text(); }, {});
    }

    void LogIn() {
        StartLogin();
        client().Poll();
    }

    int Coins() const { return Service<EmbeddedBackend>().CoinsOf(player); }

    std::string player;
};

const Json kOneCoin = {{"Amount", 1}, {"VirtualCurrency", "GO"}};

TEST(BackendClient, EachFaultDoesWhatItSays) {
    struct Case {
        // appliedAtOnce is the state after the first Poll, applied the state once the request is
        // over. They differ for Delay, which holds the request back before the backend sees it.
        FaultKind kind;
        bool appliedAtOnce, applied, succeeds;
        int answeredAfterSeconds;
    };
    const Case cases[] = {
        {FaultKind::Fail, false, false, false, 0},      {FaultKind::Silence, false, false, false, 30},
        {FaultKind::Delay, false, true, true, 6},       {FaultKind::SlowAnswer, true, true, true, 5},
        {FaultKind::LostAnswer, true, true, false, 30},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        Game game;
        // The fault names one call, so the login passes untouched. It lasts 5 seconds where the
        // kind uses a duration, and hits once.
        Service<BackendFaults>().Add({each.kind, "AddUserVirtualCurrency", 5, 1});
        game.LogIn();
        std::optional<bool> succeeded;
        game.client().Call(
            "AddUserVirtualCurrency", kOneCoin, [&](auto) { succeeded = true; }, [&](auto) { succeeded = false; });
        // An empty optional means that no callback has run yet; it does not mean that the call
        // failed.
        EXPECT_FALSE(succeeded);
        game.client().Poll();
        EXPECT_EQ(game.Coins(), 2000 + each.appliedAtOnce);
        // Moves on a second at a time until an answer comes, giving up at 60. Silence and
        // LostAnswer end at 30, when the client stops waiting.
        for (; !succeeded && game.device.uptime < 60s; game.client().Poll()) game.device.Advance(1s);
        EXPECT_EQ(succeeded, each.succeeds);
        EXPECT_EQ(game.device.uptime, std::chrono::seconds(each.answeredAfterSeconds));

        // The fault was for one request.
        game.client().Call("AddUserVirtualCurrency", kOneCoin);
        game.client().Poll();
        // The second call always adds its coin. After LostAnswer the total is 2002, because the
        // first was applied although it was reported as failed; after Silence it is 2001.
        EXPECT_EQ(game.Coins(), 2001 + each.applied);
    }
}

TEST(BackendClient, ALoginAnsweredAfterTheLogoutOpensNoSession) {
    Game game;
    game.StartLogin();
    // The login is still on its way here. Its answer must neither open a session nor reach the
    // callback, so player stays empty.
    game.client().ForgetCredentials();
    game.client().Poll();
    EXPECT_FALSE(game.client().IsLoggedIn());
    EXPECT_EQ(game.player, "");
}

TEST(BackendSetup, AccountsAndTheKeyOutliveTheRun) {
    const TempFolder folder;
    std::ofstream(folder.PathOf("title.json")) << R"({"Plain": "text", "Record": {"Rate": 5}})";
    std::string key;
    {
        // The braces end the first run, so the services below have to read everything back from
        // the folder.
        Game game({.startingCoins = 70}, folder.path());
        game.LogIn();
        key = Service<LocalIssuer>().PublicKey();
    }
    Game game({.titleDataFile = folder.PathOf("title.json")}, folder.path());
    game.LogIn();
    // The second run sets no starting coins, so 70 instead of the default 2000 proves that the old
    // account was found.
    EXPECT_EQ(game.Coins(), 70);
    EXPECT_EQ(Service<LocalIssuer>().PublicKey(), key);

    TextMap titleData;
    game.client().Call("GetTitleData", {}, [&](JsonView answer) { titleData = answer["Data"].Texts(); });
    game.client().Poll();
    // Title data is a map of texts: a string comes through as it is, while an object becomes
    // compact JSON text.
    EXPECT_EQ(titleData, (TextMap{{"Plain", "text"}, {"Record", R"({"Rate":5})"}}));

    Game otherInstall;
    EXPECT_NE(Service<LocalIssuer>().PublicKey(), key);
}

TEST(BackendSetup, AnUnusableFileIsNamedAndLeftAlone) {
    const TempFolder folder;
    const std::string file = folder.PathOf("notes.txt");
    std::ofstream(file) << "neither a database nor JSON";
    for (const BackendSettings& settings :
         {BackendSettings{.backendFile = file}, BackendSettings{.titleDataFile = file}}) {
        EXPECT_THAT([&] { Game game(settings); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file)));
    }
    // A wrong path must not cost the player a file, so its contents are compared after both
    // attempts.
    EXPECT_EQ(ReadFile(file), "neither a database nor JSON");

    // Read whole, but not without end.
    EXPECT_THAT([&] { Game game({.titleDataFile = "/dev/zero"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/dev/zero is larger than")));
}

TEST(JsonView, HostileNestingReadsAsNothing) {
    // A parser that follows each bracket with a nested call could exhaust the stack here. Such
    // input has to come back as null.
    EXPECT_TRUE(ParseJson(std::string(200'000, '[') + std::string(200'000, ']')).is_null());
}

}  // namespace
}  // namespace vorandel
