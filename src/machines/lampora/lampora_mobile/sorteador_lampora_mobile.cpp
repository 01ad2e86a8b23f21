/*
 * Swaps the views of the globe: the show methods go through Blank, which ends timers and routines
 * and hides the parts, and then turn on what they need. That order keeps a running blink, fade or
 * lid slide from touching the next view. A peek is the ball view with the lid on top, and presses
 * reach ShowFilaStep through peek_.
 */
#include "machines/lampora/lampora_mobile/sorteador_lampora_mobile.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/formatter_utils.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr Color kBlinkColor = Rgb(0xff0000);
constexpr int kFadeSteps = 10;

constexpr int kNudges = 2;
constexpr float kNudge = 0.25f;
constexpr float kLidSpeed = kUnit;

}  // namespace

// The extra step is the final slide, which follows the nudges.
SorteadorLamporaMobile::SorteadorLamporaMobile() : peek_(kNudges + 1, [this](int step) { ShowFilaStep(step); }) {}

void SorteadorLamporaMobile::Blank() {
    CancelInvoke();
    StopAllRoutines();
    for (Node* part :
         {AnimaBolinhas, &fundoExtra->node(), &txtExtraPrice->node(), &Bolao->node(), cancelCross, mascaraFilar}) {
        part->SetActive(false);
    }
}

void SorteadorLamporaMobile::showBolinhas() {
    Blank();
    AnimaBolinhas->SetActive(true);
}

void SorteadorLamporaMobile::showBolao(int number) {
    Blank();
    Bolao->node().SetActive(true);
    Bolao->setNum(number);
}

void SorteadorLamporaMobile::showBolaoFade(int number) {
    // Has to be read first, because showBolao hides the background.
    const bool priceWasShown = fundoExtra->node().activeSelf();
    showBolao(number);
    if (priceWasShown) StartRoutine(fadeFundoExtra());
}

Routine SorteadorLamporaMobile::fadeFundoExtra() {
    fundoExtra->node().SetActive(true);
    // Alpha goes from 1.0 down to 0.1, one step a frame, and then the node is hidden.
    for (int left = kFadeSteps; left > 0; --left) {
        fundoExtra->color.a = static_cast<float>(left) / kFadeSteps;
        co_await NextFrame();
    }
    fundoExtra->node().SetActive(false);
}

void SorteadorLamporaMobile::showExtraPrice(int price) {
    Blank();
    // A fade leaves the alpha low, so it is put back to full here.
    fundoExtra->color = kWhite;
    fundoExtra->node().SetActive(true);
    txtExtraPrice->text = price == 0 ? "GRÁTIS" : FormatterUtils::ToStringNumber(price);
    txtExtraPrice->node().SetActive(true);
    // Shows the first phase at once; the timer's own first call comes half a second later.
    pisca();
    InvokeRepeating("pisca", kBlinkSeconds, kBlinkSeconds, [this] { pisca(); });
}

void SorteadorLamporaMobile::pisca() {
    fundoExtra->sprite = fundosExtra[c1_];
    txtExtraPrice->SetColor(c1_ ? kBlinkColor : kBlack);
    c1_ = !c1_;
}

void SorteadorLamporaMobile::showExtraCancelada(int number) {
    showBolao(number);
    cancelCross->SetActive(true);
}

void SorteadorLamporaMobile::preparaFilar(int number) {
    showBolao(number);
    mascaraFilar->position = mascaraStPos;
    mascaraFilar->SetActive(true);
    peek_.Restart();
}

// The lid's active flag is the peek's only record here, so it stays true until the slide ends.
bool SorteadorLamporaMobile::filando() const { return mascaraFilar->activeSelf(); }

void SorteadorLamporaMobile::fila() {
    if (filando()) peek_.Advance();
}

void SorteadorLamporaMobile::ShowFilaStep(int step) {
    sndFila->Play();
    if (step > kNudges) {
        StartRoutine(termina());
    } else {
        // Two nudges leave 0.75 and then 0.5625 of the way.
        mascaraFilar->position = Lerp(mascaraFilar->position, mascaraEndPos, kNudge);
    }
}

Routine SorteadorLamporaMobile::termina() {
    // The exact comparison can end because MoveTowards lands on its target without overshooting.
    while (mascaraFilar->position != mascaraEndPos) {
        co_await NextFrame();
        mascaraFilar->position = MoveTowards(mascaraFilar->position, mascaraEndPos, kLidSpeed * Time::DeltaTime());
    }
    mascaraFilar->SetActive(false);
}

}  // namespace vorandel
