#include "online/shop/check_internet_manager.h"

#include "engine/audio/audio_source.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/message_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/config_menu.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

constexpr double kPollSeconds = 1;
constexpr double kMessageSeconds = 0.5;
constexpr double kRestSeconds = 2;
constexpr float kReloadDelay = 1;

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
        if (MessageManager::IsSaying(text)) {
            Time::SetScale(0);
            AudioListener::SetVolume(0);
            // Another message may take the pop-up over, and then no close action comes.
            while (MessageManager::IsSaying(text)) co_await NextFrame();
            Time::SetScale(1);
            ConfigMenu::UpdateVolume();
        }
        co_await Seconds(kRestSeconds);
    }
}

std::string CheckInternetManager::ShowNoInternetMessage() {
    const std::string text = Localized("Sem conexao com a internet...");
    const auto reload = [] { World::Current().LoadScene(LoadingPanel::kMenuScene); };
    MessageManager::instance().Show(text, Guard([this, reload] { ExecuteIn(*this, kReloadDelay, reload); }));
    return text;
}

}  // namespace vorandel
