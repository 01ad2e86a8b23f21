// The publisher's other games, each of which leads to its store page.
#pragma once

#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"
#include "lobby/settings/publisher.h"

namespace vorandel {

class MoreGamesPanel final : public GameScreen<MoreGamesPanel> {
public:
    std::vector<GameLink> games;
    Node* buttonsParent = nullptr;
    Button* close = nullptr;

    bool DestroyOnClose() const override { return true; }

private:
    void OnStart() override;
    void BuildEntry(Node& entry, int index);
    void OnClick(int index);
    void OnClickClose();
};

void BuildMoreGamesPanel(Node& root);

}  // namespace vorandel
