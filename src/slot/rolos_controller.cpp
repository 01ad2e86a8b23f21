/*
 * AnimaRolos raises a flag for each reel and starts a Rolling routine for it, which runs until
 * Stop lowers that flag. The two stopping routines lower the flags and then call Verify. Whichever
 * was started last is held in stopping_, so that EvaluateAtOnce can cancel it and call Verify in
 * its place.
 */
#include "slot/rolos_controller.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/prize_checker.h"
#include "slot/reel_geometry.h"

namespace vorandel {
namespace {

constexpr double kRollBeforeFirstStop = 0.3;
constexpr double kRestAfterStop[kReels] = {0.1, 0.15, 0.2, 0.25, 0.3};
constexpr double kRestAfterSuddenStop = 0.5;

// The strip repeats after six symbols, and each pass over them has a speed of its own.
constexpr float kStripPeriod = 6 * kSlotCellSize.y;
constexpr float kSlowestPassSeconds = 0.48f;
constexpr float kQuickestPassSeconds = 0.2f;

constexpr Vec2 kLandingDrop{0, 56};
constexpr float kLandingSeconds = 0.22f;

}  // namespace

void RolosController::Init() { speeds_ = SharedRandom().Fork(); }

bool RolosController::IsRolling() const { return std::ranges::count(rolling_, true) > 0; }

void RolosController::AnimaRolos() {
    GrimselSounds::PlaySlot();
    // Raised before the routines start, because Rolling leaves its loop as soon as it sees a
    // lowered flag.
    rolling_.fill(true);
    for (int reel = 0; reel < kReels; ++reel) StartRoutine(Rolling(reel));
    game_.Gera();
}

void RolosController::PrepareStop() { stopping_ = StartRoutine(StoppingInTurn()); }

void RolosController::StopRolosSudden() { stopping_ = StartRoutine(StoppingAtOnce()); }

void RolosController::EvaluateAtOnce() {
    if (!stopping_.IsRunning()) return;
    // Cancelled first, or the routine would wake later and evaluate the spin a second time.
    stopping_.Stop();
    StopAll();
    game_.prizeChecker->Verify();
}

Routine RolosController::Rolling(int reel) {
    const auto [strip, cells] = rolos[reel];
    cells->SetActive(false);
    strip->SetActive(true);

    float travelled = speeds_.Range(0.0f, kStripPeriod);
    while (rolling_[reel]) {
        // A pass covers 6 * 136 = 816 pixels in 0.2 to 0.48 seconds, so the speed lies between
        // 1700 and 4080 pixels per second.
        const float speed = kStripPeriod / speeds_.Range(kQuickestPassSeconds, kSlowestPassSeconds);
        for (; rolling_[reel] && travelled < kStripPeriod; travelled += speed * Time::DeltaTime()) {
            strip->position.y = kStripPeriod / 2 - travelled;
            co_await NextFrame();
        }
        // The overshoot carries into the next pass, which keeps the strip from jumping at the
        // seam.
        travelled -= kStripPeriod;
    }

    strip->SetActive(false);
    cells->SetActive(true);
    cells->position = kLandingDrop;
    tween::MoveTo(*cells, {}, {.time = kLandingSeconds, .ease = Ease::OutBack});
}

Routine RolosController::StoppingInTurn() {
    co_await Seconds(kRollBeforeFirstStop);
    for (int reel = 0; reel < kReels && !game_.skip; ++reel) {
        Stop(reel);
        co_await Seconds(kRestAfterStop[reel]);
    }
    // After a skip this routine must not evaluate, since the sudden stop calls Verify itself.
    if (!game_.skip) game_.prizeChecker->Verify();
}

Routine RolosController::StoppingAtOnce() {
    StopAll();
    co_await Seconds(kRestAfterSuddenStop);
    game_.prizeChecker->Verify();
}

void RolosController::Stop(int reel) {
    // A reel that has already stopped makes no second sound.
    if (std::exchange(rolling_[reel], false)) GrimselSounds::PlayReelStop();
}

void RolosController::StopAll() {
    for (int reel = 0; reel < kReels; ++reel) Stop(reel);
}

}  // namespace vorandel
