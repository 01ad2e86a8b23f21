// Movements that run by themselves on a node. They can be set up in a builder, rest while the node is inactive and go
// with it. Where two move the same thing, the later one wins.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace vorandel::tween {

enum class Loop { None, Repeat, PingPong };

struct Options {
    std::string name;
    float time = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    bool realTime = false;  // goes on at time scale 0
    Action onComplete;
};

// Calls `apply` each step with the eased progress from 0 to 1.
void Run(Node& node, std::function<void(float)> apply, Options options);

// From the value at the time of the call. Positions are local.
void MoveTo(Node& node, Vec2 position, Options options);
void ScaleTo(Node& node, Vec2 scale, Options options);
void RotateTo(Node& node, float degrees, Options options);
// Of the node's group, which is added if need be.
void FadeTo(Node& node, float alpha, Options options);

// Jump to the given value at once, and come back.
void MoveFrom(Node& node, Vec2 position, Options options);
void ScaleFrom(Node& node, Vec2 scale, Options options);

// A jolt that swings back to rest.
void PunchPosition(Node& node, Vec2 amount, Options options);
void PunchScale(Node& node, Vec2 amount, Options options);

// An empty name stands for every tween of the node.
int Count(const Node& node, std::string_view name = {});
// Leaves things where they are, without `onComplete`.
void Stop(Node& node, std::string_view name = {});

}  // namespace vorandel::tween
