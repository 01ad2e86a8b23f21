// Where a picture hides what is behind it, and where it draws nothing: pixels that needn't be filled.
#pragma once

#include "engine/core/geometry.h"

namespace vorandel {

struct Bitmap;

// As fractions of the picture from its top left corner. Each is the largest such rectangle, give or take a margin for
// filtering, and is empty when there is none.
struct Coverage {
    static Coverage Of(const Bitmap& pixels);

    Rect solid;
    Rect clear;
    // Around all that isn't clear, with a margin for filtering.
    Rect ink{{0, 0}, {1, 1}};
    // The clear triangle in each corner, as the length of its sides along the picture's edges: a round picture's ink
    // lies within an octagon.
    struct Corners {
        float topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
    } inkCorners;
};

}  // namespace vorandel
