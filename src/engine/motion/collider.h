// Reports when its node's shape begins or ceases to overlap another collider's. Nothing bounces: it only tells.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

class Collider final : public Component {
public:
    // The node's rectangle, or the ellipse inside it.
    enum class Shape { Box, Circle };

    explicit Collider(Shape form = Shape::Box) : shape(form) {}

    Shape shape;

    // Looked for once a step, and only by a collider that somebody listens to.
    Signal<Collider&> onEnter;
    Signal<Collider&> onExit;

    bool Overlaps(const Collider& other) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::vector<Vec2> Outline() const;

    std::vector<Handle<Collider>> touching_;
};

}  // namespace vorandel
