/*
 * Shows the publisher's other games as a row of entries, each with a picture, a title and a
 * button. BuildMoreGamesPanel loads the list and OnStart makes the entries from it, so `games`
 * must be filled before the start and keep its order, as the press handlers hold an index into it.
 */
#include "lobby/settings/more_games_panel.h"

#include "engine/ui/layout.h"
#include "foundation/kit/dialog.h"
#include "foundation/sound_manager.h"
#include "platform/device.h"

namespace vorandel {
namespace {

constexpr float kPitch = 276;
constexpr int kEntriesAtFullSize = 3;

}  // namespace

void MoreGamesPanel::OnStart() {
    close->onClick.Connect(this, &MoreGamesPanel::OnClickClose);
    const int count = static_cast<int>(games.size());
    for (int index = 0; index < count; ++index) {
        Node& entry = buttonsParent->Instantiate("game", [&](Node& node) { BuildEntry(node, index); });
        // Centres the row on the parent: three entries sit at -276, 0 and 276, four at -414, -138,
        // 138 and 414.
        entry.position.x = static_cast<float>(2 * index + 1 - count) * kPitch / 2;
    }
    // More than three are shrunk to the width of three, so four get a scale of 0.75.
    if (count > kEntriesAtFullSize) buttonsParent->scale = Uniform(kEntriesAtFullSize / static_cast<float>(count));
}

void MoreGamesPanel::BuildEntry(Node& entry, int index) {
    const GameLink& game = games[index];
    AddImage(entry, "kit/well", {}, {256, 372});
    // A game whose picture does not exist still gets its entry, with an empty sprite.
    const Sprite picture = Sprite::Exists(game.sprite) ? Sprite(game.sprite) : Sprite();
    Button& image = AddButton(entry, "Image", picture, {0, 64}, Uniform(200));
    AddText(entry, game.title, kit::Strong(), {0, -66}, {228, 40});
    Button& button = kit::Button(entry, "Button", "Conhecer", {.at = {0, -132}, .size = {208, 64}});
    for (Button* control : {&image, &button}) control->onClick.Connect([this, index] { OnClick(index); });
}

void MoreGamesPanel::OnClick(int index) {
    SoundManager::PlayClick();
    Service<Device>().OpenUrl(games[index].link);
}

void MoreGamesPanel::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void BuildMoreGamesPanel(Node& root) {
    auto& panel = root.Add<MoreGamesPanel>();
    kit::Dialog dialog(panel, {920, 520}, {.title = "Mais jogos"});
    panel.games = Publisher::Load().games;
    panel.buttonsParent = &dialog.panel().AddChild("buttonsParent", {0, -18});
    panel.close = dialog.CloseButton();
}

}  // namespace vorandel
