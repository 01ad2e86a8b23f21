// Zelvar's nozzle ("bico"): for each ball that the rocket fires, it slides out to its firing point, lights its flame
// there, and slides back with the flame on. Hidden, it ends a launch under way and waits at rest for the next.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

class Bico final : public Component {
public:
    Vec2 NormalPos;            // at rest
    Vec2 ExpelirPos;           // where it fires
    Node* labareda = nullptr;  // the flame

    // One launch at that many units a second. Ignored while one is under way.
    void Expele(float speed);
    bool animando() const { return animando_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Launch(float speed);
    void Rest();

    bool animando_ = false;
};

}  // namespace vorandel
