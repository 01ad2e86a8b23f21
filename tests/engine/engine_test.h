// A world of its own for each test, with a record of what happened in it.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"

namespace vorandel {

class EngineTest : public testing::Test {
protected:
    void Step(int steps = 1) {
        for (; steps > 0; --steps) world.Step();
    }

    Node& AddNode(Vec2 position = {}, Vec2 size = {}) { return world.ActiveScene().AddChild("node", position, size); }

    // Noted as "what@step".
    void Note(const std::string& what) { events.push_back(what + '@' + std::to_string(Time::StepCount())); }
    Action Noting(std::string what) {
        return [this, what] { Note(what); };
    }

    std::vector<std::string> events;
    Services services;
    World& world = World::Current();
};

}  // namespace vorandel
