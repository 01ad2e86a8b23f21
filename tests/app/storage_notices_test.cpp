/*
 * Starts the game on a damaged preference file or fills the disk during play, and checks that the
 * player is told and nothing is lost. FullDisk lasts for its block; after it the tests wait for
 * the save, then restart to read back what was stored.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/localization_manager.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lab/script.h"
#include "platform/preference_store.h"
#include "platform/temp_folder.h"
#include "support/full_disk.h"

namespace vorandel {
namespace {

void Answer(lab::Driver& driver) {
    driver.UntilPressable("continueButton");
    driver.CheckTexts();
    driver.Press("continueButton");
}

TEST(StorageNotices, TheGameStartsOnADamagedStoreAndSaysSoUntilAnswered) {
    const TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver starts.
    std::ofstream(folder.PathOf(std::string(PreferenceStore::kFileName))) << std::string(300, 'x');
    lab::Driver driver({.settings = {.dataFolder = folder.path()}});
    driver.Until("danificado");

    // Another message comes up before the notice is answered; the first Answer goes to it, and the
    // notice must return for the second.
    MessageManager::instance().Show("123");
    Answer(driver);
    driver.Until("danificado");
    Answer(driver);
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("danificado"));
}

TEST(StorageNotices, AFullDiskIsToldAndWhatChangedMeanwhileIsSavedLater) {
    lab::Driver driver;
    LocalizationManager::SwitchLanguage(Language::Spanish);
    {
        const FullDisk full;
        Prefs::SetLetra(5);
        driver.Until("el disco está lleno");
        Answer(driver);
        driver.Wait(5);
    }
    EXPECT_FALSE(driver.Sees("el disco está lleno"));
    driver.Wait(2);
    driver.Restart();
    EXPECT_EQ(Prefs::GetLetra(), 5);
}

TEST(StorageNotices, PlayGoesOnWhileTheDiskIsFullAndNoCoinIsLost) {
    lab::Driver driver;
    driver.Enter("Lampora");
    const int before = Prefs::GetCreditos();
    {
        const FullDisk full;
        driver.Press("btJoga");
        driver.Until("o disco está cheio");
        Answer(driver);
        driver.Wait(90);
    }
    // The pending win counts too, since the lobby later pays it into the balance.
    const int after = Prefs::GetCreditos() + Prefs::GetGanhoCache();
    ASSERT_NE(after, before);
    driver.Wait(2);
    driver.Restart();
    lab::RunScript(driver, "enter Menu\nwait 5\nagree");
    EXPECT_EQ(Prefs::GetCreditos(), after);
}

}  // namespace
}  // namespace vorandel
