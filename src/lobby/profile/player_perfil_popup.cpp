/*
 * Shows the stored profile in a popup and lets the player rename, log out or go on to the avatar
 * chooser. Every showing copies the preferences into the widgets again. A rename runs as a
 * coroutine that waits for the backend, stores an accepted name, refreshes the lobby and then sets
 * the field from the preferences. Leaving for the chooser or logging out closes the popup first.
 */
#include "lobby/profile/player_perfil_popup.h"

#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/style.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/menu/main_menu.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/top_bar/player_level.h"
#include "online/login/login_manager.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {

void PlayerPerfilPopup::OnStart() {
    renameConfirm->onClick.Connect(this, &PlayerPerfilPopup::OnClickRename);
    // Submitting from the keyboard obeys the same gate as the button, so it can't start a second
    // rename while one is waiting.
    inputNickname->onSubmit.Connect(*this, [this] {
        if (renameConfirm->interactable) OnClickRename();
    });
    logout->onClick.Connect(this, &PlayerPerfilPopup::OnClickLogout);
    avatar->onClick.Connect(this, &PlayerPerfilPopup::OnClickAvatar);
    close->onClick.Connect(this, &PlayerPerfilPopup::OnClickClose);
}

void PlayerPerfilPopup::Show() {
    GameScreen::Show();
    UpdateUI();
}

void PlayerPerfilPopup::UpdateUI() {
    xp->text = FormatterUtils::ToStringNumber(Prefs::GetScore());
    playerLevel->UpdateUI();
    // The stored rank counts from zero, so 0 is shown as 1. The saturating sum keeps the largest
    // integer from overflowing.
    rank->text = std::to_string(SaturatingAdd(Prefs::GetRank(), 1));
    coins->text = FormatterUtils::ToStringNumber(Prefs::GetCreditos());
    UpdateAvatarUI();
    SetNickname(Prefs::GetNickname());
    renameStatus->text.clear();
}

void PlayerPerfilPopup::UpdateAvatarUI() {
    if (PlayerPerfilPopup* popup = Existing()) AvatarSelector::ShowMyAvatar(*popup->picture);
}

void PlayerPerfilPopup::SetNickname(const std::string& nickname) { inputNickname->SetText(nickname); }

void PlayerPerfilPopup::SetAvatar(const Sprite& sprite) { picture->sprite = sprite; }

void PlayerPerfilPopup::OnClickRename() {
    SoundManager::PlayClick();
    StartRoutine(Renaming(inputNickname->text()));
}

// Any name is sent: the backend decides.
Routine PlayerPerfilPopup::Renaming(std::string nickname) {
    renameConfirm->interactable = false;
    renameStatus->text.clear();
    PendingAnswer answer;
    // Without a login nothing is sent, and the routine goes on without waiting.
    if (PlayFabManager::IsLoggedIn()) {
        PlayFabManager::UploadUserNickname(nickname, answer.OnSuccess(), answer.OnFailure());
        co_await answer.Waiting();
    }
    const bool accepted = answer.Succeeded();
    DebugPrint(accepted ? "UpdateUserTitleDisplayName succeed" : "UpdateUserTitleDisplayName failed");
    if (accepted) {
        // Stored before the lobby is told, because its update reads the preference.
        Prefs::SetNickname(nickname);
        if (MainMenu* lobby = MainMenu::Existing()) lobby->UpdateNicknameUI();
    }
    renameConfirm->interactable = true;
    renameStatus->text = Localized(accepted ? "Nome alterado!" : "Nome não disponível!");
    renameStatus->SetColor(accepted ? kit::kGreen : kit::kRed);
    // After a refusal this puts the old name back in the field. It also discards anything typed
    // during the wait.
    SetNickname(Prefs::GetNickname());
}

void PlayerPerfilPopup::OnClickLogout() {
    // Also plays the click, so the handler has no sound call of its own.
    OnClickClose();
    LoginManager::LogOut();
}

void PlayerPerfilPopup::OnClickAvatar() {
    OnClickClose();
    AvatarSelector::instance().Show();
}

void PlayerPerfilPopup::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
