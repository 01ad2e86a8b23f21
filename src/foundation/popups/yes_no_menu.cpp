/*
 * Fills the question pop-up and passes the player's answer on. Show stores one action for each
 * button, and each click goes through Answer.
 */
#include "foundation/popups/yes_no_menu.h"

#include "foundation/localization_manager.h"
#include "foundation/sound_manager.h"

namespace vorandel {
namespace {

constexpr std::string_view kUsualTitle = "Uma pergunta";
constexpr std::string_view kUsualDescription = "Confirme a sua escolha.";

}  // namespace

void YesNoMenu::OnStart() {
    close->onClick.Connect(this, &YesNoMenu::OnClickClose);
    no->onClick.Connect(this, &YesNoMenu::OnClickNo);
    yes->onClick.Connect(this, &YesNoMenu::OnClickYes);
}

void YesNoMenu::Show(const std::string& titleText, const std::string& descriptionText, Action onYes, Action onNo,
                     Action onClose, bool hideClose) {
    title->text = titleText.empty() ? Localized(kUsualTitle) : titleText;
    description->text = descriptionText.empty() ? Localized(kUsualDescription) : descriptionText;
    close->node().SetActive(!hideClose);
    // All three are replaced, so an action left out is empty and can't be one from an earlier
    // question.
    yesCallback_ = std::move(onYes);
    onNoCallback_ = std::move(onNo);
    onCloseCallback_ = std::move(onClose);
    Show();
}

void YesNoMenu::Answer(Action action) {
    SoundManager::PlayClick();
    // Hidden first, or this would close the question that the action has just asked.
    Hide();
    if (action) action();
}

}  // namespace vorandel
