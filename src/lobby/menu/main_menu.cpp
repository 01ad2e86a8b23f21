/*
 * Connects the lobby screen's buttons to the popups they open and copies stored player data into
 * its widgets. `Refresh` is the full pass, run on arrival; the narrower updates nest inside it,
 * from the whole screen to the player's corner to the nickname. Other screens call the narrow ones
 * after they change a preference, so the new value must be stored first.
 */
#include "lobby/menu/main_menu.h"

#include "engine/ui/input.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/profile/player_perfil_popup.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "lobby/rewards/roleta_diaria.h"
#include "lobby/top_bar/top_hud.h"
#include "online/accounts/guest_panel.h"
#include "online/login/login_manager.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_manager.h"

namespace vorandel {

void MainMenu::OnStart() {
    Show();
    ranking->onClick.Connect(this, &MainMenu::OnClickRanking);
    avatar->onClick.Connect(this, &MainMenu::OnClickAvatar);
    guestButton->onClick.Connect(this, &MainMenu::OnClickGuest);
}

void MainMenu::OnUpdate() {
    // While the login is open the back key doesn't ask about quitting.
    if (!Input::KeyDown(kBackKey) || LoginManager::IsOpen()) return;
    YesNoMenu::instance().Show(Localized("Deseja realmente sair?"), "", [] { World::Current().Quit(); });
}

void MainMenu::Refresh() {
    UpdateUI();
    bgm->Play();
    RoletaDiaria::instance().StartRoletaUpdate();
    for (GameButton* tile : gameButtons) {
        // The backend's configuration arrives with the login, after the scene was built.
        tile->PlayerLeveltoPlay = LevelToPlay(tile->gameScene);
        tile->UpdateUI();
    }
    // The daily wheel hides the bar, and a lost session can reload the lobby from under the wheel.
    TopHUD::instance().Show();
    TopHUD::instance().UpdateUI();
}

void MainMenu::UpdateUI() {
    const LoginData* session = PlayFabManager::loginData();
    // Offered when there is no session and when the session's account isn't linked.
    guestButton->node().SetActive(!session || !session->linked);
    UpdatePlayerUI();
    timerPresente->Check();
}

// The avatar chooser calls this after a confirmed choice.
void MainMenu::UpdatePlayerUI() {
    // A profile's picture may have to be downloaded, so the image can change after this returns.
    AvatarSelector::ShowMyAvatar(*picture);
    UpdateNicknameUI();
}

// Separate from the picture, so a rename needn't load the avatar again.
void MainMenu::UpdateNicknameUI() { nickname->text = Prefs::GetNickname(); }

void MainMenu::OnClickRanking() {
    SoundManager::PlayClick();
    LeaderboardPanel::instance().Show();
}

void MainMenu::OnClickAvatar() {
    SoundManager::PlayClick();
    PlayerPerfilPopup::instance().Show();
    AnalyticsManager::Raise("on_show_player_perfil");
}

void MainMenu::OnClickGuest() {
    SoundManager::PlayClick();
    GuestPanel::instance().Show();
}

}  // namespace vorandel
