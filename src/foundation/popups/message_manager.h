// The pop-up that shows a message with one button. Its texts are shown as given: callers translate them.
#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class MessageManager final : public GameScreen<MessageManager> {
public:
    Text* descriptionText = nullptr;
    Button* continueButton = nullptr;
    Toggle* dontShowAgainToggle = nullptr;

    bool IsPersistent() const override { return true; }

    // With `dontShowAgain` the player may silence this text for good; then nothing is shown and nothing is called.
    // An empty `buttonText` gives the usual caption.
    void Show(const std::string& description, Action onClose = {}, bool dontShowAgain = false,
              bool dontCloseOnContinue = false, const std::string& buttonText = {});
    // Runs the close action at every call, even when already hidden.
    void Hide() override;
    void OnClickContinue();

    // There is one pop-up for all messages, so a later one replaces an earlier.
    static bool IsSaying(const std::string& text) { return IsOpen() && Existing()->descriptionText->text == text; }

private:
    using GameScreen::Show;
    void OnStart() override;

    Action onClose_;
    bool dontCloseOnContinue_ = true;
};

void BuildMessageManager(Node& root);

}  // namespace vorandel
