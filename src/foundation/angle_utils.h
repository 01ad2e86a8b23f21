// Angles in degrees, brought into one turn.
#pragma once

#include <cmath>

namespace vorandel::AngleUtils {

constexpr float kFullTurn = 360;

// From 0 to 360.
inline float UnwrapAngle(float angle) {
    const float remainder = std::fmod(angle, kFullTurn);
    return remainder >= 0 ? remainder : kFullTurn + remainder;
}

// The degrees still to turn, in the increasing direction.
inline float GetRemainRotation(float currentAngle, float targetAngle) {
    return UnwrapAngle(targetAngle - currentAngle);
}

// Angles from 0 to 360 come out from -180 to 180; a negative angle only loses its whole turns.
inline float WrapAngle(float angle) {
    const float remainder = std::fmod(angle, kFullTurn);
    return remainder > kFullTurn / 2 ? remainder - kFullTurn : remainder;
}

}  // namespace vorandel::AngleUtils
