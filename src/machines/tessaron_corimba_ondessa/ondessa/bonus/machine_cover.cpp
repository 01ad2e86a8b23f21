#include "machines/tessaron_corimba_ondessa/ondessa/bonus/machine_cover.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"

namespace vorandel {

void MachineCover::OnEnable() {
    if (covered) covered->SetEnabled(false);
}

void MachineCover::OnDisable() {
    const bool othersShown =
        std::ranges::any_of(games, [this](const Node* game) { return game != &node() && game->activeInHierarchy(); });
    if (covered && !othersShown) covered->SetEnabled(true);
}

void CoverWhileShown(Node& machine, std::initializer_list<Node*> games) {
    // A canvas at the scene's own order changes nothing but that it can be hidden.
    Canvas& canvas = machine.Get<Canvas>() ? *machine.Get<Canvas>() : machine.Add<Canvas>(0);
    for (Node* game : games) {
        auto& cover = game->Add<MachineCover>();
        cover.covered = &canvas;
        cover.games = games;
    }
}

}  // namespace vorandel
