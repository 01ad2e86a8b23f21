// Where the lobby meets the coin shop, the adverts and the review prompt. They connect themselves here, so the lobby
// works with or without them.
#pragma once

#include <functional>

#include "engine/core/services.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace vorandel {

struct ShopHooks {
    static ShopHooks& Get() { return AppState<ShopHooks>(); }

    Signal<> openCoinShop;
    Signal<> openVideoOffer;
    Signal<> requestInterstitial;
    Signal<> showInterstitial;
    Signal<> requestRewardedVideo;
    // With what to do once the player has earned the reward, which may never happen.
    Signal<Action> showRewardedVideo;
    std::function<bool()> isVideoLoaded;
    // The last step after a level-up.
    std::function<Routine()> reviewPrompt;
};

}  // namespace vorandel
