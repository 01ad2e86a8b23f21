/*
 * Offers a stored win for collection and holds up the awaiting routine until that is done.
 * CheckingGanhoBolsa opens the pop-up only if Prefs holds an amount above zero, lifts the spinner
 * and waits for the pop-up to close; the click pays the amount and closes it. The amount stays in
 * Prefs until that click.
 */
#include "lobby/rewards/ganho_cache_popup.h"

#include "engine/ui/layout.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/top_bar/top_hud.h"

namespace vorandel {
namespace {

constexpr double kPause = 0.5;

}  // namespace

Routine GanhoCachePopup::CheckingGanhoBolsa() {
    if (Prefs::GetGanhoCache() <= 0) co_return;
    instance().Show();
    co_await Seconds(kPause);
    LoadSpinManager::instance().Hide();
    co_await Seconds(kPause);
    co_await WaitWhile(IsOpen);
    co_await ShowingSpinner();
}

void GanhoCachePopup::OnStart() { collect->onClick.Connect(this, &GanhoCachePopup::OnClickCollect); }

void GanhoCachePopup::Show() {
    GameScreen::Show();
    coinValue->text = FormatterUtils::ToStringNumber(Prefs::GetGanhoCache());
}

void GanhoCachePopup::OnClickCollect() {
    SoundManager::PlayClick();
    // Paid before the reset, because the amount is read from Prefs here: the other way round, 0
    // would be paid.
    TopHUD::instance().PagaGanho(Prefs::GetGanhoCache());
    Prefs::SetGanhoCache(0);
    Hide();
}

void BuildGanhoCachePopup(Node& root) {
    auto& popup = root.Add<GanhoCachePopup>();
    kit::Dialog dialog(popup, {720, 560}, {.title = "Prêmio guardado"});
    Node& panel = dialog.panel();
    kit::Label(panel, "Guardamos o que você ganhou na última partida.", kit::Body(26), {0, 178}, {580, 40});
    kit::Rays(panel, {0, 44}, 330);
    kit::Bob(AddImage(panel, "lobby/purse", {0, 46}).node());
    popup.coinValue = &kit::CoinAmount(panel, {0, -104}, {480, 72});
    popup.collect = dialog.Button("collect", "Coletar");
}

}  // namespace vorandel
