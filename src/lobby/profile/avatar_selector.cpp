/*
 * Turns an avatar choice into a sprite and runs the panel in which the player makes that choice.
 * Built-in avatars are answered during the call, while a profile's picture goes through a download
 * and is cut to a circle, so results arrive by callback. Late answers are compared with the
 * current preferences before use. Confirming stores the choice, uploads it and then refreshes the
 * profile popup and the lobby, both of which read it back from the preferences.
 */
#include "lobby/profile/avatar_selector.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/draw/bitmap.h"
#include "engine/ui/button.h"
#include "foundation/image_downloader.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/profile/player_perfil_popup.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

// The largest circle in the middle of a photograph, with a smooth edge.
Sprite CutRound(const Bitmap& photo) {
    // A photograph of 400 by 300 gives a side of 300, a left margin of 50 and a top margin of 0.
    const int side = std::min(photo.width, photo.height);
    const int left = (photo.width - side) / 2, top = (photo.height - side) / 2;
    const float radius = static_cast<float>(side) / 2;
    auto disc = std::make_shared<Bitmap>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measures from the pixel's centre, hence the added half.
            const float distance = std::hypot(float(x) + 0.5f - radius, float(y) + 0.5f - radius);
            // The edge fades over one pixel: a centre 1 or more inside the radius is opaque, one
            // 0.5 inside gets 127, and one outside gets 0.
            const auto alpha = static_cast<std::uint32_t>(Clamp01(radius - distance) * 255);
            // Alpha goes in the top byte. The photograph's own alpha is dropped and its 24 colour
            // bits are kept.
            disc->At(x, y) = alpha << 24 | (photo.At(left + x, top + y) & 0xffffff);
        }
    }
    return Sprite(std::move(disc));
}

}  // namespace

void AvatarSelector::DecideAvatar(int avatarCustom, const std::string& avatarUrl, OnPicture onresult) {
    // With nobody to take the answer, no download is started.
    if (!onresult) return;
    // The callback runs before this function returns, so callers must cope with both an immediate
    // and a late answer.
    if (avatarCustom != Prefs::kNoCustomAvatar) return onresult(GetAvatar(avatarCustom));
    if (avatarUrl.empty()) {
        DebugPrint(fmt::format("DecideAvatar failed to decide avatarUrl is empty url= avatarCustom={}", avatarCustom));
        return onresult(Sprite());
    }
    // A sprite without a bitmap is passed on uncut, and a failed download yields an empty sprite.
    ImageDownloader::GetPic(
        avatarUrl, [onresult](const Sprite& photo) { onresult(photo.bitmap() ? CutRound(*photo.bitmap()) : photo); },
        [onresult] { onresult(Sprite()); });
}

void AvatarSelector::ShowMyAvatar(Image& picture) {
    const int choice = Prefs::GetCustomAvatar();
    const auto show = picture.Guard([&picture, choice](const Sprite& sprite) {
        // The player may have chosen another while this one was downloading.
        if (choice == Prefs::GetCustomAvatar()) picture.sprite = sprite ? sprite : defaultAvatar();
    });
    // The URL is ignored when the choice is a built-in avatar.
    DecideAvatar(choice, Prefs::GetAvatarUrl(), show);
}

void AvatarSelector::SetCustomAvatarRandom() { Prefs::SetRandomCustomAvatar(kAvatarCount); }

Sprite AvatarSelector::GetAvatar(int avatar) {
    // Index 3 becomes "avatars/03". Valid indices run from 0 to 11.
    if (avatar >= 0 && avatar < kAvatarCount) return fmt::format("avatars/{:02}", avatar);
    DebugPrint(fmt::format("GetAvatar avatar={} using default", avatar));
    return defaultAvatar();
}

Sprite AvatarSelector::GetAvatarSprite() { return GetAvatar(Prefs::GetCustomAvatar()); }

void AvatarSelector::OnStart() {
    close->onClick.Connect(this, &AvatarSelector::OnClickClose);
    confirm->onClick.Connect(this, &AvatarSelector::OnClickConfirm);
}

void AvatarSelector::Show() {
    GameScreen::Show();
    // The built-in buttons are made on the first showing and reused afterwards.
    if (avatarsButtons.empty()) GenerateAvatarButtons();
    GenerateAvatarUrl();
    SelectAvatar(Prefs::GetCustomAvatar());
}

void AvatarSelector::GenerateAvatarButtons() {
    for (int index = 0; index < kAvatarCount; ++index) GenerateAvatarButton(GetAvatar(index));
}

void AvatarSelector::GenerateAvatarUrl() {
    const std::string url = Prefs::GetAvatarUrl();
    if (url.empty()) return;
    // The URL is captured by value, so the answer can be matched against the one stored when it
    // arrives.
    const auto offer = Guard([this, url](const Sprite& picture) {
        // After a logout the picture is somebody else's.
        if (!picture || url != Prefs::GetAvatarUrl()) return;
        // Removes the button from an earlier showing, so that at most one profile picture follows
        // the built-in ones.
        DeleteAvatarButton();
        GenerateAvatarButton(picture);
        SelectAvatar(selected);
    });
    DecideAvatar(Prefs::kNoCustomAvatar, url, offer);
}

void AvatarSelector::GenerateAvatarButton(const Sprite& sprite) {
    // The new button's index is the count so far, which gives the profile's picture index 12,
    // equal to `kAvatarCount`.
    const int index = static_cast<int>(avatarsButtons.size());
    Button& button = AddAvatarChoice(*grid, index, sprite);
    button.onClick.Connect(*this, [this, index] { OnClickAvatar(index); });
    avatarsButtons.push_back(&button);
    // The split into rows depends on the count, so each addition moves the others.
    ArrangeAvatarChoices(avatarsButtons);
}

void AvatarSelector::DeleteAvatarButton() {
    // The built-in buttons are never removed; with 12 or fewer there is nothing to do.
    if (avatarsButtons.size() <= kAvatarCount) return;
    avatarsButtons.back()->node().Destroy();
    avatarsButtons.pop_back();
    ArrangeAvatarChoices(avatarsButtons);
}

void AvatarSelector::SelectAvatar(int index) {
    const int last = static_cast<int>(avatarsButtons.size()) - 1;
    selected = index == Prefs::kNoCustomAvatar ? last : std::clamp(index, 0, last);
    for (int i = 0; i <= last; ++i) avatarsButtons[i]->node().Find("selected")->SetActive(i == selected);
}

void AvatarSelector::OnClickAvatar(int index) {
    SoundManager::PlayClick();
    SelectAvatar(index);
}

void AvatarSelector::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
    onClosePanel.Emit();
}

void AvatarSelector::OnClickConfirm() {
    AnalyticsManager::Raise("on_change_avatar", "avatar", selected);
    // Index 12 is the profile's picture and is stored as the marker, not as a number. This must
    // come before the refreshes below, which read the preference.
    Prefs::SetCustomAvatar(selected == kAvatarCount ? Prefs::kNoCustomAvatar : selected);
    PlayFabPrefs::UploadMyCustomAvatar();
    PlayerPerfilPopup::UpdateAvatarUI();
    // The lobby is refreshed if it exists, and isn't created for this.
    if (MainMenu* lobby = MainMenu::Existing()) lobby->UpdatePlayerUI();
    // Supplies the click sound, the hiding and the `onClosePanel` signal for this path too.
    OnClickClose();
}

}  // namespace vorandel
