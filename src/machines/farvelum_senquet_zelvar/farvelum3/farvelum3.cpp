#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3.h"

#include <fmt/format.h>

#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/letras_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/sorteador_farvelum3.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr double kBallInterval = 0.25;
constexpr double kOfferLightsUp = 0.5;
constexpr double kPoll = 0.1;
constexpr double kExtraOnShow = 0.5;
constexpr Color kCounterGreen{0, 1, 0, 1};
constexpr Color kCounterRed{1, 0, 0, 1};

}  // namespace

Farvelum3::Farvelum3()
    : DrawMachine(FindMachineRow("Farvelum3"), {.beforeDraw = 0.2,
                                                .pausePoll = 0.1,
                                                .afterDraw = 0.5,
                                                .afterExtra = 0.5,
                                                .beforeSoldOut = 0.5,
                                                .beforeLapse = 1,
                                                .unboughtOnShow = 1,
                                                .beforeNextGame = 1,
                                                .offerWaitsForBall = true}) {}

void Farvelum3::OnCreate() {
    DrawMachine::OnCreate();
    // The letter is stored with the win that made it; the round gives it to the cards and the engine at the clear.
    round().onLetterMade = [this](int next) { SetLetra(next); };
}

std::vector<std::string> Farvelum3::GetPrizes() const {
    return {"perimetro", "velha", "xadrez",   "quadrado", "cruz",     "cantos",   "f",        "a",       "r",
            "v",         "e",     "l",        "u",        "m",        "l1",       "l2",       "l3",      "l4",
            "l5",        "l1_l2", "l1_l3",    "l1_l4",    "l1_l5",    "l2_l3",    "l2_l4",    "l2_l5",   "l3_l4",
            "l3_l5",     "l4_l5", "l1_l2_l3", "l1_l3_l4", "l1_l4_l5", "l2_l3_l4", "l2_l4_l5", "l3_l4_l5"};
}

void Farvelum3::SetLetra(int letra) {
    if (!rect5x5::IsLetter(letra)) letra = 0;
    DebugPrint(fmt::format("SetLetra={}", letra));
    Prefs::SetLetra(letra);
    PlayFabPrefs::UploadPrefs("Letra", Prefs::GetLetra());
    // In a game the cards keep the letter that they play for until the table is cleared.
    if (Phase() != GamePhase::Clear) return;
    round().SetLetter(letra);
    letras->upLetra();
}

void Farvelum3::ShowBet(bool jackpotLive) {
    placaAcumulado->Ligar(jackpotLive);
    txtJackpot->text = jackpotLive ? ToStringNumber(Jackpot) : "";
}

// The draw

double Farvelum3::BallInterval() const { return Prefs::GetTurbo() ? EsperaTurbo + kTurboExtraWait : kBallInterval; }

// The draw comes out of the first hat; extra balls 1 to 8 out of the second, the last two out of the third.
int Farvelum3::EntryOf(int ball) const {
    if (ball < BallCount()) return 0;
    return ball - BallCount() < kExtrasFromFirstEntry ? 1 : 2;
}

void Farvelum3::doClone() {
    const bool turbo = Prefs::GetTurbo();
    skipped_ = false;
    sndTrigger->Stop();
    sndTrigger->pitch = turbo ? kTurboPitch : kPitch;
    PathBall& ball = *bola[static_cast<std::size_t>(curBall)]->Get<PathBall>();
    txtbNum->text = std::to_string(curBall + 1);
    Sorteador->showBolao(CurrentNumber());
    LaunchFromEntry(ball, turbo ? kTurboBallSpeed : kBallSpeed);
    sndTrigger->Play();
}

// The skip: the counter keeps the number that it had.
void Farvelum3::PlaceBall() {
    skipped_ = true;
    PathBall& ball = *bola[static_cast<std::size_t>(curBall)]->Get<PathBall>();
    Place(ball, ball.myPath.back());
}

void Farvelum3::OnBallChecked() {
    if (curBall + 1 < BallCount()) return;
    // The peek is earned only by a skipped draw that leaves a card near its top prizes.
    if (curBall + 1 == BallCount()) {
        filar_ = skipped_ && GetRound().IsFilar();
        if (filar_) DebugPrint("filar");
    }
    ShowPosPremio();
}

