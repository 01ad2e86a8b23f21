/*
 * Builds the spinner from a dimming plate, a pulsing coin and a turning ring. ShowingSpinner
 * returns after half a second and leaves hiding to its caller.
 */
#include "lobby/loading/load_spin_manager.h"

#include "engine/motion/tween.h"
#include "engine/ui/layout.h"
#include "foundation/kit/effects.h"

namespace vorandel {

Routine ShowingSpinner() {
    constexpr float kSettleSeconds = 0.5f;
    LoadSpinManager::instance().Show();
    co_await Seconds(kSettleSeconds);
}

void BuildLoadSpinManager(Node& root) {
    Node& ui = root.Add<LoadSpinManager>().BuildRoot(ScreenLayer::Spinner);
    AddImage(ui, Sprite::Solid(), {}, kPictureSize, kit::kNight.WithAlpha(0.55f));
    AddGlow(ui, "kit/glow", {}, Uniform(320), kit::kLightPlum);
    kit::Pulse(AddImage(ui, "kit/coin").node(), 1.12f);
    Node& ring = AddImage(ui, "lobby/spinner").node();
    // Turns by real time, so it goes on even where game time stands still.
    tween::RotateTo(ring, -360, {.time = 1.2f, .loop = tween::Loop::Repeat, .realTime = true});
}

}  // namespace vorandel
