/*
 * Plays a round on top of DrawMachine: the draw sends balls along their paths while the big-ball
 * unit shows the numbers, and the offer is acted out by SorteadorCorimba. The two meet in the
 * unit's ready flag, which preparaExtra() and DeliverExtraBall() poll frame by frame before they
 * go on. Starting a draw and ClearCabinet() both send the unit back to its seat.
 */
#include "machines/tessaron_corimba_ondessa/corimba/corimba.h"

#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/tessaron_corimba_ondessa/corimba/sorteador_corimba.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kBallSpeed = 3;
constexpr float kTurboBallSpeed = 6;
constexpr float kTurboPitch = 1.1f;

constexpr double kOfferRollsOut = 0.5;

}  // namespace

Corimba::Corimba()
    : DrawMachine(FindMachineRow("Corimba"), {.beforeDraw = 0.5,
                                              .pausePoll = 0.1,
                                              .afterExtra = 0.3,
                                              .beforeSoldOut = 1.5,
                                              .unboughtOnShow = 1,
                                              .beforeNextGame = 2}) {}

std::vector<std::string> Corimba::GetPrizes() const { return {"l1", "l2", "l3", "l1_l2", "l1_l3", "l2_l3"}; }

void Corimba::ShowBet(bool jackpotLive) {
    placaAcumulado->atualizaAcumulado(ToStringNumber(Jackpot));
    placaAcumulado->Ligar(jackpotLive);
}

// The draw

Routine Corimba::iniciaSorteio() {
    DebugPrint("iniciaSorteio");
    sorteador->setNormal();
    co_await DrawMachine::iniciaSorteio();
}

void Corimba::doClone() {
    const bool turbo = Prefs::GetTurbo();
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    sorteador->MostraBolao(CurrentNumber());
    LaunchFromEntry(*bola[curBall]->Get<BolasCorimba>(), turbo ? kTurboBallSpeed : kBallSpeed);
    sndTrigger->Play();
}

void Corimba::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolasCorimba>();
    sorteador->MostraBolao(CurrentNumber());
    Place(ball, ball.myPath.back());
}

// The offer

Routine Corimba::preparaExtra() {
    sndExtra->Play();
    sndExtraStart->Play();
    sorteador->setPrice(GetRound().ExtraPrice());
    sorteador->setExtra();
    // Half a second is the least wait; a longer slide holds the price back until the unit is
    // ready. setExtra() has cleared the flag, so one left from before can't end the wait early.
    co_await Seconds(kOfferRollsOut);
    while (!sorteador->preparado()) co_await NextFrame();
    ShowExtraPrice();
}

// Once the last ball is sold, there is no price to show.
void Corimba::OnPriceShown(int price) {
    if (!HasBallLeft()) return sorteador->txtPrice->text.clear();
    sorteador->setPrice(price);
}

void Corimba::OnFreeBallAnnounced() {
    AddFlyingCaption(*textoGratis, "GRATIS", {"corimba/free", {0, -8}, {236, 54}, "corimba/free"}, textoGratisFrom,
                     textoGratisTo);
    // Zero makes the plate read as free instead of showing a number.
    sorteador->setPrice(0);
}

// A ball is sold only into a free slot, and only once the one before it rests in its own.
bool Corimba::ReadyToSell() const { return sorteador->preparado() && sorteador->HasFreeSlot(); }

Routine Corimba::DeliverExtraBall() {
    while (!ReadyToSell()) co_await NextFrame();
    // The unit silently drops a purchase unless it is ready and the index is its next free slot,
    // hence the wait above. This routine ends 0.8 seconds after the release starts, before the
    // ball is in its slot, so the next sale has to wait again.
    sorteador->CompraExtra(CurrentNumber(), GetExtraIndex());
    co_await Seconds(kReleaseToCheck);
}

// Every ball that wasn't bought shows, and the unit rolls back as the offer ends.
void Corimba::OnOfferClosed() {
    sndFechaCompra->Play();
    sorteador->neon->SetActive(false);
    bolas = GetRound().Unbought();
    // MostraExtraX() takes only the next free slot, so the slots run upward: from index 4 with
    // nine extras they are 4 to 8, or fewer if bolas ends sooner.
    for (int slot = GetExtraIndex(); slot < Row().extras && curBall < std::ssize(bolas); ++slot, ++curBall) {
        sorteador->MostraExtraX(bolas[curBall], slot);
    }
}

void Corimba::ClearCabinet() { sorteador->setNormal(); }

}  // namespace vorandel
