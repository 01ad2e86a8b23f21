// Turns the world into a frame on a render target.
#pragma once

#include <vector>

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

private:
    // A scene loaded over the others, which shows once all its pictures are in, so that it needn't load them in one
    // frame.
    struct Arrival {
        Handle<Node> scene;
        int framesLeft;
    };

    bool IsArriving(const Node& node) const;
    void PrepareArrivals(const std::vector<Placement>& placements);

    World& world_;
    RenderTarget& target_;
    TextureCache textures_;
    Painter painter_{textures_};
    Painter rehearsal_{textures_};
    DrawList list_, discarded_;
    std::vector<Arrival> arrivals_;
    Pace pace_;
    bool sceneIsNew_ = true;
};

}  // namespace vorandel
