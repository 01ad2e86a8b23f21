/*
 * Asks the backend for the contact addresses in the player's profile and sorts the answer into
 * callbacks by verification status. One answer can run several of them, while a failed call runs
 * just the error action.
 */
#include "online/services/legacy/playfab_account.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/requests.h"

namespace vorandel {
namespace {

// Gives the first match in the answer's order, and nullopt when no contact has the status.
std::optional<std::string> FirstAddress(JsonView answer, std::string_view status) {
    for (const JsonView contact : answer["PlayerProfile"]["ContactEmailAddresses"].Items()) {
        if (contact["VerificationStatus"].Text() == status) return contact["EmailAddress"].Text();
    }
    return std::nullopt;
}

}  // namespace

void PlayFabAccount::CheckEmailVerification(Action onVerified, Action onNotConfirmed, TextAction onPending,
                                            TextAction onError, TextAction onUnverified) {
    const auto read = [=](JsonView answer) {
        // One confirmed address is enough. With one confirmed and one pending address, onVerified
        // runs and then onPending with the second; with no addresses at all, onNotConfirmed runs
        // alone.
        const bool confirmed = FirstAddress(answer, "Confirmed").has_value();
        if (confirmed) DebugPrint("email confirmed!");
        Notify(confirmed ? onVerified : onNotConfirmed);
        if (const auto address = FirstAddress(answer, "Pending")) Notify(onPending, *address);
        if (const auto address = FirstAddress(answer, "Unverified")) Notify(onUnverified, *address);
    };
    const auto failed = [onError](const BackendError& error) {
        DebugPrint("GetPlayerProfile Email failed Error=" + error.message);
        Notify(onError, error.message);
    };
    Service<BackendClient>().Call(
        "GetPlayerProfile", {{"ProfileConstraints", ProfileConstraints({"ShowContactEmailAddresses"})}}, read, failed);
}

}  // namespace vorandel
