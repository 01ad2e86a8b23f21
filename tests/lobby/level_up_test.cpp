/*
 * Plays through levelling up as a user would, with a scripted driver that presses buttons and
 * waits, and checks the coins, the announcements and their order. A level pays 150 coins on top of
 * the starting 1000, and a video doubles that. The helpers set the level, open the pop-up and
 * collect, and the test itself decides when a video ends. Several tests interrupt the sequence by
 * a logout, a restart or a change of machine.
 */
#include "foundation/bingo_config.h"
#include "foundation/localization_manager.h"
#include "lobby/current_machine.h"
#include "lobby/levels/max_aposta_unlocked.h"
#include "lobby/levels/pop_up_game_unlock.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/lobby_fixture.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "platform/providers/simulated_adverts.h"

namespace vorandel {
namespace {

// The co_return makes this a coroutine, so it counts a payout when its body runs. The pointer has
// to stay valid until then.
Routine Note(int* count) {
    ++*count;
    co_return;
}

class LevelUp : public LobbyFixture {
protected:
    // The test plays the video, and gets its end as often and as late as it likes.
    LevelUp() {
        driver.Enter("Lampora");
        auto& onPrompt = dynamic_cast<SimulatedAdverts&>(Service<Adverts>()).onPrompt;
        // Removes the handlers already connected, so that a video has no other way to end than
        // through earnReward.
        onPrompt.DisconnectAll();
        // Keeps its own copy of the callback, which can therefore be called again after the video
        // is over.
        onPrompt.Connect([this](AdFormat, SimulatedAdverts::OnEnd onEnd) { earnReward = [onEnd] { onEnd(true); }; });
    }

    void Reach(int level) {
        SetLevel(level);
        PopUpLevelManager::StartShowLevelUp();
        Play("await collectLevelUp\nwait 0.4");
    }

    // Waits until the level pop-up is gone, and a little longer, so that the next announcement has
    // had time to open.
    void CollectAt(int level) {
        Reach(level);
        driver.Press("collectLevelUp");
        driver.WaitFor([] { return !PopUpLevelManager::HasInstance(); }, "the count");
        Play("wait 0.4");
    }

    bool AsksForReview() const { return driver.Sees(Localized("ESTA GOSTANDO DO VORANDEL?")); }

