// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace vorandel {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Tints: white changes nothing, and alphas multiply too.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// `Rgb(0xffd75e)`
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // Bits above the lowest 24 are ignored. 0xffd75e gives 255, 215 and 94, each over 255.
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

// `t` isn't clamped. Alpha isn't weighted in, so halfway from white to `kClear` is grey at half
// alpha; `WithAlpha` fades without darkening.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace vorandel
