/*
 * Runs the title screen and leads from a chosen login mode to the main menu. OnStart prepares the
 * services, then skips the login for a live session, repeats the stored mode or leaves the choice
 * to the buttons. Logging awaits the controller; on success the fetched data goes into Prefs, and
 * LoggingAfter takes the steps that may still talk to the player before Hiding opens the menu.
 * LogOut is the way back: it clears the session and the prefs and reloads the scene.
 */
#include "online/login/login_manager.h"

#include "engine/audio/audio_source.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/fade_extensions.h"
#include "foundation/logg.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "foundation/resources_helper.h"
#include "foundation/screens/game_screen_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/ranking/leaderboard_winners.h"
#include "lobby/rewards/diaria.h"
#include "lobby/rewards/ganho_cache_popup.h"
#include "lobby/settings/config_menu.h"
#include "online/accounts/facebook_manager.h"
#include "online/accounts/guest_linking.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/login_controller.h"
#include "online/login/login_first_screen.h"
#include "online/login/login_handler.h"
#include "online/login/sign_up_manager.h"
#include "online/services/analytics_manager.h"
#include "online/services/firebase_manager.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "online/shop/buy_coins_panel.h"
#include "online/shop/check_internet_manager.h"
#include "online/shop/force_version_manager.h"
#include "online/shop/interstitial_controller.h"
#include "online/shop/promo_manager.h"
#include "online/shop/reward_ad_controller.h"

