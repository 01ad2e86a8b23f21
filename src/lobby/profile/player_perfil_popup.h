// The player's profile (perfil): picture, nickname, level, coins and standing in this week's ranking.
#pragma once

#include <string>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Image;
class InputField;
class PlayerLevel;
class Sprite;
class Text;

class PlayerPerfilPopup final : public GameScreen<PlayerPerfilPopup> {
public:
    Image* picture = nullptr;
    InputField* inputNickname = nullptr;
    // The outcome of the last rename. It is emptied on each showing and when a new attempt starts.
    Text* renameStatus = nullptr;
    Text* coins = nullptr;
    Text* xp = nullptr;  // this week's score
    // The place as people count it, from 1.
    Text* rank = nullptr;
    PlayerLevel* playerLevel = nullptr;
    // Not interactable while a rename is waiting for its answer.
    Button* renameConfirm = nullptr;
    Button* logout = nullptr;
    Button* avatar = nullptr;
    Button* close = nullptr;

    // Does nothing when no popup exists, so callers needn't check.
    static void UpdateAvatarUI();

    void Show() override;
    void SetNickname(const std::string& nickname);
    void SetAvatar(const Sprite& sprite);

private:
    void OnStart() override;
    void UpdateUI();
    void OnClickRename();
    // Takes its own copy of the name, which must outlast the wait whatever happens to the field.
    Routine Renaming(std::string nickname);
    void OnClickLogout();
    void OnClickAvatar();
    void OnClickClose();
};

void BuildPlayerPerfilPopup(Node& root);

}  // namespace vorandel
