/*
 * Plays the table's draw and its sale of extra balls by moving the balls, the launchers and the
 * door. An offer runs from preparaExtra through the purchases to OnOfferClosed; Compra sends the
 * sales covered by Row().extras to the base class and the one after them to Filar. Both kinds of
 * sale share the door, which drops requests while it slides, so the routines here wait for it or
 * time themselves around it. filando_ is true from the Filar ball's first step until its last.
 */
#include "machines/lampora/lampora/lampora.h"

#include "bingo/rules/machines.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/lampora/lampora/cabinet_lights.h"
#include "machines/lampora/lampora/controle_porta.h"

namespace vorandel {
namespace {

using FormatterUtils::ToStringNumber;

constexpr float kBallSpeed = 3;
constexpr float kTurboBallSpeed = 6;
constexpr float kTurboPitch = 1.1f;

constexpr double kOfferLightsUp = 0.5;
constexpr double kDoorOpens = 0.4;
// Matches the 0.19 seconds of the kicker's stroke in the layout, so BombaIdle comes as the stroke
// ends.
constexpr double kLauncherStroke = 0.19;

}  // namespace

Lampora::Lampora() : DrawMachine(FindMachineRow("Lampora"), {.pausePoll = 0.5}) {}

std::vector<std::string> Lampora::GetPrizes() const {
    return {"v",         "perimetro", "piramide", "cruz", "grade", "quadrado", "mira",  "m",
            "triangulo", "v2",        "l1",       "l2",   "l3",    "l1_l2",    "l1_l3", "l2_l3"};
}

void Lampora::ShowBet(bool jackpotLive) {
    txtAcumulado->text = ToStringNumber(Jackpot);
    PainelLed->SetActive(!jackpotLive);
    brilhoAcumulado->Ligado(jackpotLive);
    placaAcumulado->Ligar(jackpotLive);
}

// The draw

void Lampora::doClone() {
    const bool turbo = Prefs::GetTurbo();
    auto& ball = *bola[curBall]->Get<BolasLampora>();
    ball.speed = turbo ? kTurboBallSpeed : kBallSpeed;
    launcher.sound->pitch = turbo ? kTurboPitch : 1;
    ShowOnBolao();
    Shoot(ball, launcher);
}

void Lampora::PlaceBall() {
    auto& ball = *bola[curBall]->Get<BolasLampora>();
    ShowOnBolao();
    Place(ball, ball.myPath.back());
}

void Lampora::ShowOnBolao() {
    bolao->node().SetActive(true);
    bolao->setNum(CurrentNumber());
}

void Lampora::Shoot(BolasLampora& ball, const Launcher& from) {
    // The path of a drawn ball starts only at the bend, so the ball has to be put at the launcher
    // first.
    Place(ball, from.position);
    clone = &ball.node();
    ball.Launch();
    from.bomba->Play("Bomba");
    from.sound->Play();
}

// The offer

Routine Lampora::preparaExtra() {
    DebugPrint("preparaExtra start");
    sndExtra->Play();
    sndExtraStart->Play();
    LetreiroExtra->Play("ligando");
    porta->setEnabled(true);
    co_await Seconds(kOfferLightsUp);

    DebugPrint("preparaExtra fim");
    neon->EnableNeon = true;
    // setEnabled brought the door in open, so this slides it shut; the price set next shows when
    // it arrives.
    porta->fechaPorta();
    ShowExtraPrice();
}

// Once the last ball is sold, there is no price to show.
void Lampora::OnPriceShown(int price) { porta->setExtraPrice(HasBallLeft() ? ToStringNumber(price) : ""); }

void Lampora::Compra() {
    // With ten extras, indexes 0 to 9 are ordinary sales and 10 is the Filar ball.
    if (GetExtraIndex() < Row().extras) return DrawMachine::Compra();
    DebugPrint("Compra Filar");
    StartInGame(Filar());
}

Routine Lampora::DeliverExtraBall() {
    // A quick buyer finds the door still closing, and it would ignore the request.
    while (porta->alterando()) co_await NextFrame();
    ShowOnBolao();
    porta->abrePorta();
    co_await Seconds(kDoorOpens);
    Shoot(*extras[GetExtraIndex()], extraLauncher);
    co_await Seconds(kLauncherStroke);
    extraLauncher.bomba->Play("BombaIdle");
    co_await Seconds(kLauncherStroke);
    // Comes 0.4 + 0.19 + 0.19 = 0.78 seconds after the opening began; the door has to be at rest
    // by then, or the request is dropped.
    porta->fechaPorta();
}

Routine Lampora::Filar() {
    DebugPrint("Filar");
    while (inPause()) co_await NextFrame();
    ShowOnBolao();
    // The purchase itself takes the first of the three steps; AdvanceReveal takes the other two.
    porta->filar();
    filando_ = true;
    RefreshOfferButtons();
    while (!porta->filou()) co_await NextFrame();
    filando_ = false;
    ExtraVerifica();
}

bool Lampora::IsRevealing() const { return filando_; }

void Lampora::AdvanceReveal() {
    if (!inPause()) porta->filar();
}

void Lampora::OnOfferClosed() {
    sndFechaCompra->Play();
    // With ten extras, index 10 still shows what was left unsold; 11 does not.
    if (GetExtraIndex() <= Row().extras) {
        showExtrasX();
        DebugPrint("opçao 1");
    }
    PutOutOfferLights();
}

void Lampora::showExtrasX() {
    ShowUnbought(extras);
    ShowOnBolao();
    bolao->Dim();
}

void Lampora::PutOutOfferLights() {
    LetreiroExtra->Play("desligado");
    neon->EnableNeon = false;
    porta->setEnabled(false);
}

void Lampora::ClearCabinet() {
    PutOutOfferLights();
    // Filar may have been waiting for a press when the table is cleared.
    filando_ = false;
    porta->setExtraPrice("");
    bolao->node().SetActive(false);
}

}  // namespace vorandel
