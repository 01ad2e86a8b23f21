#include "online/shop/check_internet_manager.h"

#include "engine/audio/audio_source.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/message_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/config_menu.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

constexpr double kPollSeconds = 1;
constexpr double kMessageSeconds = 0.5;
constexpr double kRestSeconds = 2;
constexpr float kReloadDelay = 1;

// These lie over the message, and need game time to go away.
bool IsMessageCovered() { return LoadingPanel::IsOpen() || LoadSpinManager::IsOpen(); }

// Keeps the game still and silent for as long as the player can close the message. Another message may take the pop-up
// over, and then no close action comes.
Routine StandingStillFor(std::string text) {
    while (MessageManager::IsSaying(text)) {
        if (!IsMessageCovered()) {
            Time::SetScale(0);
            AudioListener::SetVolume(0);
            while (MessageManager::IsSaying(text) && !IsMessageCovered()) co_await NextFrame();
            Time::SetScale(1);
            ConfigMenu::UpdateVolume();
        }
        co_await NextFrame();
    }
}

// The title screen is left alone: a login that is cut short would skip its checks, or leave its spinner up.
void ReloadLobby() {
    if (!PlayFabManager::IsLoggedIn() || LoginManager::IsLoggingIn()) return;
    World::Current().LoadScene(LoadingPanel::kMenuScene);
}

}  // namespace

bool CheckInternetManager::HasInternet() { return Service<BackendClient>().IsReachable(); }

void CheckInternetManager::StartInternetCheck() {
    if (!watch_.IsRunning()) watch_ = StartRoutine(CheckingInternet());
}

Routine CheckInternetManager::CheckingInternet() {
    while (true) {
        co_await Seconds(kPollSeconds);
        if (HasInternet()) continue;

        const std::string text = ShowNoInternetMessage();
        co_await Seconds(kMessageSeconds);
        co_await WaitUntil(HasInternet);
        co_await StandingStillFor(text);
        co_await Seconds(kRestSeconds);
    }
}

std::string CheckInternetManager::ShowNoInternetMessage() {
    const std::string text = Localized("Sem conexao com a internet...");
    MessageManager::instance().Show(text, Guard([this] { ExecuteIn(*this, kReloadDelay, ReloadLobby); }));
    return text;
}

}  // namespace vorandel
