/*
 * Builds the starting scene's node tree and hands the widgets to the menu component, whose
 * handlers and updates rely on those pointers. The hall is laid down first, then the carousel,
 * then a counter whose buttons are placed relative to one shared node. The login and ads managers
 * are added as siblings of the menu. Nothing here loads player data: texts and pictures start
 * empty or at defaults until the menu refreshes.
 */
#include "engine/motion/tween.h"
#include "engine/ui/layout.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/effects.h"
#include "foundation/sound_manager.h"
#include "lobby/menu/game_selector.h"
#include "lobby/menu/main_menu.h"
#include "lobby/profile/avatar_view.h"
#include "lobby/rewards/roleta_diaria.h"
#include "lobby/settings/config_popup.h"
#include "online/login/login_manager.h"
#include "online/shop/ads_manager.h"

namespace vorandel {
namespace {

// Moves the whole counter, since everything on it is placed relative to its node.
constexpr float kCounterY = -306;

// Twinkling lamps, and motes that drift up through the hall.
void BuildHall(Node& ui) {
    AddImage(ui, "lobby/backdrop");
    kit::Sparkles(ui, {0, 262}, {1200, 36}, 7);
    ui.AddChild("motes", {0, -200})
        .Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/glow"},
                                           .colors = {kit::kGold.WithAlpha(0.6f), Rgb(0xff6ad0, 0.6f)},
                                           .additive = true,
                                           .rate = 3,
                                           .area = {1280, 80},
                                           .life = {5, 8},
                                           .size = {14, 44},
                                           .speed = {25, 60},
                                           .direction = {80, 100},
                                           .fadeIn = 0.2f,
                                           .playOnEnable = true});
}

// A picture that stands on the counter, with its caption beneath.
Button& AddCounterButton(Node& counter, std::string name, const Sprite& picture, std::string key, float x) {
    // The button has an empty sprite of its own; the glow, picture and caption are its visible
    // face.
    Button& button = AddButton(counter, std::move(name), Sprite(), {x, 4}, {112, 104});
    button.hoverScale = 1.06f;
    AddGlow(button.node(), "kit/glow", {0, 8}, Uniform(150), kit::kLightPlum);
    AddImage(button.node(), picture, {0, 18}, Uniform(86));
    kit::Label(button.node(), std::move(key), kit::Strong(20), {0, -35}, {116, 0});
    return button;
}

void BuildPlayer(MainMenu& menu, Node& counter) {
    menu.avatar = &AddButton(counter, "avatar", Sprite(), {-466, 0}, {320, 100});
    Node& node = menu.avatar->node();
    // The plate spans x from -102 to 158 and the picture from -153 to -59, so the picture overlaps
    // the plate's left end.
    Node& plate = AddImage(node, "lobby/meter", {28, -4}, {260, 52}).node();
    // The text box starts at x -51 in the button, 8 units clear of the picture's right edge.
    menu.nickname = &AddText(plate, "", kit::Strong(26), {16, 0}, {190, 40});
    menu.nickname->mayBeCut = true;
    menu.picture = &AddAvatar(node, {-106, 6}, 94);
}

}  // namespace

void BuildMainMenu(Node& root) {
    auto& menu = root.Add<MainMenu>();
    menu.bgm = &root.Add<AudioSource>("lobby/music", true);
    // The music is registered here but started by `MainMenu::Refresh`.
    SoundManager::RegisterMusic(*menu.bgm);
    Node& ui = menu.BuildRoot(ScreenLayer::Scene);
    BuildHall(ui);
    // Gathers the tiles once, after the selector has made them. `Refresh` walks this list, so a
    // tile added later would miss the level updates.
    menu.gameButtons = BuildGameSelector(ui, {0, 24}).node().GetAllInChildren<GameButton>(true);

    Node& counter = ui.AddChild("counter", {0, kCounterY});
    BuildPlayer(menu, counter);
    menu.guestButton = &AddCounterButton(counter, "guestButton", "lobby/link", "Conectar", -232);
    BuildRoletaDiaria(counter.AddChild("wheel"));
    Button& gift = AddCounterButton(counter, "gift", "lobby/gift", "Presente", 250);
    // The timer sits on the gift button's own node and also needs the pointer to that button.
    // `MainMenu::UpdateUI` calls its `Check`.
    menu.timerPresente = &gift.node().Add<TimerPresente>();
    menu.timerPresente->button = &gift;
    // The three buttons on the right stand 154 apart: 250, 404 and 558.
    menu.ranking = &AddCounterButton(counter, "ranking", "ranking/trophy", "Ranking", 404);

    Button& more = AddCounterButton(counter, "more", "lobby/more", "Mais", 558);
    // This popup is built with the menu, and the button is bound to that one instance.
    more.onClick.Connect(&BuildConfigPopup(ui), &ConfigPopup::OnClickToShowPopupMenu);
}

void BuildMenuScene(Node& scene) {
    BuildMainMenu(scene.AddChild("MainMenu"));
    BuildLoginManager(scene.AddChild("LoginManager"));
    scene.AddChild("AdsManager").Add<AdsManager>();
}

}  // namespace vorandel
