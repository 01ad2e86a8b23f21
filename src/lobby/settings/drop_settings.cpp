/*
 * Runs the drop-down of quick switches and builds its rows. A press on a switch row passes the
 * opposite of the value in Prefs to ConfigMenu, which stores and applies it, and UpdateUI then
 * redraws from Prefs. The rows that lead elsewhere close the drop-down as well. The snapshot taken
 * on opening is compared on closing, so however often a switch is flipped, it is uploaded at most
 * once.
 */
#include "lobby/settings/drop_settings.h"

#include "engine/ui/layout.h"
#include "foundation/anim_utils.h"
#include "foundation/kit/dialog.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/config_menu.h"
#include "lobby/settings/menu_rows.h"
#include "lobby/settings/support_panel.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"

namespace vorandel {

void DropSettings::OnStart() {
    sound->onClick.Connect(this, &DropSettings::OnClickSound);
    music->onClick.Connect(this, &DropSettings::OnClickMusic);
    turbo->onClick.Connect(this, &DropSettings::OnClickTurbo);
    settings->onClick.Connect(this, &DropSettings::OnClickSettings);
    about->onClick.Connect(this, &DropSettings::OnClickAbout);
    help->onClick.Connect(this, &DropSettings::OnClickHelp);
    quit->onClick.Connect(this, &DropSettings::OnClickQuit);
    background->onClick.Connect(this, &DropSettings::OnClickBackground);
    // The back key can leave a machine from under the drop-down.
    World::Current().onSceneLoaded.Connect(*this, [this](auto&&...) { UpdateUI(); });
}

void DropSettings::Show() {
    // Only a real opening takes a new snapshot. A second Show while open would otherwise forget
    // the changes made so far, and they would not be uploaded.
    if (!IsShowing()) before_ = {};
    GameScreen::Show();
    UpdateUI();
}

void DropSettings::Hide() {
    // Asked before the base class hides the screen; a Hide while already closed uploads nothing.
    if (IsShowing()) before_.UploadMySettings();
    GameScreen::Hide();
}

void DropSettings::UpdateUI() {
    // Quit and help share one place in the card, so exactly one of them may be active.
    quit->node().SetActive(LoadingPanel::IsMenuScene());
    help->node().SetActive(!LoadingPanel::IsMenuScene());
    ShowSwitch(*sound->image, Prefs::GetSoundOn());
    ShowSwitch(*music->image, Prefs::GetMusicOn());
    ShowSwitch(*turbo->image, Prefs::GetTurbo());
}

void DropSettings::ShowSwitch(Image& track, bool on) const {
    constexpr float kKnobTravel = 28;
    track.sprite = on ? toggleOn : toggleOff;
    // The knob has to stay the track's first child. It sits 28 right of the middle when on and 28
    // left when off.
    track.node().Child(0).position.x = on ? kKnobTravel : -kKnobTravel;
}

void DropSettings::OnClickSound() {
    ConfigMenu::OnClickToggleSound(!Prefs::GetSoundOn());
    UpdateUI();
}

void DropSettings::OnClickMusic() {
    ConfigMenu::OnClickToggleMusic(!Prefs::GetMusicOn());
    UpdateUI();
}

void DropSettings::OnClickTurbo() {
    ConfigMenu::OnClickToggleTurbo(!Prefs::GetTurbo());
    UpdateUI();
}

void DropSettings::OnClickSettings() {
    SoundManager::PlayClick();
    ConfigMenu::instance().Show();
    Hide();
}

void DropSettings::OnClickAbout() {
    SoundManager::PlayClick();
    SupportPanel::instance().Show();
    Hide();
}

void DropSettings::OnClickHelp() {
    SoundManager::PlayClick();
    AnalyticsManager::Raise("click_help");
    // A machine may have set no help, and then the drop-down just closes.
    if (const Action showHelp = CurrentMachine::Get().showHelp) showHelp();
    Hide();
}

void DropSettings::OnClickQuit() {
    SoundManager::PlayClick();
    AnimUtils::Focus(quit->node());
    // Hiding comes first so that the changes are uploaded before the program can quit.
    Hide();
    if (LoadingPanel::IsMenuScene()) return World::Current().Quit();
    YesNoMenu::instance().Show(Localized("Deseja realmente sair?"), "", TopHUD::ExitGame);
}

void DropSettings::OnClickBackground() {
    SoundManager::PlayClick();
    Hide();
}

void BuildDropSettings(Node& root) {
    auto& drop = root.Add<DropSettings>();
    Node& ui = drop.BuildRoot(ScreenLayer::PopUp);
    drop.background = &BuildDropDownBackground(ui);
    drop.toggleOn = "kit/switch_on";
    drop.toggleOff = "kit/switch_off";

    // Seven entries are added but room is made for six, because help and quit overlap. Pivot {1,
    // 1} hangs the card down and left from the point.
    RowList rows = BuildDropDown(ui, {634, 290}, {1, 1}, 6);
    const auto addSwitch = [&](const char* name, const char* icon, const char* key) {
        Button* button = rows.Entry(name, icon, key);
        // UpdateUI finds the track through `image`, and ShowSwitch the knob as child 0, so nothing
        // may be added to the track before the knob.
        button->image = &AddImage(button->node(), drop.toggleOn, rows.SwitchPosition());
        AddImage(button->image->node(), "kit/knob", {}, Uniform(54));
        return button;
    };
    drop.sound = addSwitch("sound", "kit/icon_sound", "Som");
    drop.music = addSwitch("music", "kit/icon_music", "Música");
    drop.turbo = addSwitch("turbo", "kit/icon_turbo", "Turbo");
    drop.settings = rows.Entry("settings", "kit/icon_gear", "Configurações");
    drop.about = rows.Entry("about", "kit/icon_mail", "Suporte");
    drop.help = rows.Entry("help", "kit/icon_help", "Ajuda");
    rows.Overlap();
    drop.quit = rows.Entry("quit", "kit/icon_exit", "Sair");
}

}  // namespace vorandel
