// Turns the world into a frame on a render target.
#pragma once

#include <chrono>

#include "engine/core/handle.h"
#include "engine/draw/painter.h"

namespace vorandel {

class World;

class Renderer : public Object {
public:
    // A still shows everything, however long loading takes; a moving picture keeps its pace instead.
    enum class Pace { Still, Moving };

    Renderer(World& world, RenderTarget& target, Pace pace = Pace::Still);

    void DrawFrame();

    // Of the last frame.
    const DrawList& drawList() const { return list_; }
    // The part of the last frame spent on this thread before the target drew it: placing, loading and painting.
    std::chrono::duration<double, std::milli> paintTime() const { return paintTime_; }
    // What the pictures on the target take.
    std::size_t textureBytes() const { return textures_.bytes(); }

private:
    void ShadeBehindVeils(const std::vector<Placement>& placed);

    World& world_;
    RenderTarget& target_;
    TextureCache textures_;
    Painter painter_{textures_};
    DrawList list_;
    std::vector<Color> shades_;  // of each placement, while a veil shows
    std::chrono::duration<double, std::milli> paintTime_{};
    Pace pace_;
    bool sceneIsNew_ = true;
};

}  // namespace vorandel
