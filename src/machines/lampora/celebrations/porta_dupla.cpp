/*
 * Runs the double line's celebration on two timers set when it is enabled: at 5.2 s the doors
 * open, and at 6.452 s the node destroys itself, whatever `Fecha` has reached. Meanwhile `Fecha`
 * shuts the doors, lights the tiles and turns on the neon nodes, and `DrawBrilho` renews the shine
 * and brings up the banner.
 */
#include "machines/lampora/celebrations/porta_dupla.h"

#include "engine/motion/animator.h"

namespace vorandel {
namespace {

constexpr double kOpenAt = 5.2;
constexpr double kEndAt = 6.452;
constexpr double kBetweenTiles = 0.1;
constexpr int kRenewalWithBanner = 2;
constexpr Size kTwoPulses[] = {{1, 0.1f}, {1.1f, 0.1f}, {1.2f, 0.3f}, {1, 0.1f}, {1.1f, 0.1f}, {1.2f, 0.3f}, {1, 0}};

}  // namespace

void PortaDupla::OnEnable() {
    for (const Door& door : portas) door.node->position = door.open;
    StartRoutine(Fecha());
    Invoke("abre", kOpenAt, [this] { abre(); });
    Invoke("finaliza", kEndAt, [this] { node().Destroy(); });
}

Routine PortaDupla::Fecha() {
    StartRoutine(PivotSlide(*portas[0].node, portas[0].shut));
    co_await PivotSlide(*portas[1].node, portas[1].shut);
    for (std::size_t tile = 0; tile < portas[0].tiles.size(); ++tile) {
        for (const Door& door : portas) door.tiles[tile]->Play("tileOn");
        co_await Seconds(kBetweenTiles);
    }
    SetAllActive(Neon, true);
}

void PortaDupla::abre() {
    SetAllActive(Neon, false);
    for (const Door& door : portas) StartRoutine(PivotSlide(*door.node, door.open));
}

void DrawBrilho::OnUpdate() {
    if (clone_) return;
    clone_ = node().Instantiate("brilho", brilho);
    // The shine made in `OnEnable` isn't counted, so a count of 2 is the third shine.
    if (++conta_ == kRenewalWithBanner) BannerDupla->SetActive(true);
}

void DrawBrilho::OnDisable() {
    if (clone_) clone_->Destroy();
}

Routine BannerD::Pulse() {
    co_await Resize(node(), kTwoPulses);
    node().SetActive(false);
}

}  // namespace vorandel
