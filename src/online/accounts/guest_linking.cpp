#include "online/accounts/guest_linking.h"

#include "foundation/dictionary_reader.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/top_bar/top_hud.h"
#include "online/accounts/playfab_link.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/login_controller.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {
namespace {

const std::string kRewardedKey = "LoginRewarded";
const std::string kRewarded = "true";

bool IsRewardDue() {
    const LoginData* session = PlayFabManager::loginData();
    return session && session->linked && DictionaryReader::Read(session->userData, kRewardedKey) != kRewarded;
}

// The coins and the record of them are saved in one step.
void PayReward() {
    UnsentUserData::Upload(kRewardedKey, kRewarded);
    TopHUD::instance().PagaGanho(GuestLinking::GetRewardLinkLogin);
}

Routine Telling(std::string message) {
    LoadSpinManager::instance().Hide();
    MessageManager::instance().Show(message);
    co_await WaitWhile(MessageManager::IsOpen);
}

}  // namespace

Routine GuestLinking::Linking(LoginMode loginMode) {
    co_await ShowingSpinner();
    ILoginController* controller = ILoginController::GetLoginController(loginMode);
    if (!controller) co_return OnFailedLink("Not Implemented Link Mode");
    co_await controller->LinkingAccount();
    controller->loginResult.succeed ? OnSucceedLink() : OnFailedLink(controller->loginResult.error);
}

void GuestLinking::OnSucceedLink() {
    const LoginData& session = *PlayFabManager::loginData();
    if (!session.url.empty()) {
        Prefs::SetAvatarUrl(session.url);
        Prefs::SetCustomAvatar(Prefs::kNoCustomAvatar);
        PlayFabManager::UploadUserAvatar(session.url);
        PlayFabPrefs::UploadMyCustomAvatar();
    }
    if (!session.nickname.empty()) {
        Prefs::SetNickname(session.nickname);
        PlayFabManager::UploadUserNickname(session.nickname);
    }
    PlayFabLink::Link(UniqueDeviceLinkingPanel::GetDeviceAndroidDeviceId());
    if (MainMenu* lobby = MainMenu::Existing()) lobby->UpdateUI();
    if (IsRewardDue()) PayReward();
    LoadSpinManager::instance().Hide();
    AnalyticsManager::Raise("guest_link", "type", Prefs::CurrentLoginMode());
}

// A player who has cancelled needs no telling.
void GuestLinking::OnFailedLink(const std::string& error) {
    LoadSpinManager::instance().Hide();
    if (!error.empty()) MessageManager::instance().Show("Error: " + error);
}

Routine GuestLinking::CheckingLoginReward() {
    if (!IsRewardDue()) co_return;
    const std::string amount = " " + std::to_string(GetRewardLinkLogin) + " ";
    const std::string message = LocalizationManager::Get({"PREMIO LOGIN", "\n", "Parabens ganhou", amount, "Moedas"});
    co_await Telling(message);
    PayReward();
    co_await ShowingSpinner();
}

Routine GuestLinking::CheckingShowLinkMessage() {
    const bool isNewGuest = Prefs::CurrentLoginMode() == LoginMode::Guest && PlayFabManager::loginData()->justCreated;
    if (!isNewGuest || std::exchange(instance().showedFirstLogin, true)) co_return;
    const std::string hint =
        Localized("Para garantir seu progresso no jogo conecte-se com Google ou Facebook através do menu.");
    co_await Telling(hint);
    co_await ShowingSpinner();
}

}  // namespace vorandel
