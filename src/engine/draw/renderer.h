// Turns the world into a frame on a render target.
#pragma once

#include "engine/core/handle.h"
#include "engine/draw/texture_cache.h"

namespace vorandel {

class World;

class Renderer : public Object {
public:
    Renderer(World& world, RenderTarget& target);

    void DrawFrame();

    // Of the last frame.
    const DrawList& drawList() const { return list_; }

private:
    World& world_;
    RenderTarget& target_;
    TextureCache textures_;
    DrawList list_;
};

}  // namespace vorandel
