/*
 * Runs one showing of the wheel, from the reset in OnEnable to a single report to the controller.
 * Two paths lead there: doSpin draws a result and hands it to the Spin routine, or tempo finds the
 * bar empty and reports zero. Whichever comes first sets spun_, which shuts out any later spin
 * until OnEnable clears it. The pointer's spring is enabled just for the turning, and reported_
 * keeps a second report from going out.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_d_triangulo.h"

#include <cmath>
#include <utility>

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/motion/collider.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/sound_manager.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

constexpr double kStopToFanfare = 1;
constexpr int kMaskBlinks = 6;
constexpr double kMaskBlinkSeconds = 0.1;

}  // namespace

// Exponential decay keeps the return independent of the frame rate: at the default rate of 14, a
// flick to -24 degrees has shrunk to about -5.9 after 0.1 s, since exp(-1.4) is about 0.247.
void MolaOndira::OnUpdate() { ponteiro->rotation *= std::exp(-returnRate * Time::DeltaTime()); }

void PonteiroOndira::OnCreate() {
    node().Get<Collider>()->onEnter.Connect(*this, [this](Collider&) {
        ++ticks_;
        sndRoda->Play();
        DebugPrint("Colide");
        // With the spring disabled, a touch is still counted and heard but leaves the pointer
        // where it is.
        if (mola && mola->enabled()) mola->Flick();
    });
}

void BonusDTriangulo::OnStart() { SoundManager::ConfigAudios(*node().parent()); }

void BonusDTriangulo::OnEnable() {
    CancelInvoke();
    node().rotation = 0;
    ponteiro->rotation = 0;
    spinning_ = spun_ = reported_ = false;
    ganhoRoleta_ = 0;
    anglePerItem_ = ondessa_bonus::wheel::DegreesPerSegment(static_cast<int>(prize.size()));
    botao->interactable = true;
    mascaraRoda->SetActive(false);
    mola->SetEnabled(false);
    sldTempo->Set(ondessa_bonus::kSeconds);
    InvokeRepeating("tempo", 1, 1, [this] { tempo(); });
    txtGanho->text.clear();
    SoundManager::ConfigAllAudios();
    sndBGM->loop = true;
    sndBGM->Play();
}

// Whatever was still to come of this showing goes with it, the report too.
void BonusDTriangulo::OnDisable() {
    CancelInvoke();
    spinning_ = false;
    mola->SetEnabled(false);
}

// Time up before a spin: nothing can be spun any more, and the wheel pays nothing.
void BonusDTriangulo::tempo() {
    // The tick that finds the bar at zero ends the game, not the one that empties it: from 30,
    // thirty ticks count down and the next one reports.
    if (sldTempo->value() > 0) {
        sldTempo->Set(sldTempo->value() - 1);
        return;
    }
    CancelInvoke("tempo");
    botao->interactable = false;
    spun_ = true;
    sndBGM->Stop();
    Report(0);
}

void BonusDTriangulo::doSpin() {
    botao->interactable = false;
    // A countdown left running through the spin could report zero before the prize is known.
    CancelInvoke("tempo");
    if (spinning_ || spun_) return;
    spun_ = true;
    const auto spin = ondessa_bonus::wheel::Draw(controller ? controller->BonusDeal() : SharedRandom(),
                                                 static_cast<int>(prize.size()));
    randomTime_ = spin.turns;
    itemNumber_ = spin.segment;
    StartRoutine(Spin(spin.seconds, spin.angle), "Spin");
    mola->SetEnabled(true);
}

Routine BonusDTriangulo::Spin(double time, float maxAngle) {
    spinning_ = true;
    const float a0 = node().rotation;
    const float sweep = maxAngle - a0;
    sndCtl->loop = true;
    sndCtl->clip = sons[0];
    sndCtl->Play();
    for (double t = 0; t < time; t += Time::DeltaTime()) {
        node().rotation = a0 + sweep * Eased(animationCurves[0], static_cast<float>(t / time));
        co_await NextFrame();
    }
    // The loop's last frame falls short of the full time, so the exact final angle is set here,
    // before SegmentUnderPointer reads it.
    node().rotation = a0 + sweep;
    spinning_ = false;
    mola->SetEnabled(false);
    sndCtl->Stop();
    sndCtl->loop = false;
    // The spring is off by now and would leave the pointer partly deflected.
    ponteiro->rotation = 0;
    sndCtl->PlayOneShot(sons[3]);
    co_await Seconds(kStopToFanfare);
    sndCtl->PlayOneShot(sndStop);
    // Six toggles from hidden show the mask three times in 0.6 s and leave it hidden.
    for (int blink = 0; blink < kMaskBlinks; ++blink) {
        mascaraRoda->SetActive(!mascaraRoda->activeSelf());
        co_await Seconds(kMaskBlinkSeconds);
    }
    // What the pointer shows is what is paid.
    ganhoRoleta_ = prize[SegmentUnderPointer()];
    mascaraRoda->SetActive(false);
    txtGanho->text = FormatterUtils::ToStringNumber(static_cast<std::int64_t>(ganhoRoleta_));
    sndBGM->Stop();
    co_await Seconds(ondessa_bonus::kEndSeconds);
    Report(static_cast<int>(ganhoRoleta_));
}

int BonusDTriangulo::SegmentUnderPointer() const {
    return ondessa_bonus::wheel::SegmentAt(node().rotation, static_cast<int>(prize.size()));
}

void BonusDTriangulo::Report(int valor) {
    if (std::exchange(reported_, true)) return;
    controller->recebeBonus(valor, kBonusRoda);
}

}  // namespace vorandel
