/*
 * Tests the lab's scripts and their Driver: that runs repeat, that failing lines explain
 * themselves, and that the identifier and the coins stay right through a full disk, a restart and
 * faults.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/core/assets.h"
#include "foundation/prefs.h"
#include "lab/script.h"
#include "online/services/coins.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/sqlite.h"
#include "platform/system_device.h"
#include "platform/temp_folder.h"
#include "support/full_disk.h"

namespace vorandel::lab {
namespace {

using testing::HasSubstr;

// Builds a new driver for the call, so two runs share nothing but the script and, if it is the
// same, the seed. The restart in the middle is part of what must repeat.
std::string Play(std::uint64_t seed) {
    Driver driver({.settings = {.seed = seed}});
    return RunScript(driver, R"(
        enter Lampora
        press btJoga
        wait 6
        state
        restart
        enter Grimsel
        press btApostaMax
        wait 5
        state
    )");
}

TEST(Drive, OneSeedAndOneScriptGiveOneRun) {
    const std::string first = Play(7);
    EXPECT_EQ(Play(7), first);
    EXPECT_NE(Play(8), first);
}

TEST(Drive, ALineThatFailsSaysWhichAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "line 3 (dance): there is no such command"},
        {"wait soon", "soon isn't a number"},
        {"wait -1", "a time is from 0 to"},
        {"wait 1 2", "too many arguments"},
        {"drag 1 2 3", "an argument is missing"},
        {"enter Nowhere", "there is no scene Nowhere"},
        {"set dia 3  # the fourth day\nexpect dia 4", "dia is 3"},
        {"each 1 2 3\nset dia $each\nend\nexpect dia 4", "line 4 (expect dia 4): dia is 3"},
        {"each 1 late\n\n  wait $each\nend", "line 3 (wait late)"},
        {"each 1 2\nwait $each", "line 1 (each 1 2): it has no end"},
        {"press nothing", "it is hidden"},
        {"press buttonLeft", "it is disabled"},
        {"until Never shown", "waited 120 s in vain"},
        {"key escape\npress ranking", "it is covered"},
    };
    // The cases share one driver that starts in Menu, so a case meets what the earlier ones left,
    // and their order can matter.
    Driver driver;
    driver.Enter("Menu");
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT([&] { RunScript(driver, script); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

// As the game does it, an identifier that the disk refused at first is saved once it can be.
TEST(Drive, KeepsTheDevicesIdentifierLikeTheGame) {
    const TempFolder folder;
    const std::string file = folder.PathOf(std::string(SystemDevice::kIdentifierFileName));
    // Outlives the block below, so that the same driver goes on once the disk has room again.
    std::optional<Driver> driver;
    {
        const FullDisk full;
        // The backend elsewhere, as another device's.
        DriverOptions options{.settings = {.dataFolder = folder.path()}};
        // Kept in memory, so that the full disk meets the identifier's file and not the backend's
        // data.
        options.settings.backend.backendFile = sql::Database::kInMemory;
        driver.emplace(options);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    driver->Wait(0.1);
    const std::string identifier = driver->device().identifier;
    EXPECT_EQ(ReadFile(file), identifier + "\n");
    driver->Restart();
    EXPECT_EQ(driver->device().identifier, identifier);
}

// While nothing is owed, in one step; else the difference goes the way of any change.
TEST(Drive, TheCoinsLineChangesDeviceAndBackendTogether) {
    Driver driver;
    const auto backendCoins = [] { return Service<EmbeddedBackend>().CoinsOf(PlayFabManager::loginData()->playfabId); };
    // The fault lies on the call that adds coins, so 700 on both sides right after the script
    // shows that the line didn't depend on that call.
    RunScript(driver, "enter Lampora\nfault silence AddUserVirtualCurrency 1\ncoins 700");
    EXPECT_EQ(std::pair(Prefs::GetCreditos(), backendCoins()), std::pair(700, 700));
    Coins::CreditAtOnce(40);
    // The line names a total and not an addition: after the credit of 40, both sides still end at
    // 900 and not at 940.
    RunScript(driver, "coins 900\nagree\nwait 31\nenter Menu\nwait 5\nagree");
    EXPECT_EQ(std::pair(Prefs::GetCreditos(), backendCoins()), std::pair(900, 900));
}

}  // namespace
}  // namespace vorandel::lab
