// Celebrates the daily wheel's prize and pays it. The top bar, which the wheel hid, comes back when it closes.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/flipbook.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class PopUpRoleta final : public GameScreen<PopUpRoleta> {
public:
    Text* txtGanho = nullptr;
    Button* collectButton = nullptr;
    Flipbook* bigWin = nullptr;  // the banner
    Frames bigWinAnimation;
    float animationDelta = 0.04f;  // seconds a frame
    int ganhou = 0;                // the prize on show

    bool DestroyOnClose() const override { return true; }
    void ShowPopUp(int ganho);

private:
    void OnStart() override;
    void SetStatsVisible(bool visible);
    void ShowStats() { SetStatsVisible(true); }
    void HideStats() { SetStatsVisible(false); }
    void OnClickCollect();
    void HidePopUp();
};

void BuildPopUpRoleta(Node& root);

}  // namespace vorandel
