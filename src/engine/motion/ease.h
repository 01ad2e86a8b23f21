// Curves from 0 to 1 that shape a movement.
#pragma once

namespace vorandel {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutExpo,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

// `t` is limited to 0..1; the back and elastic curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace vorandel
