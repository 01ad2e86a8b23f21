/*
 * Runs the console's game by filling in the hooks of DrawMachine. During the draw, doClone sends
 * each ball down its own path, and BallInterval sets the wait from the chosen speed or from turbo.
 * In the offer, Compra either buys at once or starts Filar, which holds the purchase back until
 * the lid has left the number. The globe, the fence, the caption and the counters follow along,
 * and ClearCabinet puts them back to their starting state.
 */
#include "machines/lampora/lampora_mobile/lampora_mobile.h"

#include <fmt/format.h>

#include "bingo/cartela.h"
#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/lampora/lampora_mobile/sorteador_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/speed_bar_lampora_mobile.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

// Each is multiplied by the ball's unit from the layout: 5 * 170 = 850 for the draw, 35 * 170 =
// 5950 in turbo, and 20 * 30 = 600 for an extra ball, which makes that the slowest of the three.
constexpr float kBallSpeed = 5;
constexpr float kTurboBallSpeed = 35;
constexpr float kExtraBallSpeed = 20;
constexpr float kTurboPitch = 1.2f;

// The wait after a ball, from `EsperaTurbo`. Each step below top speed adds a second.
constexpr float kTurboMargin = 0.025f;
constexpr float kTopSpeedFactor = 2.2f;

constexpr double kOfferLightsUp = 0.5;
constexpr double kPeekTick = 0.5;
constexpr double kExtraBallPoll = 0.1;
constexpr double kExtraBallOnShow = 0.5;
constexpr double kNextStep = 0;

constexpr Color kCountDrawing = Rgb(0x5cff7a);
constexpr Color kCountBeyondDraw = Rgb(0xff5a4a);

}  // namespace

LamporaMobile::LamporaMobile()
    : DrawMachine(FindMachineRow("LamporaMobile"), {.afterDraw = 0.5,
                                                    .afterExtra = 0,
                                                    .beforeSoldOut = 0,
                                                    .beforeLapse = 1,
                                                    .offerWaitsForBall = true,
                                                    .skipsAutomaticGames = true}) {}

std::vector<std::string> LamporaMobile::GetPrizes() const {
    return {"v",         "perimetro", "piramide", "cruz", "grade", "duplotriangulo", "quadrado", "mira", "m",
            "triangulo", "v2",        "l1",       "l2",   "l3",    "l1_l2",          "l1_l3",    "l2_l3"};
}

void LamporaMobile::ShowBet(bool jackpotLive) {
    txtJackpot->text = jackpotLive ? ToStringNumber(Jackpot) : "";
    PlacaAcumulado->SetActive(!jackpotLive);
}

// The draw

void LamporaMobile::setSpeed(bool faster) {
    spd_ = std::clamp(spd_ + (faster ? 1 : -1), 0, kTopSpeed);
    speedBar->setSpeed(spd_);
}

// Turbo ignores `spd_`, so the keys then move the bars without changing the wait. Otherwise speed
// 1 waits 2.2 times `EsperaTurbo` plus 3 - 1 = 2 seconds.
double LamporaMobile::BallInterval() const {
    if (Prefs::GetTurbo()) return EsperaTurbo + kTurboMargin;
    return EsperaTurbo * kTopSpeedFactor + static_cast<float>(kTopSpeed - spd_);
}

void LamporaMobile::doClone() {
    const bool turbo = Prefs::GetTurbo();
    Drop(*bola[curBall]->Get<BolaComumSpin>(), turbo ? kTurboBallSpeed : kBallSpeed);
    Sorteador->showBolao(CurrentNumber());
    // Set for every ball, as the source would otherwise keep the raised pitch once turbo is
    // switched off.
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    sndTrigger->Play();
}

// Shows the ball at rest, without a launch. Its path needs at least one point, since the last one
// is the resting place.
void LamporaMobile::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolaComumSpin>();
    Place(ball, ball.myPath.back());
    txtbNum->SetColor(kCountBeyondDraw);
}

void LamporaMobile::Drop(BolaComumSpin& ball, float speed) {
    Place(ball, startPos);
    clone = &ball.node();
    ball.speed = speed;
    ball.Launch();
}

