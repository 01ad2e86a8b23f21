// Girar (to spin): turns its node steadily, in game time.
#pragma once

#include "engine/scene/node.h"

namespace vorandel {

class Girar : public Component {
public:
    explicit Girar(float degreesPerSecond = 0) : speed(degreesPerSecond) {}

    // Counter-clockwise.
    float speed;

private:
    // Whole turns are dropped, or the angle would lose its precision over a long session.
    void OnUpdate() override { node().rotation = std::fmod(node().rotation + speed * Time::DeltaTime(), 360.0f); }
};

}  // namespace vorandel
