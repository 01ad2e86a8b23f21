/*
 * Builds a cabinet's settings panel and keeps its three switches in line with the stored
 * preferences. The preferences are the one source of truth: a switch passes its change to
 * `ConfigMenu`, and `ShowSettings` then reads all three back into the switches and the public
 * flags. The same reading runs at each opening and each update, so a change made elsewhere shows
 * up too.
 */
#include "machines/common/machine_settings.h"

#include "engine/scene/node.h"
#include "engine/ui/back_target.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/style.h"
#include "foundation/prefs.h"
#include "lobby/settings/config_menu.h"

namespace vorandel {
namespace {

constexpr Vec2 kPanelSize{420, 340};

}  // namespace

void cfgScreen::toggleMusic(bool on) {
    // Only a real difference is passed on, since the menu's handlers toggle a setting that may
    // already have this value.
    if (on != Prefs::GetMusicOn()) ConfigMenu::OnClickToggleMusic(on);
    ShowSettings();
    // Sent after `ShowSettings`, so that a listener finds `playMusic` and `playFX` already up to
    // date. Turbo has no such signal.
    atualizasnd.Emit();
}

void cfgScreen::toggleFX(bool on) {
    if (on != Prefs::GetSoundOn()) ConfigMenu::OnClickToggleSound(on);
    ShowSettings();
    atualizasnd.Emit();
}

void cfgScreen::toggleTurbo(bool on) {
    if (on != Prefs::GetTurbo()) ConfigMenu::OnClickToggleTurbo(on);
    ShowSettings();
}

void cfgScreen::OnCreate() {
    tTurbo->onValueChanged.Connect(this, &cfgScreen::toggleTurbo);
    tFX->onValueChanged.Connect(this, &cfgScreen::toggleFX);
    tMusic->onValueChanged.Connect(this, &cfgScreen::toggleMusic);
}

void cfgScreen::OnEnable() {
    // A new snapshot for each opening; `OnDisable` uploads through it when the panel closes.
    before_ = {};
    ShowSettings();
}

void cfgScreen::ShowSettings() {
    const auto show = [](Toggle& toggle, bool& shown, bool on) {
        shown = on;
        // Set without notice, or bringing a switch up to date would call its toggle handler as if
        // the player had pressed it.
        if (toggle.isOn() != on) toggle.SetIsOnWithoutNotify(on);
    };
    show(*tTurbo, modoTurbo, Prefs::GetTurbo());
    show(*tFX, playFX, Prefs::GetSoundOn());
    show(*tMusic, playMusic, Prefs::GetMusicOn());
}

cfgScreen& AddMachineSettings(Node& parent, const Sprite& panel, Vec2 gear, const SettingsButtonLook& button) {
    cfgScreen* settings = nullptr;
    // The builder fills in `settings`, which is used below, and all three switches, which
    // `OnCreate` and `OnEnable` use without a null test.
    Node& node = parent.Instantiate("machineSettings", [&](Node& root) {
        AddImage(root, panel, {}, kPanelSize);
        settings = &root.Add<cfgScreen>();
        kit::Label(root, "Configurações", kit::Heading(34), {0, 124}, {380, 44});
        settings->tTurbo = &kit::Checkbox(root, "tTurbo", "Turbo", {0, 48}, 320);
        settings->tFX = &kit::Checkbox(root, "tFX", "Som", {0, -28}, 320);
        settings->tMusic = &kit::Checkbox(root, "tMusic", "Música", {0, -104}, 320);
    });
    // Half the panel is (210, 170), so the cross is placed at (182, 142), in the top right corner.
    Button& close =
        kit::IconButton(node, "btFechaCfg", "kit/icon_cross", {.at = kPanelSize / 2 - Vec2{28, 28}, .size = 52});
    close.onClick.Connect(*settings, [settings] { settings->setActive(false); });
    PressOnBack(close);
    node.SetActive(false);
    Button& open = button.face ? AddButton(parent, "btCfg", button.face, gear, Uniform(button.size))
                               : kit::IconButton(parent, "btCfg", "kit/icon_gear", {.at = gear, .size = button.size});
    if (button.face) open.pressedSprite = button.pressed;
    // The open panel lies over its gear, wherever the cabinet puts it.
    node.BringToFront();
    open.onClick.Connect(*settings, [settings] { settings->setActive(true); });
    return *settings;
}

}  // namespace vorandel
