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

constexpr std::pair<Button * ConfigMenu::*, Language> kLanguageButtons[] = {
    {&ConfigMenu::languagePt, Language::Portuguese},
    {&ConfigMenu::languageEn, Language::English},
    {&ConfigMenu::languageEs, Language::Spanish},
};

void ClickAndApply() {
    SoundManager::PlayClick();
    ConfigMenu::UpdateSettings();
}

}  // namespace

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
}

void ConfigMenu::Show() {
    if (!IsShowing()) before_ = {};
    GameScreen::Show();
    UpdateUI();
}

void ConfigMenu::Hide() {
    if (IsShowing()) before_.UploadMySettings();
    GameScreen::Hide();
}

void ConfigMenu::UpdateUI() {
    toggleSound->SetIsOnWithoutNotify(Prefs::GetSoundOn());
    toggleMusic->SetIsOnWithoutNotify(Prefs::GetMusicOn());
    toggleTurbo->SetIsOnWithoutNotify(Prefs::GetTurbo());
    sliderMusic->SetValueWithoutNotify(Prefs::GetVolume());
    for (const auto& [button, language] : kLanguageButtons) {
        (this->*button)->image->color = language == Prefs::GetLanguage() ? kChosenLanguage : kWhite;
    }

    lobbyOnly->SetActive(LoadingPanel::IsMenuScene());
    machineOnly->SetActive(!LoadingPanel::IsMenuScene());
    const LoginData* session = PlayFabManager::loginData();
    for (Button* link : {google, facebook}) link->node().SetActive(!session || !session->linked);
}

void ConfigMenu::OnClickToggleSound(bool on) {
    Prefs::SetSoundOn(on);
    ClickAndApply();
}

void ConfigMenu::OnClickToggleMusic(bool on) {
    Prefs::SetMusicOn(on);
    ClickAndApply();
}

void ConfigMenu::OnClickToggleTurbo(bool on) {
    Prefs::SetTurbo(on);
    ClickAndApply();
}

void ConfigMenu::OnSoundVolumeSlider(float volume) {
    Prefs::SetVolume(volume);
    ClickAndApply();
}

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
