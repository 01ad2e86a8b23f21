/*
 * Checks a requested change and routes it: coins go through PlayFabDataManager's batch, other
 * currencies straight to Request. Callers give a positive amount, Change joins it with the sign,
 * and Request splits the two again to choose the backend call. Request keeps no record of the
 * change; it logs the outcome and passes it to its callbacks.
 */
#include "online/services/playfab_currency.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "online/services/playfab_data_manager.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "PlayFabCurrency";

// Looks at the sign alone, so it takes both the +1 or -1 of Change and the whole change of
// Request. The names are for the log; the backend's calls have longer ones.
const char* OperationOf(int sign) { return sign > 0 ? "AddCurrency" : "SubtractCurrency"; }

void Change(int sign, int amount, const std::string& currency, IntAction onsucceed, TextAction onfailed) {
    if (!Service<BackendClient>().IsLoggedIn()) {
        Logg::LogWarn(kTag, fmt::format("{} failed client not logged in amount={}", OperationOf(sign), amount));
        // Coins wait in the batch for the next login.
        if (currency != kCoinsKey) return;
    }
    // Stops a negative amount from reversing the operation: subtracting -5 would otherwise become
    // -1 * -5, an addition of 5. Neither action runs.
    if (amount <= 0) return Logg::Log(kTag, fmt::format("{} failed amount={}", OperationOf(sign), amount));
    if (currency == kCoinsKey) return PlayFabDataManager::SendCoins(sign * amount, onsucceed, onfailed);
    // No change identifier is sent for these currencies. An answer without a balance reaches
    // onsucceed as 0.
    PlayFabCurrency::Request(
        sign * amount, currency, "",
        [onsucceed](std::optional<int> balance) { Notify(onsucceed, balance.value_or(0)); }, WithMessage(onfailed));
}

}  // namespace

void PlayFabCurrency::AddCurrency(int amount, const std::string& currency, IntAction onsucceed, TextAction onfailed) {
    Change(+1, amount, currency, std::move(onsucceed), std::move(onfailed));
}

void PlayFabCurrency::SubtractCurrency(int amount, const std::string& currency, IntAction onsucceed,
                                       TextAction onfailed) {
    Change(-1, amount, currency, std::move(onsucceed), std::move(onfailed));
}

void PlayFabCurrency::Request(int change, const std::string& currency, const std::string& changeId,
                              std::function<void(std::optional<int>)> onBalance,
                              std::function<void(const BackendError&)> onerror) {
    const bool adding = change > 0;
    // The backend takes a positive amount with either call, so a change of -5 is sent as 5. Plain
    // negation would overflow for the smallest int, which has no positive counterpart.
    const int amount = adding ? change : SaturatingSubtract(0, change);
    if (adding) {
        Logg::Log(kTag,
                  fmt::format("Request AddCurrency={} amount={} credits={}", currency, amount, Prefs::GetCreditos()));
    }
    const auto confirmed = [=](JsonView answer) {
        // Stays empty when the answer has no balance, so that a caller of Request can tell that
        // from a balance of 0.
        const std::optional<int> balance = answer["Balance"].Int();
        Logg::Log(kTag, fmt::format("{} succeed currency={} amount={} balance={}", OperationOf(change), currency,
                                    amount, balance ? ToInvariant(*balance) : ""));
        Notify(onBalance, balance);
    };
    const auto failed = [=](const BackendError& error) {
        Logg::LogError(kTag, fmt::format("{} failed currency={} amount={} error={}", OperationOf(change), currency,
                                         amount, adding ? error.Report() : error.message));
        Notify(onerror, error);
    };
    Json request = {{"Amount", amount}, {"VirtualCurrency", currency}};
    // The field is left out altogether when there is no identifier, not sent as an empty string.
    if (!changeId.empty()) request[kChangeIdField] = changeId;
    Service<BackendClient>().Call(adding ? "AddUserVirtualCurrency" : "SubtractUserVirtualCurrency", request, confirmed,
                                  failed);
}

}  // namespace vorandel
