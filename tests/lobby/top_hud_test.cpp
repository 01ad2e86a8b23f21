/*
 * Feeds wins, experience and scene changes to the lobby's top bar and reads back its labels, the
 * stored balance, the paying sound and the messages sent. PagaGanho starts a count that runs over
 * later steps, so the tests advance the driver and use isPaying to see whether a count is still
 * on. The expected balances rest on an opening 1000 coins plus the payments made so far.
 */
#include "lobby/top_bar/top_hud.h"

#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/lobby_fixture.h"

namespace vorandel {
namespace {

class TopBar : public LobbyFixture {
protected:
    static TopHUD& Bar() { return TopHUD::instance(); }

    // Each amount that the win display shows until the counts have ended.
    std::string WatchCount() {
        std::string last, shown;
        for (; Bar().isPaying(); driver.Step()) {
            // std::exchange returns the old text by value, while the right-hand `last` is a
            // reference that by then holds the new text, so an amount is noted once, when it
            // changes.
            if (std::exchange(last, Bar().txtGanho->text) != last) shown += last + " ";
        }
        return shown;
    }
};

TEST_F(TopBar, ACountSlowsDownAndEndsExactlyOnTheBalance) {
    // A count drops by the largest of 1000, 500, 100, 50, 10 and 1 that is below what is left, and
    // the last coin goes by itself: 1662 loses 1000, 500, 100, 50, 10, 1 and 1.
    const std::pair<int, const char*> counts[] = {
        {0, ""}, {1001, "1 0 "}, {1662, "662 162 62 12 2 1 0 "}, {100, "50 40 30 20 10 9 8 7 6 5 4 3 2 1 0 "}};
    for (const auto& [ganho, shown] : counts) {
        Bar().PagaGanho(ganho);
        EXPECT_EQ(WatchCount(), shown);
    }
    EXPECT_EQ(Bar().txtCreditos->text, "3.763");

    Play("coins 2147483000");
    // Just 647 more coins fit into a 32-bit int, so the balance stops at its maximum instead of
    // wrapping.
    Bar().PagaGanho(5001);
    EXPECT_EQ(Bar().txtCreditos->text, "2.147.483.647");
}

TEST_F(TopBar, APaymentIsCreditedOnceWhereverACrashCutsItsCount) {
    int expected = Prefs::GetCreditos();
    for (const char* scene : {"Menu", "Lampora"}) {
        for (const int steps : {1, 2, 30}) {
            driver.Enter(scene);
            Bar().PagaGanho(150);
            expected += 150;
            for (int step = 0; step < steps; ++step) driver.Step();
            ASSERT_TRUE(Bar().isPaying());
            Play("restart\nenter Menu\nagree");
            EXPECT_EQ(Prefs::GetCreditos(), expected) << scene << ", step " << steps;
        }
    }
}

TEST_F(TopBar, AMachineKeepsAPaymentInItsBatchAndHearsWhenItIsCounted) {
    driver.Enter("Grimsel");
    std::vector<int> finished;
    CurrentMachine::Attach(World::Current().ActiveScene(),
                           {.onFinishPaying = [&](int amount) { finished.push_back(amount); }});
    Bar().PagaGanho(2001);
    EXPECT_THAT(finished, testing::IsEmpty());
    driver.Wait(1);
    // 1000 + 2001 = 3001, just past the milestone.
    EXPECT_EQ(Sent("reach_coins_3000"), 1);
    EXPECT_EQ(Sent("AddUserVirtualCurrency"), 0);

    driver.Enter("Menu");
    exchanges.clear();
    Bar().PagaGanho(5);
    Play("wait 1\nagree");
    EXPECT_EQ(Sent("AddUserVirtualCurrency"), 1);
    EXPECT_THAT(finished, testing::ElementsAre(2001));
}

TEST_F(TopBar, TwoCountsLastUntilBothEndEvenIfTheirCallerIsGone) {
    auto& caller = World::Current().ActiveScene().AddChild("caller").Add<Component>();
    caller.StartRoutine(Bar().Pagando(100));
    Bar().PagaGanho(2);
    caller.node().Destroy();
    driver.Wait(0.5);
    EXPECT_TRUE(Bar().isPaying());
    EXPECT_TRUE(SoundManager::instance().paga->IsPlaying());
    driver.Wait(1);
    EXPECT_FALSE(Bar().isPaying());
    EXPECT_FALSE(SoundManager::instance().paga->IsPlaying());
    EXPECT_EQ(Bar().txtCreditos->text, "1.102");
}

TEST_F(TopBar, TheLevelBarRunsThroughALevel) {
    const PlayerLevel& level = *Bar().playerLevel;
    Prefs::SetExperience(190.5f);
    // The animation starts before the experience is added, so the labels still read 190.5 as level
    // 2. The end, 250.5, is level 3 at 50.5%, as these levels are 100 points wide.
    Bar().StartLerpXp(60);
    Prefs::AddExperience(60);
    EXPECT_EQ(level.txtLvl->text + " " + level.txtPct->text, "2 90.50%");
    driver.Wait(0.6);
    EXPECT_EQ(level.txtLvl->text + " " + level.txtPct->text, "3 50.50%");
    EXPECT_FLOAT_EQ(level.sldLevel->fillAmount, 0.505f);
}

TEST_F(TopBar, AMachineLeftInMidRoundDoesNotKeepTheButtonsLocked) {
    driver.Enter("Lampora");
    Bar().config->interactable = Bar().plusCoins->interactable = false;
    TopHUD::ExitGame();
    driver.UntilPressable("config");
    EXPECT_TRUE(driver.CanPress("plusCoins"));
}
}  // namespace

}  // namespace vorandel
