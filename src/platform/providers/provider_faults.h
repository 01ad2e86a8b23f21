// Trouble on demand with the simulated store, adverts and review sheet, for tests and the lab. Reached with
// `Service<ProviderFaults>()`.
#pragma once

#include <set>

namespace vorandel {

enum class ProviderFault { StoreSetUp, Payment, InterstitialLoad, VideoLoad, ReviewRequest, ReviewSilence };

struct ProviderFaults {
    bool Has(ProviderFault fault) const { return active.contains(fault); }

    std::set<ProviderFault> active;
};

}  // namespace vorandel
