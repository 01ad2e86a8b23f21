// What the simulated sign-in providers show in place of their own dialog: the player gives a name, or cancels.
#pragma once

#include <optional>
#include <string>

#include "foundation/screens/game_screen.h"
#include "platform/backend/issuer.h"

namespace vorandel {

class Button;
class InputField;
class Text;

class SignInSheet final : public GameScreen<SignInSheet> {
public:
    Text* provider = nullptr;
    InputField* signInName = nullptr;
    Button* signIn = nullptr;
    Button* cancel = nullptr;

    // A listener for `SimulatedSignIn::onPrompt`.
    static void Prompt(IdentityProvider asking, const std::string& lastName);

    // A provider's dialog doesn't depend on the game's scenes.
    bool IsPersistent() const override { return true; }

private:
    void OnStart() override;
    void UpdateUI();
    void Answer(const std::optional<std::string>& name);
};

void BuildSignInSheet(Node& root);

}  // namespace vorandel
