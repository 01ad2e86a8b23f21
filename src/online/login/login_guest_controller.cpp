/*
 * Logs in with an identifier derived from this device, waits for an answer or the time limit, and
 * lets ConcludeLogin record the result and the guest mode.
 */
#include "online/login/login_guest_controller.h"

#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {

Routine LoginGuestController::LoggingIn() {
    PendingAnswer answer;
    PlayFabManager::LoginGuest(UniqueDeviceLinkingPanel::GetAndroidDeviceIdGuest(), answer.OnSuccess(),
                               answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Log In Playfab");
    ConcludeLogin(answer, LoginMode::Guest);
}

}  // namespace vorandel
