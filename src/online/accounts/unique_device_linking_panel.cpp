/*
 * Compares the device identifier the backend holds for a social account with this device's own.
 * After a login, ProcessingUniqueDevice fetches it through a PendingAnswer, asks the player if it
 * names another device, and then links this one. Later a repeating watch makes the same query and
 * logs out once the account has moved. Both paths decide through IsAnotherDevice, and the buttons
 * reach the waiting routine only through clickedConfirm or a logout.
 */
#include "online/accounts/unique_device_linking_panel.h"

#include "platform/backend/issuer.h"

#include "engine/draw/canvas.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/loading/loading_panel.h"
#include "online/accounts/playfab_link.h"
#include "online/login/login_manager.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/issuer.h"
#include "platform/device.h"

namespace vorandel {
namespace {

using Panel = UniqueDeviceLinkingPanel;

constexpr float kRestSeconds = 0.5f;
constexpr float kConfirmationSeconds = 3;
constexpr float kWatchPeriod = 20;
constexpr const char* kWatch = "CheckingUniqueDevice";

// The embedded backend shows only a digest of the identifier.
bool IsAnotherDevice(const std::string& id) {
    // An empty identifier never counts as another device, so neither the question nor a logout
    // follows from it.
    if (id.empty()) return false;
    // The identifier may be plain or a digest, in the social or the guest form. For a device X the
    // accepted values are X_Game, X_Game_Guest and the digests of these two.
    for (const std::string& own : {Panel::GetDeviceAndroidDeviceId(), Panel::GetAndroidDeviceIdGuest()}) {
        if (id == own || id == Digest(own)) return false;
    }
    return true;
}

Routine RetrievingInfo(PendingAnswer& answer) {
    PlayFabLink::CheckAndroidDeviceId(answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting();
}

// Links this device again and again until a query after it has been answered, whatever the answer.
Routine DoLinkingAndChecking() {
    // The time limit is tested only between rounds, and a round takes at least
    // kConfirmationSeconds, so the last one may run past kBackendTimeout.
    const double start = Time::Now();
    PendingAnswer deviceLinked;
    while (!deviceLinked.IsSettled() && Time::Now() - start < kBackendTimeout) {
        const std::string id = Panel::GetDeviceAndroidDeviceId();
        co_await PlayFabLink::Linking(id);
        // The session can end while the link is being made, and then there is no account left to
        // query.
        if (!PlayFabManager::IsLoggedIn()) co_return;
        PlayFabLink::CheckAndroidDeviceId(deviceLinked.OnSuccess(), deviceLinked.OnFailure());
        co_await Seconds(kConfirmationSeconds);
    }
}

void ShowUniqueDeviceMessage() {
    LoginManager::LogOut();
    MessageManager::instance().Show(Localized("Novo dispositivo conectado. É permitido somente um por vez."));
}

void CheckIfNewDevice(const std::string& id) {
    if (IsAnotherDevice(id)) ShowUniqueDeviceMessage();
}

// A login that is still under way may be about to move the account here.
bool IsSocialSessionLive() {
    const LoginMode mode = Prefs::CurrentLoginMode();
    return mode != LoginMode::Guest && mode != LoginMode::None && PlayFabManager::IsLoggedIn() &&
           !LoginManager::IsLoggingIn();
}

Routine CheckingUniqueDevice() {
    if (!IsSocialSessionLive()) co_return;
    // Both waits below can outlast the session. The account is remembered so that an answer about
    // one account can't log out the next.
    const std::string account = PlayFabManager::loginData()->playfabId;
    PendingAnswer answer;
    co_await RetrievingInfo(answer);
    if (!answer.Succeeded()) co_return Logg::Log(Panel::Tag, "CheckingAccountDevice failed error=" + answer.text());
    // A machine that is being loaded would replace the title screen.
    co_await WaitWhile(LoadingPanel::IsOpen);
    if (IsSocialSessionLive() && PlayFabManager::loginData()->playfabId == account) CheckIfNewDevice(answer.text());
}

}  // namespace

std::string UniqueDeviceLinkingPanel::GetDeviceAndroidDeviceId() {
    return Service<Device>().UniqueIdentifier() + "_Game";
}

void UniqueDeviceLinkingPanel::StartCheckUniqueDevice() {
    PlayFabManager& host = PlayFabManager::instance();
    // A watch that is already running needs no restart, since CheckingUniqueDevice reads the
    // current session afresh at each tick.
    if (host.IsInvoking(kWatch)) return;
    host.InvokeRepeating(kWatch, kWatchPeriod, kWatchPeriod, [&host] { host.StartRoutine(CheckingUniqueDevice()); });
}

Routine UniqueDeviceLinkingPanel::ProcessingUniqueDevice() {
    if (Prefs::CurrentLoginMode() == LoginMode::Guest) co_return;
    PendingAnswer holder;
    co_await RetrievingInfo(holder);
    // An account whose device can't be read is taken to have none, and gets this one unasked.
    if (holder.Succeeded()) {
        if (!IsAnotherDevice(holder.text())) co_return;
        co_await AskingUserLinkNewDevice();
    }
    // Reached after a failed query or a confirmed move. The session is tested again because it may
    // have ended during the waits.
    if (PlayFabManager::IsLoggedIn()) co_await DoLinkingAndChecking();
}

// Declining logs out, and this routine goes with the scene.
Routine UniqueDeviceLinkingPanel::AskingUserLinkNewDevice() {
    LoadSpinManager::instance().Hide();
    Panel& panel = instance();
    panel.Show();
    while (!panel.clickedConfirm) co_await NextFrame();
    co_await Seconds(kRestSeconds);
    panel.Hide();
    LoadSpinManager::instance().Show();
    SoundManager::PlayClick();
    // The old link goes first; DoLinkingAndChecking adds this device's once this routine has
    // returned.
    co_await PlayFabLink::Unlinking();
    co_await Seconds(kRestSeconds);
}

void UniqueDeviceLinkingPanel::OnStart() {
    confirm->onClick.Connect(this, &Panel::OnClickConfirm);
    close->onClick.Connect(this, &Panel::OnClickClose);
    no->onClick.Connect(this, &Panel::OnClickClose);
}

void UniqueDeviceLinkingPanel::OnClickConfirm() {
    // The panel stays up for kRestSeconds after a confirmation, and a late click on close would
    // log the player out.
    fadeGroup().interactable = false;
    clickedConfirm = true;
}

void UniqueDeviceLinkingPanel::OnClickClose() {
    fadeGroup().interactable = false;
    LoginManager::LogOut();
}

}  // namespace vorandel
