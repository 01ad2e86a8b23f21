// The pop-up that asks the player to confirm something. Its texts are shown as given: callers translate them.
#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class YesNoMenu final : public GameScreen<YesNoMenu> {
public:
    Text* title = nullptr;
    Text* description = nullptr;
    Button* close = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;

    bool IsPersistent() const override { return true; }

    // An empty title or description gives the usual one. Each action runs after the pop-up has closed.
    void Show(const std::string& titleText, const std::string& descriptionText, Action onYes, Action onNo = {},
              Action onClose = {}, bool hideClose = false);

    void OnClickYes() { Answer(yesCallback_); }
    void OnClickNo() { Answer(onNoCallback_); }
    void OnClickClose() { Answer(onCloseCallback_); }

private:
    using GameScreen::Show;
    void OnStart() override;
    // By value, because the action may ask the next question.
    void Answer(Action action);

    Action yesCallback_;
    Action onNoCallback_;
    Action onCloseCallback_;
};

void BuildYesNoMenu(Node& root);

}  // namespace vorandel
