/*
 * Plays Zelvar's draw, its offer of extra balls and its free-play signs on top of `DrawMachine`. A
 * purchase goes straight to the base class, or first through `Filar`, which holds it back until
 * the ball is uncovered. The drawer's flags are polled to keep the balls in step with its
 * pictures. `filar_`, `peeking_` and `closeAfterPeek_` carry the state of an offer from one
 * purchase to its close, and `ClearCabinet` drops all three.
 */
#include "machines/farvelum_senquet_zelvar/zelvar/zelvar.h"

#include <fmt/format.h>

#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/zelvar/bico.h"
#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/sorteador_zelvar.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kTurboPitch = 1.1f;
constexpr double kOfferLightsUp = 0.4;
// Waits on the drawer and on a rolling ball are checked this often, so each may end up to a tenth
// of a second late.
constexpr double kPoll = 0.1;
constexpr double kNozzleOnShow = 0.1;
constexpr double kExtraOnShow = 0.3;

}  // namespace

Zelvar::Zelvar()
    : DrawMachine(FindMachineRow("Zelvar"), {.beforeDraw = 0.2,
                                             .pausePoll = 0.1,
                                             .afterExtra = 0.4,
                                             .beforeSoldOut = 1,
                                             .beforeLapse = 1,
                                             .unboughtOnShow = 1,
                                             .offerWaitsForBall = true}) {}

std::vector<std::string> Zelvar::GetPrizes() const {
    return {"v",         "perimetro", "piramide", "cruz", "grade", "duplotriangulo", "quadrado", "mira", "m",
            "triangulo", "v2",        "l1",       "l2",   "l3",    "l1_l2",          "l1_l3",    "l2_l3"};
}

void Zelvar::ShowBet(bool jackpotLive) {
    placaAcumulado->atualizaAcumulado(ToStringNumber(Jackpot));
    placaAcumulado->Ligar(jackpotLive);
}

// The draw

double Zelvar::BallInterval() const { return Prefs::GetTurbo() ? EsperaTurbo : kSlowerOutOfTurbo * EsperaTurbo; }

// The nozzle may still be hidden from the last offer or clear, so it is turned on before it is
// asked to launch.
void Zelvar::Fire(PathBall& ball, float ballSpeed, float nozzleSpeed) {
    bico->node().SetActive(true);
    bico->Expele(nozzleSpeed);
    sndTrigger->Play();
    LaunchFromEntry(ball, ballSpeed);
}

void Zelvar::doClone() {
    const bool turbo = Prefs::GetTurbo();
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    Sorteador->showBolao(CurrentNumber());
    Fire(*bola[curBall]->Get<BolaComumTexto>(), turbo ? kTurboBallSpeed : kBallSpeed,
         turbo ? kTurboNozzleSpeed : kNozzleSpeed);
}

// Puts the ball at rest without firing it. The end of its path is its place, so the path must not
// be empty.
void Zelvar::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolaComumTexto>();
    Sorteador->showBolao(CurrentNumber());
    Place(ball, ball.myPath.back());
}

void Zelvar::OnBallChecked() {
    txtBolas->text = std::to_string(curBall + 1);
    // `curBall` counts from 0, so the seventeenth ball has 16: the first one of the lower tube.
    if (curBall + 1 == kLowerSeparatorBall) {
        SeparadorBaixo->SetActive(true);
        sndCtl->PlayOneShot(sndPinoBaixo->clip);
    }
    if (curBall + 1 == BallCount()) {
        SeparadorExtra->SetActive(true);
        sndCtl->PlayOneShot(sndPinoBaixo->clip);
    }
}

// The offer

Routine Zelvar::preparaExtra() {
    bico->node().SetActive(false);
    Sorteador->showGloboStatico();
    pnMarcasExtras->Show(GetRound().FreeSlots());
    sndExtra->Play();
    // The price comes at least 0.8 seconds after the panel lights: 0.4 before any pause is waited
    // out and 0.4 after it.
    co_await Seconds(kOfferLightsUp);
    while (inPause()) co_await NextFrame();
    co_await Seconds(kOfferLightsUp);
    ShowExtraPrice();
}

// The slot of the ball on sale lights up.
void Zelvar::OnPriceShown(int) {
    for (int slot = 0; slot < std::ssize(slotLights); ++slot) {
        slotLights[static_cast<std::size_t>(slot)]->SetActive(slot == GetExtraIndex() && HasBallLeft());
    }
}

void Zelvar::ShowPeekButton(bool shown) {
    for (Button* button : pnMarcasExtras->btns) button->node().SetActive(shown);
}

// Once a card is one short of its full card, every later ball is peeked at until the table is cleared, even after
// that card is full; and the last ball always is.
void Zelvar::Compra() {
    const bool last = GetExtraIndex() == Row().extras - 1;
    filar_ = filar_ || GetRound().IsFilar();
    DebugPrint(fmt::format("Compra: {} filar={}", GetExtraIndex(), ToInvariant(last || filar_)));
    if (!last && !filar_) return DrawMachine::Compra();
    // The base class does not hear of this purchase yet; `Filar` passes it on once the ball is
    // uncovered.
    StartInGame(Filar(last));
}

