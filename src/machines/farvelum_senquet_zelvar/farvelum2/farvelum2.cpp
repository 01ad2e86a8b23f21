/*
 * Supplies what is particular to this cabinet at the moments of a game: a ball launched or set
 * down, the offer opened, priced and closed, the cabinet cleared. The draw and the offer both pick
 * a ball by its index and send it along the path that the layout gave it, while Sorteador shows
 * the number or the price. The pointers to the cabinet's pieces are used as they are, so the
 * layout must have set them before play begins.
 */
#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2.h"

#include "bingo/rules/machines.h"
#include "bingo/rules/round.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/flying_caption.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/sorteador_farvelum.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kTurboPitch = 1.1f;
constexpr double kPoll = 0.1;

}  // namespace

Farvelum2::Farvelum2()
    : DrawMachine(FindMachineRow("Farvelum2"), {.beforeDraw = 0.2,
                                                .pausePoll = 0.1,
                                                .afterExtra = 0.8,
                                                .beforeSoldOut = 0,
                                                .beforeLapse = 1,
                                                .unboughtOnShow = 1,
                                                .offerWaitsForBall = true}) {}

std::vector<std::string> Farvelum2::GetPrizes() const {
    return {"v",         "perimetro", "piramide", "cruz", "grade", "duplotriangulo", "quadrado", "mira", "m",
            "triangulo", "v2",        "l1",       "l2",   "l3",    "l1_l2",          "l1_l3",    "l2_l3"};
}

void Farvelum2::ShowBet(bool jackpotLive) {
    placaAcumulado->atualizaAcumulado(ToStringNumber(Jackpot));
    placaAcumulado->Ligar(jackpotLive);
}

// The draw

double Farvelum2::BallInterval() const { return Prefs::GetTurbo() ? EsperaTurbo : kSlowerOutOfTurbo * EsperaTurbo; }

void Farvelum2::doClone() {
    const bool turbo = Prefs::GetTurbo();
    // The pitch is set while the source is stopped, so a change of turbo is heard from the next
    // ball on and not in the middle of a sound.
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    Sorteador->showBolao(CurrentNumber());
    LaunchFromEntry(*bola[curBall]->Get<BolasFarvelum>(), turbo ? kTurboBallSpeed : kBallSpeed);
    sndTrigger->Play();
}

// Sets the ball at the end of its path at once, without rolling it there; the sunflower still gets
// its number.
void Farvelum2::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolasFarvelum>();
    Place(ball, ball.myPath.back());
    Sorteador->showBolao(CurrentNumber());
}

// The offer

Routine Farvelum2::preparaExtra() {
    cerca->SetActive(true);
    bolaGratis->Show(GetRound().FreeSlots());
    sndExtra->Play();
    if (GetRound().NextIsFree()) ShowFreeCaption();
    // The fence, the marks and the free caption, if there is one, get half a second before the
    // first price comes.
    co_await Seconds(kOfferLightsUp);
    ShowExtraPrice();
}

// The kitten's board shows the price, and the seat of the ball on sale lights up.
void Farvelum2::OnPriceShown(int price) {
    if (HasBallLeft()) Sorteador->showExtraPrice(price);
    for (int slot = 0; slot < std::ssize(slotLights); ++slot) {
        // With a ball left and index 3 on sale, the fourth light alone is on; with none left they
        // all go out.
        slotLights[static_cast<std::size_t>(slot)]->SetActive(slot == GetExtraIndex() && HasBallLeft());
    }
}

void Farvelum2::OnFreeBallAnnounced() { ShowFreeCaption(); }

void Farvelum2::ShowFreeCaption() {
    AddFlyingCaption(*textoGratis, "GRÁTIS", {"farvelum2/free_caption", {0, 8}, {236, 54}, "farvelum2/free"},
                     textoGratisFrom, textoGratisTo);
}

// The ball rolls out of its pot, by turns as the draw's do, to its seat on the shelf. The kitten's board keeps the
// price meanwhile.
Routine Farvelum2::DeliverExtraBall() {
    sndTriggerExtra->Play();
    PathBall& ball = *extras.at(static_cast<std::size_t>(GetExtraIndex()));
    LaunchFromEntry(ball, kExtraBallSpeed);
    while (!ball.terminou() || inPause()) co_await Seconds(kPoll);
    // Counted from the end of the roll and of any pause, not from the launch.
    co_await Seconds(kExtraOnShow);
}

// The fence and the marks stay up when the offer closes; ClearCabinet is what takes them away.
void Farvelum2::OnOfferClosed() {
    ShowUnbought(extras);
    Sorteador->showGatinho();
    for (Node* light : slotLights) light->SetActive(false);
}

void Farvelum2::ClearCabinet() {
    Sorteador->showGatinho();
    cerca->SetActive(false);
    bolaGratis->Hide();
    for (Node* light : slotLights) light->SetActive(false);
}

}  // namespace vorandel
