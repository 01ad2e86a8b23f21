#include "engine/ui/input.h"

#include "engine/draw/canvas.h"
#include "engine/engine_test.h"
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
        Send({Kind::PointerDown, from});
        Send({Kind::PointerMove, to});
        Send({Kind::PointerUp, to});
    }

    // The name of the button that a click there presses.
    std::string Click(Vec2 point = {}) {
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
    EXPECT_EQ(Click(), "");
    front.node().position.x = 400;
    EXPECT_EQ(Click(), "back");
    upperCanvas.blocksInput = true;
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
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    EXPECT_EQ(Click(), "first");
}

TEST_F(Pointer, MasksAndGroupsLimitWhatCanBePressed) {
    Node& window = AddNode({}, {100, 100});
    window.Add<Mask>(50);
    AddNamedButton(window, "button");
    EXPECT_EQ(Click({45, 0}), "button");
    EXPECT_EQ(Click({45, 45}), "");
    window.Add<CanvasGroup>().interactable = false;
    EXPECT_EQ(Click(), "");
}

TEST_F(Pointer, AButtonCoveredBeforeTheReleaseIsNotPressed) {
    AddNamedButton(AddNode(), "button");
    Send({Kind::PointerDown, {}});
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

    Drag({150, 0}, {50, 30});
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(view.content->position, (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0.25f);
    EXPECT_EQ(Click({100, 0}), "tile");

    Drag({-100, 0}, {400, 0});
    EXPECT_LT(view.NormalizedPosition().x, 0);
    Step(60);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 0);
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
    Send({Kind::Text, {}, "x"});
    Click();
    Send({Kind::Text, {}, "Joãozinho"});
    EXPECT_EQ(field->text(), "João");
    Send({Kind::Key, {}, "backspace"});
    Send({Kind::Key, {}, "backspace"});
    EXPECT_EQ(field->text(), "Jo");

    // A slow frame hands over several keystrokes at once.
    AppState<Input>().Push({Kind::Text, {}, "hn"});
    for (int presses = 0; presses < 3; ++presses) AppState<Input>().Push({Kind::Key, {}, "backspace"});
    Send({Kind::Text, {}, "ú"});
    Step(3);
    Click({500, 0});
    Send({Kind::Text, {}, "x"});
    EXPECT_EQ(field->text(), "Jú");
}

}  // namespace
}  // namespace vorandel
