/*
 * Both lights fade in steps of a tenth of a second: the glow by a routine that `Ligado` restarts,
 * the neon by a repeating call that runs from the start, lit or not.
 */
#include "machines/lampora/lampora/cabinet_lights.h"

#include "engine/draw/image.h"

namespace vorandel {
namespace {

constexpr int kFadeSteps = 10;
constexpr double kFadeStepSeconds = 0.1;

float Alpha(int tenths) { return static_cast<float>(tenths) / kFadeSteps; }

}  // namespace

void BrilhoAcumulado::Ligado(bool on) {
    // Putting out a dark glow is ignored, since the fade would first jump to 0.9.
    if (!std::exchange(lit_, on) && !on) return;
    fade_.Stop();
    fade_ = StartRoutine(Fade(on));
}

void BrilhoAcumulado::OnAwake() {
    fade_.Stop();
    lit_ = false;
    glow->color = kWhite.WithAlpha(0);
}

Routine BrilhoAcumulado::Fade(bool in) {
    for (int step = 1; step <= kFadeSteps; ++step) {
        glow->color.a = Alpha(in ? step : kFadeSteps - step);
        co_await Seconds(kFadeStepSeconds);
    }
}

void NeonGrade::OnStart() {
    InvokeRepeating("Neon", 0, kFadeStepSeconds, [this] { Neon(); });
}

void NeonGrade::Neon() {
    if (EnableNeon) {
        // It rests for a step at each end.
        if (tenths_ == (falling_ ? 1 : kFadeSteps)) {
            falling_ = !falling_;
        } else {
            tenths_ += falling_ ? -1 : 1;
        }
    }
    for (Image* tube : neon) {
        tube->color.a = Alpha(tenths_);
        tube->SetEnabled(EnableNeon);
    }
}

}  // namespace vorandel
