/*
 * Runs the top bar: it wires the buttons, shows the stored balance and level, and animates
 * payments and experience. A payment is credited to the stored balance first; a coroutine on the
 * bar then moves the amount from the win text to the coin text in steps. Counts may overlap and
 * share `runningCounts_`: the first starts the sound and the particles, the last stops them. While
 * it is above 0, other updates leave the coin text to the counts.
 */
#include "lobby/top_bar/top_hud.h"

#include "foundation/anim_utils.h"
#include "foundation/counting_step.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/current_machine.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/settings/drop_settings.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "online/shop/buy_coins_panel.h"

namespace vorandel {
namespace {

constexpr double kCountInterval = 0.07;
constexpr int kLargestCountStep = 1000;
// Ten steps of 0.05 seconds make the bar fill in about half a second, whatever the amount.
constexpr int kXpSteps = 10;
constexpr double kXpInterval = 0.05;

}  // namespace

void TopHUD::OnCreate() {
    GameScreen::OnCreate();
    World::Current().onSceneUnloaded.Connect(this, &TopHUD::OnSceneUnloaded);
}

void TopHUD::OnStart() {
    Show();
    buyCoins->onClick.Connect(this, &TopHUD::OnClickBuyConis);
    plusCoins->onClick.Connect(this, &TopHUD::OnClickPlusCoins);
    config->onClick.Connect(this, &TopHUD::OnClickConfig);
    menu->onClick.Connect(this, &TopHUD::OnClickLobby);
    particlesCoins->node().SetWorldPosition(coinIcon->WorldPosition());
    particlesXp->node().SetWorldPosition(xpIcon->WorldPosition());
}

// A machine that is left in the middle of a round never undoes what it did to the bar.
void TopHUD::OnSceneUnloaded(const std::string& sceneName) {
    if (!LoadingPanel::IsGameScene(sceneName)) return;
    for (Button* button : {plusCoins, menu, config}) button->interactable = true;
    // A running count still owns the win text and the coin particles, and puts both to rest when
    // it ends.
    if (isPaying()) return;
    SetGanhoText(0);
    particlesCoins->Stop();
}

void TopHUD::UpdateUI() {
    buyCoins->node().SetActive(LoadingPanel::IsMenuScene());
    menu->node().SetActive(!LoadingPanel::IsMenuScene());
    ShowWinOrLogo();
    // The stored balance already holds the whole payment while the text is still climbing, so
    // writing it here would make the count jump to its end.
    if (!isPaying()) SetCreditosText(Prefs::GetCreditos());
    playerLevel->UpdateUI();
}

void TopHUD::ShowWinOrLogo() {
    const bool showsWin = isPaying() || !LoadingPanel::IsMenuScene();
    winPanel->SetActive(showsWin);
    logo->SetActive(!showsWin);
}

void TopHUD::SetCreditosText(int creditos) { instance().txtCreditos->text = FormatterUtils::ToStringNumber(creditos); }

void TopHUD::SetGanhoText(int ganho) { instance().txtGanho->text = FormatterUtils::ToStringNumber(ganho); }

void TopHUD::PagaGanho(int ganho) { CreditAndCount(ganho); }

Routine TopHUD::Pagando(int ganho) {
    const RoutineHandle count = CreditAndCount(ganho);
    co_await count;
}

Routine TopHUD::PagandoAnimation(int initialCoins, int ganho) {
    // Nothing is credited here and no machine is told. The count ends by showing the stored
    // balance, so the caller must have stored the coins by then or the text falls back.
    const RoutineHandle count = StartRoutine(Counting(initialCoins, ganho, nullptr));
    co_await count;
}

RoutineHandle TopHUD::CreditAndCount(int ganho) {
    // Read before the credit, because the count has to start from the old balance.
    const int coinsBefore = Prefs::GetCreditos();
    AnalyticsManager::CheckOnReachCoins(coinsBefore, ganho);
    Coins::Credit(ganho);
    // The current machine is looked up when the count ends, not when the payment starts, and may
    // have no callback set.
    return StartRoutine(Counting(coinsBefore, ganho, [ganho] {
        SetGanhoText(0);
        if (const auto onFinishPaying = CurrentMachine::Get().onFinishPaying) onFinishPaying(ganho);
    }));
}

Routine TopHUD::Counting(int initialCoins, int ganho, Action onCounted) {
    if (runningCounts_++ == 0) {
        SoundManager::PlayPaga();
        particlesCoins->Play();
        ShowWinOrLogo();
    }
    // Coins and win shown add up to the same total at each step: with 500 coins and a win of 30, a
    // step of 10 shows 510 and 20. A win of 0 skips the loop, yet `onCounted` is still called.
    for (int rest = ganho; rest > 0;) {
        rest -= CountingStep(rest, kLargestCountStep);
        SetCreditosText(SaturatingAdd(initialCoins, ganho - rest));
        SetGanhoText(rest);
        co_await Seconds(kCountInterval);
    }
    // The stored balance rather than the count's target: another payment or a bet may have come in between.
    SetCreditosText(Prefs::GetCreditos());
    // The counter drops first, since ShowWinOrLogo reads it through isPaying().
    if (--runningCounts_ == 0) {
        SoundManager::StopPaga();
        particlesCoins->Stop();
        ShowWinOrLogo();
    }
    if (onCounted) onCounted();
}

void TopHUD::StartLerpXp(float amount) { StartRoutine(LerpingXp(amount)); }

void TopHUD::PlayXpParticles() {
    particlesXp->node().SetWorldPosition(xpIcon->WorldPosition());
    particlesXp->Play();
}

Routine TopHUD::LerpingXp(float amount) {
    PlayXpParticles();
    const float start = Prefs::GetExperience();
    for (int step = 0; step < kXpSteps; ++step) {
        // The steps cover 0 to 9 tenths, and the line after the loop sets the exact end: from 200
        // with an amount of 50 it shows 200, 205 and so on to 245, then 250.
        playerLevel->UpdateXp(start + amount * static_cast<float>(step) / kXpSteps);
        co_await Seconds(kXpInterval);
    }
    playerLevel->UpdateXp(start + amount);
}

void TopHUD::ExitGame() { LoadingPanel::instance().LoadMenu(); }

void TopHUD::ConfirmExitGame() {
    YesNoMenu::instance().Show("", Localized("SAIR DO JOGO E VOLTAR PARA O MENU?"), ExitGame);
}

void TopHUD::OnClickLobby() {
    SoundManager::PlayClick();
    ConfirmExitGame();
}

void TopHUD::OnClickConfig() {
    SoundManager::PlayClick();
    DropSettings::instance().Show();
}

void TopHUD::OpenShop(Button& pressed) {
    SoundManager::PlayClick();
    AnimUtils::Focus(pressed.node());
    BuyCoinsPanel::instance().Show();
}

}  // namespace vorandel
