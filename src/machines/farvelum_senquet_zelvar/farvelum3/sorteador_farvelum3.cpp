/*
 * Switches the draw window between cat, ball and price, and also holds the silk peek, a bet sound
 * and a flying star. The show methods leave the silk alone. preparaFilar starts a peek and fila
 * passes presses on to peek_, whose last step starts termina; that slides the silk to the lid, and
 * EndPeek then clears the flags and hides both.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/sorteador_farvelum3.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace {

constexpr float kQuarter = 0.25f;
constexpr float kPitchPerBet = 1.0f / 3;
constexpr float kLowestPitch = 0.2f;
constexpr float kZoomGrowth = 0.01f;
constexpr int kZoomTrips = 2;

}  // namespace

SorteadorFarvelum3::SorteadorFarvelum3()
    : peek_(
          kPeekSteps,
          [this](int step) {
              if (sndFila) sndFila->Play();
              if (step < kPeekSteps) {
                  // Each pull covers a quarter of what is left, not of the whole way: from 100
                  // away the silk moves 25 and then 18.75, leaving 56.25 for termina.
                  const Vec2 lid = LidPlace();
                  Vec2& at = mascaraFilar->position;
                  at = MoveTowards(at, lid, Distance(at, lid) * kQuarter);
              } else {
                  terminando_ = true;
                  if (sndTermina) sndTermina->Play();
                  StartRoutine(termina());
              }
          },
          [this] { return terminando_; }) {}

void SorteadorFarvelum3::OnStart() { showGatinho(); }

Vec2 SorteadorFarvelum3::LidPlace() const { return tampaFilar->position; }

void SorteadorFarvelum3::showGatinho() {
    txtExtraPrice->SetEnabled(false);
    fundoExtra->node().SetActive(false);
    gatinho->SetActive(true);
    Bolao->node().SetActive(false);
}

void SorteadorFarvelum3::ShowBall(int number) {
    Bolao->node().SetActive(true);
    Bolao->setNum(number);
}

void SorteadorFarvelum3::showBolao(int number) {
    txtExtraPrice->SetEnabled(false);
    fundoExtra->node().SetActive(false);
    gatinho->SetActive(false);
    ShowBall(number);
}

void SorteadorFarvelum3::showBolaoFade(int number) {
    // The medallion isn't switched off here, because fadeFundoExtra needs it on screen.
    txtExtraPrice->SetEnabled(false);
    gatinho->SetActive(false);
    ShowBall(number);
    StartRoutine(fadeFundoExtra());
}

Routine SorteadorFarvelum3::fadeFundoExtra() {
    for (float alpha = 1; alpha > 0; alpha -= kFadeStep) {
        fundoExtra->color = kWhite.WithAlpha(alpha);
        co_await Seconds(kFadeStepSeconds);
    }
    // showExtraPrice turns the medallion on without setting its colour, so the fade has to hand it
    // back opaque.
    fundoExtra->color = kWhite;
}

void SorteadorFarvelum3::showExtraPrice(int price) {
    gatinho->SetActive(false);
    fundoExtra->node().SetActive(true);
    txtExtraPrice->SetEnabled(true);
    txtExtraPrice->text = price == 0 ? LocalizationManager::Get("GRATIS") : FormatterUtils::ToStringNumber(price);
    Bolao->node().SetActive(false);
}

void SorteadorFarvelum3::preparaFilar(int number) {
    filando_ = true;
    terminando_ = false;
    peek_.Restart();
    // The silk returns to its start before it is shown, or it could appear where an earlier peek
    // left it.
    mascaraFilar->position = mascaraStPos;
    mascaraFilar->SetActive(true);
    tampaFilar->SetActive(true);
    txtExtraPrice->SetEnabled(false);
    gatinho->SetActive(false);
    fundoExtra->node().SetActive(false);
    ShowBall(number);
}

void SorteadorFarvelum3::fila() {
    if (!filando_ || mascaraFilar->position == LidPlace()) return;
    peek_.Advance();
}

Routine SorteadorFarvelum3::termina() {
    // The lid's place is read again each frame, and the exact comparison relies on MoveTowards
    // landing on the target without overshooting.
    while (mascaraFilar->position != LidPlace()) {
        co_await NextFrame();
        mascaraFilar->position =
            MoveTowards(mascaraFilar->position, LidPlace(), kSlideSpeed * kUnit * Time::DeltaTime());
    }
    EndPeek();
}

// Uncovered, the ball shows alone: the silk and the lid's ring go.
void SorteadorFarvelum3::EndPeek() {
    terminando_ = filando_ = false;
    peek_.Restart();
    mascaraFilar->SetActive(false);
    tampaFilar->SetActive(false);
}

void SndApostaFarvelum::setAposta(int aposta) {
    if (sndAposta.empty()) return;
    AudioSource& source = *sndAposta.front();
    // A bet of 1 plays at a pitch of about 0.53, and a bet of 3 at 1.2.
    source.pitch = static_cast<float>(aposta) * kPitchPerBet + kLowestPitch;
    source.Play();
}

void ZoomFarvelum3::OnEnable() {
    node().position = startPoint;
    StartRoutine(zoomIn());
}

Routine ZoomFarvelum3::zoomIn() {
    float scale = node().scale.x;
    for (int trip = 0; trip < kZoomTrips; ++trip) {
        for (const auto& [target, growth] : {std::pair{endPoint, kZoomGrowth}, {startPoint, -kZoomGrowth}}) {
            // Movement follows elapsed time, but the scale changes by 0.01 a frame, so 50 frames
            // outward add 0.5. speed must be above zero, or the target is never reached.
            while (node().position != target) {
                node().position = MoveTowards(node().position, target, speed * kUnit * Time::DeltaTime());
                scale += growth;
                node().scale = Uniform(scale);
                co_await NextFrame();
            }
        }
    }
    // Hiding the node ends the flight; activating it again runs OnEnable, which replays it from
    // startPoint.
    node().SetActive(false);
}

}  // namespace vorandel
