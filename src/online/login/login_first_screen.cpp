/*
 * Connects each title button to one handler, which plays the click, focuses the button and asks
 * LoginManager to log in with that button's mode.
 */
#include "online/login/login_first_screen.h"

#include "engine/ui/button.h"
#include "foundation/anim_utils.h"
#include "foundation/sound_manager.h"
#include "online/login/login_manager.h"

namespace vorandel {

void LoginFirstScreen::OnCreate() {
    Bind(*guest, LoginMode::Guest);
    Bind(*facebook, LoginMode::Facebook);
    Bind(*google, LoginMode::Google);
}

void LoginFirstScreen::Bind(Button& button, LoginMode mode) {
    button.onClick.Connect(*this, [&button, mode] {
        SoundManager::PlayClick();
        AnimUtils::Focus(button);
        // Further clicks still play the sound, but StartLogging acts on the first alone.
        LoginManager::instance().StartLogging(mode);
    });
}

}  // namespace vorandel
