/*
 * Tests small slot components on nodes of the current world: controllers that set an animator's
 * state, the lookup of the line heads, and the drawing of lines. A lab::Driver advances or renders
 * the scene between the calls and the checks. Results are read back from the animator, the node's
 * scale, the list of heads or single pixels of a rendered picture.
 */
#include "slot/legacy/minor_components.h"

#include <gtest/gtest.h>

#include "engine/draw/bitmap.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "foundation/screens/game_screen.h"
#include "lab/driver.h"
#include "slot/legacy/line_tools.h"
#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

TEST(SlotMinorComponents, PlayerControllersHoldTheirAnimatorsState) {
    lab::Driver driver;
    Node& first = World::Current().ActiveScene().AddChild("first");
    Node& second = World::Current().ActiveScene().AddChild("second");
    const Animator& plain = first.Add<Animator>();
    const Animator& paired = second.Add<Animator>();
    auto& player = first.Add<PlayerController>();
    auto& player3 = second.Add<PlayerController3>();
    driver.Step();

    // Slot 4 gives state 4 on one controller and 9 on the other, which is also given -1. Animating
    // then raises either state by one, to 5 and 10.
    player.setSlot(4);
    player3.setSlot(4, -1);
    EXPECT_EQ(plain.GetInteger("state"), 4);
    EXPECT_EQ(paired.GetInteger("state"), 9);
    player.animate();
    player3.animate(true);
    driver.Step();
    EXPECT_EQ(plain.GetInteger("state"), 5);
    EXPECT_EQ(paired.GetInteger("state"), 10);

    for (const char* direction : {"left", "right", "right", "up"}) player.changeDirection(direction);
    EXPECT_EQ(first.scale.x, -1);
}

TEST_F(SlotTest, TheLinesHeadsCanBeFoundByName) {
    LineController& lines = *game().lineController;
    // Emptying the list first makes the comparison prove that SetupLines filled it again, with the
    // same heads in the same order.
    const auto wired = std::exchange(lines.lineHeads, {});
    LineTools::SetupLines(lines, World::Current().ActiveScene());
    EXPECT_EQ(lines.lineHeads, wired);
}

TEST(DrawLiner, DrawsARectanglesRisingDiagonalAndALineInTheColourOfItsHead) {
    struct Bars final : Visual {
        const Image* head = nullptr;

        void Paint(Painter& painter) override {
            DrawLiner::DrawLine(painter, Rect{{0, 0}, {200, 200}}, Rgb(0xff0000), 8);
            LineTools::DrawLine(painter, *head, std::array<Vec2, 3>{{{-200, 0}, {-100, 0}, {-100, 100}}});
        }
    };
    lab::Driver driver;
    Node& node = World::Current().ActiveScene().AddChild("bar");
    AddCanvas(node, ScreenLayer::Loading);
    node.Add<Bars>().head = &AddImage(node, Sprite::Solid(), {}, Uniform(2), LineTools::getColor(255, 0, 0));
    const Bitmap picture = driver.Picture();
    const auto isRed = [&picture](float x, float y) {
        const Vec2 pixel = DrawLiner::TransformPoint({x, y});
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) == 0xffff0000;
    };
    EXPECT_TRUE(isRed(100, 100));
    EXPECT_FALSE(isRed(100, 80));
    EXPECT_FALSE(isRed(100, -100));
    EXPECT_TRUE(isRed(-150, 0) && isRed(-100, 50));
    // A straight stroke from the first point to the last would cross (-150, 50), so this check
    // tells the bent line from its chord.
    EXPECT_FALSE(isRed(-150, 50));
}

}  // namespace
}  // namespace vorandel
