// A local stand-in for the store's review sheet. It sends nothing anywhere.
#pragma once

#include "platform/providers/app_review.h"
#include "platform/providers/provider_faults.h"

namespace vorandel {

class SimulatedReview final : public AppReview {
public:
    explicit SimulatedReview(const ProviderFaults& faults) : faults_(faults) {}

    void RequestReviewFlow(std::function<void(const std::string&)> onInfo, Action onError) override {
        if (faults_.Has(ProviderFault::ReviewSilence)) return;
        faults_.Has(ProviderFault::ReviewRequest) ? onError() : onInfo("simulated");
    }

    void LaunchReviewFlow(const std::string&, Action onFinished) override { onPrompt.Emit(onFinished); }

    // Asks for the sheet, with what to call when it has closed.
    Signal<Action> onPrompt;

private:
    const ProviderFaults& faults_;
};

}  // namespace vorandel
