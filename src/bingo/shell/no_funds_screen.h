// The pop-up for a balance that doesn't cover a game or an extra ball. It can offer to spend the pending win.
#pragma once

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Animator;
class Button;
class Text;

class NoFundsScreen final : public GameScreen<NoFundsScreen> {
public:
    Text* textMessage = nullptr;
    Button* butttonYes = nullptr;
    Button* buttonNo = nullptr;
    Button* buttonOK = nullptr;
    Button* buttonBuyCoins = nullptr;
    Animator* icone = nullptr;  // with the states "Creditos" and "Extra"

    void ShowNoFunds() { Open(/*useGains=*/false); }
    void ShowNoFundsUseGains() { Open(/*useGains=*/true); }

private:
    void OnStart() override;
    void Open(bool useGains);
    void Dismiss();
    void OnButtonYes();
    void OnButtonBuyCoins();
};

void BuildNoFundsScreen(Node& root);

}  // namespace vorandel
