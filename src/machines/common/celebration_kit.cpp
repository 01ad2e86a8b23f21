/*
 * Supplies the shared motions and effects of celebrations. Resize and Grow are routines that step
 * a node's scale frame by frame, while the helpers in `props` set up a node once and leave the
 * motion to a tween, an animator or particles.
 */
#include "machines/common/celebration_kit.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"

namespace vorandel {
namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr float kScreenHalfWidth = 640;
constexpr float kScreenMargin = 10;

}  // namespace

Routine Resize(Node& node, std::span<const Size> sizes) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The last size has no successor and so glides to itself, which holds it: {0.5, 0.2} and
        // {1, 0.3} grow from 0.5 to 1 in 0.2 seconds, then stay at 1 for 0.3.
        co_await Grow(node, sizes[i].scale, sizes[std::min(i + 1, sizes.size() - 1)].scale, sizes[i].seconds);
    }
}

Routine Grow(Node& node, float from, float to, float seconds) {
    // Half a step of slack keeps rounding in the summed times from adding a frame. With 0 seconds
    // the loop is skipped, so nothing is divided by zero and the node takes `to` at once.
    for (float elapsed = 0; elapsed < seconds - kStepSeconds / 2; elapsed += Time::DeltaTime()) {
        node.scale = Uniform(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    node.scale = Uniform(to);
}

void SetAllActive(std::span<Node* const> nodes, bool active) {
    for (Node* node : nodes) node->SetActive(active);
}

namespace props {

Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

void Dim(Node& parent, float alpha) { parent.AddChild("dim").Add<Veil>(Rgb(0x0a0628, alpha)); }

void FadeInAndOut(Node& node, float seconds, float fade) {
    auto& group = node.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    // Over 2 seconds with a fade of 0.5 the factor is 4, so the easing reaches 1 at t = 0.25 and
    // starts back at 0.75. `fade` must be above 0.
    const auto pose = [&group, fades = seconds / fade](float t) {
        group.alpha = Eased(Ease::InQuad, std::min(t, 1 - t) * fades);
    };
    tween::Run(node, pose, {.time = seconds});
}

void SpringUp(Node& node) {
    // The node's scale is captured now as the size to reach, so set it before calling this.
    const auto pose = [&node, size = node.scale](float t) { node.scale = size * Eased(Ease::OutBack, t); };
    node.Add<Animator>().AddState("spring", {.length = kSpringSeconds, .pose = pose});
}

ParticleSystem& Sparks(Node& parent, Color color, int count, float speed) {
    return parent.AddChild("sparks").Add<ParticleSystem>(ParticleStyle{
        .sprites = {"kit/sparkle"},
        .colors = {kWhite, color, color},
        .additive = true,
        .burst = count,
        .life = {0.4f, 0.9f},
        .size = {speed / 20, speed / 9},
        .speed = {speed / 2, speed},
        .spin = {-200, 200},
        .drag = 1.6f,
        .endScale = 0.3f,
        .playOnEnable = true,
    });
}

float Inward(const Node& root, float halfWidth) {
    const float x = root.WorldPosition().x;
    // At x = 500 with a half width of 200 the limit is 430 and the shift -70. The half width may
    // not exceed 630, or the clamp's bounds would cross.
    const float limit = kScreenHalfWidth - kScreenMargin - halfWidth;
    return std::clamp(x, -limit, limit) - x;
}

}  // namespace props
}  // namespace vorandel
