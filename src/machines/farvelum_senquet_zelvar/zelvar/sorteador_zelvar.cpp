/*
 * Switches the porthole between its pictures and runs their timed sequences. Each picture starts
 * from `HideAll`, which also stops the routines, so that a sequence cut short cannot change the
 * next picture. Callers poll the flags that the routines raise at their end; a routine stopped
 * early leaves its flag as it was.
 */
#include "machines/farvelum_senquet_zelvar/zelvar/sorteador_zelvar.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace {

constexpr Color kUnbought = Rgb(0x303030);
constexpr double kGrowthStep = 0.01;
constexpr float kGrowth = 0.1f;
constexpr double kGrownOnShow = 0.5;
constexpr double kJolt = 0.1;

}  // namespace

void SorteadorZelvar::OnCreate() { showGloboAnimado(); }

void SorteadorZelvar::HideAll() {
    StopAllRoutines();
    Bolao->node().SetActive(false);
    Bolao->node().scale = Uniform(1);
    FilarAnim->node().SetActive(false);
    supeBall->SetActive(false);
    vidro->SetActive(false);
    GloboStatico->position = gPosNormal;
}

void SorteadorZelvar::showGloboAnimado() {
    HideAll();
    GloboAnimado->SetActive(true);
    GloboStatico->SetActive(false);
}

void SorteadorZelvar::showGloboStatico() {
    HideAll();
    GloboAnimado->SetActive(false);
    GloboStatico->SetActive(true);
}

void SorteadorZelvar::showBolao(int number) {
    showGloboStatico();
    Bolao->setNum(number);
    Bolao->node().SetActive(true);
}

void SorteadorZelvar::showUltimaExtra(int number) {
    showBolao(number);
    Bolao->Dim();
}

void SorteadorZelvar::showBolaoExtra(int number, bool peeked) {
    showGloboStatico();
    preparado_ = false;
    Bolao->setNum(number);
    if (peeked) {
        // The player has already seen the number, so the big ball stays hidden and the caller need
        // not wait.
        preparado_ = true;
        return;
    }
    Bolao->node().scale = Uniform(minScala);
    Bolao->node().SetActive(true);
    StartRoutine(scala());
}

// From 0.3 to 1 the ball takes about seven steps of 0.1. The last may overshoot, so the scale is
// then set to the exact maximum.
Routine SorteadorZelvar::scala() {
    while (Bolao->node().scale.x < maxScala) {
        Bolao->node().scale = Bolao->node().scale + Uniform(kGrowth);
        co_await Seconds(kGrowthStep);
    }
    Bolao->node().scale = Uniform(maxScala);
    co_await Seconds(kGrownOnShow);
    preparado_ = true;
    Bolao->node().SetActive(false);
}

void SorteadorZelvar::showSuperBall() {
    showGloboStatico();
    terminouSuperBall_ = false;
    sndSuperBall->Play();
    supeBall->SetActive(true);
    StartRoutine(showVidro());
}

Routine SorteadorZelvar::showVidro() {
    co_await Seconds(kSuperBallSeconds);
    vidro->SetActive(true);
    supeBall->SetActive(false);
    sndCtl->PlayOneShot(sndVidro->clip);
    co_await Seconds(kGlassSeconds);
    vidro->SetActive(false);
    terminouSuperBall_ = true;
}

void SorteadorZelvar::showFilar(int number) {
    // Comes first, because it hides the shutters and stops the `Prepare` of an earlier peek.
    showGloboStatico();
    peek_.Restart();
    preparadoFilar_ = false;
    filando_ = true;
    peeked_ = number;
    FilarAnim->node().SetActive(true);
    FilarAnim->Play("FilarF");
    sndCtl->PlayOneShot(sndsFilar[0]->clip);
    StartRoutine(Prepare(number));
}

Routine SorteadorZelvar::Prepare(int number) {
    co_await Seconds(kFilarSeconds);
    // The number goes in only once the shutters have closed, or it would show before the first
    // press.
    Bolao->setNum(number);
    Bolao->node().SetActive(true);
    preparadoFilar_ = true;
}

void SorteadorZelvar::filar() {
    if (preparadoFilar_) peek_.Advance();
}

// Steps count from 1, so they index `sndsFilar` directly, whose entry 0 is the start. The last
// step ends the peek, and further presses are ignored.
void SorteadorZelvar::ShowStep(int step) {
    FilarAnim->Play("filar" + std::to_string(step));
    sndCtl->PlayOneShot(sndsFilar[static_cast<std::size_t>(step)]->clip);
    if (step < peek_.Steps()) return;
    preparadoFilar_ = false;
    filando_ = false;
}

void SorteadorZelvar::Uncover() {
    if (!filando_) return;
    // This may stop `Prepare` before it has set the ball, so the number is set again below.
    StopAllRoutines();
    while (!peek_.Uncovered()) peek_.Advance();
    Bolao->setNum(peeked_);
    Bolao->node().SetActive(true);
}

void SorteadorZelvar::treme() {
    GloboStatico->position = gPosExpele;
    Invoke("treme", kJolt, [this] { GloboStatico->position = gPosNormal; });
}

void SorteadorZelvar::EndPeek() {
    peek_.Restart();
    preparadoFilar_ = filando_ = false;
    preparado_ = false;
    // True is the idle state, in which nobody waits for a super ball.
    terminouSuperBall_ = true;
    FilarAnim->node().SetActive(false);
}

}  // namespace vorandel
