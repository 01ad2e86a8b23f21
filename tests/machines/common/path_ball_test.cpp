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
    EXPECT_EQ(ball.txtNumero->node().rotation, 45);
}

}  // namespace
}  // namespace vorandel
