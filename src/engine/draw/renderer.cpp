#include "engine/draw/renderer.h"

#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// What the pictures on the target may take: the busiest scene draws about 30 MiB of them at once. Beyond it, the large
// ones that haven't been drawn for a while are let go, and beyond the ceiling (which only pages of small pictures and
// letters gathered over a long stay can reach) everything is loaded afresh.
constexpr std::size_t kTextureBudget = 40 << 20;
constexpr std::size_t kMostTextureBytes = 80 << 20;
constexpr std::chrono::microseconds kLoadingPerFrame{3000};

}  // namespace

Renderer::Renderer(World& world, RenderTarget& target, Pace pace)
    : world_(world), target_(target), textures_(target), pace_(pace) {
    textures_.Clear();
    // A scene loaded over the others comes in piece by piece instead of stalling the picture while it loads: the
    // slot's bonus games open behind a veil.
    world.onSceneLoaded.Connect(*this, [this](const std::string&, LoadMode mode) {
        if (mode != LoadMode::Single) return;
        textures_.Clear();
        sceneIsNew_ = true;
    });
}

void Renderer::DrawFrame() {
    const auto start = std::chrono::steady_clock::now();
    const bool overfull = textures_.bytes() > kMostTextureBytes;
    if (overfull) textures_.Clear();
    // A new scene appears whole, not piece by piece.
    const bool loadsAll = std::exchange(sceneIsNew_, false) || overfull || pace_ == Pace::Still;
    textures_.BeginFrame(loadsAll ? std::nullopt : std::optional(kLoadingPerFrame), kTextureBudget);

    painter_.BeginFrame(target_.Scale());
    const auto placed = PlacedNodes(world_.Root(), true);
    ShadeBehindVeils(*placed);
    for (std::size_t i = 0; i < placed->size(); ++i) {
        const Placement& placement = (*placed)[i];
        if (placement.tint.a <= 0 || placement.transform.Determinant() == 0) continue;
        painter_.Begin(placement, shades_.empty() ? kWhite : shades_[i]);
        for (Visual* visual : placement.node->visuals()) {
            if (visual->enabled()) visual->Paint(painter_);
        }
    }
    painter_.EndFrame(list_);
    paintTime_ = std::chrono::steady_clock::now() - start;
    world_.onPicture.Emit();
    target_.Draw(list_);
}

// From front to back, each placement takes the shade of every veil in front of it.
void Renderer::ShadeBehindVeils(const std::vector<Placement>& placed) {
    shades_.clear();
    Color shade = kWhite;
    for (std::size_t i = placed.size(); i-- > 0;) {
        if (!shades_.empty()) shades_[i] = shade;
        const Placement& placement = placed[i];
        if (placement.tint.a <= 0) continue;
        for (const Visual* visual : placement.node->visuals()) {
            if (!visual->enabled()) continue;
            const Color own = visual->ShadeBehind();
            if (own == kWhite) continue;
            if (shades_.empty()) shades_.assign(placed.size(), kWhite);
            shade = shade * Lerp(kWhite, own, Clamp01(placement.tint.a));
        }
    }
}

}  // namespace vorandel
