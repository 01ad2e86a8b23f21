// Announces the machine that the new level opens, and offers to go there at once.
#pragma once

#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class PopUpGameUnlock final : public GameScreen<PopUpGameUnlock> {
public:
    Button* playButton = nullptr;
    Button* buttonClose = nullptr;
    Image* game_img = nullptr;
    Image* logo = nullptr;
    Node* comingSoon = nullptr;  // in place of the play button, for a machine that isn't on offer

    bool DestroyOnClose() const override { return true; }
    void Show() override;

    // Of the bingo machine that opens at exactly the player's level; without one they are -1, 999 and "MainMenu".
    static int GetNextIndexToUnlock();
    static int GetNextLevelToUnlock();
    static std::string GetNextBingoToUnlock();

    // Where the player's level opens a machine, shows the pop-up and lasts until it is gone.
    static Routine Processing();

private:
    void OnStart() override;
    void UpdateUI();
    static void CheckUnlockGameAnalytics();
    void OnClickClose();
    void OnClickOnPlayGame();
    Routine Pagando();

    std::string scene_;
};

void BuildPopUpGameUnlock(Node& root);

}  // namespace vorandel
