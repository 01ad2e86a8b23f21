// Shows the one tile, out of several hidden ones, that a level opens.
#pragma once

#include <vector>

#include "lobby/menu/game_button.h"

namespace vorandel {

class UnlockGame final : public Component {
public:
    std::vector<GameButton*> games;

    // Hides its own node when that level opens nothing.
    void showGame(int level) {
        for (GameButton* game : games) {
            if (game->PlayerLeveltoPlay == level) return game->node().SetActive(true);
        }
        node().SetActive(false);
    }
};

}  // namespace vorandel
