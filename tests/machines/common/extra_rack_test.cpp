/*
 * Fills a rack of three balls slot by slot, through bought and unbought puts, and checks which
 * ball each put returns, what colour it has and what happens when the rack is full or cleared. The
 * fixture hangs the balls and the free mark under one parent and supplies the place callback,
 * which sets position, number and visibility at once, so no time has to pass.
 */
#include "machines/common/extra_rack.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "machines/common/path_ball.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

// Three slots; the rack's balls come out as a machine would show them.
struct ExtraRackTest : testing::Test, BareScene {
    ExtraRackTest() {
        Node& parent = NewNode("rack");
        for (const float x : {-40.0f, 0.0f, 40.0f}) {
            rack.slots.push_back({x, 10});
            rack.balls.push_back(&AddBall(parent, BallSize::Small));
        }
        rack.freeMark = &parent.AddChild("free");
        rack.freeMark->SetActive(false);
        rack.place = [](PathBall& ball, Vec2 at, int number) {
            ball.node().position = at;
            ball.setNum(number);
            ball.node().SetActive(true);
        };
    }

    ExtraRack rack;
};

TEST_F(ExtraRackTest, FillsItsSlotsInOrderBoughtBallsLitAndTheRestDimmedUntilItIsFull) {
    // Numbered directly, without the rack, to get the colour of a lit 61; the balls compared with
    // it below carry 61 too.
    rack.balls[2]->setNum(61);
    const Color lit = rack.balls[2]->body->color;
    EXPECT_EQ(rack.Put(61), rack.balls[0]);
    EXPECT_EQ(rack.PutUnbought(61), rack.balls[1]);
    EXPECT_EQ(rack.balls[1]->node().position, rack.slots[1]);
    EXPECT_EQ(rack.balls[1]->txtNumero->text, "61");
    EXPECT_EQ(rack.balls[0]->body->color, lit);
    EXPECT_NE(rack.balls[1]->body->color, lit);
    EXPECT_NE(rack.Put(3), nullptr);
    EXPECT_TRUE(rack.Full());
    // With all three slots taken, both kinds of put return null and leave the last ball at 3.
    EXPECT_EQ(rack.Put(4), nullptr);
    EXPECT_EQ(rack.PutUnbought(5), nullptr);
    EXPECT_EQ(rack.balls[2]->txtNumero->text, "3");

    rack.MarkFree(2);
    EXPECT_TRUE(rack.freeMark->activeSelf());
    EXPECT_EQ(rack.freeMark->position, rack.slots[2]);

    rack.Clear();
    EXPECT_EQ(rack.Filled(), 0);
    EXPECT_FALSE(rack.freeMark->activeSelf());
    for (const PathBall* ball : rack.balls) EXPECT_FALSE(ball->node().activeSelf());
    // A ball dimmed in the last offer shows lit again once it is bought.
    rack.Put(9);
    // The 9 took slot 0, so this 61 lands on balls[1], which PutUnbought dimmed above.
    rack.Put(61);
    EXPECT_EQ(rack.balls[1]->body->color, lit);
}

}  // namespace
}  // namespace vorandel
