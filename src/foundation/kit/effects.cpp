/*
 * Makes particle systems, turning rays and looping or springing tweens for a node. The particle
 * builders differ just in the style that they hand to a new child node. `Pulse` and `Bob` take the
 * node's present scale or position as the start of an endless loop, whereas `PopIn` adds a
 * component that replays its tween at each enabling. All the tweens run in real time.
 */
#include "foundation/kit/effects.h"

#include "engine/motion/tween.h"
#include "engine/ui/layout.h"

namespace vorandel::kit {
namespace {

constexpr float kRaysTurnSeconds = 24;
constexpr float kBobSeconds = 1.3f;
constexpr float kPopSeconds = 0.28f;
constexpr float kPopFromScale = 0.78f;

// The sine ease slows down at both ends, so the turns of the loop don't jerk.
tween::Options BackAndForth(float seconds) {
    return {.time = seconds, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong, .realTime = true};
}

class PopInOnEnable final : public Component {
    // Taken once, as the scale to come back to. Reading it at each enabling would pick up a
    // half-finished pop and leave the node smaller for good.
    void OnCreate() override { restingScale_ = node().scale; }

    void OnEnable() override {
        // A pop cut short by disabling could otherwise go on beside the new one. The name keeps
        // other tweens of the node out of this.
        tween::Stop(node(), "pop");
        node().scale = restingScale_ * kPopFromScale;
        // From 0.78 of the resting scale, the ease overshoots it a little and settles within 0.28
        // seconds.
        tween::ScaleTo(node(), restingScale_,
                       {.name = "pop", .time = kPopSeconds, .ease = Ease::OutBack, .realTime = true});
    }

    Vec2 restingScale_;
};

}  // namespace

Node& Rays(Node& parent, Vec2 at, float size, Color color) {
    Node& node = parent.AddChild("rays", at);
    Node& beams = AddGlow(node, "kit/rays", {}, Uniform(size), color).node();
    // A full turn ends where it began, so the repeat doesn't show: 360 degrees in 24 seconds is 15
    // a second. The beams turn inside `node`, whose own rotation stays free for the caller.
    tween::RotateTo(beams, -360, {.time = kRaysTurnSeconds, .loop = tween::Loop::Repeat, .realTime = true});
    return node;
}

// Lives average one second, so about `perSecond` sparkles are visible at once.
ParticleSystem& Sparkles(Node& parent, Vec2 at, Vec2 area, float perSecond) {
    return parent.AddChild("sparkles", at)
        .Add<ParticleSystem>(ParticleStyle{
            .sprites = {"kit/sparkle"},
            .colors = {kWhite, kCream, kGold},
            .additive = true,
            .rate = perSecond,
            .area = area,
            .life = {0.7f, 1.3f},
            .size = {16, 40},
            .speed = {4, 16},
            .spin = {-50, 50},
            .endScale = 0.5f,
            .fadeIn = 0.3f,
            .fadeOut = 0.5f,
            .playOnEnable = true,
        });
}

// Directions are in degrees, with 90 straight up. The fastest coin, at 820 against a gravity of
// 1200, peaks after about 0.7 seconds some 280 higher, and its life of at least 1.1 lets it fall
// again.
ParticleSystem& CoinBurst(Node& parent, Vec2 at, int count) {
    return parent.AddChild("coinBurst", at)
        .Add<ParticleSystem>(ParticleStyle{
            .sprites = {"kit/coin"},
            .burst = count,
            .duration = 0.1f,
            .area = {60, 20},
            .life = {1.1f, 1.7f},
            .size = {30, 56},
            .speed = {420, 820},
            .direction = {40, 140},
            .spin = {-160, 160},
            .flip = {0.8f, 2.2f},
            .gravity = {0, -1200},
            .fadeOut = 0.2f,
        });
}

// Pieces start above the picture's upper edge and head downwards, around 270 degrees. At 70 a
// second, the default 1.5 seconds give about 105 of them.
ParticleSystem& Confetti(Node& parent, float seconds) {
    return parent.AddChild("confetti", {0, kPictureSize.y / 2 + 20})
        .Add<ParticleSystem>(ParticleStyle{
            .sprites = {"kit/confetti"},
            .colors = {kGold, kGreen, kRed, kWhite, Rgb(0x4cc8ff), Rgb(0xe070ff)},
            .rate = 70,
            .duration = seconds,
            .area = {kPictureSize.x, 20},
            .life = {2.2f, 3.2f},
            .size = {11, 19},
            .speed = {140, 320},
            .direction = {245, 295},
            .spin = {-240, 240},
            .flip = {0.6f, 2},
            .gravity = {0, -40},
        });
}

void Pulse(Node& node, float scale, float seconds) { tween::ScaleTo(node, node.scale * scale, BackAndForth(seconds)); }

// Place the node first: the end of the movement is fixed from its position at this call.
void Bob(Node& node, float height) { tween::MoveTo(node, node.position + Vec2{0, height}, BackAndForth(kBobSeconds)); }

void PopIn(Node& node) { node.Add<PopInOnEnable>(); }

}  // namespace vorandel::kit
