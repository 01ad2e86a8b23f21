/*
 * Holds a new guest after login until the backend has taken a nickname. ProcessingSignUp opens the
 * screen and waits for it to close, while the button handlers do the work: a confirmed name is
 * validated, then Registering uploads it and hides the screen on success. That hiding lets the
 * waiting routine go on to its own uploads.
 */
#include "online/login/sign_up_manager.h"

#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/anim_utils.h"
#include "foundation/dictionary_reader.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/profile/avatar_selector.h"
#include "online/login/pending_answer.h"
#include "online/login/username_helper.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

const std::string kSignUpKey = "SignUp";
const std::string kSignedUp = "True";
constexpr float kOpeningSeconds = 0.5f;
constexpr float kRestAfterAnswer = 0.6f;

// All three must hold, so a guest whose account is linked is never asked.
bool NeedsSignUp() {
    const LoginData& session = *PlayFabManager::loginData();
    return !session.linked && Prefs::CurrentLoginMode() == LoginMode::Guest &&
           DictionaryReader::Read(session.userData, kSignUpKey) != kSignedUp;
}

}  // namespace

Routine SignUpManager::ProcessingSignUp() {
    if (!NeedsSignUp()) co_return;
    LoadSpinManager::instance().Hide();
    instance().Show();
    co_await Seconds(kOpeningSeconds);
    co_await WaitWhile(IsOpen);
    // Marked only after the screen has closed, so a guest who quits halfway is asked again at a
    // later login.
    PlayFabPrefs::UploadPrefs(kSignUpKey, kSignedUp);
    PlayFabManager::UploadUserNickname(Prefs::GetNickname());
    PlayFabPrefs::UploadMyCustomAvatar();
    co_await ShowingSpinner();
}

void SignUpManager::Show() {
    GameScreen::Show();
    nicknameInputField->SetText(Prefs::GenerateRandomNickname());
}

void SignUpManager::OnStart() {
    avatar->onClick.Connect(this, &SignUpManager::OnClickAvatar);
    confirm->onClick.Connect(this, &SignUpManager::OnClickConfirm);
    nicknameInputField->onSubmit.Connect(this, &SignUpManager::OnClickConfirm);
    AvatarSelector::instance().onClosePanel.Connect(this, &SignUpManager::OnCloseAvatarManager);
}

// The chooser opens on a random avatar, which stands if the player closes it without choosing.
void SignUpManager::OnClickAvatar() {
    SoundManager::PlayClick();
    // Set on opening the chooser rather than on choosing, because the random avatar already counts
    // as a choice.
    editedAvatar = true;
    AnimUtils::Focus(*avatar);
    AvatarSelector::SetCustomAvatarRandom();
    AvatarSelector::instance().Show();
}

void SignUpManager::OnCloseAvatarManager() { avatarPic->sprite = AvatarSelector::GetAvatarSprite(); }

void SignUpManager::OnClickConfirm() {
    SoundManager::PlayClick();
    AnimUtils::Focus(*confirm);
    const std::string& nickname = nicknameInputField->text();
    // The avatar is checked first, so a bad nickname isn't reported until the chooser has been
    // opened.
    const std::string problem =
        editedAvatar ? UsernameHelper::ValidateNickname(nickname) : Localized("Selecione um avatar.");
    if (problem.empty()) {
        StartRoutine(Registering(nickname));
    } else {
        MessageManager::instance().Show(problem);
    }
}

// Takes the name by value: the caller's reference belongs to the input field, and the routine runs
// on after that call has returned.
Routine SignUpManager::Registering(std::string nickname) {
    LoadSpinManager::instance().Show();
    PendingAnswer answer;
    PlayFabManager::UploadUserNickname(nickname, answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting();
    // Stored before the screen hides, because ProcessingSignUp reads the name back from Prefs once
    // it has closed.
    if (answer.Succeeded()) Prefs::SetNickname(nickname);
    co_await Seconds(kRestAfterAnswer);
    LoadSpinManager::instance().Hide();
    if (answer.Succeeded()) {
        Hide();
    } else {
        MessageManager::instance().Show(Localized("Nome não disponível!"));
    }
}

}  // namespace vorandel
