// The game's two clocks. Both count fixed steps, so a run doesn't depend on how fast the machine is.
#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace vorandel {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

class Time {
public:
    // Seconds of game time, which follows the time scale and never restarts.
    static double Now() { return AppState<Time>().scaledSteps_ / kStepsPerSecond; }
    // Seconds of real time, whatever the time scale.
    static double RealNow() { return static_cast<double>(StepCount()) / kStepsPerSecond; }
    static std::int64_t StepCount() { return AppState<Time>().steps_; }
    // The game time that one step lasts.
    static float DeltaTime() { return kStepSeconds * Scale(); }

    static float Scale() { return AppState<Time>().scale_; }
    static void SetScale(float scale) { AppState<Time>().scale_ = scale; }

private:
    friend class World;

    void Advance() {
        ++steps_;
        scaledSteps_ += scale_;
    }

    std::int64_t steps_ = 0;
    double scaledSteps_ = 0;
    float scale_ = 1;
};

}  // namespace vorandel
