#include "engine/draw/renderer.h"

#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// Far more than one screen needs; only a long stay without a change of scene can gather this much.
constexpr std::size_t kMostTextureBytes = 384 << 20;
constexpr std::chrono::microseconds kLoadingPerFrame{3000};
// Half a second: a scene that still lacks something then shows as it is.
constexpr int kMostFramesOfArrival = 30;

}  // namespace

Renderer::Renderer(World& world, RenderTarget& target, Pace pace)
    : world_(world), target_(target), textures_(target), pace_(pace) {
    textures_.Clear();
    world.onSceneLoaded.Connect(*this, [this](const std::string& name, LoadMode mode) {
        if (mode == LoadMode::Single) {
            textures_.Clear();
            arrivals_.clear();
            sceneIsNew_ = true;
        } else if (Node* scene = world_.Root().Find(name)) {
            arrivals_.push_back({*scene, kMostFramesOfArrival});
        }
    });
}

bool Renderer::IsArriving(const Node& node) const {
    for (const Node* above = &node; above; above = above->parent()) {
        for (const Arrival& arrival : arrivals_) {
            if (arrival.scene.get() == above) return true;
        }
    }
    return false;
}

// Each arriving scene is painted where nothing is shown, which asks for its pictures. The first time that nothing of it
// is missing, it arrives.
void Renderer::PrepareArrivals(const std::vector<Placement>& placements) {
    std::erase_if(arrivals_, [](const Arrival& arrival) { return !arrival.scene; });
    for (Arrival& arrival : arrivals_) {
        const std::size_t missesBefore = textures_.misses();
        rehearsal_.BeginFrame(target_.Scale());
        for (const Placement& placement : placements) {
            if (placement.tint.a <= 0 || placement.transform.Determinant() == 0) continue;
            bool inScene = false;
            for (const Node* above = placement.node; above && !inScene; above = above->parent()) {
                inScene = above == arrival.scene.get();
            }
            if (!inScene) continue;
            rehearsal_.Begin(placement);
            for (Visual* visual : placement.node->visuals()) {
                if (visual->enabled()) visual->Paint(rehearsal_);
            }
        }
        rehearsal_.EndFrame(discarded_);
        if (textures_.misses() == missesBefore || --arrival.framesLeft <= 0) arrival.scene = {};
    }
    std::erase_if(arrivals_, [](const Arrival& arrival) { return !arrival.scene; });
}

void Renderer::DrawFrame() {
    const bool overfull = textures_.bytes() > kMostTextureBytes;
    if (overfull) textures_.Clear();
    // A new scene appears whole, not piece by piece.
    const bool loadsAll = std::exchange(sceneIsNew_, false) || overfull || pace_ == Pace::Still;
    textures_.BeginFrame(loadsAll ? std::nullopt : std::optional(kLoadingPerFrame));

    const std::vector<Placement> placements = PlaceNodes(world_.Root());
    if (!arrivals_.empty()) PrepareArrivals(placements);
    painter_.BeginFrame(target_.Scale());
    for (const Placement& placement : placements) {
        if (placement.tint.a <= 0 || placement.transform.Determinant() == 0) continue;
        if (!arrivals_.empty() && IsArriving(*placement.node)) continue;
        painter_.Begin(placement);
        for (Visual* visual : placement.node->visuals()) {
            if (visual->enabled()) visual->Paint(painter_);
        }
    }
    painter_.EndFrame(list_);
    target_.Draw(list_);
}

}  // namespace vorandel
