// The pop-up that starts automatic play: how many extra balls to buy in each game, and how many games.
#pragma once

#include <vector>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Text;
class Toggle;

struct AutoData {
    Button* button;
    int plays;  // one fewer than the games that it runs
};

class AutoConfigScreen final : public GameScreen<AutoConfigScreen> {
public:
    static constexpr char Tag[] = "AutoConfigScreen";

    Toggle* toggleAll = nullptr;  // as many extra balls as the machine sells
    Text* txtQntBolasExtras = nullptr;
    Button* buttonPlusExtraBalls = nullptr;
    Button* buttonMinusExtraBalls = nullptr;
    Button* buttonClose = nullptr;
    std::vector<AutoData> buttonsPlays;

    bool DestroyOnClose() const override { return true; }

    void Show(int maxExtras);

private:
    using GameScreen::Show;
    void OnStart() override;
    void OnButtonToggleMax(bool on);
    void OnButtonUpExtraBalls();
    void OnButtonDownExtraBalls();
    void OnInputPlays(int plays);
    void OnButtonClose();
    void SetExtras(int count);

    int maxExtras_ = 0;
    int qntExtras_ = 0;
};

void BuildAutoConfigScreen(Node& root);

}  // namespace vorandel
