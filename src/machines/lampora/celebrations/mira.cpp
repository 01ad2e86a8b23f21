/*
 * Plays the sight's celebration by handing on from node to node. The root slides the panel in and
 * calls joga, which lights the targets while the sight runs its markers; the sight then pulses and
 * fires a burst, and the burst trades the targets for a banner and the neon. The root's exit is
 * timed from its own enabling and doesn't wait for any of this.
 */
#include "machines/lampora/celebrations/mira.h"

#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "machines/common/sound_prize_manager.h"

namespace vorandel {
namespace {

constexpr double kLeaveAt = 10;
constexpr double kRestAfterSlide = 0.1;
constexpr double kBetweenTiles = 0.1;
constexpr Size kLockOn[] = {{1, 0.1f}, {0.9f, 0.1f}, {0.8f, 0.2f}, {0.7f, 0.1f}, {0.8f, 0.1f}, {0.9f, 0.1f},
                            {1, 0.1f}, {0.9f, 0.1f}, {0.8f, 0.2f}, {0.7f, 0.1f}, {0.8f, 0.1f}, {0.9f, 0.2f}};
constexpr Size kPulse[] = {{1, 0.1f}, {1.1f, 0.1f}, {1.2f, 0.2f}, {1.3f, 0.1f}, {1.2f, 0.1f}, {1.1f, 0.1f}};
constexpr double kPulsePeriod = 1;
constexpr int kPulses = 3;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void abreFechaMira::OnEnable() {
    sndAmira0->Play();
    panel->node().position = home;
    StartRoutine(abre());
    Invoke("Termina", kLeaveAt, [this] { StartRoutine(SlideOutAndDestroy(panel->node(), home, node())); });
}

Routine abreFechaMira::abre() {
    co_await PivotSlide(panel->node(), shown);
    co_await Seconds(kRestAfterSlide);
    panel->joga();
}

void MiraMain::joga() {
    StartRoutine(ligaTiles());
    Mira->SetActive(true);
}

Routine MiraMain::ligaTiles() {
    for (Node* tile : mTiles) {
        tile->SetActive(true);
        co_await Seconds(kBetweenTiles);
    }
}

void MiraMain::OnDisable() { SoundPrizeManager::StopPrizeSound("mira"); }

Routine MoveMira::zoomOut() {
    co_await Resize(node(), kLockOn);
    ExpMira->SetActive(true);
    node().Destroy();
}

Routine ExplodeMira::Explode() {
    co_await OpenBurst(node());
    SetAllActive(mTiles, false);
    BannerMira->SetActive(true);
    NeonMira->SetActive(true);
    node().Destroy();
}

void BannerMira::OnEnable() {
    sndAmira->Play();
    InvokeRepeating("zoom", 0, kPulsePeriod, [this] { StartRoutine(zoomIn()); });
}

Routine BannerMira::zoomIn() {
    // A pulse takes 0.7 of the 1 second between two calls, so the third is over, and cancels the
    // repeat, before a fourth is due.
    co_await Resize(node(), kPulse);
    DebugPrint("Conta: " + std::to_string(++conta_));
    if (conta_ < kPulses) co_return;
    sndAmira2->Play();
    CancelInvoke("zoom");
    co_await Grow(node(), 1, 0.1f, kShrinkSeconds);
    node().SetActive(false);
}

void NeonMira::OnEnable() { node().Get<Image>()->color.a = 0.5f; }

Routine NeonMira::AnimaNeon() {
    // up is fixed for the life of a fade, while tenths_ is shared: fades that run together move it
    // several steps a frame and can carry it past either end, so the alpha is clamped.
    const bool up = animaUp_;
    for (tenths_ = up ? 1 : 10; up ? tenths_ < 10 : tenths_ > 1; tenths_ += up ? 1 : -1) {
        node().Get<Image>()->color.a = Clamp01(static_cast<float>(tenths_) / 10);
        co_await NextFrame();
    }
    animaUp_ = !up;
}

}  // namespace vorandel
