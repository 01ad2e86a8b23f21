// The settings screen: sound, turbo and language, and in the lobby the account. A change is stored at once.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/screens/game_screen.h"
#include "lobby/settings/settings_snapshot.h"
#include "platform/language.h"

namespace vorandel {

class ConfigMenu final : public GameScreen<ConfigMenu> {
public:
    Button* account = nullptr;
    Button* google = nullptr;
    Button* facebook = nullptr;
    Button* logout = nullptr;
    Button* close = nullptr;
    Toggle* toggleSound = nullptr;
    Toggle* toggleMusic = nullptr;
    Toggle* toggleTurbo = nullptr;
    Slider* sliderMusic = nullptr;
    // Each has a child "chosen", the tick of the current language.
    Button* languageEn = nullptr;
    Button* languageEs = nullptr;
    Button* languagePt = nullptr;
    Node* lobbyOnly = nullptr;    // holds the account's buttons
    Node* machineOnly = nullptr;  // stands in their place

    bool IsPersistent() const override { return true; }
    void Show() override;
    void Hide() override;

    // Applies the stored volume to the listener.
    static void UpdateVolume();
    // And the stored switches to every source.
    static void UpdateSettings();

    // Shared with the drop-downs: each stores the switch, clicks and applies it.
    static void OnClickToggleSound(bool on);
    static void OnClickToggleMusic(bool on);
    static void OnClickToggleTurbo(bool on);

private:
    void OnStart() override;
    void UpdateUI();
    static void OnSoundVolumeSlider(float volume);
    void OnClickLanguage(Language language);
    void OnClickClose();
    void OnClickPlayerPerfil();
    void OnClickLogout();
    void OnClickGoogle();
    void OnClickFacebook();

    SettingsSnapshot before_;
};

void BuildConfigMenu(Node& root);

}  // namespace vorandel
