/*
 * Drives the interface as a player would: events are pushed into the application's input state,
 * the world steps, and the tests look at what the widgets did. Most tests click a point and read
 * back the name of the button that answered, where an empty name means that none did. They cover
 * which layer gets a click or the back key, how dragging differs from clicking, when the placed
 * tree is reused, and how text reaches a field.
 */
#include "engine/ui/input.h"

#include "engine/draw/canvas.h"
#include "engine/draw/placement.h"
#include "engine/engine_test.h"
#include "engine/ui/back_target.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace vorandel {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class Pointer : public EngineTest {
protected:
    void Send(InputEvent event) {
        AppState<Input>().Push(std::move(event));
        Step();
    }

    void Drag(Vec2 from, Vec2 to) {
        // Three events in three steps, with a single jump between the two points. With equal
        // points it is a click.
        Send({Kind::PointerDown, from});
        Send({Kind::PointerMove, to});
        Send({Kind::PointerUp, to});
    }

    // The name of the button that a click there presses.
    std::string Click(Vec2 point = {}) {
        // Cleared first, so that a click that nothing answers can't return the name from an
        // earlier one.
        clicked.clear();
        Drag(point, point);
        return clicked;
    }

    Button& AddNamedButton(Node& parent, const std::string& name) {
        Button& button = AddButton(parent, name, {}, {}, {200, 200});
        button.onClick.Connect([this, name] { clicked = name; });
        return button;
    }

    std::string clicked;
};

TEST_F(Pointer, ReachesWhatIsInFrontUnlessALayerBlocksIt) {
    Node& upper = AddNode();
    Canvas& upperCanvas = upper.Add<Canvas>(10);
    Button& front = AddNamedButton(upper, "front");
    AddNamedButton(AddNode(), "back");
    EXPECT_EQ(Click(), "front");

    front.interactable = false;
    // A button that can't be pressed still stops the click, which doesn't fall through to the one
    // behind.
    EXPECT_EQ(Click(), "");
    front.node().position.x = 400;
    EXPECT_EQ(Click(), "back");
    upperCanvas.blocksInput = true;
    // The canvas blocks the whole picture, even here, where its button has moved away from the
    // point.
    EXPECT_EQ(Click(), "");
    upperCanvas.SetEnabled(false);
    EXPECT_EQ(Click(), "back");
}

TEST_F(Pointer, OfTwoPopUpsTheOneShownLastIsInFront) {
    Node &first = AddNode(), &second = AddNode();
    AddNamedButton(first, "first");
    AddNamedButton(second, "second");
    Canvas& canvas = first.Add<Canvas>(1, true);
    second.Add<Canvas>(1, true);
    EXPECT_EQ(Click(), "second");
    // Both canvases have order 1, and the tie goes to the one enabled last, so switching this one
    // off and on brings it forward.
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    EXPECT_EQ(Click(), "first");
}

TEST_F(Pointer, TheBackKeyGoesToTheFrontMostTargetAndToTheSceneOnlyWithoutOne) {
    const auto pressBack = [this] {
        clicked.clear();
        Send({Kind::Key, {}, std::string(kBackKey)});
        // KeyDown still reports the key after the step only if no target took it. An empty result
        // means that the key was swallowed without a press.
        return Input::KeyDown(kBackKey) ? "scene" : clicked;
    };
    Node& upper = AddNode();
    Canvas& upperCanvas = upper.Add<Canvas>(10);
    Button& front = AddNamedButton(upper, "front");
    Button& back = AddNamedButton(AddNode(), "back");
    EXPECT_EQ(pressBack(), "scene");
    PressOnBack(front);
    PressOnBack(back);
    EXPECT_EQ(pressBack(), "front");
    front.interactable = false;
    EXPECT_EQ(pressBack(), "");
    // Only the back target goes, not the button, and the key then passes to the next target.
    front.node().Get<BackTarget>()->SetEnabled(false);
    EXPECT_EQ(pressBack(), "back");
    upperCanvas.blocksInput = true;
    EXPECT_EQ(pressBack(), "");
    upperCanvas.SetEnabled(false);
    back.node().SetActive(false);
    EXPECT_EQ(pressBack(), "scene");
}

TEST_F(Pointer, MasksAndGroupsLimitWhatCanBePressed) {
    Node& window = AddNode({}, {100, 100});
    window.Add<Mask>(50);
    AddNamedButton(window, "button");
    EXPECT_EQ(Click({45, 0}), "button");
    // This point is inside the window's 100 by 100 square, but about 64 from its centre, outside
    // the mask's rounding of 50.
    EXPECT_EQ(Click({45, 45}), "");
    window.Add<CanvasGroup>().interactable = false;
    EXPECT_EQ(Click(), "");
}

TEST_F(Pointer, AButtonCoveredBeforeTheReleaseIsNotPressed) {
    AddNamedButton(AddNode(), "button");
    Send({Kind::PointerDown, {}});
    // Nothing is drawn on the new canvas; its being in front at the release is enough to cancel
    // the press.
    AddNode().Add<Canvas>(1, true);
    Send({Kind::PointerUp, {}});
    EXPECT_EQ(clicked, "");
}

