// The small pieces that every machine's celebrations are made of: hidden parts that wait for their moment, a dimmer,
// fades, springs, sparks and growths. Each acts on the node it is given and lasts no longer than that node.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace vorandel {

class ParticleSystem;

struct Size {
    float scale;
    float seconds;  // until the next size, toward which it glides
};
Routine Resize(Node& node, std::span<const Size> sizes);
// Evenly from one scale to the other.
Routine Grow(Node& node, float from, float to, float seconds);

void SetAllActive(std::span<Node* const> nodes, bool active);

namespace props {

Node& Hidden(Node& node);
// Darkens what is behind the celebration.
void Dim(Node& parent, float alpha);
// Over `seconds` in all, of which each fade takes `fade`.
void FadeInAndOut(Node& node, float seconds, float fade);
// Each time the node is shown it springs up from nothing.
void SpringUp(Node& node);
// Sparks that fly each time their node is shown.
ParticleSystem& Sparks(Node& parent, Color color, int count, float speed);
// A sideways shift that keeps something this wide, at the middle of `root`, inside the picture.
float Inward(const Node& root, float halfWidth);

}  // namespace props
}  // namespace vorandel
