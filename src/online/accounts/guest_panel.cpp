#include "online/accounts/guest_panel.h"

#include "engine/ui/button.h"
#include "foundation/sound_manager.h"
#include "online/accounts/guest_linking.h"

namespace vorandel {

void GuestPanel::OnStart() {
    facebookLink->onClick.Connect(this, &GuestPanel::OnClickFacebookLink);
    googleLink->onClick.Connect(this, &GuestPanel::OnClickGoogleLink);
    close->onClick.Connect(this, &GuestPanel::OnClickClose);
}

void GuestPanel::OnClickFacebookLink() {
    GuestLinking::DoLinkFacebook();
    OnClickClose();
}

void GuestPanel::OnClickGoogleLink() {
    GuestLinking::DoLinkGoogle();
    OnClickClose();
}

void GuestPanel::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
