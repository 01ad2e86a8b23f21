/*
 * Fits Tessaron's cabinet to the steps of DrawMachine by overriding its virtual methods. In a
 * draw, doClone() launches the current ball along the track and PlaceBall() sets it straight at
 * its path's end, and both show its number on the big display. An offer covers that display and
 * hands over to sorteadorExtra, which moves its own door and balls in routines of its own. The
 * methods here therefore have to watch the drawer's state before they give it a bought ball.
 */
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron.h"

#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/tessaron/sorteador_extra.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kBallSpeed = 3;
constexpr float kTurboBallSpeed = 6;
constexpr float kTurboPitch = 1.1f;

constexpr double kBeforeTheFirstBall = 0.2;
constexpr double kOfferLightsUp = 0.5;
constexpr double kPriceToButtons = 2;
constexpr double kDrawerDrops = 0.5;

// The last six balls come in by the other two entries, and the first twenty-seven by the first.
constexpr int kEntryOfTheLast[] = {2, 1, 2, 0, 2, 1};

}  // namespace

Tessaron::Tessaron()
    : DrawMachine(FindMachineRow("Tessaron"), {.beforeDraw = kBeforeTheFirstBall,
                                               .pausePoll = 0.1,
                                               .afterExtra = 0.5,
                                               .beforeSoldOut = 1,
                                               .unboughtOnShow = 2,
                                               .skipsAutomaticGames = true}) {}

std::vector<std::string> Tessaron::GetPrizes() const { return {"l1", "l2", "l3", "l1_l2", "l1_l3", "l2_l3"}; }

// Ball indexes start at 0. Ball 26 still gives entry 0; ball 27 reads element 0 of the table and
// gives 2, ball 28 gives 1, and ball 32 reads element 5 and gives 1. The remainder keeps the index
// inside the table, so ball 33 would start it over with 2.
int Tessaron::Entry(int ball) {
    constexpr int kFirstOfTheLast = 27;
    if (ball < kFirstOfTheLast) return 0;
    return kEntryOfTheLast[(ball - kFirstOfTheLast) % std::size(kEntryOfTheLast)];
}

void Tessaron::ShowBet(bool jackpotLive) {
    txtAcumulado->text = ToStringNumber(Jackpot);
    PainelLed->SetActive(!jackpotLive);
    brilhoAcumulado->SetActive(jackpotLive);
}

// The draw

Routine Tessaron::iniciaSorteio() {
    Porta->SetActive(false);
    Raios->SetActive(true);
    Neon->SetActive(true);
    co_await DrawMachine::iniciaSorteio();
}

void Tessaron::doClone() {
    const bool turbo = Prefs::GetTurbo();
    // The sound is stopped before its pitch changes, so that a launch still heard from the ball
    // before isn't bent, and each launch plays from a fresh start.
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : 1;
    ShowOnBolao();
    LaunchFromEntry(*bola[curBall]->Get<BolaTessaron>(), turbo ? kTurboBallSpeed : kBallSpeed);
    sndTrigger->Play();
}

void Tessaron::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolaTessaron>();
    ShowOnBolao();
    // The path needs at least one point, since back() takes its last.
    Place(ball, ball.myPath.back());
}

void Tessaron::ShowOnBolao() {
    bolao->node().SetActive(true);
    bolao->setNum(CurrentNumber());
}

// The offer

Routine Tessaron::preparaExtra() {
    sndExtra->Play();
    Porta->SetActive(true);
    co_await Seconds(kOfferLightsUp);
    Neon->SetActive(true);
    // Open() returns while the caps are still sliding. The price can be written at once, as it
    // stays hidden until the door closes over the caps; the pause below is only a minimum, and the
    // loop after it waits for the drawer itself.
    sorteadorExtra->Open();
    sorteadorExtra->setExtraPrice(GetRound().ExtraPrice());
    bolao->node().SetActive(false);
    co_await Seconds(kPriceToButtons);
    while (!sorteadorExtra->preparado()) co_await NextFrame();
    ShowExtraPrice();
}

// Once the last ball is sold, there is no price to show.
void Tessaron::OnPriceShown(int price) {
    if (!HasBallLeft()) return sorteadorExtra->txtExtraPrice->text.clear();
    sorteadorExtra->setExtraPrice(price);
}

void Tessaron::OnFreeBallAnnounced() {
    AddFlyingCaption(*textoGratis, "GRATIS", {"tessaron/free", {0, -8}, {220, 46}, "tessaron/free"}, textoGratisFrom,
                     textoGratisTo);
    sorteadorExtra->setExtraPrice(0);
}

// Both conditions are needed: the drawer's first opening doesn't run through door_, so Alterando()
// is false during it, and drawExtra() returns while the door may still be closing behind the ball
// before.
Routine Tessaron::DeliverExtraBall() {
    while (!sorteadorExtra->preparado() || sorteadorExtra->Alterando()) co_await NextFrame();
    co_await sorteadorExtra->drawExtra(CurrentNumber());
    co_await Seconds(kDrawerDrops);
}

// With seven bought, the eighth is not shown.
void Tessaron::OnOfferClosed() {
    constexpr int kShownUpTo = 6;
    sndFechaCompra->Play();
    Neon->SetActive(false);
    if (GetExtraIndex() > kShownUpTo) return;
    bolas = GetRound().Unbought();
    // With three bought and eight extras, this fills slots 3 to 7, or fewer if bolas runs out
    // first.
    for (int slot = GetExtraIndex(); slot < Row().extras && curBall < std::ssize(bolas); ++slot, ++curBall) {
        sorteadorExtra->mostraNaoCompradas(bolas[curBall]);
    }
}

void Tessaron::ClearCabinet() {
    sorteadorExtra->Close();
    bolao->node().SetActive(false);
    Porta->SetActive(true);
    Raios->SetActive(false);
    Neon->SetActive(false);
}

}  // namespace vorandel
