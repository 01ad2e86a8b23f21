// Where a new guest picks a nickname and an avatar. It closes only once the backend has accepted the name.
#pragma once

#include <string>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Image;
class InputField;

class SignUpManager final : public GameScreen<SignUpManager> {
public:
    Button* confirm = nullptr;
    Button* avatar = nullptr;
    InputField* nicknameInputField = nullptr;
    Image* avatarPic = nullptr;

    // A step after login: shows the screen to a guest who hasn't signed up, and lasts until it closes.
    static Routine ProcessingSignUp();

    bool DestroyOnClose() const override { return true; }
    void Show() override;

private:
    void OnStart() override;
    void OnClickAvatar();
    void OnCloseAvatarManager();
    void OnClickConfirm();
    Routine Registering(std::string nickname);

    bool editedAvatar = false;
};

void BuildSignUpManager(Node& root);

}  // namespace vorandel
