#include "foundation/popups/message_manager.h"

#include <cstdint>

#include "engine/ui/back_target.h"
#include "foundation/kit/controls.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"

namespace vorandel {
namespace {

constexpr std::string_view kUsualCaption = "OK";

// The key is stored, so the hash (FNV-1a) has to be the same in every run and every build.
std::string DontShowAgainKey(std::string_view description) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : description) hash = (hash ^ byte) * 16777619u;
    return "dontShowAgain_" + std::to_string(hash);
}

}  // namespace

void MessageManager::OnStart() {
    continueButton->onClick.Connect(this, &MessageManager::OnClickContinue);
    // The back key answers as the button does, but for a message that the button keeps up.
    screen->Get<BackTarget>()->onBack.Connect(*this, [this] {
        if (!dontCloseOnContinue_) OnClickContinue();
    });
}

void MessageManager::Show(const std::string& description, Action onClose, bool dontShowAgain, bool dontCloseOnContinue,
                          const std::string& buttonText) {
    const std::string key = DontShowAgainKey(description);
    if (dontShowAgain && BoolPrefs::GetBool(key)) return;

    kit::Caption(*continueButton).text = buttonText.empty() ? Localized(kUsualCaption) : buttonText;
    descriptionText->text = description;
    onClose_ = std::move(onClose);
    dontCloseOnContinue_ = dontCloseOnContinue;
    dontShowAgainToggle->node().SetActive(dontShowAgain);
    if (dontShowAgain) {
        dontShowAgainToggle->onValueChanged.DisconnectAll();
        dontShowAgainToggle->onValueChanged.Connect([key](bool on) { BoolPrefs::SetBool(key, on); });
    }
    Show();
}

void MessageManager::Hide() {
    GameScreen::Hide();
    // A copy, because the action may show the next message.
    if (const Action action = onClose_) action();
}

void MessageManager::OnClickContinue() {
    SoundManager::PlayClick();
    if (!dontCloseOnContinue_) Hide();
}

}  // namespace vorandel