namespace vorandel {
namespace {

constexpr int kLobbySceneIndex = 0;
constexpr float kReloadDelay = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeStep = 0.05f;

constexpr const char* kSharedScreens[] = {
    "LoadSpinManager", "TopHUD",         "DropSettings",      "AvatarSelector",      "LoadingPanel",
    "ConfigMenu",      "BuyCoinsPanel",  "PlayerPerfilPopup", "ConfirmVideoAdPanel", "LeaderboardPanel",
    "YesNoMenu",       "MessageManager", "SupportPanel",
};

Routine LoadingManagers() {
    // The screens load one after another while the title screen is already running, since OnStart
    // doesn't wait for them.
    for (const char* className : kSharedScreens) co_await ResourcesHelper::Loading(className, nullptr);
}

// Persistent pop-ups would stay over the title screen. Only the message may, since it says why the session ended.
void ReturnToTitle() {
    for (Screen* screen : World::Current().FindAll<Screen>()) {
        const bool wouldStay = screen->IsShowing() && screen->IsPopUp() && screen->IsPersistent();
        if (wouldStay && screen != MessageManager::Existing()) screen->Hide();
    }
    World::Current().LoadScene(kLobbySceneIndex);
}

}  // namespace

void LoginManager::OnStart() {
    PlayFabDataManager::Init();
    TimeManager::Init();
    PlayFabManager::SetupTitleID();
    ConfigMenu::UpdateVolume();
    StartRoutine(LoadingManagers());
    World::Current().onPause.Connect(this, &LoginManager::OnApplicationPause);
    Show();
    // The scene can load with a session still live, as on the way back from a machine. The player
    // then goes on to the menu without another login.
    if (PlayFabManager::IsLoggedIn()) return Hide();

    SoundManager::ConfigAudio(*music);
    music->Play();
    if (Prefs::CurrentLoginMode() != LoginMode::None) AutoLogin();
}

void LoginManager::OnApplicationPause(bool paused) {
    // Only a return to the foreground in the bare lobby counts: not while the title screen is up,
    // nor with another screen open.
    if (paused || !PlayFabManager::IsLoggedIn() || IsShowing()) return;
    if (GameScreenManager::GetScreensOpenedCount() == 0) Diaria::CheckDiariaAfterFocus();
}

void LoginManager::AutoLogin() {
    loginFirstScreen->node().SetActive(false);
    StartLogging(Prefs::CurrentLoginMode());
}

void LoginManager::StartLogging(LoginMode loginMode) {
    // The exchange sets the flag and yields its old value, so a second click can't start a login
    // beside the first.
    if (!std::exchange(loginBegun_, true)) StartRoutine(Logging(loginMode));
}

Routine LoginManager::Logging(LoginMode loginMode) {
    co_await ShowingSpinner();
    ILoginController* controller = ILoginController::GetLoginController(loginMode);
    if (!controller) co_return OnFailedLogin("Not Implemented Login Mode");
    co_await controller->LoggingIn();
    controller->loginResult.succeed ? OnSucceedLogin() : OnFailedLogin(controller->loginResult.error);
}

void LoginManager::OnSucceedLogin() {
    LoginData& session = *PlayFabManager::loginData();
    Logg::Log(Tag, "OnSucceedLogin mode=" + LoginModeName(Prefs::CurrentLoginMode()) + " nickname=" + session.nickname +
                       " url=" + session.url);
    // This runs to its end before LoggingAfter is started, so the later steps find Prefs filled.
    LoginHandler(session).RetrieveDataFromLogin();
    StartRoutine(LoggingAfter());
}

void LoginManager::OnFailedLogin(const std::string& errorMessage) {
    // A login that failed takes the same way out as a session that ends: the spinner goes, and the
    // scene is loaded again for another try.
    LogOut();
    if (!errorMessage.empty()) MessageManager::instance().Show("Error: " + errorMessage);
}

// A step that talks to the player hides the spinner meanwhile, and shows it again before it ends.
Routine LoginManager::LoggingAfter() {
    loginFirstScreen->node().SetActive(false);
    FirebaseManager::Initialize(PlayFabManager::loginData()->playfabId);
    BuyCoinsPanel::SetUpStore();
    LoadSpinManager::instance().Show();
    if (!PlayFabManager::IsLoggedIn()) co_return Hide();

    co_await ForceVersionManager::CheckingForceVersion();
    InterstitialController::RequestInterstitial();
    RewardAdController::instance().RequestRewardedVideo();
    // Must come after RetrieveDataFromLogin, which needs the unsent entries to correct the
    // backend's values.
    co_await PlayFabDataManager::FlushingData();
    co_await SignUpManager::ProcessingSignUp();
    co_await UniqueDeviceLinkingPanel::ProcessingUniqueDevice();
    if (!PlayFabManager::IsLoggedIn()) co_return;  // the account has stayed on another device
    co_await LeaderboardWinners::CheckingWinners();
    co_await GuestLinking::CheckingLoginReward();
    co_await GuestLinking::CheckingShowLinkMessage();
    co_await PromoManager::ProcessingPromo();

    // Started only after ProcessingUniqueDevice has settled the device. Any earlier, a tick could
    // find the old device's identifier and log out the login that is moving the account.
    UniqueDeviceLinkingPanel::StartCheckUniqueDevice();
    CheckInternetManager::instance().StartInternetCheck();
    AnalyticsManager::Raise("login", "type", Prefs::CurrentLoginMode());
    Logg::Log(Tag, "LoggingAfter end");
    Hide();
}

Routine LoginManager::Hiding() {
    loginFirstScreen->node().SetActive(false);
    // Back from a machine, a saved win keeps the player on this screen, which would be silent.
    if (Prefs::GetGanhoCache() > 0 && !music->IsPlaying()) music->Play();
    co_await GanhoCachePopup::CheckingGanhoBolsa();
    // The menu is loaded and shown before the fade begins, so that the lobby is there as the title
    // screen disappears.
    co_await ResourcesHelper::LoadingManagerAsync<MainMenu>();
    MainMenu::instance().Show();
    OnShowMenuScreen();
    co_await FadeExtensions::LerpingOutAlpha(fadeGroup(), -1, kFadeSeconds, kFadeStep);
    LoadSpinManager::instance().Hide();
    // Cleared last, so until the fade is over OnApplicationPause still takes the title screen to
    // be up and leaves the daily check alone.
    SetShowing(false);
}

void LoginManager::OnShowMenuScreen() {
    music->Stop();
    MainMenu::instance().Refresh();
    Diaria::CheckDiariaDuringLogin();
    ConfigMenu::UpdateSettings();
}

void LoginManager::LogOut() {
    LoadSpinManager::instance().Hide();
    // Without a session too, since it also abandons a login that is still under way.
    PlayFabManager::LogOut();
    FacebookManager::LogOut();
    // This forgets the login mode too. Otherwise the next title screen would log in again by
    // itself.
    Prefs::DeleteAll();
    // LoadingManagers may not have reached the chooser yet, hence the test for null.
    if (AvatarSelector* chooser = AvatarSelector::Existing()) chooser->DeleteAvatarButton();
    // What is still on screen has no account behind it. This keeps the pointer off it, and goes with the scene.
    AddCanvas(World::Current().ActiveScene().AddChild("logoutCover"), ScreenLayer::Loading);
    // The short delay lets the caller finish first: OnFailedLogin and ShowUniqueDeviceMessage both
    // put up their message after LogOut returns, and ReturnToTitle then spares it.
    ExecuteIn(SoundManager::instance(), kReloadDelay, ReturnToTitle);
}

}  // namespace vorandel
