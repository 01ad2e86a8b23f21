/*
 * Settles the two ends of a curve directly and picks a formula for what lies between, with helpers
 * for the curves that need more than a line.
 */
#include "engine/motion/ease.h"

#include "engine/core/geometry.h"

namespace vorandel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 first: 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower bounces, each a parabola.
float Bounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    // Stretched to fit the arcs' ends: 0.5 becomes 1.375, which falls in the second arc and gives
    // 0.125 * 0.125 + 0.75 = 0.765625.
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.height;
    }
    return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are returned exactly; OutExpo's formula, for one, would stop at 1 - 1/1024.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    }
    return t;
}

}  // namespace vorandel
