/*
 * Works the lobby's drop-downs and settings screen and checks what is stored, uploaded, muted,
 * offered and opened. A switch takes effect at once, while its upload waits for the screen to
 * close, so the tests count exchanges before and after closing. Restarts show what outlasts a
 * launch, and entering a machine shows which buttons depend on the place.
 */
#include "engine/core/build_info.h"
#include "foundation/popups/message_manager.h"
#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/lobby_fixture.h"
#include "lobby/menu/main_menu.h"
#include "lobby/settings/config_menu.h"
#include "lobby/settings/support_panel.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

class LobbySettings : public LobbyFixture {
protected:
    // Presses each in turn, giving what it opens the time to spring up.
    void Press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) Play("press " + name + "\nwait 0.4");
    }
};

TEST_F(LobbySettings, OnlyWhatChangedIsUploadedAndOnlyOnClosing) {
    // Turbo is switched twice and so ends where it began, which must upload nothing. Switched
    // once, it still sends nothing until the press on the background closes the drop-down.
    Press({"config", "turbo", "turbo", "settings", "close", "more", "background"});
    EXPECT_EQ(Sent("UpdateUserData"), 0);
    Press({"config", "turbo"});
    EXPECT_EQ(Sent("UpdateUserData"), 0);
    Press({"background"});
    EXPECT_EQ(Sent("UpdateUserData"), 1);
    EXPECT_EQ(Sent(R"("turbo_on":"False")"), 1);
}

TEST_F(LobbySettings, QuittingFromADropDownKeepsWhatWasSwitchedThere) {
    Press({"config", "music"});
    // With the backend out of reach, the switch can only come back from what the device stored.
    Play("fault offline\npress quit");
    EXPECT_TRUE(World::Current().quitRequested());
    Play("restart\nenter Menu\nexpect music_on 0");
}

TEST_F(LobbySettings, ASwitchOutlastsAGameThatEndsWithItsScreenOpen) {
    Press({"config", "settings", "toggleSound", "toggleTurbo", "toggleTurbo"});
    Play("restart\nenter Menu\nexpect snd_on 0\nexpect turbo_on 1");
    // The exchanges from before and after the restart are counted together, so an upload in either
    // launch is found, and one in both would fail.
    EXPECT_EQ(Sent(R"("snd_on":"False")"), 1);
}

TEST_F(LobbySettings, AScreenLeftOpenInAMachineOffersWhatFitsTheLobby) {
    const auto leaveFrom = [this](std::initializer_list<std::string> way) {
        driver.Enter("Lampora");
        Press(way);
        TopHUD::ExitGame();
    };
    // The drop-down is still open after the exit, so quit is awaited without pressing config
    // again.
    leaveFrom({"config"});
    Play("await quit\nlacks Ajuda\npress background");
    leaveFrom({"config", "settings"});
    Play("await logout");
}

TEST_F(LobbySettings, TheDropDownsMuteWhatTheyNameAndNothingElse) {
    Press({"more", "toggleMusic"});
    // Music is muted at its own source and sound at the listener, so here the click keeps volume 1
    // and the listener its 0.5.
    EXPECT_EQ(MainMenu::instance().bgm->volume, 0);
    EXPECT_EQ(SoundManager::instance().click->volume, 1);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    Press({"background", "config", "music", "sound"});
    EXPECT_EQ(MainMenu::instance().bgm->volume, 0.5f);
    EXPECT_EQ(AudioListener::Volume(), 0);
    Press({"background", "more", "toggleSound"});
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    // sound and toggleSound flip one setting, which goes off and on again here, while music stays
    // off.
    Press({"sound", "music"});
    Play("expect snd_on 0\nexpect music_on 0");
    Press({"toggleSound"});
    Play("expect snd_on 1\nexpect music_on 0");
}

TEST_F(LobbySettings, AMachineOffersHelpButNeitherQuitNorTheAccount) {
    Press({"config"});
    EXPECT_FALSE(driver.CanPress("help"));
    Press({"settings"});
    EXPECT_TRUE(driver.CanPress("logout") && driver.CanPress("google"));
    PlayFabManager::loginData()->linked = true;
    Press({"close", "config", "settings"});
    EXPECT_FALSE(driver.CanPress("google") || driver.CanPress("facebook"));
    Press({"close"});

    driver.Enter("Lampora");
    int helps = 0;
    // The scene in place of the machine is empty, so one with a help handler is attached by hand
    // to count the presses.
    CurrentMachine::Attach(World::Current().ActiveScene(), {.showHelp = [&] { ++helps; }});
    Press({"config"});
    EXPECT_FALSE(driver.CanPress("quit"));
    Press({"help", "config", "settings"});
    EXPECT_EQ(helps, 1);
    EXPECT_FALSE(driver.CanPress("logout") || driver.CanPress("account"));
}

TEST_F(LobbySettings, OnlyTheChosenLanguageIsMarked) {
    Press({"config", "settings", "languageEs"});
    EXPECT_TRUE(driver.Sees("Ajustes"));
    EXPECT_NE(ConfigMenu::instance().languageEs->image->color, kWhite);
    EXPECT_EQ(ConfigMenu::instance().languagePt->image->color, kWhite);
}

TEST_F(LobbySettings, SupportAndMoreGamesOpenTheirLinks) {
    // Escaping works on the UTF-8 bytes: ã is two of them, C3 and A3.
    EXPECT_EQ(SupportPanel::MyEscapeURL("a+b &c=ã\n"), "a%2Bb%20%26c%3D%C3%A3%0A");
    AppState<BuildInfo>().version = "2.5";
    Press({"more", "support", "buttonSendFeedback", "close", "more", "moreGames", "Button"});
    const std::string mail =
        "mailto:support@vorandel.example?subject=Contato%20Vorandel"
        "&body=Sobre%20o%20jogo%20Vorandel%20Vers%C3%A3o%202.5%20Build%201%20" +
        PlayFabManager::loginData()->playfabId + "%20%3A%0A";
    EXPECT_THAT(driver.device().openedUrls, testing::ElementsAre(mail, "https://vorandel.example/games/solitaire"));
}

TEST_F(LobbySettings, ThePlayerIsToldWhereToWriteWhenNoMailProgramTakesTheMail) {
    const std::string told = "Nenhum programa de e-mail abriu. Escreva para:\nsupport@vorandel.example";
    Press({"more", "support", "buttonSendFeedback"});
    EXPECT_FALSE(MessageManager::IsOpen());
    driver.device().linksFindAProgram = false;
    Press({"buttonSendFeedback"});
    EXPECT_TRUE(MessageManager::IsSaying(told));
    driver.CheckTexts();
    Press({"continueButton", "close"});
    // Both attempts are recorded, even the one that found no program.
    EXPECT_EQ(driver.device().openedUrls.size(), 2u);
    EXPECT_FALSE(MessageManager::IsOpen());
}
}  // namespace

}  // namespace vorandel
