/*
 * Plays the lobby's menu with simulated presses, drags, keys and waits, and checks what the player
 * meets: locked and open tiles, the paging of the carousel, loads and their adverts, the back key
 * and the gift's wait. Each test starts in the menu with 1000 coins. Levels, stored times and
 * configuration are set directly and then taken up through calls such as Refresh and Check. The
 * lengths of the waits matter, since they decide which stage of a load or a pop-up the next step
 * meets.
 */
#include "lobby/menu/main_menu.h"

#include "engine/core/build_info.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "foundation/bingo_config.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/time_manager.h"
#include "lobby/legacy/menu_inicial.h"
#include "lobby/legacy/unlock_game.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/loading/machine_art.h"
#include "lobby/lobby_fixture.h"
#include "lobby/menu/game_selector.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/services/unsent_user_data.h"
#include "online/shop/sheets/advert_sheet.h"
#include "platform/providers/simulated_adverts.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

class Lobby : public LobbyFixture {
protected:
    static GameButton& Tile(std::string_view scene) {
        return **std::ranges::find(MainMenu::instance().gameButtons, scene, &GameButton::gameScene);
    }
    static GameSelector& Carousel() { return *World::Current().Find<GameSelector>(); }
    static float Scroll() { return Carousel().scrollRect->NormalizedPosition().x; }
};

TEST_F(Lobby, EveryMachineHasItsArtAndOpensAtTheConfiguredLevel) {
    // Entry 1 governs the third tile: the 4 set here is the third level in the list below, once
    // Refresh has made the tiles take it up.
    BingoConfig::Instance().LevelsToUnlockGames[1] = 4;
    MainMenu::instance().Refresh();
    std::vector<int> levels;
    for (const GameButton* tile : MainMenu::instance().gameButtons) {
        levels.push_back(tile->PlayerLeveltoPlay);
        EXPECT_TRUE(tile->GameImage && MachineLogo(tile->gameScene) && LoadingPicture(tile->gameScene));
    }
    EXPECT_THAT(levels, testing::ElementsAre(1, 1, 4, 6, 10, 14, 20, 26, 32, 40));

    SetLevel(5);
    MainMenu::instance().Refresh();
    EXPECT_EQ(Tile("Corimba").playBtCaption->text, "TENHA 6 Nvl");
    LocalizationManager::SwitchLanguage(Language::English);
    EXPECT_EQ(Tile("Corimba").playBtCaption->text, "LEVEL 6 NEEDED");
    SetLevel(6);
    MainMenu::instance().Refresh();
    Play("press playCorimba\nwait 1");
    EXPECT_EQ(Scene(), "Corimba");
}

TEST_F(Lobby, FiveTapsOpenALockedTileOnlyInADevelopmentBuildAndOnlyIfItIsOnOffer) {
    const auto opensAfterFiveTaps = [this](std::string_view scene) {
        for (int tap = 0; tap < 5; ++tap) driver.Press(scene);
        EXPECT_FALSE(LoadingPanel::IsOpen());
        return driver.CanPress("play" + std::string(scene));
    };
    AppState<BuildInfo>().development = false;
    EXPECT_FALSE(opensAfterFiveTaps("Tessaron"));
    AppState<BuildInfo>().development = true;
    EXPECT_TRUE(opensAfterFiveTaps("Corimba"));
    Tile("Lampora").GameDisponivel = false;
    EXPECT_FALSE(opensAfterFiveTaps("Lampora"));
    EXPECT_TRUE(driver.Sees("Em breve"));
}

// The pages rest at 0, 0.495 and 0.99. The drag puts page 1 on show without an arrow, so the right
// arrow must lead to 0.99; one that counted only its own presses from page 0 would stop at 0.495.
TEST_F(Lobby, TheArrowsStepFromThePageOnShowAndStopAtTheEnds) {
    EXPECT_FALSE(driver.CanPress("buttonLeft"));
    driver.Drag({400, 0}, {-300, 0}, 2);
    ASSERT_EQ(Carousel().GetPageFromScroll(), 1);
    driver.Press("buttonRight");
    EXPECT_NEAR(Scroll(), 0.99, 1e-4);
    EXPECT_FALSE(driver.CanPress("buttonRight"));
    EXPECT_TRUE(driver.CanPress("Ondessa"));
    Play("press buttonLeft\npress buttonLeft");
    EXPECT_NEAR(Scroll(), 0, 1e-4);
}

