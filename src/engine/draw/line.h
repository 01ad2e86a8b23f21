// A thick line through points of its node's space, with smooth edges and round ends.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/visual.h"

namespace vorandel {

class Line final : public Visual {
public:
    std::vector<Vec2> points;
    float width = 4;
    Color color;
    bool additive = false;

    void Paint(Painter& painter) override;
};

}  // namespace vorandel
