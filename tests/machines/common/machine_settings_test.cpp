/*
 * Presses the settings controls by node name through the driver and compares turbo, sound and
 * music as the panel, the stored prefs and the drop-down have them. The suite runs once per
 * machine name, which the constructor hands to the fixture. The helpers return the three values in
 * the same order, so whole arrays can be compared.
 */
#include "machines/common/machine_settings.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "lobby/settings/drop_settings.h"
#include "online/services/playfab_manager.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

// The machines whose cabinets have a settings panel of their own.
class CabinetSettings : public BingoFixture, public testing::WithParamInterface<const char*> {
protected:
    CabinetSettings() : BingoFixture(GetParam()) {}

    // Inactive nodes are searched too, so the panel is found whether or not it is open; the first
    // match is used.
    static cfgScreen& Panel() {
        return *World::Current().ActiveScene().GetAllInChildren<cfgScreen>(/*includeInactive=*/true).at(0);
    }
    // What each switch of the panel shows: turbo, sound, music.
    static std::array<bool, 3> Shown() { return {Panel().tTurbo->isOn(), Panel().tFX->isOn(), Panel().tMusic->isOn()}; }
    static std::array<bool, 3> Stored() { return {Prefs::GetTurbo(), Prefs::GetSoundOn(), Prefs::GetMusicOn()}; }
    static std::array<bool, 3> DropSwitchesShown() {
        const DropSettings& drop = DropSettings::instance();
        // A drop-down switch is read from its picture: it counts as on while its image carries the
        // toggleOn sprite.
        const auto on = [&drop](const Button* button) { return button->image->sprite == drop.toggleOn; };
        return {on(drop.turbo), on(drop.sound), on(drop.music)};
    }
    static const std::string& Uploaded(const std::string& key) { return PlayFabManager::loginData()->userData[key]; }
};

INSTANTIATE_TEST_SUITE_P(Machines, CabinetSettings,
                         testing::Values("Tessaron", "Corimba", "Ondessa", "Farvelum2", "Senquet", "Farvelum3",
                                         "Zelvar"));

TEST_P(CabinetSettings, TheGearOpensTheCabinetsSettingsAndTheCrossClosesThem) {
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    driver.Press("btCfg");
    // Expecting false after a single press relies on turbo being on when the fixture starts.
    driver.Press("tTurbo");
    EXPECT_FALSE(Prefs::GetTurbo());
    driver.Press("btFechaCfg");
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    EXPECT_TRUE(driver.CanPress("btJoga"));
}

TEST_P(CabinetSettings, ItsSwitchesAreTheGamesOwnAndDoWhatTheySay) {
    // Set before the panel opens, with music unlike the other two, so a panel that ignores the
    // prefs or mixes music up with another switch fails.
    Prefs::SetTurbo(true);
    Prefs::SetSoundOn(true);
    Prefs::SetMusicOn(false);
    driver.Press("btCfg");
    EXPECT_EQ(Shown(), (std::array{true, true, false}));

    driver.Press("tMusic");
    EXPECT_TRUE(Prefs::GetMusicOn());
    EXPECT_GT(Bingo::instance().bgMusic->volume, 0) << "the machine's music plays";
    driver.Press("tFX");
    EXPECT_EQ(AudioListener::Volume(), 0) << "nothing is heard";
    driver.Press("tTurbo");
    // Each switch was pressed once, so true, true, false has become false, false, true.
    EXPECT_EQ(Stored(), (std::array{false, false, true}));
    EXPECT_EQ(Shown(), Stored());

    driver.Press("btFechaCfg");
    // The uploaded values are read only after the panel has closed, and as the words "True" and
    // "False".
    EXPECT_EQ(Uploaded("turbo_on"), "False");
    EXPECT_EQ(Uploaded("snd_on"), "False");
    EXPECT_EQ(Uploaded("music_on"), "True");
}

TEST_P(CabinetSettings, ThePanelAndTheDropDownAlwaysAgree) {
    driver.Press("btCfg");
    // The drop-down, opened over the panel, changes music and turbo; sound is left for the panel
    // to change further down, so both directions are covered.
    driver.Press("config");
    driver.Press("music");
    driver.Press("turbo");
    driver.Wait(0.1);
    EXPECT_EQ(Shown(), Stored()) << "the panel follows the drop-down that was opened over it";
    driver.Press("background");
    driver.Press("tFX");
    driver.Press("btFechaCfg");
    driver.Press("config");
    driver.Wait(0.4);
    EXPECT_FALSE(Prefs::GetSoundOn());
    EXPECT_EQ(DropSwitchesShown(), Stored());
}

TEST_P(CabinetSettings, TheBackKeyClosesThePanelBeforeItAsksToLeave) {
    driver.Press("btCfg");
    driver.Key("back");
    // Checked between the two presses, because the first one must close the panel without also
    // opening the menu.
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    EXPECT_FALSE(YesNoMenu::IsOpen());
    driver.Key("back");
    EXPECT_TRUE(YesNoMenu::IsOpen());
}

}  // namespace
}  // namespace vorandel
