/*
 * Keeps one rewarded video at hand and passes its events on through the controller's own signals.
 * RequestRewardedVideo creates and loads it, SetupAndShow plays it, and its closing requests the
 * next one.
 */
#include "online/shop/reward_ad_controller.h"

#include "foundation/behaviour_extensions.h"
#include "foundation/logg.h"
#include "lobby/settings/publisher.h"
#include "platform/providers/adverts.h"

namespace vorandel {

void RewardAdController::RequestRewardedVideo() {
    if (IsVideoLoaded()) return;
    rewardBasedVideo_ = Service<Adverts>().Create(AdFormat::RewardedVideo, Publisher::Load().videoAdId);
    // The handlers are connected before Load, so that an answer given during that call is heard
    // too.
    rewardBasedVideo_->onClosed.Connect(this, &RewardAdController::HandleRewardAdClosed);
    rewardBasedVideo_->onLoaded.Connect(this, &RewardAdController::HandleRewardLoaded);
    rewardBasedVideo_->onEarnedReward.Connect(this, &RewardAdController::HandleRewardEarned);
    rewardBasedVideo_->onFailedToLoad.Connect(this, &RewardAdController::HandleRewardFailedLoad);
    rewardBasedVideo_->Load();
}

bool RewardAdController::IsVideoLoaded() const { return rewardBasedVideo_ && rewardBasedVideo_->IsLoaded(); }

void RewardAdController::SetupAndShow(Action onreward, Action onclose) {
    if (!IsVideoLoaded()) {
        Logg::LogError(Tag, "ShowRewardVideo failed not loaded");
        return RunIfSet(onclose);
    }
    // The caller's callbacks go to this one advert and not to the controller's lasting signals, so
    // they don't run again for the video that replaces it.
    if (onreward) rewardBasedVideo_->onEarnedReward.Connect(std::move(onreward));
    if (onclose) rewardBasedVideo_->onClosed.Connect(std::move(onclose));
    rewardBasedVideo_->Show();
}

void RewardAdController::HandleRewardAdClosed() {
    Logg::Log(Tag, "HandleRewardAdClosed event received with message: closed");
    RequestRewardedVideo();
}

}  // namespace vorandel
