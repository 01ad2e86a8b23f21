// What the game asks of the advert service, reached with `Service<Adverts>()`. Events come on the game thread, at once
// or later.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace vorandel {

enum class AdFormat { Interstitial, RewardedVideo };

// One load is good for one showing.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Signal<> onLoaded;
    Signal<> onFailedToLoad;
    // Of a video that was watched to its end.
    Signal<> onEarnedReward;
    Signal<> onClosed;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void Initialize(Action onComplete) = 0;
    // Those devices are served test adverts only.
    virtual void SetTestDeviceIds(const std::vector<std::string>& /*deviceIds*/) {}
    // An advert on show lives until it has closed, whoever else lets go of it.
    virtual std::shared_ptr<Advert> Create(AdFormat format, const std::string& unitId) = 0;
};

}  // namespace vorandel
