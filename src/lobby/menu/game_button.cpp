/*
 * Builds a machine's tile for the lobby and keeps its look in step with whether the machine can be
 * played. BuildGameButton fills in the scene, its level and its pictures; OnStart then connects
 * the input and draws the first state. IsLocked decides for the look, the click and the background
 * alike. A click on an open tile hands its scene to the loading panel.
 */
#include "lobby/menu/game_button.h"

#include <fmt/format.h>

#include "engine/core/build_info.h"
#include "engine/ui/layout.h"
#include "foundation/anim_utils.h"
#include "foundation/bingo_config.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/effects.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/loading/machine_art.h"

namespace vorandel {
namespace {

// In development builds only.
constexpr int kTapsToUnlock = 5;
constexpr float kPressPulse = 0.1f;
constexpr Color kLockedTint = Rgb(0x6f3d38);
constexpr TextStyle kPlayCaption = kit::Strong(28, Rgb(0x0d5a16));
constexpr TextStyle kLockedCaption{.font = Font::Heavy, .size = 24, .color = Rgb(0x32121f)};

}  // namespace

void GameButton::OnStart() {
    Button& button = *node().Get<Button>();
    // The play button lies on the tile, so both get the same handlers and behave as one.
    for (Button* control : {&button, playButton}) {
        control->onPointerEnter.Connect(this, &GameButton::OnMouseOver);
        control->onPointerExit.Connect(this, &GameButton::OnMouseExit);
        control->onClick.Connect(this, &GameButton::onClick);
    }
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(this, &GameButton::UpdateUI);
    UpdateUI();
}

bool GameButton::IsLocked() const {
    // Comes first, so that neither a high level nor repeated taps can open a machine that has no
    // scene.
    if (!GameDisponivel) return true;
    if (IsDevelopmentBuild() && testUnlock_ >= kTapsToUnlock) return false;
    return Prefs::GetLevel() < PlayerLeveltoPlay;
}

void GameButton::UpdateUI() {
    const bool locked = IsLocked();
    // Tells two kinds of locked tile apart: one short of the level is tinted and has a padlock,
    // while one without a scene keeps its colors and says that it is coming soon.
    const bool awaitsLevel = locked && GameDisponivel;
    gameImageContainer->sprite = GameImage;
    gameImageContainer->color = awaitsLevel ? kLockedTint : kWhite;
    playButton->interactable = !locked;
    playButton->node().SetActive(GameDisponivel);
    playBtCaption->style = locked ? kLockedCaption : kPlayCaption;
    playBtCaption->text =
        locked ? fmt::format("{} {} {}", Localized("TENHA"), PlayerLeveltoPlay, Localized("Nvl")) : Localized("Jogar");
    padlock->SetActive(awaitsLevel);
    comingSoon->SetActive(!GameDisponivel);
    twinkles->SetActive(!locked);
}

void GameButton::onClick() {
    if (IsLocked()) {
        // In a development build the fifth tap opens the tile and redraws it, and the sixth starts
        // the machine. Elsewhere the tile stays locked and the redraw changes nothing.
        if (++testUnlock_ == kTapsToUnlock) UpdateUI();
        return;
    }
    SoundManager::PlayClick();
    AnimUtils::Focus(node(), kPressPulse);
    SetBackground(clickedbg);
    LoadingPanel::instance().LoadScene(gameScene, LoadingPicture(gameScene));
}

void GameButton::SetBackground(const Sprite& sprite) {
    // A locked tile keeps the background that it has.
    if (!IsLocked()) node().Get<Image>()->sprite = sprite;
}

int LevelToPlay(std::string_view scene) {
    const auto bingo = std::ranges::find(kBingos, scene);
    // The position in kBingos is also the position in the configured levels, so the two lists must
    // keep the same order. A scene that isn't a bingo machine opens at level 1.
    return bingo == kBingos.end() ? 1 : BingoConfig::Instance().LevelsToUnlockGames.at(bingo - kBingos.begin());
}

GameButton& BuildGameButton(Node& parent, std::string_view scene, Vec2 at) {
    Button& button = AddButton(parent, std::string(scene), "lobby/tile", at);
    button.pressedScale = 0.98f;
    Node& node = button.node();
    auto& tile = node.Add<GameButton>();
    tile.gameScene = scene;
    tile.GameDisponivel = AppState<Catalog>().HasScene(scene);
    // Read once, when the tile is built; IsLocked compares it with the player's present level on
    // each call.
    tile.PlayerLeveltoPlay = LevelToPlay(scene);
    tile.normalbg = "lobby/tile";
    tile.hoverbg = "lobby/tile_hover";
    tile.clickedbg = "lobby/tile_pressed";
    tile.GameImage = TilePicture(scene);
    tile.gameImageContainer = &AddImage(node, tile.GameImage);
    tile.padlock = &AddImage(node, "lobby/padlock", {0, 24}, {72, 84}).node();
    AddImage(node, MachineLogo(scene), {0, -100}, {248, 93});
    tile.twinkles = &kit::Sparkles(node, {0, 30}, {220, 280}, 2.5f).node();

    tile.playButton = &kit::Button(node, "play" + tile.gameScene, "", {.at = {0, -184}, .size = {200, 62}});
    // White adds no tint of its own, so the level caption stays readable while the button is
    // disabled.
    tile.playButton->disabledTint = kWhite;
    tile.playBtCaption = &kit::Caption(*tile.playButton);
    // Shares its place with the play button; GameDisponivel decides which of them UpdateUI shows.
    tile.comingSoon = &AddImage(node, "lobby/meter", {0, -184}, {200, 52}).node();
    kit::Label(*tile.comingSoon, "Em breve", kit::Heading(24), {}, {164, 0});
    return tile;
}

}  // namespace vorandel
