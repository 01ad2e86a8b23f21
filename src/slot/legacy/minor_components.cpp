/*
 * Passes symbols and events on to an animator, the console or the world. The two player components
 * remember a symbol and write its state again on updates, so a state set from elsewhere doesn't
 * last.
 */
#include "slot/legacy/minor_components.h"

#include "engine/core/debug_log.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// Does nothing on a node without an animator.
void SetState(Node& node, int state) {
    if (auto* animator = node.Get<Animator>()) animator->SetInteger("state", state);
}

// Symbol 0 rests at 1 and symbol 2 at 5; the animated state is the next one, here 2 and 6.
int RestingStateOf(int symbol) { return 2 * symbol + 1; }

}  // namespace

void AdControl::OnInterstitialClosed() const { DebugPrint("Interstitial Ad was closed"); }

void AdControl::OnInterstitialFailed() const { DebugPrint("Interstitial is failed to load"); }

void AdControl::OnInterstitialReady() const { DebugPrint("Interstitial ad content ready"); }

void UtilsGrimsel::LoadScene(std::string_view scena) const { World::Current().LoadSceneAsync(scena); }

void PlayerController::setSlot(int num) {
    changeState(num);
    // Resetting both also ends an animation begun by animate.
    pos_ = slotPos_ = num;
}

void PlayerController::changeState(int state) { SetState(node(), state); }

void PlayerController::changeDirection(std::string_view direction) {
    if (direction == currentDirection_ || (direction != "left" && direction != "right")) return;
    node().scale.x = -node().scale.x;
    currentDirection_ = direction;
}

void PlayerController3::setSlot(int num, int lin) {
    // A negative lin counts as 0. Symbol 2 with lin 1 gives 5 + 1 = 6.
    SetState(node(), RestingStateOf(num) + std::max(lin, 0));
    pos_ = num;
}

void PlayerController3::OnStart() {
    pos_ = 0;
    if (auto* animator = node().Get<Animator>()) animator->speed = 1;
}

void PlayerController3::OnUpdate() {
    if (anima_) SetState(node(), RestingStateOf(pos_) + 1);
}

}  // namespace vorandel
