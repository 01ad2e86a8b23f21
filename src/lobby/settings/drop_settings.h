// The drop-down under the top bar's settings button: quick switches, and the way to settings, support and help.
#pragma once

#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"
#include "lobby/settings/settings_snapshot.h"

namespace vorandel {

class DropSettings final : public GameScreen<DropSettings> {
public:
    Sprite toggleOn, toggleOff;
    // The `image` of each of these three is the track of its switch.
    Button* sound = nullptr;
    Button* music = nullptr;
    Button* turbo = nullptr;
    Button* settings = nullptr;
    Button* about = nullptr;
    Button* help = nullptr;  // in a machine
    Button* quit = nullptr;  // in the lobby
    Button* background = nullptr;

    bool IsPersistent() const override { return true; }
    void Show() override;
    void Hide() override;

private:
    void OnStart() override;
    void UpdateUI();
    void ShowSwitch(Image& track, bool on) const;
    void OnClickSound();
    void OnClickMusic();
    void OnClickTurbo();
    void OnClickSettings();
    void OnClickAbout();
    void OnClickHelp();
    void OnClickQuit();
    void OnClickBackground();

    SettingsSnapshot before_;
};

void BuildDropSettings(Node& root);

}  // namespace vorandel
