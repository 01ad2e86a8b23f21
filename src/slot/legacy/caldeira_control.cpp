/*
 * Turns the stage of the cauldron game and the pot's number into the integer "state" of an
 * animator. play starts an opening, and OnUpdate then watches for its end to stop the sound.
 */
#include "slot/legacy/caldeira_control.h"

#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "slot/params.h"
#include "slot/rules/bonus_games.h"

namespace vorandel {
namespace {

constexpr char kParameter[] = "state";
constexpr float kOpenPumpkinY = -1.59f * kUnit;

}  // namespace

void CaldeiraControl::OnStart() {
    // Read once, so the stage must be set in Params before this component starts.
    abobora_ = Params::Get().isAbobora;
    for (AudioSource* source : World::Current().FindAll<AudioSource>()) {
        // The first match is kept; later objects of the same name are ignored.
        if (!snd_ && source->node().name == "caldCam") snd_ = source;
    }
    if (!abobora_) return;
    Animator& animator = node().GetOrAdd<Animator>();
    animator.SetInteger(kParameter, PumpkinIdle);
    animator.speed = 1;
}

void CaldeiraControl::play() {
    if (snd_) snd_->Play();
    if (!abobora_ && Params::Get().isOutros) return;
    node().GetOrAdd<Animator>().SetInteger(kParameter, abobora_ ? PumpkinOpening : CauldronOpening);
}

void CaldeiraControl::OnUpdate() {
    const Animator& animator = node().GetOrAdd<Animator>();
    if (animator.GetInteger(kParameter) != (abobora_ ? PumpkinOpening : CauldronOpening)) return;
    // Only the height is fixed; the pumpkin keeps its x.
    if (abobora_) node().SetWorldPosition({node().WorldPosition().x, kOpenPumpkinY});
    if (snd_ && !animator.IsPlaying(animator.CurrentState())) snd_->Stop();
}

void CaldeiraNumControl::setValor(int v, bool isBonus) { state_ = isBonus ? cauldron_game::kBonusMark : v; }

void CaldeiraNumControl::OnUpdate() {
    // 0 means that no number has been set, and the animator is left as it is.
    if (!bonus && state_ != 0) node().GetOrAdd<Animator>().SetInteger(kParameter, state_);
}

}  // namespace vorandel
