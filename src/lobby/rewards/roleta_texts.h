// The prize labels of the daily wheel, which are its node's children. They run clockwise from the pointer, so turning
// the wheel counter-clockwise by k segments brings label k under it.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

class RoletaTexts final : public Component {
public:
    float radius = 250;
    float offsetAngle = 50;  // degrees, where the pointer stands
    std::vector<int> Prizes;

    // Where segment `index` of `count` lies on the wheel, in degrees.
    float AngleOf(int index, int count) const;
    void PlaceTexts();
};

}  // namespace vorandel
