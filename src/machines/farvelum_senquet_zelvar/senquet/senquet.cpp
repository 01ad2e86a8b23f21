#include "machines/farvelum_senquet_zelvar/senquet/senquet.h"

#include "bingo/rules/machines.h"
#include "bingo/rules/round.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/senquet/sorteador_senquet.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kTurboPitch = 1.1f;
constexpr double kDoorPoll = 0.2;

}  // namespace

Senquet::Senquet()
    : DrawMachine(FindMachineRow("Senquet"), {.beforeDraw = kDoorPoll,
                                              .pausePoll = 0.1,
                                              .afterExtra = kBeforeTheDoor,
                                              .beforeSoldOut = 2,
                                              .beforeLapse = 2,
                                              .unboughtOnShow = kUnboughtOnShow,
                                              .beforeNextGame = 1,
                                              .servesLateSkip = true}) {}

std::vector<std::string> Senquet::GetPrizes() const { return {"l1", "l2", "l3", "l1_l2", "l1_l3", "l2_l3"}; }

void Senquet::ShowBet(bool jackpotLive) {
    placaAcumulado->atualizaAcumulado(ToStringNumber(Jackpot));
    placaAcumulado->Ligar(jackpotLive);
}

// The draw

// The door goes back over the ledge, and the draw waits for it, looking every so often.
Routine Senquet::iniciaSorteio() {
    Sorteador->setNormasPos();
    do {
        co_await Seconds(kDoorPoll);
    } while (!Sorteador->prontoSorteio());
}

void Senquet::doClone() {
    const bool turbo = Prefs::GetTurbo();
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    LaunchFromEntry(*bola[curBall]->Get<bolaSenquet>(), turbo ? kTurboBallSpeed : kBallSpeed);
    Bolao->node().SetActive(true);
    Bolao->setNum(CurrentNumber());
    sndTrigger->Play();
}

void Senquet::PlaceBall() {
    auto& ball = *bola[curBall]->Get<bolaSenquet>();
    Place(ball, ball.myPath.back());
    Bolao->node().SetActive(true);
    Bolao->setNum(CurrentNumber());
}

void Senquet::OnBallChecked() {
    if (curBall >= BallCount()) StartInGame(SettleAfterExtra());
}

// After the second extra ball the door slides away from the rest of the ledge, and the next ball waits for it.
// When the offer ends instead, there is nothing to wait for.
Routine Senquet::SettleAfterExtra() {
    settled_ = false;
    co_await Seconds(kBeforeTheDoor);
    co_await WaitingPause();
    if (temExtra && GetExtraIndex() >= kBallsBeforeTheDoorOpens && !Sorteador->prontoExtra()) {
        if (!Sorteador->Alterando()) {
            sndTriggerExtra->Stop();
            sndExtraPos->Play();
            Sorteador->setExtraPos();
        }
        while (!Sorteador->prontoExtra()) co_await NextFrame();
    }
    if (temExtra) co_await Seconds(kAfterTheDoor);
    settled_ = true;
}

// The offer

Routine Senquet::preparaExtra() {
    sndTemExtra->Play();
    const std::vector<bool>& free = GetRound().FreeSlots();
    for (int slot = 0; slot < std::ssize(free) && slot < std::ssize(extrax); ++slot) {
        if (!free[static_cast<std::size_t>(slot)]) continue;
        bolaGratis->position = bolaGratis->parent()->WorldTransform().Inverse().Apply(extrax[slot]);
        bolaGratis->SetActive(true);
    }
    if (GetRound().NextIsFree()) ShowFreeCaption();
    co_await Seconds(kOfferLock);
    ShowExtraPrice();
}

void Senquet::OnFreeBallAnnounced() { ShowFreeCaption(); }

void Senquet::ShowFreeCaption() {
    AddFlyingCaption(*textoGratis, "GRATIS", {"senquet/free", {0, -6}, {220, 52}, "senquet/free"}, textoGratisFrom,
                     textoGratisTo);
}

// From the third ball on, only once the door is out of the way. An offer that has ended, as a full card ends it,
// waits for no door: the door moves only while there are balls to sell.
bool Senquet::ReadyToSell() const {
    return settled_ && (!temExtra || GetExtraIndex() < kBallsBeforeTheDoorOpens || Sorteador->prontoExtra());
}

Routine Senquet::DeliverExtraBall() {
    const int slot = GetExtraIndex();
    sndTriggerExtra->Play();
    PathBall& ball = *extras.at(static_cast<std::size_t>(slot));
    Place(ball, startPos.at(static_cast<std::size_t>(slot) % startPos.size()));
    ball.speed = kExtraBallSpeed;
    clone = &ball.node();
    ball.Launch();
    Bolao->node().SetActive(true);
    Bolao->setNum(CurrentNumber());
    co_await Seconds(kLaunchToCheck);
}

// The door slides away, and the balls that weren't bought show in their slots, dimmed.
void Senquet::OnOfferClosed() {
    sndFechaCompra->Play();
    StartInGame(ShowExtraX());
}

Routine Senquet::ShowExtraX() {
    DebugPrint("ShowExtraX start");
    if (!Sorteador->prontoExtra()) Sorteador->setExtraPos();
    while (!Sorteador->prontoExtra()) co_await NextFrame();
    ShowUnbought(extras);
    unboughtOnShow_ = true;
    // Unless the table is cleared first, which sends the door back at once.
    InvokeInGame(kUnboughtOnShow + kDoorReturns, [this] { Sorteador->setNormasPos(); });
    DebugPrint("ShowExtraX end");
}

void Senquet::ClearCabinet() {
    settled_ = true;
    unboughtOnShow_ = false;
    Bolao->node().SetActive(false);
    bolaGratis->SetActive(false);
    Sorteador->setNormasPos();
}

}  // namespace vorandel
