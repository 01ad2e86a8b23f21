/*
 * Checks the number a ball shows, how it comes to rest with and without a path, and the paths that
 * PathIntoMiddleFedRow lays for a row of slots. The balls live in a bare scene whose time moves
 * through Pass. An empty myPath is a valid state: such a ball counts as finished where it stands.
 */
#include "machines/common/path_ball.h"

#include <gtest/gtest.h>

#include "engine/draw/text.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

struct PathBallTest : testing::Test, BareScene {
    PathBall& ball = AddBall(NewNode("rack"), BallSize::Small);
};

TEST_F(PathBallTest, ShowsOnlyWhatFitsOnABall) {
    // Numbers are clamped to 1 to 99 for display: -4 shows 1 and 123 shows 99.
    for (const auto& [number, shown] : {std::pair{0, "1"}, {-4, "1"}, {1, "1"}, {95, "95"}, {99, "99"}, {123, "99"}}) {
        ball.setNum(number);
        EXPECT_EQ(ball.txtNumero->text, shown) << number;
    }
}

TEST_F(PathBallTest, ABallWithoutAPathRestsWhereItIs) {
    ball.node().SetActive(true);
    ball.node().position = {40, -20};
    ball.restAngle = 45;
    ball.setNum(7);
    ball.Launch();
    Pass(0.5);
    EXPECT_TRUE(ball.terminou());
    EXPECT_EQ(ball.node().position, (Vec2{40, -20}));
    // The resting tilt is read from the number's node, not from the ball's own.
    EXPECT_EQ(ball.txtNumero->node().rotation, 45);
}

TEST(MiddleFedRow, FillsFromTheLeftAndNoBallRollsThroughAnother) {
    constexpr int kSlots = 10;
    constexpr float kPitch = 40;
    // Starts far to the left of the row, so that slot 0 passes the comparison too.
    float lastRest = -1000;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::vector<Vec2> path = PathIntoMiddleFedRow(slot, kSlots, kPitch, -25);
        ASSERT_FALSE(path.empty());
        EXPECT_GT(path.back().x, lastRest) << slot;
        lastRest = path.back().x;
        // Along the row, the path passes no ball that came before it.
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            // std::minmax returns references here; they stay valid because both arguments are
            // elements of path, not temporaries.
            const auto [low, high] = std::minmax(path[leg - 1].x, path[leg].x);
            for (int earlier = 0; earlier < slot; ++earlier) {
                const float rest = PathIntoMiddleFedRow(earlier, kSlots, kPitch, -25).back().x;
                // A resting ball blocks half a pitch, 20, beyond either end of a leg: a leg from 0
                // to 60 would hit a ball at 70 but not one at 80.
                EXPECT_FALSE(rest > low - kPitch / 2 && rest < high + kPitch / 2) << slot << " passes " << earlier;
            }
        }
    }
    // The last slot rests at 40 * 9 / 2 = 180.
    EXPECT_EQ(lastRest, kPitch * (kSlots - 1) / 2);
}

// A ball that drops into its place spins on for a moment once it is there, whether it was put there or rolled there,
// and then rests tilted.
TEST_F(PathBallTest, ABallThatSettlesSpinsForAMomentWhereItComesToRestAndThenRestsAtItsAngle) {
    ball.node().SetActive(true);
    ball.settleSpin = 90;
    ball.settleSeconds = 0.1;
    ball.restAngle = 30;
    for (const bool rolls : {false, true}) {
        SCOPED_TRACE(rolls ? "rolled" : "put");
        ball.node().position = {};
        ball.myPath = rolls ? std::vector<Vec2>{{0, 3}} : std::vector<Vec2>{};
        ball.setNum(7);
        if (rolls) {
            // Only the rolling ball is launched and awaited; for the one put in place, setNum is
            // enough to start the spin.
            ball.Launch();
            while (!ball.terminou()) Pass(kStepSeconds);
        }
        // A reference, so that each read in the loop gets the rotation of that moment.
        const float& angle = ball.txtNumero->node().rotation;
        int turns = 0;
        for (int step = 0; step < 30; ++step) {
            const float before = angle;
            Pass(kStepSeconds);
            // Counts the steps that changed the angle, without the one that lands on the resting
            // 30.
            turns += angle != before && angle != 30;
        }
        EXPECT_NEAR(turns, 6, 1);
        EXPECT_EQ(angle, 30);
        EXPECT_TRUE(ball.terminou());
    }
}

}  // namespace
}  // namespace vorandel
