// Where each visible node ends up in the picture, and in what order. Drawing and the pointer both work from this, so
// what is seen on top is what gets pressed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace vorandel {

class Node;

// A convex area in picture space, which the masks around a node leave open.
struct ClipArea {
    std::vector<Vec2> corners;  // counter-clockwise
    std::shared_ptr<const ClipArea> outer;

    bool Contains(Vec2 point) const;
};

struct Placement {
    Node* node = nullptr;
    Transform transform;
    Color tint;
    std::shared_ptr<const ClipArea> clip;

    int canvasOrder = 0;
    std::int64_t canvasShownAt = 0;
    int sortingOrder = 0;

    bool hidden = false;
    bool takesPointer = true;
    bool blocksBeneath = false;  // nothing in a canvas behind this one gets the pointer

    bool SharesCanvasWith(const Placement& other) const {
        return canvasOrder == other.canvasOrder && canvasShownAt == other.canvasShownAt;
    }
};

// The active, unhidden nodes that have a visual, from back to front.
std::vector<Placement> PlaceNodes(Node& root);

// The same, shared by the picture and the pointer until the tree changes, so that a frame, the pointer queries of the
// step after it and a step in which nothing moved place the tree once between them. `afresh` places it again all the
// same, as a frame does: a value set between steps, which the tree can't see, is then drawn at once.
std::shared_ptr<const std::vector<Placement>> PlacedNodes(Node& root, bool afresh = false);

}  // namespace vorandel
