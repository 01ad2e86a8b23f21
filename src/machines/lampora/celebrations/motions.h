// The movements that the celebrations share. Places are in the parent's space, so that whatever stands on a sliding
// panel goes along with it.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/slide.h"

namespace vorandel {

class Collider;

// The steady slide of a panel or a door; it lasts until the node is there.
Routine PivotSlide(Node& mover, Vec2 pivot);
// Slides a celebration's panel home, and then removes the celebration.
Routine SlideOutAndDestroy(Node& panel, Vec2 home, Node& root);

// How a burst opens: from a speck to 1.4 times its size, a tenth each frame.
Routine OpenBurst(Node& node);

// Carries its node from marker ("marca") to marker. The markers are its siblings.
class MarkerRun : public Component {
public:
    std::vector<Node*> Marca;
    float speed = 1;       // units a second
    bool terminou = true;  // finished, or not yet started: clearing it starts the run

protected:
    virtual void OnTarget(std::size_t /*marker*/) {}
    // Before each step toward that marker.
    virtual void OnApproach(std::size_t /*marker*/) {}
    virtual void OnMarker(std::size_t /*marker*/) {}
    virtual void OnRunEnd() {}

    std::size_t curPath() const { return curPath_; }
    bool moveNext = false;  // counts the marker as reached from wherever the node is

private:
    void OnUpdate() override;

    std::size_t curPath_ = 0;
    bool iniciou_ = false;
    bool moveu_ = false;
};

// A pinball: it shows each marker as it heads for it, and turns to the next one early when it touches a collider whose
// name contains the number of the marker it is heading for. Its node carries a collider.
class PinballRun : public MarkerRun {
protected:
    void OnCreate() override;
    void OnTarget(std::size_t marker) override { Marca[marker]->SetActive(true); }
    virtual void OnCollisionEnter(Collider& other);
};

}  // namespace vorandel
