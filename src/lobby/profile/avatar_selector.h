// The avatar chooser, and the one place that turns a player's choice into a picture: a built-in avatar by its index, or
// with `Prefs::kNoCustomAvatar` the picture of their social profile. Every picture that it gives is round.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Image;

class AvatarSelector final : public GameScreen<AvatarSelector> {
public:
    using OnPicture = std::function<void(const Sprite&)>;

    static constexpr int kAvatarCount = 12;

    // Holds a button for each avatar, and after them one for the profile's picture.
    Node* grid = nullptr;
    Button* close = nullptr;
    Button* confirm = nullptr;
    // By either button.
    Signal<> onClosePanel;

    // A built-in avatar comes at once. A profile's picture may come later, and is none when it can't be had.
    static void DecideAvatar(int avatarCustom, const std::string& avatarUrl, OnPicture onresult);
    // Puts the player's own choice on `picture`.
    static void ShowMyAvatar(Image& picture);
    static void SetCustomAvatarRandom();
    // The default avatar for an index that has none.
    static Sprite GetAvatar(int avatar);
    static Sprite GetAvatarSprite();
    static Sprite defaultAvatar() { return "avatars/default"; }

    bool IsPersistent() const override { return true; }
    void Show() override;
    // Removes the button of the profile's picture.
    void DeleteAvatarButton();

private:
    void OnStart() override;
    void GenerateAvatarButtons();
    void GenerateAvatarUrl();
    void GenerateAvatarButton(const Sprite& sprite);
    void SelectAvatar(int index);
    void OnClickAvatar(int index);
    void OnClickClose();
    void OnClickConfirm();

    std::vector<Button*> avatarsButtons;
    int selected = 0;
};

void BuildAvatarSelector(Node& root);
// The chooser's button number `index`; its child "selected" is the highlight.
Button& AddAvatarChoice(Node& grid, int index, const Sprite& sprite);
void ArrangeAvatarChoices(const std::vector<Button*>& choices);

}  // namespace vorandel
