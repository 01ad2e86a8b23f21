// What the simulated store shows in place of its own dialog: the player pays nothing real, or cancels.
#pragma once

#include "foundation/screens/game_screen.h"
#include "platform/providers/simulated_store.h"

namespace vorandel {

class Button;
class Text;

class PaymentSheet final : public GameScreen<PaymentSheet> {
public:
    Text* productText = nullptr;
    Text* priceText = nullptr;
    Button* pay = nullptr;
    Button* cancel = nullptr;

    // A listener for `SimulatedStore::onPrompt`.
    static void Prompt(const Product& product, SimulatedStore::OnEnd onEnd);

    bool IsPersistent() const override { return true; }
    // Whoever closes it, the provider hears that the player has left.
    void Hide() override { Answer(false); }

private:
    void OnStart() override;
    void Answer(bool paid);

    SimulatedStore::OnEnd onEnd_;
};

void BuildPaymentSheet(Node& root);

}  // namespace vorandel
