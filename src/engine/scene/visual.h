// A component with a part in the picture: it draws something, or changes how its node and those below it are drawn.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class Painter;
struct Placement;

class Visual : public Component {
public:
    // Adjusts what this node and its descendants inherit. Also called while the component is disabled.
    virtual void Arrange(Placement&) {}
    // Draws in the node's own space.
    virtual void Paint(Painter&) {}
    // What the colours of everything drawn before it in the picture are multiplied by: white, unless it is a veil.
    virtual Color ShadeBehind() const { return kWhite; }
};

}  // namespace vorandel
