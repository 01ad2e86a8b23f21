/*
 * Plays an advert's life without a network. `Load` settles at once by the fault set, `Show` spends
 * that load and passes the sheet's callback to `onPrompt`, and the callback turns the sheet's end
 * into signals.
 */
#include "platform/providers/simulated_adverts.h"

#include <utility>

namespace vorandel {

class SimulatedAdverts::Unit final : public Advert, public std::enable_shared_from_this<Unit> {
public:
    Unit(SimulatedAdverts& service, AdFormat format) : service_(service), format_(format) {}

    void Load() override {
        loaded_ = !service_.faults_.Has(IsVideo() ? ProviderFault::VideoLoad : ProviderFault::InterstitialLoad);
        (loaded_ ? onLoaded : onFailedToLoad).Emit();
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!std::exchange(loaded_, false)) return;
        // The callback shares ownership, so an advert that its owner drops while the sheet is up
        // can still report. A reward, if earned, comes before the close.
        service_.onPrompt.Emit(format_, [self = shared_from_this()](bool watchedToEnd) {
            if (watchedToEnd && self->IsVideo()) self->onEarnedReward.Emit();
            self->onClosed.Emit();
        });
    }

private:
    bool IsVideo() const { return format_ == AdFormat::RewardedVideo; }

    SimulatedAdverts& service_;
    AdFormat format_;
    bool loaded_ = false;
};

std::shared_ptr<Advert> SimulatedAdverts::Create(AdFormat format, const std::string&) {
    return std::make_shared<Unit>(*this, format);
}

}  // namespace vorandel
