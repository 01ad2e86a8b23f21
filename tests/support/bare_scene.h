// A world without the application, for testing components one by one.
#pragma once

#include <cmath>

#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "support/bare_services.h"

namespace vorandel {

// The world reference is initialised before the constructor's body, which must register the scene
// before ReloadScene can load it by name.
struct BareScene : BareServices {
    BareScene() {
        AppState<Catalog>().AddScene("Empty", [](Node&) {});
        ReloadScene();
    }

    void ReloadScene() {
        world.LoadScene("Empty");
        world.Step();
    }

    void Pass(double seconds) {
        // Rounds to the nearest whole step, so a product just under a whole number loses none, and
        // less than half a step passes no time.
        for (long step = std::lround(seconds * kStepsPerSecond); step > 0; --step) world.Step();
    }

    Node& NewNode(std::string name = {}) { return world.ActiveScene().AddChild(std::move(name)); }

    World& world = World::Current();
};

}  // namespace vorandel
