// A local stand-in for the advert service: its adverts load at once and are shown on a sheet of the game's own.
#pragma once

#include <functional>

#include "platform/providers/adverts.h"
#include "platform/providers/provider_faults.h"

namespace vorandel {

class SimulatedAdverts final : public Adverts {
public:
    using OnEnd = std::function<void(bool watchedToEnd)>;

    explicit SimulatedAdverts(const ProviderFaults& faults) : faults_(faults) {}

    void Initialize(Action onComplete) override { onComplete(); }
    std::shared_ptr<Advert> Create(AdFormat format, const std::string& unitId) override;

    // Asks for the sheet, with what to call when it has closed.
    Signal<AdFormat, OnEnd> onPrompt;

private:
    class Unit;

    const ProviderFaults& faults_;
};

}  // namespace vorandel
