/*
 * Checks how a card spaces out its prize shows in time. The test card replaces the show with a
 * record of the prize and a pause, and the driver moves time on between the checks. A prize that
 * arrives during a pause waits in the queue, stopping the show lets the next one in, and a reset
 * empties the queue.
 */
#include "bingo/cartela.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "lab/driver.h"

namespace vorandel {
namespace {

// Each prize is on show for as many seconds as its number.
class QueueingCard final : public Cartela {
public:
    std::vector<int> shown;

    void ShowPremio(int prize) override {
        if (inPause()) return QueuePremio(prize, 1);
        shown.push_back(prize);
        AddPause(static_cast<float>(prize));
        Premio = node().AddChild("celebration");
    }

    void check(const CardReport&) override {}
    void ShowRefresh(const CardReport&) override {}
};

class CartelaTest : public testing::Test {
protected:
    lab::Driver driver;
    QueueingCard& card = World::Current().ActiveScene().AddChild("card").Add<QueueingCard>();
};

TEST_F(CartelaTest, PausesRunOneAfterAnother) {
    card.AddPause(1);
    card.AddPause(0);
    card.AddPause(1);
    // The pauses add up to 1 + 0 + 1 = 2 seconds: still paused at 1.95, free at 2.05.
    driver.Wait(1.95);
    EXPECT_TRUE(card.inPause());
    driver.Wait(0.1);
    EXPECT_FALSE(card.inPause());
}

TEST_F(CartelaTest, QueuedPrizesShowInTurnAndStoppingOneReleasesTheDraw) {
    for (const int prize : {9, 2, 3}) card.ShowPremio(prize);
    driver.Wait(2.5);
    EXPECT_TRUE(card.IsPlayingPremioAnimation());
    card.StopPremioAnimation();
    EXPECT_FALSE(card.IsPlayingPremioAnimation());
    EXPECT_FALSE(card.inPause());

    driver.Wait(0.6);
    EXPECT_THAT(card.shown, testing::ElementsAre(9, 2));
    driver.Wait(3);
    EXPECT_THAT(card.shown, testing::ElementsAre(9, 2, 3));
}

TEST_F(CartelaTest, ResetDropsWhatTheLastGameLeftWaiting) {
    for (const int prize : {2, 3}) card.ShowPremio(prize);
    card.Reset();
    // Prize 3 was queued at the reset. The new pause ends after 5 of the 7 seconds waited, so 3
    // would have had time to show.
    card.AddPause(5);
    driver.Wait(4);
    EXPECT_TRUE(card.inPause());
    driver.Wait(3);
    EXPECT_THAT(card.shown, testing::ElementsAre(2));
}

}  // namespace
}  // namespace vorandel
