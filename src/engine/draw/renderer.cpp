#include "engine/draw/renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/visual.h"
#include "engine/scene/world.h"

namespace vorandel {
namespace {

// Far more than one screen needs; only a long stay without a change of scene can gather this much.
constexpr std::size_t kMostTextureBytes = 384 << 20;

}  // namespace

Renderer::Renderer(World& world, RenderTarget& target) : world_(world), target_(target), textures_(target) {
    textures_.Clear();
    world.onSceneLoaded.Connect(*this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) textures_.Clear();
    });
}

void Renderer::DrawFrame() {
    if (textures_.bytes() > kMostTextureBytes) textures_.Clear();
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();

    Painter painter(textures_, list_, target_.Scale());
    for (const Placement& placement : PlaceNodes(world_.Root())) {
        if (placement.tint.a <= 0 || placement.transform.Determinant() == 0) continue;
        painter.Begin(placement);
        for (Visual* visual : placement.node->visuals()) {
            if (visual->enabled()) visual->Paint(painter);
        }
    }
    target_.Draw(list_);
}

}  // namespace vorandel
