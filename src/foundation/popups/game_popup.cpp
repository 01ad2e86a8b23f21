/*
 * Opens the coin pop-up with a formatted amount, and closes it with a click sound when its button
 * is pressed.
 */
#include "foundation/popups/game_popup.h"

#include "foundation/formatter_utils.h"
#include "foundation/sound_manager.h"

namespace vorandel {

void GamePopup::OnStart() { close->onClick.Connect(this, &GamePopup::OnClickClose); }

void GamePopup::Show(int coin) {
    Show();
    coinValue->text = FormatterUtils::ToStringNumber(coin);
}

void GamePopup::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
