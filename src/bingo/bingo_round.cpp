/*
 * Carries a game's coins from the charge to the payout, and runs automatic play on top of that.
 * `setJackpot` charges through the driver, `CheckCartelas` passes the balls to it and shows its
 * reports, and `ResetPagaExecutar` stores the win, then pays it or clears the table. Balance and
 * pending win live in the stored preferences, which the round reaches through `PlayerWallet`.
 * `pagando` marks a payout from its booking until its animation has ended, and keeps a second one
 * from starting. Automatic play is a timed loop that takes at most one step per tick, according to
 * the state of the game.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bingo/bingo.h"
#include "bingo/cartela.h"
#include "bingo/game_left_under_way.h"
#include "bingo/outcome/raffle_manager.h"
#include "bingo/rules/round_rules.h"
#include "bingo/shell/auto_config_screen.h"
#include "bingo/shell/button_hud.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/core/debug_log.h"
#include "engine/scene/node.h"
#include "foundation/bingo_config.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "foundation/resources_helper.h"
#include "foundation/sound_manager.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/progress.h"

namespace vorandel {
namespace {

using enum gameMode;

constexpr float kLeastGain = 0.01f;  // of experience and of score, in one game
constexpr float kMostGain = 100;
constexpr float kExperienceRate = 0.5f;
constexpr float kPointsPerScore = 20;
// Compared with the experience gained since the last level; above this the level-up screen is
// loaded ahead of time.
constexpr float kNearlyNextLevel = 98;

constexpr double kRestAfterPayout = 0.5;
constexpr double kRestAfterNoWin = 0.5;
constexpr double kLockAfterCelebration = 1;
constexpr double kNoFundsDelay = 0.2;

void IncreaseExperience(float amount) {
    TopHUD::instance().StartLerpXp(amount);
    Progress::AddExperience(amount);
    Logg::Log(Bingo::Tag, fmt::format("IncreaseExperience amount={} GetExperience={}", amount, Prefs::GetExperience()));
}

void IncreaseScore(float amount) {
    // The largest gain, 100, makes 2000 points.
    const int points = Truncate(amount * kPointsPerScore);
    Progress::AddScore(points);
    Logg::Log(Bingo::Tag, fmt::format("IncreaseScore scoreAmount={} Score={}", points, Prefs::GetScore()));
}

}  // namespace

// The player's wallet

int Bingo::PlayerWallet::Balance() const { return Prefs::GetCreditos(); }
// Goes through the same functions as the rest of the machine, so the top bar follows each change
// of the balance.
void Bingo::PlayerWallet::Debit(int amount) { SubtractCreditos(amount); }
void Bingo::PlayerWallet::Credit(int amount) { AddCreditos(amount); }
int Bingo::PlayerWallet::PendingWin() const { return Ganho(); }
void Bingo::PlayerWallet::SetPendingWin(int amount) { SetGanho(amount); }

void Bingo::PlayerWallet::AddJackpotShare(int share) {
    // The share is added to the stored jackpot and, below, to the player's PlayFab data under the
    // jackpot's key.
    Prefs::AddJackpot(share);
    Logg::Log(Tag, fmt::format("setJackpot amount={} Jackpot={}", share, Prefs::GetJackpot()));
    PlayFabDataManager::AddValue(kJackpotKey, share);
}

void Bingo::PlayerWallet::KeepUnderWay(const GameUnderWay* game) { StoreGameUnderWay(game); }

// The charge

bool Bingo::setJackpot() {
    // A game that can't be afforded stops here, before it could earn experience or score.
    if (!driver_->Begin()) return false;
    atualizaAposta();
    IncreaxeXp();
    return true;
}

void Bingo::IncreaxeXp() {
    const BingoConfig& config = BingoConfig::Instance();
    const int level = Prefs::GetLevel();
    const auto stake = static_cast<float>(ApostaTotal);
    // Experience shrinks as the level grows. With a multiplier of 1, a stake of 40 at level 4
    // gives 40 / 4 * 0.5 = 5; a stake of 400 at level 1 would give 200 and is cut to 100.
    IncreaseExperience(std::clamp(config.XpBidMultiplier * stake / static_cast<float>(level) * kExperienceRate,
                                  kLeastGain, kMostGain));
    IncreaseScore(std::clamp(config.ScoreBidMultiplier * stake, kLeastGain, kMostGain));

    // `level` was read before the experience was added, so a higher one now means that this game
    // raised it.
    if (Prefs::GetLevel() > level) {
        // Ends automatic play, so that no further game starts by itself behind the level-up
        // screen.
        cancelaAuto();
        PopUpLevelManager::StartShowLevelUp();
    } else if (std::fmod(Prefs::GetExperience(), Prefs::kExperiencePerLevel) > kNearlyNextLevel) {
        Logg::Log(Tag, "IncreaxeXp preload PopUpLevelManager");
        ResourcesHelper::LoadManagerAsync<PopUpLevelManager>();
    }
}

void Bingo::SubtractCreditos(int amount) {
    Coins::Debit(amount);
    // Read back after the change, so the bar shows the stored balance and not a sum of its own.
    TopHUD::SetCreditosText(Prefs::GetCreditos());
}

void Bingo::AddCreditos(int amount) {
    Coins::Credit(amount);
    TopHUD::SetCreditosText(Prefs::GetCreditos());
}

// The pending win

int Bingo::Ganho() { return Prefs::GetGanhoCache(); }
void Bingo::SetGanho(int ganho) { Prefs::SetGanhoCache(ganho); }

RoundDriver::BallStep Bingo::CheckCartelas() {
    RoundDriver::BallStep step;
    // Past the last number there is nothing to check, and the empty step shows nothing.
    if (curBall >= std::ssize(bolas)) return step;
    // `bolas` holds the draw first and the extra balls after it. With 30 balls in the draw,
    // `curBall` 29 is the last drawn ball and 30 the first extra one.
    if (curBall >= BallCount()) {
        step.check = driver_->CheckExtra();
    } else if (curBall == round_->BallsChecked()) {
        // A ball already checked, as a skip goes over them all again, brings nothing new.
        step = driver_->NextBall();
    }
    ShowReports(step.look, true);
    ShowReports(step.check);
    return step;
}

void Bingo::RefreshCartelas() { ShowReports(driver_->Look(), true); }

void Bingo::ShowReports(const Round::Reports& reports, bool refresh) {
    for (int card = 0; card < std::ssize(reports); ++card) {
        // Reports are indexed by card with the closed ones included, so a closed card is skipped
        // without shifting the others.
        if (!Aberta.at(card)) continue;
        Cartela& shown = *GetCartelas().at(card);
        refresh ? shown.ShowRefresh(reports[card]) : shown.check(reports[card]);
    }
}

void Bingo::UpdateGanho() {
    // A big pattern can void smaller ones that were worth more together. What was advanced on them stays advanced.
    round_->StoreWin();
    TopHUD::SetGanhoText(Ganho());
}

void Bingo::UpdateGanhoUI() { TopHUD::SetGanhoText(round_->CardsPrize()); }

void Bingo::antecipa() {
    // Without a pending win there is nothing to advance.
    if (Ganho() <= 0) return;
    SoundManager::PlayPaga();
    round_->Advance();
    TopHUD::SetGanhoText(0);
    SoundManager::StopPaga();
}

// Extra balls

int Bingo::CalculateExtraPrice() { return round_->CalculateExtraPrice(); }

void Bingo::onSemCredito(bool useGains) {
    // The price and the coins are read when the delay is over, not when the purchase failed. The
    // call belongs to the game, so it is dropped if the game ends first.
    InvokeInGame(kNoFundsDelay, [this, useGains] {
        RefreshOfferButtons();
        const int price = round_->PriceOnShow().value_or(round_->ExtraPrice());
        // With 10 coins, a pending win of 25 and a price of 30, the 35 together cover the ball,
        // and the screen offers to use the win. The saturating sum keeps two very large amounts
        // from overflowing.
        if (temExtra && useGains && SaturatingAdd(Prefs::GetCreditos(), Ganho()) >= price) {
            NoFundsScreen::instance().ShowNoFundsUseGains();
        } else {
            NoFundsScreen::instance().ShowNoFunds();
        }
    });
}

// The payout

void Bingo::PagaExecutar(int ganho) {
    if (pagando) {
        Logg::Log(Tag, "PagaExecutar pagando=true cancelando!");
        return;
    }
    // Not started in the game's scope: the payout itself clears the table through `PostPaga`, and
    // clearing ends that scope's routines.
    StartRoutine(Pagando(ganho));
}

Routine Bingo::Pagando(int ganho) {
    if (ganho == 0) ganho = Ganho();
    // Read before `PrePaga` books the win. With 100 coins and a win of 40, the animation counts up
    // from 100 although the balance has already changed.
    const int coinsBefore = Prefs::GetCreditos();
    PrePaga(ganho);
    co_await TopHUD::instance().PagandoAnimation(coinsBefore, ganho);
    co_await Seconds(kRestAfterPayout);
    PostPaga();
}

// The game may be in play. It ends here, or its next ball would store the win again.
Routine Bingo::PayBeforeLeaving() {
    // Automatic play and the game's own routines stop first, so that neither takes another step
    // while the draw is settled and the game ended.
    cancelaAuto();
    EndGameRoutines();
    driver_->SettleDraw();
    driver_->EndGame();
    RefreshOfferButtons();
    // A payout that is already counting isn't started a second time. Otherwise the caller goes on
    // only once the payout has finished.
    if (Ganho() > 0 && !pagando) co_await StartRoutine(Pagando(0));
}

// However the machine is left, in the middle of a draw, the balls that the player paid for count, and the engine books
// the win that the lobby will pay.
void Bingo::OnDestroy() { driver_->Leave(); }

void Bingo::PrePaga(int ganho) {
    Logg::Log(Tag, fmt::format("Paga ganho={}", ganho));
    // Set before the buttons are locked and the win is booked, so `CanSetUp` is false from the
    // first step of the payout.
    pagando = true;
    desativaBotoes(false);
    EnablePlayButton(false);
    ShowOnTopBar("PAGANDO");
    // Called ahead of the booking, so it gets the balance without the win and the win beside it.
    AnalyticsManager::CheckOnReachCoins(Prefs::GetCreditos(), ganho);
    // One step is one transaction: the win can't be in the balance and still be pending.
    driver_->PayOut(ganho);
}

void Bingo::PostPaga() {
    // Cleared before the rest, because `WaitForNextGame` can't unlock the buttons while a payout
    // is marked as counting.
    pagando = false;
    ShowOnTopBar("JOGAR");
    reset();
    WaitForNextGame();
}

void Bingo::ResetPagaExecutar() {
    // The store has to hold the cards' final win before the test below reads it.
    UpdateGanho();
    Logg::Log(Tag, fmt::format("resetPaga Ganho={}", Ganho()));
    if (Ganho() > 0) return PagaExecutar(0);
    reset();
    // Scheduled after `reset`, since clearing the table cancels the game's delayed calls and would
    // take this one with them.
    InvokeInGame(kRestAfterNoWin, [this] { WaitForNextGame(); });
}

void Bingo::WaitForNextGame() {
    Modo = modo_espera;
    ShowOnPlayButton("JOGAR");
    EnablePlayButton(true);
    desativaBotoes(true);
}

// Automatic play

void Bingo::toggleAuto() { AutoConfigScreen::instance().Show(MaxExtras()); }

void Bingo::setqJogadas(int plays, int extrasToBuy) {
    if (plays <= 0) {
        Modo = modo_espera;
        Prefs::SetAuto(false);
        return;
    }
    qJogadas = plays;
    comprar = extrasToBuy;
    // The panel counts games, not plays: 5 plays show 6.
    ButtonHUD::instance().painelAuto->setRestante(plays + 1);
    iniciaAuto();
    Modo = modo_auto;
}

void Bingo::iniciaAuto() {
    AnalyticsManager::Raise("inicia_auto", "jogadas", qJogadas, "compras", comprar);
    // The screen is loaded in the background and may not exist yet.
    if (AutoConfigScreen::HasInstance()) AutoConfigScreen::instance().Hide();
    Prefs::SetAuto(true);
    StartJogaAuto();
    ButtonHUD::instance().painelAuto->node().SetActive(true);
}

void Bingo::StartJogaAuto() {
    // Stops the earlier loop first, so two of them never play at once.
    CancelRepeatingAuto();
    repeatingAuto_ = StartRoutine(RepeatingAuto());
}

Routine Bingo::RepeatingAuto() {
    for (;;) {
        // Waits before each step, the first included, so automatic play begins one interval after
        // it was chosen.
        co_await Seconds(autoTime());
        jogaAuto();
    }
}

void Bingo::jogaAuto() {
    // A tick that comes during a pause, a payout, the way out or a held table does nothing; the
    // loop tries again at the next one.
    if (inPause() || pagando || IsLeaving() || HoldsTable()) return;
    // The ball is paid for, whatever the budget and the balance say now.
    if (IsRevealing()) return compraExtra();

    if (OfferAwaitsChoice()) {
        // `OfferAwaitsChoice` has made sure that there is a price to read. The price must be below
        // the coins, not equal: with 2 of 3 balls bought and a price of 20, 21 coins buy and 20
        // close the offer. The pending win isn't counted.
        const bool buy = GetExtraIndex() < comprar && *round_->PriceOnShow() < Prefs::GetCreditos();
        Logg::Log(Tag, buy ? "jogaAuto -> compraExtra" : "jogaAuto -> fechaCompra");
        return buy ? compraExtra() : fechaCompra();
    }
    if (IsGameInPlay()) return;

    // A win still pending is paid in this tick, and the next game has to wait for a later one.
    if (Ganho() > 0) {
        Logg::Log(Tag, "jogaAuto sem extra e com ganho -> paga");
        PagaExecutar(0);
    } else {
        Logg::Log(Tag, "jogaAuto sem extra -> Joga");
        Joga();
    }
}

void Bingo::verificaAuto() {
    // Endless play is never counted down.
    if (!Prefs::GetAuto() || qJogadas >= kEndlessPlays) return;
    // The test comes before the countdown, which makes the extra game: from 2, three calls go to
    // 1, to 0, and then cancel.
    if (qJogadas == 0) return cancelaAuto();
    --qJogadas;
    ButtonHUD::instance().painelAuto->setRestante(qJogadas + 1);
}

void Bingo::cancelaAuto() {
    ButtonHUD::instance().painelAuto->node().SetActive(false);
    Prefs::SetAuto(false);
    CancelRepeatingAuto();
    // With no budget left, automatic play can't buy another extra ball until it is set up again.
    comprar = 0;
    // The play button's mode has to be worked out from the phase again. During a draw that already
    // expects extra balls it is left as it is.
    if (!IsGameInPlay()) {
        Modo = modo_espera;
    } else if (Phase() == GamePhase::Offer) {
        Modo = modo_extra;
    } else if (Phase() == GamePhase::Drawing && !temExtra) {
        Modo = modo_jogando;
    }
}

// Pauses and celebrations

Routine Bingo::WaitingPause(double pollSeconds) {
    // Returns at once if no open card is paused. The celebration is looked for at each poll, since
    // one may begin during the wait.
    while (inPause()) {
        CheckPlayingPremioAnimation();
        co_await Seconds(pollSeconds);
    }
}

void Bingo::CheckPlayingPremioAnimation() {
    if (!IsPlayingPremioAnimation()) return;
    BotoesExtras& offerButtons = *ButtonHUD::instance().botoesExtras;
    // Once the offer's buttons are up they cover the play button.
    if (curBall < BallCount() && !offerButtons.node().activeSelf()) {
        ShowOnPlayButton("PARAR");
        EnablePlayButton(true);
    } else {
        offerButtons.OfferToStop();
    }
}

void Bingo::StopPremioAnimationCartelas() {
    for (Cartela* card : GetOpenCartelas()) {
        if (card->IsPlayingPremioAnimation()) StopPremioAnimation(*card);
    }
}

void Bingo::StopPremioAnimation(Cartela& card) {
    DebugPrint(fmt::format("StopBingoAnimation isExtra={}", ToInvariant(curBall >= BallCount())));
    card.StopPremioAnimation();
    // Locked for a second, until `RestoreControls` works out what may be used again. If the game
    // ends sooner that call is dropped, and `WaitForNextGame` does the unlocking.
    desativaBotoes(false);
    ButtonHUD::instance().botoesExtras->desativaBotoesExtras();
    InvokeInGame(kLockAfterCelebration, [this] { RestoreControls(); });
}

// The game has gone on meanwhile, so this goes by where it stands now.
void Bingo::RestoreControls() {
    RefreshOfferButtons();
    desativaBotoes(true);
    // The texts below are for the draw alone; before its first ball and once it is complete they
    // are left as they stand.
    if (!sorteando()) return;
    ShowOnPlayButton("JOGAR");
    ShowOnTopBar("JOGAR");
}

}  // namespace vorandel
