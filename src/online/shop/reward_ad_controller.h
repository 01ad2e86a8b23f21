// Holds the rewarded video, and loads the next as soon as one has closed.
#pragma once

#include <memory>

#include "foundation/singleton.h"

namespace vorandel {

class Advert;

class RewardAdController final : public SingletonPersistanceAuto<RewardAdController> {
public:
    static constexpr const char* Tag = "RewardAdController";

    Signal<> onLoadVideo;
    Signal<> onFailVideo;
    Signal<> onReward;

    // Keeps a video that is loaded.
    void RequestRewardedVideo();
    bool IsVideoLoaded() const;
    // `onreward` runs if the player earns the reward; `onclose` when the video closes, or at once when there is none.
    void SetupAndShow(Action onreward, Action onclose = {});

private:
    void HandleRewardAdClosed();
    void HandleRewardLoaded() { onLoadVideo.Emit(); }
    void HandleRewardEarned() { onReward.Emit(); }
    void HandleRewardFailedLoad() { onFailVideo.Emit(); }

    std::shared_ptr<Advert> rewardBasedVideo_;
};

}  // namespace vorandel