TEST_F(Lobby, ADragPressesNoTileAndSettlesOnTheNearestPageAfterTwoSeconds) {
    driver.Drag({-100, 0}, {-550, 0}, 4);
    driver.Wait(1.8);
    EXPECT_FALSE(LoadingPanel::IsOpen());
    // The drag left the carousel near 0.29, which is 0.205 from page 1 and 0.29 from page 0. Even
    // 0.26, the lowest the tolerance admits, lies past the midpoint of 0.2475, so page 1 is the
    // nearest.
    EXPECT_NEAR(Scroll(), 0.29, 0.03);
    driver.Wait(2);
    EXPECT_NEAR(Scroll(), 0.495, 1e-3);
}

// Another device took the account while the loading screen was up, before or after the load began.
TEST_F(Lobby, AMachineNeverOpensForSomebodyWhoWasLoggedOutOnTheWay) {
    for (const double seconds : {0.1, 0.6}) {
        SCOPED_TRACE(seconds);
        Play("enter Menu");
        driver.Press("playGrimsel");
        driver.Wait(seconds);
        LoginManager::LogOut();
        driver.WaitFor([] { return !LoadingPanel::IsOpen() && Scene() == "Menu"; }, "the title");
        // Three seconds are longer than a whole load, so one that went on behind the title would
        // have shown itself by now.
        driver.Wait(3);
        EXPECT_EQ(Scene(), "Menu");
        EXPECT_FALSE(LoadingPanel::IsOpen());
    }
}

TEST_F(Lobby, ALoadTakesAboutTwoSecondsIgnoresASecondAndAdvertisesOnlyOnTheWayBack) {
    int adverts = 0;
    dynamic_cast<SimulatedAdverts&>(Service<Adverts>()).onPrompt.Connect([&](auto&&...) { ++adverts; });
    driver.Press("Grimsel");
    const double start = Time::Now();
    driver.Wait(0.2);
    // A second request while a load is under way is dropped, not queued: Grimsel still opens, and
    // the time from the press stays near 2 seconds.
    LoadingPanel::instance().LoadScene("Lampora", LoadingPicture("Lampora"));
    driver.WaitFor([] { return !LoadingPanel::IsOpen(); }, "the load");
    EXPECT_NEAR(Time::Now() - start, 2, 0.3);
    EXPECT_EQ(Scene(), "Grimsel");
    EXPECT_EQ(adverts, 0);
    EXPECT_FALSE(driver.CanPress("buyCoins"));

    Play("press menu\nwait 0.4\npress yes\nawait buyCoins");
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(adverts, 1);
    EXPECT_FALSE(driver.CanPress("menu"));
    EXPECT_TRUE(MainMenu::instance().bgm->IsPlaying());
}

TEST_F(Lobby, TheBackKeyClosesWhatIsInFrontOneAPressAndAsksToQuitOnlyWithNothingOpen) {
    Play("press more");
    driver.Key("back");
    EXPECT_FALSE(driver.CanPress("exit"));
    EXPECT_FALSE(YesNoMenu::IsOpen());

    Play("press ranking\nawait close");
    driver.Key("back");
    EXPECT_FALSE(LeaderboardPanel::IsOpen());
    EXPECT_FALSE(YesNoMenu::IsOpen());

    driver.Key("back");
    ASSERT_TRUE(YesNoMenu::IsOpen());
    driver.Key("back");
    EXPECT_FALSE(YesNoMenu::IsOpen());
    EXPECT_FALSE(World::Current().quitRequested());
}

