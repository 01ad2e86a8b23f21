/*
 * Makes the parts that the celebrations share: the stage and its spotlight, blasts, coins, shines,
 * tiles and the pieces of a pinball table. The builders add nodes and components to the node they
 * are given, and hand back references for the caller to wire up. For a pinball, `Route` turns a
 * list of stops into markers and writes their numbers into the names of the parts to be struck,
 * while `Strikable` gives parts the colliders that notice the ball.
 */
#include "machines/lampora/celebrations/props.h"

#include "bingo/rules/card_table.h"
#include "engine/draw/canvas.h"
#include "engine/motion/collider.h"
#include "engine/motion/tween.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/effects.h"
#include "machines/lampora/celebrations/bumper.h"
#include "machines/lampora/celebrations/effects.h"

namespace vorandel::props {
namespace {

constexpr std::string_view kFolder = "lampora/celebrations/";
constexpr float kCardRadius = 13;
constexpr float kSpotlightSeconds = 1.9f;  // slow, so that the card can be read until a panel covers it
constexpr float kSpringSeconds = 0.3f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFlipperDroop = 22;

// A glow on the node, out until its `color.a` is set.
Image& Flash(Node& node, Vec2 size, Color color) { return AddGlow(node, "kit/glow", {}, size, color.WithAlpha(0)); }

// Gives the part a collider, and a sound for when the ball strikes it.
Collider& Strikable(Node& part, Collider::Shape shape, std::string_view soundName, float pitch = 1) {
    AudioSource& sound = Sound(part, soundName);
    sound.pitch = pitch;
    auto& collider = part.Add<Collider>(shape);
    // Other colliders may enter too; only a node that carries a `PinballRun` makes the sound.
    collider.onEnter.Connect([&sound](Collider& other) {
        if (other.node().Get<PinballRun>()) sound.Play();
    });
    return collider;
}

}  // namespace

Sprite Art(std::string_view name) { return Sprite(std::string(kFolder).append(name)); }

AudioSource& Sound(Node& owner, std::string_view name) {
    return owner.Add<AudioSource>(AudioClip(std::string(kFolder).append(name)));
}

std::string Multiplier(int level) { return FormatterUtils::ToStringNumber(kLamporaCard.RuleOfLevel(level).pays) + "x"; }

// The spotlight is added first and so lies beneath the stage. The name "stage" is what
// `CoinsBehindStage` looks for.
Node& Stage(Node& root, const CelebrationPrize& prize, Color halo) {
    Node& spotlight = root.AddChild("spotlight");
    Dim(spotlight, 0.55f);
    kit::Rays(spotlight, {}, 900, halo);
    AddGlow(spotlight, Art("halo"), {}, {}, halo);
    FadeInAndOut(spotlight, prize.sound.length(), kSpotlightSeconds);

    Node& stage = root.AddChild("stage", {}, kStageSize);
    stage.Add<Mask>(kCardRadius);
    return stage;
}

Node& Blast(Node& parent, Color color, float size, Vec2 at) {
    Node& blast = parent.AddChild("blast", at);
    AddImage(blast, Art("blast"), {}, Uniform(size), color);
    AddGlow(blast, "kit/glow", {}, Uniform(size));
    return Hidden(blast);
}

ParticleSystem& Trail(Node& node, Color color, float size) {
    // World space leaves each spark where it was born while the node moves on, which is what draws
    // the trail.
    return node.Add<ParticleSystem>(ParticleStyle{
        .sprites = {"kit/glow", "kit/glow", "kit/sparkle"},
        .colors = {color},
        .additive = true,
        .rate = 120,
        .area = {size / 4, size / 10},
        .life = {0.2f, 0.4f},
        .size = {size * 0.7f, size},
        .speed = {0, size},
        .endScale = 0.2f,
        .fadeOut = 0.9f,
        .worldSpace = true,
        .playOnEnable = true,
    });
}

ParticleSystem& CoinPrize(Node& root, Vec2 at) {
    ParticleSystem& coins = kit::CoinBurst(root, at, 6);
    coins.style.rate = 11;
    coins.style.duration = 3.4f;
    coins.style.size = {22, 38};
    coins.style.speed = {300, 560};
    coins.style.direction = {55, 125};
    return coins;
}

ParticleSystem& CoinsBehindStage(Node& root) {
    ParticleSystem& coins = CoinPrize(root, {});
    // Taking the stage's index slips the coins in just before it, above the spotlight. The root
    // needs a child named "stage" by now, since the result of `Find` is used at once.
    coins.node().SetSiblingIndex(root.Find("stage")->SiblingIndex());
    coins.style.burst = 24;
    coins.style.rate = 26;
    coins.style.area = kStageSize / 2;
    coins.style.size = {30, 52};
    coins.style.speed = {480, 760};
    coins.style.direction = {25, 155};
    return coins;
}

void BuildShine(Node& node, Color color) {
    Trail(node, color, 34);
    AddGlow(node, "kit/sparkle", {}, Uniform(58));
}

// The animator sits on `node` while the poses switch the face's node off and on, so these should
// be two nodes, as in `AddDoor`, for the animator to stay active while the picture is hidden.
Animator& AnimateTile(Node& node, Image& face, std::string offState, std::string onState) {
    Image& flash = Flash(face.node(), face.sprite.size() * 1.5f, kWhite);
    const auto off = [&face](float) { face.node().SetActive(false); };
    // The ease's argument reaches 1 at t = 2/3, 0.3 s into the 0.45 s, and the flash fades on to
    // the end.
    const auto on = [&face, &flash](float t) {
        face.node().SetActive(true);
        face.node().scale = Uniform(Eased(Ease::OutBack, t * 1.5f));
        flash.color.a = 1 - t;
    };
    return node.Add<Animator>()
        .AddState(std::move(offState), {.pose = off})
        .AddState(std::move(onState), {.length = kSpringSeconds * 1.5f, .pose = on});
}

std::vector<Node*> Markers(Node& parent, const std::vector<Vec2>& places) {
    std::vector<Node*> markers;
    for (const Vec2 place : places) markers.push_back(&parent.AddChild("marca", place));
    return markers;
}

Node& Pinball(Node& table, Vec2 at) {
    Node& ball = table.AddChild("Bola", at, Uniform(19));
    Trail(ball, kCyan, 40);
    ball.Add<Image>(Art("ball"));
    return ball;
}

Node& Bumper(Node& parent, Vec2 at, float pitch) {
    Node& bumper = parent.AddChild("bumper", at, Uniform(48));
    AddImage(bumper, Art("bumper"), {}, Uniform(58));
    Image& flash = Flash(bumper, Uniform(110), kYellow);
    Image& wave = AddGlow(bumper, "kit/ring", {}, Uniform(56), kClear);
    ParticleSystem& sparks = Sparks(bumper, kYellow, 7, 170);
    sparks.style.playOnEnable = false;

    const auto hit = [&flash, &wave](float t) {
        flash.color.a = 1 - t;
        wave.color = kWhite.WithAlpha(1 - t);
        wave.node().scale = Uniform(1 + t * 0.8f);
    };
    bumper.Add<Animator>().AddState("idle", {}).AddState("BumperAnim", {.length = kFlashSeconds, .pose = hit});
    Strikable(bumper, Collider::Shape::Circle, "ding", pitch).onEnter.Connect([&sparks](Collider&) { sparks.Play(); });
    bumper.Add<ScalaBumper>();
    return bumper;
}

Node& Flipper(Node& table, float side) {
    Node& mount = table.AddChild("mount", {side * 70, -77});
    mount.scale.x = side;
    // With the mirrored mount, the rest angle cancels out: on the right 22 - rest + rest = 22, on
    // the left -22. The droop at rest therefore stays the same if `Paleta::kRestAngle` changes.
    mount.rotation = side * (kFlipperDroop - Paleta::kRestAngle);

    Node& flipper = mount.AddChild("flipper", {}, {54, 12});
    flipper.pivot.x = 1;
    flipper.rotation = Paleta::kRestAngle;
    AddImage(flipper, Art("flipper"), {-22, 0}, {64, 24});
    Strikable(flipper, Collider::Shape::Box, "flip");
    flipper.Add<Paleta>();
    return flipper;
}

Node& Sling(Node& table, float side) {
    Node& sling = table.AddChild("sling", {side * 132, -42}, Uniform(22));
    sling.scale.x = side;
    AddImage(sling, Art("sling"), {-2, 2}, {46, 50});
    Strikable(sling, Collider::Shape::Circle, "ding", 0.5f);
    sling.Add<IssoBrilha>().brilho = &Hidden(AddGlow(sling, "kit/glow", {}, Uniform(110), kCyan).node());
    return sling;
}

std::vector<Node*> Route(Node& table, const std::vector<Stop>& stops) {
    std::vector<Vec2> places;
    for (const auto& [place, part] : stops) {
        // The size before the push is the number of the marker about to be made, so a bumper
        // struck as stops 0 and 3 becomes "bumper 0 3". Free stops use up numbers as well. Names
        // grow with each call, so a part should go through `Route` for one run only.
        if (part) part->name += " " + std::to_string(places.size());
        // A part can hang under a mount or pivot at its edge, so its centre goes through world
        // space into the table's.
        places.push_back(part ? table.ToLocal(part->WorldTransform().Apply(part->LocalRect().Centre())) : place);
    }
    return Markers(table, places);
}

}  // namespace vorandel::props
