/*
 * Checks the online services against the lab's backend, with a Driver that steps and restarts the
 * app by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "foundation/prefs.h"
#include "lab/script.h"
#include "online/services/coins.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

// Straight through the services, without the login screen.
LoginData LogIn(lab::Driver& driver) {
    driver.Step();
    PlayFabManager::SetupTitleID();
    PlayFabManager::LoginGuest(driver.device().identifier);
    // The answer to the login arrives in a step, so its data is read after one.
    driver.Step();
    EXPECT_TRUE(PlayFabManager::IsLoggedIn());
    return *PlayFabManager::loginData();
}

TEST(BackendWiring, ACreditSurvivesACrashAtEveryStepAndCountsOnce) {
    lab::Driver driver;
    int expected = LogIn(driver).currency;
    // Restarts one to four steps after the credit, so that the crash falls at different points of
    // its way.
    for (int steps = 1; steps <= 4; ++steps) {
        // Device and backend begin the round with the same sum. A lost credit would leave the
        // total 100 short, and a doubled one 100 over.
        Prefs::SetCreditos(expected);
        lab::RunScript(driver, "fault delay AddUserVirtualCurrency 0.03 1");
        Coins::Credit(100);
        expected += 100;
        for (int step = 0; step < steps; ++step) driver.Step();
        driver.Restart();
        LogIn(driver);
        PlayFabDataManager::FlushData();
        lab::RunScript(driver, "wait 0.1\nagree");
        EXPECT_EQ(LogIn(driver).currency, expected) << steps;
    }
}

TEST(BackendWiring, AnswersComeWhileGameTimeStandsStill) {
    lab::Driver driver;
    // An answer timed by game time would never come now, and the login below would already fail.
    Time::SetScale(0);
    LogIn(driver);
    lab::RunScript(driver, "fault slow-answer * 1\ncoins 2000000000\nwait 1.1");
    EXPECT_TRUE(PlayFabDataManager::IsCleared());
}

TEST(BackendWiring, TwoDataFoldersAreTwoDevicesOfOneBackend) {
    const TempFolder folder;
    const lab::DriverOptions options{.settings = {.backend = {.backendFile = folder.PathOf("shared.db")}}};
    lab::Driver first(options);
    lab::Driver second(options);
    EXPECT_NE(LogIn(first).playfabId, LogIn(second).playfabId);

    bool taken = false;
    // The drivers step in turn, so that the first one's name is with the backend before the second
    // asks for it.
    first.Step();
    PlayFabManager::UploadUserNickname("Ana");
    first.Step();
    second.Step();
    PlayFabManager::UploadUserNickname("Ana", {}, [&] { taken = true; });
    second.Step();
    EXPECT_TRUE(taken);
}

}  // namespace
}  // namespace vorandel
