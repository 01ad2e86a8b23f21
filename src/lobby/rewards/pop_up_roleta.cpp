/*
 * Shows the wheel's prize, reveals the amount and the button two seconds later, and on the click
 * pays, puts up the spinner for a second and closes.
 */
#include "lobby/rewards/pop_up_roleta.h"

#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"

namespace vorandel {
namespace {

constexpr double kStatsDelay = 2;
constexpr double kCloseDelay = 1;

}  // namespace

void PopUpRoleta::OnStart() { collectButton->onClick.Connect(this, &PopUpRoleta::OnClickCollect); }

void PopUpRoleta::ShowPopUp(int ganho) {
    SoundManager::ConfigAudios(node());
    // Hidden before Show, so that the amount's node, which carries a sound that plays on enabling,
    // doesn't come up with the screen.
    HideStats();
    Show();
    ganhou = ganho;
    txtGanho->text = std::to_string(ganho);
    collectButton->interactable = true;
    Invoke("ShowStats", kStatsDelay, [this] { ShowStats(); });
    bigWin->Play(bigWinAnimation, animationDelta);
}

void PopUpRoleta::SetStatsVisible(bool visible) {
    collectButton->node().SetActive(visible);
    txtGanho->node().SetActive(visible);
}

void PopUpRoleta::OnClickCollect() {
    // Comes first, so that a second click during the closing second can't pay again.
    collectButton->interactable = false;
    SoundManager::PlayClick();
    TopHUD::instance().PagaGanho(ganhou);
    LoadSpinManager::instance().Show();
    Invoke("HidePopUp", kCloseDelay, [this] {
        HidePopUp();
        LoadSpinManager::instance().Hide();
    });
    // Raised before the prize is added, so "total" excludes it: with 500 so far, a prize of 100
    // sends 500.
    AnalyticsManager::Raise("on_collect_roleta", "amount", ganhou, "total", Prefs::GetTotalRoleta());
    Prefs::AddTotalRoleta(ganhou);
}

void PopUpRoleta::HidePopUp() {
    TopHUD::instance().Show();
    Hide();
}

}  // namespace vorandel
