/*
 * Runs the lobby's drop-down and builds its nodes. Opening and closing just switch the node's
 * active state: OnEnable takes a snapshot of the settings and sets the switches from Prefs, and
 * OnDisable uploads what has changed. The switches count muted as on, the reverse of Prefs and
 * ConfigMenu, so values are negated on the way in and out.
 */
#include "lobby/settings/config_popup.h"

#include "engine/core/debug_log.h"
#include "foundation/kit/controls.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/settings/config_menu.h"
#include "lobby/settings/menu_rows.h"
#include "lobby/settings/more_games_panel.h"
#include "lobby/settings/support_panel.h"

namespace vorandel {
namespace {

// Its switch is lit while the sound is heard, as in the other settings.
Toggle* AddMute(Button& row, std::string name, Vec2 at) {
    Toggle& toggle = kit::Switch(row.node(), std::move(name), at);
    // Since on means muted here, the picture for on has to be the unlit one.
    std::swap(toggle.onGraphic, toggle.offGraphic);
    return &toggle;
}

}  // namespace

void ConfigPopup::OnEnable() {
    before_ = {};
    // Set without notifying, as a notification would run the handler, which clicks and stores the
    // setting again.
    toggleSound->SetIsOnWithoutNotify(!Prefs::GetSoundOn());
    toggleMusic->SetIsOnWithoutNotify(!Prefs::GetMusicOn());
}

void ConfigPopup::OnClickToShowPopupMenu() {
    SoundManager::PlayClick();
    node().SetActive(!node().activeSelf());
}

void ConfigPopup::Close() {
    SoundManager::PlayClick();
    node().SetActive(false);
}

void ConfigPopup::OnClickSetting() {
    Close();
    ConfigMenu::instance().Show();
}

void ConfigPopup::OnClickSupport() {
    Close();
    SupportPanel::instance().Show();
}

void ConfigPopup::OnClickMoreGames() {
    Close();
    MoreGamesPanel::instance().Show();
}

void ConfigPopup::OnClickExit() {
    Close();
    World::Current().Quit();
    DebugPrint("Aplication quit");
}

void ConfigPopup::OnClickToggleSound(bool muted) { ConfigMenu::OnClickToggleSound(!muted); }

void ConfigPopup::OnClickToggleMusic(bool muted) { ConfigMenu::OnClickToggleMusic(!muted); }

ConfigPopup& BuildConfigPopup(Node& parent) {
    Node& node = parent.AddChild("ConfigPopup");
    // Inactive before the component is added, as OnEnable uses the two switches, which are null
    // until they are built below.
    node.SetActive(false);
    AddCanvas(node, ScreenLayer::PopUp);
    auto* popup = &node.Add<ConfigPopup>();
    BuildDropDownBackground(node).onClick.Connect(popup, &ConfigPopup::OnClickToShowPopupMenu);

    // Pivot {1, 0} makes the given point the card's lower right corner, so it grows up and to the
    // left.
    RowList rows = BuildDropDown(node, {634, -246}, {1, 0}, 6);
    Button& sound = *rows.Entry("sound", "kit/icon_sound", "Som");
    // SetIsOn raises onValueChanged, so a press on the row goes the same way as one on the switch.
    sound.onClick.Connect([popup] { popup->OnClickToggleSound(); });
    popup->toggleSound = AddMute(sound, "toggleSound", rows.SwitchPosition());
    popup->toggleSound->onValueChanged.Connect([](bool muted) { ConfigPopup::OnClickToggleSound(muted); });

    Button& music = *rows.Entry("music", "kit/icon_music", "Música");
    music.onClick.Connect([popup] { popup->OnClickToggleMusic(); });
    popup->toggleMusic = AddMute(music, "toggleMusic", rows.SwitchPosition());
    popup->toggleMusic->onValueChanged.Connect([](bool muted) { ConfigPopup::OnClickToggleMusic(muted); });

    rows.Entry("settings", "kit/icon_gear", "Configurações")->onClick.Connect(popup, &ConfigPopup::OnClickSetting);
    rows.Entry("support", "kit/icon_mail", "Suporte")->onClick.Connect(popup, &ConfigPopup::OnClickSupport);
    rows.Entry("moreGames", "kit/icon_star", "Mais jogos")->onClick.Connect(popup, &ConfigPopup::OnClickMoreGames);
    rows.Entry("exit", "kit/icon_exit", "Sair")->onClick.Connect(popup, &ConfigPopup::OnClickExit);
    return *popup;
}

}  // namespace vorandel
