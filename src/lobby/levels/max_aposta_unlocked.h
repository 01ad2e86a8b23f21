// The highest bet ("aposta") per card that each level allows, and the pop-up that announces a higher one.
#pragma once

#include <map>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class MaxApostaUnlocked final : public GameScreen<MaxApostaUnlocked> {
public:
    Text* textValue = nullptr;
    Button* buttonClose = nullptr;
    Button* buttonContinue = nullptr;

    bool DestroyOnClose() const override { return true; }
    void Show() override;

    // The levels that raise the highest bet, each with its bet.
    static std::map<int, int> GetLevelApostaMaxima();
    static int GetMaxBidPerLevel(int level);
    static int GetCurrentMaxBidPerLevel();

    // Where the player's level raises the highest bet, shows the pop-up and lasts until it is gone.
    static Routine Processing();

private:
    void OnStart() override;
    void OnClickClose();
    void OnClickContinue() { OnClickClose(); }
};

void BuildMaxApostaUnlocked(Node& root);

}  // namespace vorandel
