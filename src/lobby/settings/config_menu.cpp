/*
 * Shows the settings and applies changes to them. The toggles and the volume slider go through
 * Change, which stores the value and then brings the sound into line; UpdateUI goes the other way
 * and sets the controls from Prefs. Show renews before_ and Hide uploads from it, so one visit to
 * the screen spans the two. The buttons that lead elsewhere close the screen first.
 */
#include "lobby/settings/config_menu.h"

#include "engine/audio/audio_source.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/profile/player_perfil_popup.h"
#include "online/accounts/guest_linking.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

constexpr Color kChosenLanguage{0, 1, 0, 1};

// Holds pointers to members, so that one loop in OnStart and one in UpdateUI serve all the
// language buttons; a new language needs a row here.
constexpr std::pair<Button * ConfigMenu::*, Language> kLanguageButtons[] = {
    {&ConfigMenu::languagePt, Language::Portuguese},
    {&ConfigMenu::languageEn, Language::English},
    {&ConfigMenu::languageEs, Language::Spanish},
};

template <class Value>
void Change(void (*store)(Value), Value value) {
    // Taken before the store, or it would already hold the new value.
    const SettingsSnapshot before;
    store(value);
    before.HoldMySettings();
    SoundManager::PlayClick();
    ConfigMenu::UpdateSettings();
}

}  // namespace

// Sound off sets only the listener to 0 and leaves the stored volume alone: with 0.6 stored, off
// gives 0 and on gives 0.6 again.
void ConfigMenu::UpdateVolume() { AudioListener::SetVolume(Prefs::GetSoundOn() ? Prefs::GetVolume() : 0); }

void ConfigMenu::UpdateSettings() {
    UpdateVolume();
    SoundManager::ConfigAllAudios();
}

void ConfigMenu::OnStart() {
    toggleSound->onValueChanged.Connect(OnClickToggleSound);
    toggleMusic->onValueChanged.Connect(OnClickToggleMusic);
    toggleTurbo->onValueChanged.Connect(OnClickToggleTurbo);
    sliderMusic->onValueChanged.Connect(OnSoundVolumeSlider);
    for (const auto& [button, language] : kLanguageButtons) {
        (this->*button)->onClick.Connect([this, chosen = language] { OnClickLanguage(chosen); });
    }
    account->onClick.Connect(this, &ConfigMenu::OnClickPlayerPerfil);
    google->onClick.Connect(this, &ConfigMenu::OnClickGoogle);
    facebook->onClick.Connect(this, &ConfigMenu::OnClickFacebook);
    logout->onClick.Connect(this, &ConfigMenu::OnClickLogout);
    close->onClick.Connect(this, &ConfigMenu::OnClickClose);
    // The back key can leave a machine from under this screen.
    World::Current().onSceneLoaded.Connect(*this, [this](auto&&...) { UpdateUI(); });
}

void ConfigMenu::Show() {
    // A second Show while the screen is open must not renew before_, or the changes made so far
    // would count as the starting point.
    if (!IsShowing()) before_ = {};
    GameScreen::Show();
    UpdateUI();
}

void ConfigMenu::Hide() {
    // Comes ahead of GameScreen::Hide, while IsShowing can still tell an open screen from a closed
    // one, for which nothing is uploaded.
    if (IsShowing()) before_.UploadMySettings();
    GameScreen::Hide();
}

void ConfigMenu::UpdateUI() {
    // Set without notifying: otherwise the handlers would run, store the values again and play a
    // click.
    toggleSound->SetIsOnWithoutNotify(Prefs::GetSoundOn());
    toggleMusic->SetIsOnWithoutNotify(Prefs::GetMusicOn());
    toggleTurbo->SetIsOnWithoutNotify(Prefs::GetTurbo());
    sliderMusic->SetValueWithoutNotify(Prefs::GetVolume());
    for (const auto& [button, language] : kLanguageButtons) {
        const bool chosen = language == Prefs::GetLanguage();
        (this->*button)->image->color = chosen ? kChosenLanguage : kWhite;
        (this->*button)->node().Find("chosen")->SetActive(chosen);
    }

    lobbyOnly->SetActive(LoadingPanel::IsMenuScene());
    machineOnly->SetActive(!LoadingPanel::IsMenuScene());
    const LoginData* session = PlayFabManager::loginData();
    // The links are offered while there is no session or its account isn't linked yet.
    for (Button* link : {google, facebook}) link->node().SetActive(!session || !session->linked);
}

void ConfigMenu::OnClickToggleSound(bool on) { Change(Prefs::SetSoundOn, on); }

void ConfigMenu::OnClickToggleMusic(bool on) { Change(Prefs::SetMusicOn, on); }

void ConfigMenu::OnClickToggleTurbo(bool on) { Change(Prefs::SetTurbo, on); }

void ConfigMenu::OnSoundVolumeSlider(float volume) { Change(Prefs::SetVolume, volume); }

void ConfigMenu::OnClickLanguage(Language language) {
    SoundManager::PlayClick();
    LocalizationManager::SwitchLanguage(language);
    UpdateUI();
}

void ConfigMenu::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void ConfigMenu::OnClickPlayerPerfil() {
    OnClickClose();
    PlayerPerfilPopup::instance().Show();
}

void ConfigMenu::OnClickLogout() {
    // Closing starts the upload of the settings, so it comes ahead of the log-out.
    OnClickClose();
    LoginManager::LogOut();
}

void ConfigMenu::OnClickGoogle() {
    OnClickClose();
    GuestLinking::DoLinkGoogle();
}

void ConfigMenu::OnClickFacebook() {
    OnClickClose();
    GuestLinking::DoLinkFacebook();
}

}  // namespace vorandel