TEST_F(Lobby, TheBackKeyOnTheAdvertOnTheWayBackClosesOnlyTheAdvert) {
    Play("press Grimsel\nawait menu\npress menu\nwait 0.4\npress yes");
    driver.WaitFor([] { return AdvertSheet::IsOpen(); }, "the advert");
    driver.Key("back");
    // Half a second gives the same press time to reach the menu behind the advert, where it would
    // bring up the quit question.
    driver.Wait(0.5);
    EXPECT_FALSE(AdvertSheet::IsOpen());
    EXPECT_FALSE(YesNoMenu::IsOpen());
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(Lobby, AReloadFromUnderTheWheelBringsTheTopBarBack) {
    Play("press collect\nawait spinButton");
    // The wheel must have hidden the top bar first, or finding it open at the end would prove
    // nothing.
    ASSERT_FALSE(TopHUD::IsOpen());
    World::Current().LoadScene(0);
    Play("await more");
    EXPECT_TRUE(TopHUD::IsOpen());
}

TEST_F(Lobby, TheGiftOpensAndPulsesOnlyAfterMoreThanThirtyWholeMinutes) {
    TimerPresente& gift = *MainMenu::instance().timerPresente;
    // 30 minutes 59 seconds count as 30 whole minutes, which isn't more than 30. 48 hours would
    // fail if only the minutes part of the span, 0, were compared, and -1 hour is a time still to
    // come.
    const std::pair<TimeSpan, bool> cases[] = {{31min, true}, {30min + 59s, false}, {48h, true}, {-1h, false}};
    for (const auto& [ago, allowed] : cases) {
        // A case that must stay shut is stored a second later, 30:58 ago instead of 30:59, so that
        // time passing during the check can't carry it to 31 minutes.
        Prefs::SetLastTimeWatchedVideo(TimeManager::GetTime() - ago + (allowed ? 0s : 1s));
        gift.Check();
        driver.Wait(0.7);
        EXPECT_EQ(driver.CanPress("gift"), allowed);
        EXPECT_EQ(gift.node().scale.x > 1, allowed);
    }
    Play("set LastTimeWatchedVideo unreadable");
    gift.Check();
    EXPECT_TRUE(driver.CanPress("gift"));
}

// Like the wheel's, its wait runs on the backend's clock, and a device clock set ahead doesn't shorten it.
TEST_F(Lobby, TheGiftWaitsForTheBackendsTime) {
    const DateTime watched = TimeManager::GetTime() - 10min;
    Prefs::SetLastTimeWatchedVideo(watched);
    UnsentUserData::Upload("lastTimeWatchedVideo", Prefs::DateToString(watched));
    // The device clock jumps 28 hours ahead while the backend's time is held back for 10 seconds.
    // By the device the wait is long over, by the backend about 10 minutes have passed, so the
    // gift stays shut before the answer and after it.
    Play("wait 2\nclock device 28\nrestart\nfault slow-answer GetTime 10 1\nenter Menu\nwait 2");
    EXPECT_FALSE(driver.CanPress("gift"));
    Play("wait 10");
    EXPECT_TRUE(TimeManager::HasBackendTime());
    EXPECT_FALSE(driver.CanPress("gift"));
}

TEST_F(Lobby, TheOlderMenusFindATileByLevelAndASceneByNumber) {
    // UnlockGame works on the menu's own tiles, so showGame(6) switches the hidden Corimba tile
    // back on. No tile asks for level 7, so that call hides UnlockGame's own node.
    auto& unlock = World::Current().ActiveScene().AddChild("unlock").Add<UnlockGame>();
    unlock.games = MainMenu::instance().gameButtons;
    Tile("Corimba").node().SetActive(false);
    unlock.showGame(6);
    EXPECT_TRUE(Tile("Corimba").node().activeSelf() && unlock.node().activeSelf());
    unlock.showGame(7);
    EXPECT_FALSE(unlock.node().activeSelf());

    auto& menu = World::Current().ActiveScene().AddChild("menu").Add<MenuInicial>();
    for (const int withoutScene : {-1, 3, 4}) menu.loadGame(withoutScene);
    driver.Wait(0.5);
    ASSERT_EQ(Scene(), "Menu");
    menu.loadGame(2);
    Play("scene Tessaron");
}

// The first question is turned down, so the second press of the key has to bring it up afresh
// before a yes can quit.
TEST_F(Lobby, TheBackKeyAsksBeforeItQuits) {
    Play("key escape\nwait 0.4\nsees Deseja realmente sair?\npress no");
    EXPECT_FALSE(World::Current().quitRequested());
    Play("key escape\nwait 0.4\npress yes");
    EXPECT_TRUE(World::Current().quitRequested());
}
}  // namespace

}  // namespace vorandel