Routine Zelvar::Filar(bool last) {
    while (inPause()) co_await NextFrame();
    Sorteador->showFilar(CurrentNumber());
    // Set before the buttons are refreshed, since `IsRevealing` answers from it.
    peeking_ = true;
    ShowPeekButton(true);
    RefreshOfferButtons();
    while (!Sorteador->Uncovered() && !closeAfterPeek_) co_await NextFrame();
    // Does nothing after the third press. If the offer was asked to close, it opens the shutters
    // that are left.
    Sorteador->Uncover();
    co_await Seconds(kAfterPeek);
    // Must fall before `fechaCompra` is called below, which would otherwise take the peek as still
    // under way and only ask for the close again.
    peeking_ = false;
    ShowPeekButton(false);
    // The last ball shows under the porthole only: the cards check it there.
    if (last) {
        DebugPrint("Termina Filar");
        ExtraVerifica();
    } else {
        DrawMachine::Compra();
    }
    // A close asked for during the peek, or in the half second after it, is taken up here once. It
    // waits until the offer awaits a choice again, and lapses if the game has left the offer by
    // then.
    if (!std::exchange(closeAfterPeek_, false)) co_return;
    while (Phase() == GamePhase::Offer && !OfferAwaitsChoice()) co_await NextFrame();
    if (Phase() == GamePhase::Offer) fechaCompra();
}

bool Zelvar::IsRevealing() const { return peeking_ && Phase() == GamePhase::Offer; }

// A press during a pause opens no shutter, though the panel is still told of it.
void Zelvar::AdvanceReveal() {
    if (!inPause()) Sorteador->filar();
    pnMarcasExtras->ativaFilar();
}

// A super ball breaks the glass and is put straight in its slot; another ball is fired from the
// nozzle. Either way the routine ends only when the ball is at rest and no pause is left.
Routine Zelvar::DeliverExtraBall() {
    const int slot = GetExtraIndex();
    BolaComumTexto& ball = *extras[static_cast<std::size_t>(slot)];
    if (pnMarcasExtras->isSuperBall(slot)) {
        Sorteador->showSuperBall();
        while (!Sorteador->terminouSuperBall()) co_await Seconds(kPoll);
        Sorteador->showGloboStatico();
        Place(ball, ball.myPath.back());
        pnMarcasExtras->showCirculo();
    } else {
        // Still true from the peek just ended, as only a new peek or `EndPeek` restarts the steps.
        const bool peeked = Sorteador->Uncovered();
        Sorteador->showBolaoExtra(CurrentNumber(), peeked);
        while (!Sorteador->preparado()) co_await Seconds(kPoll);
        Sorteador->treme();
        Fire(ball, kExtraBallSpeed, kExtraNozzleSpeed);
        co_await Seconds(kNozzleOnShow);
        // Hiding the nozzle ends its launch.
        bico->node().SetActive(false);
        Sorteador->showGloboStatico();
    }
    while (!ball.terminou() || inPause()) co_await Seconds(kPoll);
    co_await Seconds(kExtraOnShow);
}

// A peek under way is seen to its end first: its ball is paid for, and the cards check it before the offer closes.
void Zelvar::fechaCompra() {
    if (IsRevealing() && !IsPlayingPremioAnimation()) {
        closeAfterPeek_ = true;
        return;
    }
    DrawMachine::fechaCompra();
}

void Zelvar::OnOfferClosed() {
    sndFechaCompra->Play();
    bico->node().SetActive(false);
    ShowUnbought(extras);
    Sorteador->showUltimaExtra(CurrentNumber());
}

void Zelvar::ClearCabinet() {
    peeking_ = closeAfterPeek_ = filar_ = false;
    ShowPeekButton(false);
    for (Node* light : slotLights) light->SetActive(false);
    Sorteador->EndPeek();
    Sorteador->showGloboAnimado();
    bico->node().SetActive(false);
    pnMarcasExtras->Hide();
    SeparadorExtra->SetActive(false);
    SeparadorBaixo->SetActive(false);
    txtBolas->text = "0";
}

// Free plays

void Zelvar::reset() {
    // Taken before the base class resets, so that a rise can be told from a play used up: 0 to 2
    // is announced, 2 to 1 only keeps the sign lit.
    const int before = GetRound().FreePlays();
    DrawMachine::reset();
    ShowFreePlays(GetRound().FreePlays() > before);
}

void Zelvar::ShowFreePlays(bool won) {
    const int pending = GetRound().FreePlays();
    if (pending <= 0) {
        sndFreePlay->Stop();
        freePlay2X->SetActive(false);
        return;
    }
    freePlay2X->SetActive(true);
    if (!won) return;
    Freeplay2xCentro->SetActive(true);
    sndFreePlay->Play();
    // Drops the timer of an earlier announcement, which would hide this one too soon.
    CancelInvoke("remove2XCentro");
    Invoke("remove2XCentro", kCentreOnShow, [this] { Freeplay2xCentro->SetActive(false); });
}

}  // namespace vorandel
