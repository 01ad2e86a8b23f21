// A small, quick generator (SplitMix64) whose sequence depends on nothing but its seed, on any machine.
#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace vorandel {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // Uniform in [low, high); `low` when the range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
    }

    // Uniform in [low, high].
    float Range(float low, float high) { return low + (high - low) * Value(); }

    // Uniform in [0, 1], both ends included.
    float Value() { return static_cast<float>(Next() >> 40) / float{(1 << 24) - 1}; }

    // Uniform in [0, 1).
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    // A generator of its own for something that shouldn't disturb this sequence further.
    Random Fork() { return Random(Next()); }

private:
    std::uint64_t state_;
};

// The application's generator, seeded at launch.
inline Random& SharedRandom() { return AppState<Random>(); }

}  // namespace vorandel