// Only a game whose extra balls are peeked at has the peek's button.
void Farvelum3::ShowPeekButton(bool shown) {
    for (Button* button : bolaGratis->btns) button->node().SetActive(shown);
}

void Farvelum3::ShowPosPremio() {
    posPremio_ = GetAllMelado();
    txtPosPremio->text = std::to_string(posPremio_);
}

// The offer

Routine Farvelum3::preparaExtra() {
    cerca->SetActive(true);
    bolaGratis->Show(GetRound().FreeSlots());
    ShowPeekButton(filar_);
    sndExtra->Play();
    co_await Seconds(kOfferLightsUp);
    while (inPause()) {
        DebugPrint("preparaExtra inpause");
        co_await Seconds(kPoll);
    }
    if (bolaGratis->isGratis(GetExtraIndex())) DebugPrint("Gratis");
    if (GetRound().NextIsFree()) ShowFreeCaption();
    ShowExtraPrice();
}

void Farvelum3::OnPriceShown(int price) {
    if (!peeking_ && HasBallLeft()) Sorteador->showExtraPrice(price);
}

void Farvelum3::OnFreeBallAnnounced() { ShowFreeCaption(); }

// The caption flies in to the middle of the stage, and off again, where it removes itself.
void Farvelum3::ShowFreeCaption() {
    AddFlyingCaption(*textoGratis, "GRATIS", {"farvelum3/free_caption", {0, 8}, {236, 54}, "farvelum3/free"},
                     textoGratisFrom, textoGratisTo);
}

void Farvelum3::Compra() {
    sndTriggerExtra->Play();
    DebugPrint(fmt::format("compraExtra Filar={} filando={}", ToInvariant(filar_), ToInvariant(Sorteador->filando())));
    if (!filar_) return DrawMachine::Compra();
    StartInGame(Peek(CurrentNumber()));
}

// The ball goes under the silk, and flies once further presses have drawn it off.
Routine Farvelum3::Peek(int number) {
    while (inPause()) co_await NextFrame();
    Sorteador->preparaFilar(number);
    peeking_ = true;
    RefreshOfferButtons();
    bolaGratis->onBt();
    InvokeInGame(kPeekButtonBack, [this] { bolaGratis->ativaFilar(); });
    while (Sorteador->filando()) co_await Seconds(kPoll);
    peeking_ = false;
    bolaGratis->onBt();
    DrawMachine::Compra();
}

bool Farvelum3::IsRevealing() const { return peeking_ && Phase() == GamePhase::Offer; }

void Farvelum3::AdvanceReveal() {
    Sorteador->fila();
    bolaGratis->onBt();
    InvokeInGame(kPeekButtonBack, [this] {
        if (peeking_) bolaGratis->ativaFilar();
    });
}

Routine Farvelum3::DeliverExtraBall() {
    const int slot = GetExtraIndex();
    PathBall& ball = *extras.at(static_cast<std::size_t>(slot));
    DebugPrint(fmt::format("doExtra number={}", CurrentNumber()));
    LaunchFromEntry(ball, kExtraBallSpeed);
    txtbNum->text = std::to_string(slot + kFirstExtraCount);
    txtbNum->SetColor(kCounterRed);
    Sorteador->showBolaoFade(CurrentNumber());
    co_await Seconds(kExtraOnShow);
    while (!ball.terminou() || inPause()) co_await Seconds(kPoll);
}

void Farvelum3::OnOfferClosed() {
    bolaGratis->desativaBotoesExtras();
    ShowUnbought(extras);
    Sorteador->showGatinho();
}

void Farvelum3::ClearCabinet() {
    filar_ = skipped_ = peeking_ = false;
    Sorteador->showGatinho();
    txtbNum->text = "0";
    txtbNum->SetColor(kCounterGreen);
    cerca->SetActive(false);
    bolaGratis->Hide();
    ShowPeekButton(false);
    posPremio_ = 0;
    txtPosPremio->text = "0";
    letras->upLetra();
}

}  // namespace vorandel