// `curBall` counts from 0. With 30 balls, index 29 reads "30" in the draw's colour and brings up
// the near misses; index 30 reads "31" in the other colour.
void LamporaMobile::OnBallChecked() {
    txtbNum->text = std::to_string(curBall + 1);
    if (curBall >= BallCount()) txtbNum->SetColor(kCountBeyondDraw);
    if (curBall + 1 < BallCount()) return;
    // The cards settle their near misses a step after the ball.
    InvokeInGame(kNextStep, [this] { txtPosPremio->text = ToStringNumber(GetAllMelado()); });
}

// The offer

Routine LamporaMobile::preparaExtra() {
    cerca->SetActive(true);
    sndExtra->Play();
    co_await Seconds(kOfferLightsUp);
    ShowExtraPrice();
}

void LamporaMobile::OnPriceShown(int price) {
    const bool onSale = temExtra && HasBallLeft();
    cerca->SetActive(onSale);
    if (onSale) Sorteador->showExtraPrice(price);
}

void LamporaMobile::compraExtra() {
    DebugPrint(fmt::format("comprando em mdo filar {} index: {} podeComprar={}", ToInvariant(IsFilar()),
                           GetExtraIndex(), ToInvariant(GetRound().PriceOnShow().has_value())));
    if (IsFilar()) DebugPrint("Modo Fila filando=" + ToInvariant(Sorteador->filando()));
    DrawMachine::compraExtra();
}

void LamporaMobile::Compra() {
    sndTriggerExtra->Play();
    if (!IsFilar()) return DrawMachine::Compra();
    StartInGame(Filar());
}

// Covers the number, turns the buy button into the lid's handle, and buys when the lid is done.
// For the first half second a press doesn't yet count as a push. The buttons are refreshed after
// each change of the flag, which IsRevealing reads.
Routine LamporaMobile::Filar() {
    DebugPrint(fmt::format("Extra: {}", GetExtraIndex()));
    Sorteador->preparaFilar(CurrentNumber());
    co_await Seconds(kPeekTick);
    peeking_ = true;
    RefreshOfferButtons();
    while (Sorteador->filando()) {
        co_await Seconds(kPeekTick);
        DebugPrint("Dispara filando=" + ToInvariant(Sorteador->filando()));
    }
    peeking_ = false;
    RefreshOfferButtons();
    DrawMachine::Compra();
}

bool LamporaMobile::IsRevealing() const { return peeking_ && Phase() == GamePhase::Offer; }

// Tells Filar nothing: that routine polls, so the purchase can follow up to half a second after
// the last push.
void LamporaMobile::AdvanceReveal() {
    DebugPrint("tentando filar");
    Sorteador->fila();
}

Routine LamporaMobile::DeliverExtraBall() {
    BolaComumSpin& ball = *extras[GetExtraIndex()];
    legendaExtras->SetActive(false);
    Drop(ball, kExtraBallSpeed);
    Sorteador->showBolaoFade(CurrentNumber());
    // A pause holds the routine here even after the ball has come to rest. Prize shows are stopped
    // on each poll, so one that starts while the ball rolls ends too.
    while (!ball.terminou() || inPause()) {
        DebugPrint("doExtra middle inpause");
        StopPremioAnimationCartelas();
        co_await Seconds(kExtraBallPoll);
    }
    co_await Seconds(kExtraBallOnShow);
}

// The tail of a prize's sound doesn't keep a sold-out offer open.
void LamporaMobile::fechaCompra() {
    if (OfferAwaitsChoice() && !HasBallLeft()) {
        DebugPrint("extraIndex reach 10 -> fechaCompra");
        for (Cartela* card : GetOpenCartelas()) card->StopPremioAnimation();
    }
    DrawMachine::fechaCompra();
}

void LamporaMobile::OnOfferClosed() {
    ShowUnbought(extras);
    legendaExtras->SetActive(false);
    cerca->SetActive(false);
    Sorteador->showBolinhas();
}

void LamporaMobile::ClearCabinet() {
    // A peek cut short leaves the flag set, and apart from Filar's own last steps nothing else
    // clears it.
    peeking_ = false;
    cerca->SetActive(false);
    legendaExtras->SetActive(true);
    Sorteador->showBolinhas();
    txtbNum->text = txtPosPremio->text = "0";
    txtbNum->SetColor(kCountDrawing);
}

}  // namespace vorandel
