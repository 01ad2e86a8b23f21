/*
 * Constructing a stage puts the canvas, music, backdrop, effects, title and hint under the game's
 * node and stores the ones the game needs later in its public pointers. The scene builders then
 * call the other methods to add signs, sounds, pictures and things to pick from, and keep the
 * returned pointers in the game themselves. They hold the stage as a local variable, so nothing
 * may rely on it once the scene is built. Pictures and animations fetched through it are also
 * handed to the preloader on the root.
 */
#include "slot/bonus/bonus_stage.h"

#include "engine/draw/canvas.h"
#include "engine/motion/tween.h"
#include "engine/ui/back_target.h"
#include "slot/slot_look.h"

namespace vorandel {
namespace {

constexpr char kFolder[] = "slot/bonus/";
constexpr float kEntranceSeconds = 0.5f;
constexpr float kEntranceStagger = 0.05f;
constexpr float kDriftSeconds = 2.4f;

void BuildEffects(Node& effects, BonusGame& game) {
    // Higher than the order 1 of the plates and of the cauldron game's pots and numbers, so that
    // coins and confetti pass in front of them.
    effects.sortingOrder = 2;
    game.sparks = &AddSparks(effects, 1.4f);
    game.coins = &kit::CoinBurst(effects, {}, 18);
    game.confetti = &kit::Confetti(effects, 1);
}

// The node starts 140 above its place and falls back to it, so it must already stand where it is
// to end up.
void DropIn(Node& node) {
    tween::MoveFrom(node, node.position + Vec2{0, 140}, {.time = kEntranceSeconds, .ease = Ease::OutCubic});
}

}  // namespace

BonusStage::BonusStage(BonusGame& game, const Look& look) : game_(game), preloader_(root().Add<FramePreloader>()) {
    root().Add<Canvas>(BonusGame::kCanvasOrder, /*blocks=*/true);
    root().Add<BackTarget>().letsThrough = true;  // the slot's own, to leave it
    game.music = Sound(look.music);
    game.music->loop = game.music->playOnEnable = true;

    AddImage(root(), kFolder + look.backdrop);
    AddFireflies(root(), {0, -60}, {1240, 520}, 6);
    BuildEffects(root().AddChild("effects"), game);

    Node& board = AddImage(root(), "slot/bonus/title_board", {look.titleX, 295}).node();
    kit::Label(board, look.title, kit::Script(56), {0, 0}, {440, 80});
    kit::Sparkles(board, {}, {520, 90}, 3);
    DropIn(board);
    game.txtHint = Plate({look.titleX, 208}, kit::Strong(25));
    kit::SetKey(*game.txtHint, look.hint);
}

// The scale goes on the board, so the caption and the counter, as its children, shrink or grow
// with it.
Text* BonusStage::Sign(std::string caption, Vec2 at, float scale) {
    Node& sign = AddImage(root(), "slot/bonus/counter_board", at).node();
    sign.scale = Uniform(scale);
    kit::Label(sign, std::move(caption), kit::Strong(25, Rgb(0x2e140c)), {0, 25}, {180, 34});
    DropIn(sign);
    return &AddText(sign, "0", kit::Counter(48), {0, -21}, {212, 54});
}

void BonusStage::Balance() {
    Node& pill = AddImage(root(), "kit/pill", {-512, -329}, {224, 46}).node();
    game_.txtCredito = &kit::CoinAmount(pill, {}, {200, 36});
}

Text* BonusStage::Plate(Vec2 at, const TextStyle& style) {
    Node& plate = AddImage(root(), "slot/status_plate", at, {616, 62}).node();
    plate.sortingOrder = 1;
    return &AddText(plate, "", style, {}, {496, 40});
}

AudioSource* BonusStage::Sound(const std::string& name) { return &root().Add<AudioSource>(kFolder + name); }

Sprite BonusStage::Picture(const std::string& name) {
    const Sprite picture = kFolder + name;
    preloader_.Add({picture});
    return picture;
}

// The number follows an underscore: "die_face" becomes the prefix "slot/bonus/die_face_".
Frames BonusStage::Animation(const std::string& name) {
    Frames frames = NumberedFrames(kFolder + name + "_");
    preloader_.Add(frames);
    return frames;
}

Button* BonusStage::Pickable(Node& parent, const std::string& name, const Sprite& picture, Vec2 at, Vec2 size) {
    // Read before the button is added, so the first is 0. It also sets the delay: the fifth has
    // index 4 and starts after 0.2 seconds. Any other child in the parent would shift both names
    // and delays.
    const int index = parent.ChildCount();
    Button& button = AddButton(parent, name + std::to_string(index), picture, at, size);
    button.hoverScale = 1.06f;
    button.node().Add<Flipbook>(*button.image);
    tween::ScaleFrom(button.node(), Uniform(0.3f),
                     {.time = kEntranceSeconds, .delay = index * kEntranceStagger, .ease = Ease::OutBack});
    return &button;
}

// The text pulses while its parent, which also holds the rays, does the springing up. A caller
// must therefore activate the parent of the returned text and not the text's own node.
Text* BuildMultiplier(Node& parent, Vec2 at) {
    Node& node = parent.AddChild("multiplier", at);
    kit::Rays(node, {}, 420);
    Text& text = AddText(node, "", kit::Heading(140));
    kit::Pulse(text.node());
    kit::PopIn(node);
    node.SetActive(false);
    return &text;
}

// The height is taken from the node when this is called, so it must be placed first. From then on
// the tween writes y and rotation, and code that moves the node up or down has to stop it before.
// Siblings 0, 1 and 2 start at 0, 137 and 274 degrees, and a full turn per loop makes the end meet
// the start.
void Drift(Node& node, float height, float degrees) {
    constexpr float kPhaseApart = 137;  // degrees
    const auto pose = [&node, height, degrees, y = node.position.y,
                       phase = node.SiblingIndex() * kPhaseApart](float t) {
        const Vec2 swing = Direction(360 * t + phase);
        node.position.y = y + height * swing.y;
        node.rotation = degrees * swing.x;
    };
    tween::Run(node, pose, {.time = kDriftSeconds, .loop = tween::Loop::Repeat});
}

}  // namespace vorandel