    Action earnReward;
};

TEST_F(LevelUp, NothingIsAnnouncedOverTheTitleScreenAfterALogout) {
    CollectAt(3);
    ASSERT_TRUE(PopUpGameUnlock::IsOpen());
    LoginManager::LogOut();
    // The guest button can be pressed only if no announcement covers the title screen.
    Play("wait 3\npress guest");
}

TEST_F(LevelUp, EachLevelAnnouncesWhatItBringsInOrder) {
    struct Case {
        int level;
        std::string machine, bet;
        Language language;
    };
    const Case cases[] = {{3, "Tessaron", "", Language::English},      {4, "", "20", Language::English},
                          {5, "", "", Language::Portuguese},           {6, "Corimba", "25", Language::Portuguese},
                          {10, "Farvelum2", "100", Language::Spanish}, {12, "", "200", Language::Spanish}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.level);
        LocalizationManager::SwitchLanguage(expected.language);
        // Moves the request for a review to the level at hand, so that each case ends with it.
        BingoConfig::Instance().rateUsLevel = expected.level;
        CollectAt(expected.level);
        if (!expected.machine.empty()) {
            // A new machine is announced first and holds back the bet, which in turn holds back
            // the review, as level 6 shows with all three.
            EXPECT_FALSE(MaxApostaUnlocked::IsOpen());
            EXPECT_EQ(Sent(expected.machine), 1);
            Play("press buttonClose\nwait 1.5");
        }
        if (!expected.bet.empty()) {
            ASSERT_TRUE(MaxApostaUnlocked::IsOpen());
            EXPECT_EQ(MaxApostaUnlocked::instance().textValue->text, expected.bet);
            EXPECT_FALSE(AsksForReview());
            Play("press buttonContinue\nwait 0.2");
        }
        EXPECT_TRUE(AsksForReview());
        Play("wait 0.4\npress no\nwait 0.4\npress no");
    }
    // Six levels at 150 each; three of them, 3, 6 and 10, brought a machine.
    EXPECT_EQ(Prefs::GetCreditos(), 1000 + 6 * 150);
    EXPECT_EQ(Sent("GameUnlockedTime"), 3);
}

TEST_F(LevelUp, AVideoDoublesTheRewardOnceAndLeavesThePendingWinOnShow) {
    Prefs::SetGanhoCache(70);
    Reach(5);
    Play("press buttonVideoAd\nwait 0.4\npress yes");
    // The reward arrives twice at once and a third time after the count. Only the first may pay:
    // 1000 + 2 * 150 = 1300, reported once.
    earnReward();
    earnReward();
    EXPECT_FALSE(driver.CanPress("collectLevelUp"));
    driver.Wait(3);
    earnReward();
    EXPECT_EQ(Prefs::GetCreditos(), 1300);
    EXPECT_EQ(Sent("on_level_up_double"), 1);
    EXPECT_TRUE(AsksForReview());
    // The stored win of 70 is separate from the level reward and must still be on show after the
    // count.
    EXPECT_EQ(TopHUD::instance().txtGanho->text, "70");
}

TEST_F(LevelUp, AVideoWithoutARewardLeavesTheOrdinaryOneAndALateRewardAddsNothing) {
    Reach(5);
    Play("press buttonVideoAd\nwait 0.4\npress yes\nwait 5\npress collectLevelUp");
    // The ordinary 150 has been collected by now, so a reward this late must not add the second
    // half.
    earnReward();
    driver.Wait(3);
    EXPECT_EQ(Prefs::GetCreditos(), 1150);
    EXPECT_TRUE(AsksForReview());
}

TEST_F(LevelUp, ACrashDuringTheCountKeepsTheReward) {
    Reach(2);
    // The restart falls into the running count. The full 150 must already be stored, not just the
    // part counted so far.
    Play("press collectLevelUp\nwait 0.3\nrestart\nenter Menu\nexpect creditos 1150\nagree");
}

TEST_F(LevelUp, PlayingTheNewMachinePaysTheStoredWinFirst) {
    Prefs::SetGanhoCache(100);
    BingoConfig::Instance().rateUsLevel = 3;
    CollectAt(3);
    // The coins are 1000 + 150 + 100, and the stored win is cleared in the same go, before the
    // scene changes. The restart at the end shows that it is not paid again.
    Play("press playButton\nexpect GanhoCache 0\nexpect creditos 1250\nwait 1");
    EXPECT_EQ(Scene(), "Lampora");
    // The announcement cannot be closed while the change of machine is on its way.
    EXPECT_FALSE(driver.CanPress("buttonClose"));
    driver.Wait(3);
    EXPECT_EQ(Scene(), "Tessaron");
    EXPECT_TRUE(AsksForReview());
    Play("restart\nenter Menu\nexpect creditos 1250\nagree");
}

TEST_F(LevelUp, PlayingTheNewMachineStartsAPayoutOnlyIfNoneIsRunning) {
    for (const bool wasPaying : {true, false}) {
        // Needed on each round, since the one before ends in the other machine.
        driver.Enter("Lampora");
        bool paying = wasPaying;
        int payouts = 0;
        CurrentMachine::Attach(World::Current().ActiveScene(),
                               {.payPendingWin = [&] { return Note(&payouts); }, .isPaying = [&] { return paying; }});
        CollectAt(3);
        Play("press playButton\nwait 3");
        // A payout already running holds the player in the old machine until it ends, and no
        // second one is started. Otherwise one payout is started and the change goes through.
        EXPECT_EQ(Scene(), wasPaying ? "Lampora" : "Tessaron");
        paying = false;
        driver.Wait(3);
        EXPECT_EQ(Scene(), "Tessaron");
        EXPECT_EQ(payouts, wasPaying ? 0 : 1);
    }
}
}  // namespace

}  // namespace vorandel
