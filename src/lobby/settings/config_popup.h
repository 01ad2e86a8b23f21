// The lobby's own small menu: two mute switches, settings, support, more games and quit. It shows while its node is
// active.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "lobby/settings/settings_snapshot.h"

namespace vorandel {

class ConfigPopup final : public Component {
public:
    // On means muted.
    Toggle* toggleSound = nullptr;
    Toggle* toggleMusic = nullptr;

    void OnClickToShowPopupMenu();
    void OnClickSetting();
    void OnClickSupport();
    void OnClickMoreGames();
    void OnClickExit();
    static void OnClickToggleSound(bool muted);
    static void OnClickToggleMusic(bool muted);
    // A press beside a switch, on its row, flips it too.
    void OnClickToggleSound() { toggleSound->SetIsOn(!toggleSound->isOn()); }
    void OnClickToggleMusic() { toggleMusic->SetIsOn(!toggleMusic->isOn()); }

private:
    void OnEnable() override;
    void OnDisable() override { before_.UploadMySettings(); }
    void Close();

    SettingsSnapshot before_;
};

ConfigPopup& BuildConfigPopup(Node& parent);

}  // namespace vorandel
