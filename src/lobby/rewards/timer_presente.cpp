/*
 * Decides whether the gift can be opened, and makes it pulse while it can. Check clears what is
 * running, CheckLastVideo weighs the time passed against the configured wait, and CheckAnim
 * applies the outcome. Until the backend's time is known, the check repeats every second.
 */
#include "lobby/rewards/timer_presente.h"

#include "engine/motion/tween.h"
#include "foundation/bingo_config.h"
#include "foundation/kit/effects.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "online/shop/confirm_video_ad_panel.h"
#include "online/shop/reward_ad_controller.h"

namespace vorandel {
namespace {

constexpr double kPulseDelay = 0.5;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.4f;
constexpr double kBackendTimePoll = 1;

}  // namespace

void TimerPresente::OnStart() { button->onClick.Connect(this, &TimerPresente::btClick); }

void TimerPresente::Check() {
    StopPulse();
    CheckLastVideo(Prefs::GetLastTimeWatchedVideo(kZeroDate));
}

// The wait runs on the backend's clock, which it looks for until it has come: on the device's, which may be set
// ahead, the gift could come round early.
void TimerPresente::CheckLastVideo(DateTime lastTime) {
    const auto passed = std::chrono::duration_cast<std::chrono::minutes>(TimeManager::GetTimePassedSince(lastTime));
    // Whole minutes, compared strictly: with a wait of 30, a time of 30 min 59 s counts as 30 and
    // is still too early; the gift opens at 31.
    allowedVideo = TimeManager::HasBackendTime() && passed.count() > BingoConfig::Instance().TimeUnlockVideo;
    CheckAnim();
    // Comes after CheckAnim, whose StopPulse would cancel this pending call.
    if (!TimeManager::HasBackendTime()) Invoke("Check", kBackendTimePoll, [this] { Check(); });
}

void TimerPresente::CheckAnim() {
    button->interactable = allowedVideo;
    if (allowedVideo) {
        Invoke("Animate", kPulseDelay, [this] { Animate(); });
    } else {
        StopPulse();
    }
}

void TimerPresente::Animate() {
    // A pulse already running is left alone, so that two never work on the node at once.
    if (tween::Count(node()) == 0) kit::Pulse(node(), kPulseScale, kPulseSeconds);
}

void TimerPresente::StopPulse() {
    CancelInvoke();
    tween::Stop(node());
    // The pulse may have been stopped in mid-swing, which would leave the gift enlarged.
    node().scale = Uniform(1);
}

void TimerPresente::btClick() {
    SoundManager::PlayClick();
    ConfirmVideoAdPanel::instance().Show();
}

void TimerPresente::LoadNewVideo() {
    if (RewardAdController::instance().IsVideoLoaded()) return CheckAnim();
    button->interactable = false;
    StopPulse();
    RewardAdController::instance().RequestRewardedVideo();
}

}  // namespace vorandel
