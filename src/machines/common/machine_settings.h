// A cabinet's own settings panel: the game's sound, music and turbo, the same switches that the top bar's drop-down
// and the settings screen show, so that all of them always agree.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "lobby/settings/settings_snapshot.h"

namespace vorandel {

class cfgScreen : public Component {
public:
    Toggle* tTurbo = nullptr;
    Toggle* tFX = nullptr;
    Toggle* tMusic = nullptr;
    // What the switches showed when last brought up to date.
    bool playMusic = true;
    bool playFX = true;
    bool modoTurbo = false;

    // The music or the effects were switched.
    Signal<> atualizasnd;

    void setActive(bool active) { node().SetActive(active); }

    void toggleMusic(bool on);
    void toggleFX(bool on);
    void toggleTurbo(bool on);

private:
    void OnCreate() override;
    void OnEnable() override;
    // The drop-down can be opened over the panel and switch the same settings.
    void OnUpdate() override { ShowSettings(); }
    // Like every settings screen, it sends what has changed when it closes.
    void OnDisable() override { before_.UploadMySettings(); }
    void ShowSettings();

    SettingsSnapshot before_;
};

using CfgTessaron = cfgScreen;
using CfgCorimbaMain = cfgScreen;

// The machine's own button that opens the panel, at rest and pressed; without one, the kit's gear.
struct SettingsButtonLook {
    Sprite face;
    Sprite pressed;
    float size = 40;
};

// Builds the panel on the machine's picture, hidden in the middle of the screen, with a button that closes it, and a
// gear at `gear` on `parent` that opens it.
cfgScreen& AddMachineSettings(Node& parent, const Sprite& panel, Vec2 gear, const SettingsButtonLook& button = {});

}  // namespace vorandel
