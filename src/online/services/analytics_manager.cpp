/*
 * Compares levels and coin gains with fixed milestones, and passes every event on to
 * PlayFabManager.
 */
#include "online/services/analytics_manager.h"

#include <algorithm>

#include "foundation/numbers.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

constexpr int LevelsCheck[] = {3, 5, 8, 10, 15, 20, 40, 60, 80};
constexpr int CoinsCheck[] = {3'000,  5'000,  8'000,   10'000,  15'000,  20'000,  30'000,
                              40'000, 80'000, 100'000, 200'000, 400'000, 800'000, 1'000'000};

}  // namespace

void AnalyticsManager::Raise(const std::string& eventName, const EventBody& body) {
    PlayFabManager::Raise(eventName, body);
}

void AnalyticsManager::CheckOnReachLevel(int level) {
    if (std::ranges::count(LevelsCheck, level) > 0) Raise("reach_level_" + ToInvariant(level));
}

void AnalyticsManager::CheckOnReachCoins(int balance, int gain) {
    for (const int threshold : CoinsCheck) {
        // A gain of 5,000 on a balance of 4,000 passes 5,000 and 8,000, and raises both events for
        // each. The saturating sum keeps a huge gain from wrapping round to a negative balance.
        if (threshold <= balance || threshold >= SaturatingAdd(balance, gain)) continue;
        Raise("reach_coins_" + ToInvariant(threshold));
        Raise("reach_coins", "amount", threshold);
    }
}

}  // namespace vorandel
