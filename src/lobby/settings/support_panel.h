// The support screen: the address to write to, the game's version, and a button that starts the mail.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class SupportPanel final : public GameScreen<SupportPanel> {
public:
    Text* emailText = nullptr;
    Text* textVersion = nullptr;
    Button* buttonSendFeedback = nullptr;
    Button* close = nullptr;

    bool IsPersistent() const override { return true; }
    void Show() override;

    // The mail names the player's id, and the version once this screen has shown it. When no mail program takes it,
    // the player is told the address to write to.
    static void OpenSupportEmail();
    // Percent-encoding, with a space as "%20".
    static std::string MyEscapeURL(std::string_view text);

private:
    void OnStart() override;
    void SetTextVersion();
    static Routine WatchingMail(std::optional<int> link, std::string address);
    void OnButtonSendFeedback();
    void OnClickClose();
};

void BuildSupportPanel(Node& root);

}  // namespace vorandel
