/*
 * Builds the settings dialog and stores each control in the ConfigMenu component's pointers; no
 * handler is connected here. BuildConfigMenu adds the component first, since the helpers write
 * into it. Sound rows go on the left, the account's buttons or a logo on the right, and the
 * languages under a divider. Both forms of the right side are built in about the same place, so
 * they cover each other unless one node is inactive.
 */
#include "engine/ui/layout.h"
#include "foundation/kit/dialog.h"
#include "lobby/settings/config_menu.h"
#include "lobby/settings/menu_rows.h"

namespace vorandel {
namespace {

// The columns are centred at -232 and 232, which leaves 40 between them and 56 to each side of the
// 1000 wide dialog.
constexpr float kColumnX = 232;
constexpr float kColumnWidth = 424;

void BuildSound(ConfigMenu& menu, Node& column) {
    // Rows of 70 with RowList's gap of 8 fall at 160, 82, 4 and -74, the heights BuildAccount
    // gives its buttons, so a change here has to be made there too.
    RowList rows(column, {kColumnWidth, 70}, 160);
    const auto addSwitch = [&rows](const char* name, const char* icon, const char* key) {
        return &kit::Switch(rows.Row(icon, key), name, rows.SwitchPosition());
    };
    menu.toggleSound = addSwitch("toggleSound", "kit/icon_sound", "Som");
    menu.toggleMusic = addSwitch("toggleMusic", "kit/icon_music", "Música");
    menu.toggleTurbo = addSwitch("toggleTurbo", "kit/icon_turbo", "Turbo");
    menu.sliderMusic = &kit::Slider(rows.Row("kit/icon_sound", "Volume"), "sliderMusic", {86, 0}, 210);
}

// A language goes by its own name, whatever the current one is. The button's face is its tinted rim.
Button* AddLanguage(Node& row, std::string name, const Sprite& flag, std::string caption, float x) {
    constexpr Vec2 kSize{280, 76};
    AddImage(row, "kit/row", {x, 0}, kSize);
    Button& button = AddButton(row, std::move(name), "kit/outline", {x, 0}, kSize);
    // The row picture is the button's sibling and would not scale with it, so the rim keeps its
    // size.
    button.pressedScale = button.hoverScale = 1;
    AddImage(button.node(), flag, {-92, 0});
    AddText(button.node(), std::move(caption), kit::Strong(), {32, 0}, {170, 40});
    Node& tick = AddImage(button.node(), "kit/round_green", kSize / 2 - Uniform(10), Uniform(42)).node();
    tick.name = "chosen";
    AddImage(tick, "kit/icon_check", {0, 1}, Uniform(24));
    return &button;
}

void BuildAccount(ConfigMenu& menu, Node& column) {
    const auto add = [&column](const char* name, const char* key, float y, kit::Tone tone, const char* icon) {
        return &kit::Button(column, name, key,
                            {.at = {0, y}, .size = {kColumnWidth, 72}, .tone = tone, .icon = icon, .textSize = 28});
    };
    menu.account = add("account", "Meu perfil", 160, kit::Tone::Plum, "kit/icon_person");
    menu.logout = add("logout", "Sair da conta", 82, kit::Tone::Plum, "kit/icon_exit");
    menu.facebook = add("facebook", "Conectar Facebook", 4, kit::Tone::Blue, "login/friends");
    menu.google = add("google", "Conectar Google", -74, kit::Tone::Red, "login/joystick");
}

}  // namespace

void BuildConfigMenu(Node& root) {
    auto& menu = root.Add<ConfigMenu>();
    kit::Dialog dialog(menu, {1000, 580}, {.title = "Configurações"});
    Node& panel = dialog.panel();
    BuildSound(menu, panel.AddChild("sound", {-kColumnX, 0}));
    menu.lobbyOnly = &panel.AddChild("lobbyOnly", {kColumnX, 0});
    BuildAccount(menu, *menu.lobbyOnly);
    menu.machineOnly = &AddImage(panel, "logos/vorandel", {kColumnX, 44}, {kColumnWidth, kColumnWidth / 2}).node();

    AddImage(panel, "kit/divider", {0, -138});
    Node& languages = panel.AddChild("languages", {0, -202});
    // Buttons of 280 set 304 apart span from -444 to 444, flush with the outer edges of the
    // columns.
    menu.languagePt = AddLanguage(languages, "languagePt", "lobby/flags/pt", "Português", -304);
    menu.languageEn = AddLanguage(languages, "languageEn", "lobby/flags/en", "English", 0);
    menu.languageEs = AddLanguage(languages, "languageEs", "lobby/flags/es", "Español", 304);
    menu.close = dialog.CloseButton();
}

}  // namespace vorandel