TEST_F(Pointer, ADragScrollsInsteadOfPressingAndSpringsBackFromTheEnd) {
    ScrollView& view = AddNode({}, {400, 200}).Add<ScrollView>();
    view.content = &view.node().AddChild("content", {}, {800, 200});
    view.horizontal = true;
    view.inertia = false;
    AddNamedButton(*view.content, "tile");
    view.SetHorizontalNormalizedPosition(0);

    // The tile spans 100 to 300 before the drag and 0 to 200 after it, so press and release are
    // both on it and only the movement prevents a click. The content has 800 - 400 = 400 to
    // travel, so 100 of it is 0.25.
    Drag({150, 0}, {50, 30});
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(view.content->position, (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0.25f);
    EXPECT_EQ(Click({100, 0}), "tile");

    // Moves the content 500 to the right with only 100 left to go, so it passes its start and has
    // to spring back.
    Drag({-100, 0}, {400, 0});
    EXPECT_LT(view.NormalizedPosition().x, 0);
    Step(60);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0);
}

class Mover final : public Component {
    void OnUpdate() override { node().position.x += 1; }
};

// The picture and the pointer share one placement of the tree until it changes, or until code runs that may change it.
TEST_F(Pointer, TheTreeIsPlacedAgainOnlyAfterItMayHaveChanged) {
    Button& button = AddNamedButton(AddNode(), "button");
    Node& other = AddNode();
    other.Add<CanvasGroup>();
    Step();
    const auto placed = PlacedNodes(world.Root());
    Input::NodeAt({});
    Step(2);
    EXPECT_EQ(PlacedNodes(world.Root()), placed) << "nothing ran";

    const std::pair<std::string, std::function<void()>> changes[] = {
        {"a step with a handler", [&] { Click(); }},
        {"a node added", [&] { other.AddChild("child"); }},
        {"a component added", [&] { other.Add<Mover>(); }},
        {"a step with an update", [&] { Step(); }},
        {"a component disabled", [&] { button.SetEnabled(false); }},
        {"a node hidden", [&] { button.node().SetActive(false); }},
    };
    // The changes build on each other, so their order matters: the click needs the button still
    // enabled, and the step with an update needs the Mover added just before it.
    for (const auto& [what, change] : changes) {
        const auto before = PlacedNodes(world.Root());
        change();
        EXPECT_NE(PlacedNodes(world.Root()), before) << what;
    }
    const auto moved = PlacedNodes(world.Root());
    ASSERT_EQ(moved->size(), 1);
    EXPECT_EQ(moved->front().transform.origin.x, other.position.x);
    // Makes sure that the node did move; otherwise the comparison above could hold with both at 0.
    EXPECT_GT(other.position.x, 0);
    EXPECT_EQ(PlacedNodes(world.Root()), moved) << "a query again";
}

TEST_F(Pointer, TogglesAndSlidersReportChanges) {
    Toggle& toggle = AddNode({0, 200}, {50, 50}).Add<Toggle>();
    toggle.onGraphic = &toggle.node().AddChild("tick");
    Slider& slider = AddNode({}, {200, 40}).Add<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Connect([&](float value) { values.push_back(value); });

    Click({0, 200});
    EXPECT_TRUE(toggle.isOn());
    Click({0, 200});
    EXPECT_FALSE(toggle.isOn() || toggle.onGraphic->activeSelf());
    // The track runs from -100 to 100, so -50 gives 50 / 200 = 0.25, and 500 is held at 1 although
    // the pointer has left the slider. The release changes nothing and reports no third value.
    Drag({-50, 0}, {500, 100});
    EXPECT_THAT(values, ElementsAre(0.25f, 1.0f));
}

TEST_F(Pointer, AFieldEditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    InputField* field = nullptr;
    world.ActiveScene().Instantiate("field", [&](Node& node) {
        node.size = {300, 50};
        field = &node.Add<InputField>();
        field->label = &AddText(node, "", {});
        field->characterLimit = 4;
        field->SetText("old");
    });
    // Without the keyboard the field ignores this. After the click, typing replaces "old" and
    // stops at four characters, which are five bytes because "ã" takes two.
    Send({Kind::Text, {}, "x"});
    Click();
    Send({Kind::Text, {}, "Joãozinho"});
    EXPECT_EQ(field->text(), "João");
    Send({Kind::Key, {}, "backspace"});
    Send({Kind::Key, {}, "backspace"});
    EXPECT_EQ(field->text(), "Jo");

    // A slow frame hands over several keystrokes at once.
    AppState<Input>().Push({Kind::Text, {}, "hn"});
    // In order, "Jo" grows to "John", three presses leave "J", and the last event makes it "Jú".
    // Were the presses merged into one, "Johú" would remain.
    for (int presses = 0; presses < 3; ++presses) AppState<Input>().Push({Kind::Key, {}, "backspace"});
    Send({Kind::Text, {}, "ú"});
    Step(3);
    // The field ends at x = 150, so this click takes the keyboard from it and the "x" is dropped.
    Click({500, 0});
    Send({Kind::Text, {}, "x"});
    EXPECT_EQ(field->text(), "Jú");
}

}  // namespace
}  // namespace vorandel
