#include "lobby/rewards/timer_presente.h"

#include <fmt/format.h>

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
constexpr double kCountdownInterval = 1;
constexpr std::string_view kCountdown = "countdown";
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

void TimerPresente::OnStart() { button->onClick.Connect(this, &TimerPresente::btClick); }

void TimerPresente::Check() {
    StopPulse();
    CheckLastVideo(Prefs::GetLastTimeWatchedVideo(kZeroDate));
}

void TimerPresente::CheckLastVideo(DateTime lastTime) {
    const auto passed = std::chrono::duration_cast<std::chrono::minutes>(TimeManager::GetTimePassedSince(lastTime));
    allowedVideo = passed.count() > BingoConfig::Instance().TimeUnlockVideo;
    CheckAnim();
    StopRoutine(kCountdown);
    ShowCountdown(!allowedVideo);
    if (!allowedVideo) StartRoutine(CountingDown(lastTime), std::string(kCountdown));
}

// Whole minutes are compared, so the gift opens in the minute after TimeUnlockVideo.
Routine TimerPresente::CountingDown(DateTime lastTime) {
    if (!countdown) co_return;
    const TimeSpan wait = std::chrono::minutes(BingoConfig::Instance().TimeUnlockVideo + 1);
    while (true) {
        const TimeSpan left = TimeManager::GetTimeLeftToCompleteDuration(lastTime, wait);
        if (left <= TimeSpan::zero()) break;
        const std::chrono::hh_mm_ss clock(std::chrono::ceil<std::chrono::seconds>(left));
        countdown->text =
            clock.hours().count() > 0
                ? fmt::format("{}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count())
                : fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
        co_await Seconds(kCountdownInterval);
    }
    Invoke("check", 0, [this] { Check(); });
}

void TimerPresente::ShowCountdown(bool shown) {
    if (!countdown || !caption) return;
    countdown->node().SetActive(shown);
    caption->node().SetActive(!shown);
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
    if (tween::Count(node()) == 0) kit::Pulse(node(), kPulseScale, kPulseSeconds);
}

void TimerPresente::StopPulse() {
    CancelInvoke();
    tween::Stop(node());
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
    StopRoutine(kCountdown);
    ShowCountdown(false);
    RewardAdController::instance().RequestRewardedVideo();
}

}  // namespace vorandel
