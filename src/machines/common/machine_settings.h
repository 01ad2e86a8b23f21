// A cabinet's own settings panel. Its three switches are stored under keys that nothing else reads: the game takes its
// sound, music and turbo settings from `Prefs`.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "foundation/prefs.h"

namespace vorandel {

class cfgScreen : public Component {
public:
    Toggle* tTurbo = nullptr;
    Toggle* tFX = nullptr;
    Toggle* tMusic = nullptr;
    bool playMusic = true;
    bool playFX = true;
    bool modoTurbo = false;

    // The music or the effects were switched.
    Signal<> atualizasnd;

    void setActive(bool active) { node().SetActive(active); }

    void toggleMusic(bool on) {
        BoolPrefs::SetBool(kMusicKey, playMusic = on);
        atualizasnd.Emit();
    }

    void toggleFX(bool on) {
        BoolPrefs::SetBool(kEffectsKey, playFX = on);
        atualizasnd.Emit();
    }

    void toggleTurbo(bool on) { BoolPrefs::SetBool(kTurboKey, modoTurbo = on); }

private:
    static constexpr char kTurboKey[] = "turbo";
    static constexpr char kMusicKey[] = "playmusic";
    static constexpr char kEffectsKey[] = "playfx";

    void OnCreate() override {
        tTurbo->onValueChanged.Connect(this, &cfgScreen::toggleTurbo);
        tFX->onValueChanged.Connect(this, &cfgScreen::toggleFX);
        tMusic->onValueChanged.Connect(this, &cfgScreen::toggleMusic);
    }

    void OnEnable() override {
        modoTurbo = BoolPrefs::GetBool(kTurboKey);
        playMusic = BoolPrefs::GetBool(kMusicKey);
        playFX = BoolPrefs::GetBool(kEffectsKey);
        tFX->SetIsOn(playFX);
        tMusic->SetIsOn(playMusic);
        tTurbo->SetIsOn(modoTurbo);
    }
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
