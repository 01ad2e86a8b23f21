/*
 * Builds small node trees in a bare scene, lets simulated time pass and checks what the helpers
 * left behind in positions, flags and callback counts. Effects that run over time are sampled
 * partway and again after their end, so the order of the Pass calls and the checks matters.
 * Several tests also destroy nodes or reload the scene to see that running work copes with it.
 */
#include <gmock/gmock.h>

#include "engine/draw/canvas.h"
#include "engine/draw/placement.h"
#include "foundation/girar.h"
#include "foundation/legacy/node_extras.h"
#include "foundation/legacy/routine_extras.h"
#include "foundation/legacy/screen_anim_utils.h"
#include "foundation/legacy/small_components.h"
#include "foundation/legacy/tradutores.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

using namespace TransformExtensions;

class SceneExtrasTest : public testing::Test, protected BareScene {};

TEST_F(SceneExtrasTest, ARepetitionEndsByItsTimeOrByItsCondition) {
    auto& owner = NewNode().Add<Component>();
    for (const auto& [exits, expected] : {std::pair{false, "(uuuuT)"}, {true, "(C)"}}) {
        std::string trace;
        // Builds callbacks that append one letter each. They hold a reference to trace, which
        // lives for one turn of the loop, so the repetition has to end within that turn.
        const auto note = [&](char what) { return [&trace, what] { trace += what; }; };
        ExecuteEach(owner, {.step = 0.5f,
                            .maxTime = 1,
                            .OnEnter = note('('),
                            .OnUpdate = note('u'),
                            .ExitCondition = [exits] { return exits; },
                            .OnExitCondition = note('C'),
                            .OnExitMaxTime = note('T'),
                            .OnExit = note(')')});
        // Only the enter callback runs inside the call itself; the rest needs time to pass.
        EXPECT_EQ(trace, "(");
        Pass(3);
        // A condition that already holds ends the repetition before a first update, and the
        // time-out callback is then left out. OnExit closes both traces.
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(SceneExtrasTest, TheTreeCanBeWalkedAndChanged) {
    Node& top = NewNode("top");
    Node& leaf = SpawnChildComponent<Text>(top.AddChild("middle", {5, 0})).node();
    EXPECT_EQ(GetPath(leaf), "top/middle/Text");
    EXPECT_EQ(GetPath(leaf, "top"), "middle/Text");

    // The leaf stood at (5, 0) through its parent, and must stay there although top moves by (100,
    // 100).
    SetPositionWithoutModifyingChildren(top, {100, 100});
    EXPECT_EQ(leaf.WorldPosition(), (Vec2{5, 0}));
    leaf.size = {10, 4};
    RectSizeExtensions::SetTopLeftPosition(leaf, {0, 0});
    // The position is the centre and y points up, so a 10 by 4 node with its top left corner at
    // the origin sits at (5, -2).
    EXPECT_EQ(leaf.position, (Vec2{5, -2}));

    const Handle<Node> doomed = leaf;
    DestroyChildren(top);
    // The count drops at once, while the handle is checked only after a step.
    EXPECT_EQ(top.ChildCount(), 0);
    world.Step();
    EXPECT_FALSE(doomed);
}

TEST_F(SceneExtrasTest, AWindowSlidesInAndOutAndKeepsItsPlace) {
    auto& canvas = NewNode().Add<Canvas>();
    const Vec2 home{10, 20};
    Node& window = canvas.node().AddChild("window", home);
    int completed = 0;
    // The slide takes half a second, so the first check sees it under way and the second, at 0.75,
    // sees it finished. The window and its canvas must both be off by then.
    ScreenAnimUtils::HideScreenAsWindow(window, {0, 1}, 0.5f, [&] { ++completed; });
    Pass(0.25);
    EXPECT_LT(window.position.y, -300);
    Pass(0.5);
    EXPECT_FALSE(window.activeSelf() || canvas.enabled());

    ScreenAnimUtils::ShowScreenAsWindow(window, 0.5f, {}, [&] { ++completed; });
    // The window enters from above its original place, not from where the hiding left it, so home
    // has to survive the hide.
    EXPECT_EQ(window.position, home + (Vec2{0, 720}));
    Pass(0.75);
    EXPECT_TRUE(window.activeSelf() && canvas.enabled());
    EXPECT_EQ(window.position, home);

    ScreenAnimUtils::HideScreenAsFade(window, 5, [&] { ++completed; });
    // The reload cuts a five second fade short. Its completion must still be called, which brings
    // the count to three after the hide and the show.
    ReloadScene();
    Pass(0.25);
    EXPECT_EQ(completed, 3);
}

TEST_F(SceneExtrasTest, SmallComponentsRunByThemselves) {
    device.language = "French";
    Node& shop = NewNode();
    auto& label = shop.AddChild("txtprice_buy6").Add<Text>();
    auto& blinker = shop.Add<BrinkText>();
    blinker.t_text = &label;
    blinker.delay = 0.5f;
    shop.Add<TradutorBuy>();
    shop.Add<Girar>(90.0f);

    Pass(0.25);
    EXPECT_EQ(label.text, "$ 89,99");
    EXPECT_EQ(label.style.color, kBlack);
    Pass(0.5);
    // With a delay of 0.5 the colour is still black at 0.25 and has changed by 0.75.
    EXPECT_EQ(label.style.color, Rgb(0xff0000));
    // 90 degrees a second over 0.75 seconds give 67.5.
    EXPECT_NEAR(shop.rotation, 67.5f, 0.01f);
}

TEST_F(SceneExtrasTest, AutoEnableAnswersOnlyToItsOwnTag) {
    Node& masked = world.ActiveScene().AddChild("masked", {}, {50, 50});
    masked.Add<Mask>();
    Node& ball = masked.AddChild("ball", {}, {10, 10});
    ball.tag = "ball";
    auto& image = ball.Add<Image>();
    image.SetEnabled(false);
    ball.Add<AutoEnable>();

    for (const std::string tag : {"wall", "ball"}) {
        Node& visitor = world.ActiveScene().AddChild("a " + tag, {}, {10, 10});
        visitor.tag = tag;
        visitor.Add<Collider>();
        Pass(0.1);
        // The visitor is moved off the ball before the checks, so whatever the contact switched on
        // has to stay on without it.
        visitor.position.x = 100;
        Pass(0.1);
        // The wall comes first and must leave the image off and the clip in place. The ball then
        // enables the image and frees it from the mask.
        EXPECT_EQ(image.enabled(), tag == "ball");
        EXPECT_EQ(PlaceNodes(world.Root()).back().clip == nullptr, tag == "ball");
    }
    // Both visitors are logged, whether or not their tag matches.
    EXPECT_THAT(log, testing::ElementsAre("a wall", "a ball"));
}

}  // namespace
}  // namespace vorandel
