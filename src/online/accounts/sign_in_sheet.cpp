#include "online/accounts/sign_in_sheet.h"

#include "engine/core/utf8.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/localization_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/strings.h"
#include "online/login/username_helper.h"
#include "platform/providers/simulated_sign_in.h"

namespace vorandel {
namespace {

// In the order of `IdentityProvider`.
constexpr const char* kProviderNames[] = {"Facebook", "Google Play Games", "Game Center"};

}  // namespace

void SignInSheet::Prompt(IdentityProvider asking, const std::string& lastName) {
    SignInSheet& sheet = instance();
    sheet.Show();
    sheet.provider->text = Localized("Entrar com") + " " + kProviderNames[static_cast<int>(asking)];
    sheet.signInName->SetText(lastName);
    sheet.signInName->Focus();
    sheet.UpdateUI();
}

void SignInSheet::OnStart() {
    signInName->onValueChanged.Connect(*this, [this](const std::string&) { UpdateUI(); });
    signIn->onClick.Connect(*this, [this] { Answer(std::string(Trim(signInName->text()))); });
    signInName->onSubmit.Connect(*this, [this] {
        if (signIn->interactable) signIn->onClick.Emit();
    });
    cancel->onClick.Connect(*this, [this] { Answer(std::nullopt); });
}

// The name becomes the account's nickname, so it must be long enough for one.
void SignInSheet::UpdateUI() {
    signIn->interactable = DecodeUtf8(Trim(signInName->text())).size() >= UsernameHelper::kShortestNickname;
}

void SignInSheet::Answer(const std::optional<std::string>& name) {
    SoundManager::PlayClick();
    Hide();
    Service<SimulatedSignIn>().AnswerPrompt(name);
}

}  // namespace vorandel
