/*
 * Shines, glows and kicks that start when a node is enabled, a marker is reached or a collider is
 * entered or left. Those that take time run as routines, spread over frames, so whoever starts
 * them goes on at once. The collider is looked up unchecked in OnCreate and has to be on the node
 * by then.
 */
#include "machines/lampora/celebrations/effects.h"

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/collider.h"
#include "engine/motion/particle_system.h"

namespace vorandel {
namespace {

constexpr float kShineTurns[] = {-90, 0, 0, 90, -90};  // by marker
constexpr float kGreenBurstSeconds = 16 * kStepSeconds;
constexpr float kCoinsAfterContact = 0.5f;
constexpr float kFlarePeriod = 1;
constexpr int kKickAngle = -50;

}  // namespace

void animaBrilho::OnMarker(std::size_t marker) {
    // Markers 0, 3 and 4 turn it; a route longer than the table goes on without turns.
    if (marker < std::size(kShineTurns)) node().rotation += kShineTurns[marker];
}

Routine explodeverde::Explode() {
    // The swap waits until the burst is full-grown. The node hides itself last, and enabling it
    // again plays the burst anew.
    co_await Grow(node(), 1.5f, 3, kGreenBurstSeconds);
    SetAllActive(esconde, false);
    SetAllActive(mostraTiles, true);
    node().SetActive(false);
}

void IssoBrilha::OnCreate() {
    Collider& collider = *node().Get<Collider>();
    collider.onEnter.Connect(*this, [this](Collider&) { brilho->SetActive(true); });
    collider.onExit.Connect(*this, [this](Collider&) { brilho->SetActive(false); });
}

void Liga::OnCreate() {
    Collider& collider = *node().Get<Collider>();
    collider.onEnter.Connect(*this, [this](Collider&) {
        node().Get<Animator>()->Play("roloOn");
        coin->Play();
    });
    collider.onExit.Connect(*this, [this](Collider&) { StartRoutine(limita()); });
}

Routine Liga::limita() {
    co_await Seconds(kCoinsAfterContact);
    coin->Stop();
}

void ligaBuraco::OnEnable() {
    node().Get<Image>()->color.a = 0;
    InvokeRepeating("ligar", 0, kFlarePeriod, [this] { StartRoutine(liga()); });
}

// Up to full light a tenth each frame, and down to the tenth at which it rests.
Routine ligaBuraco::liga() {
    for (int step = 1; step < 20; ++step) {
        node().Get<Image>()->color.a = static_cast<float>(10 - std::abs(10 - step)) / 10;
        co_await NextFrame();
    }
}

void Paleta::OnCreate() {
    node().Get<Collider>()->onExit.Connect(*this, [this](Collider&) {
        // A second touch during a kick would leave two routines writing the rotation, so the
        // running one is dropped first.
        StopAllRoutines();
        StartRoutine(move());
    });
}

Routine Paleta::move() {
    // Jumps to -50 and comes back a degree a frame, -35 included: 16 frames.
    for (int angle = kKickAngle; angle <= kRestAngle; ++angle) {
        node().rotation = static_cast<float>(angle);
        co_await NextFrame();
    }
}

}  // namespace vorandel
