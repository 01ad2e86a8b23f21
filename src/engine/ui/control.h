// The base of everything that the player operates. Scripts press a control by its node's name, so name the node after
// the field that holds it. A disabled control still stops the pointer.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_target.h"

namespace vorandel {

class Control : public PointerTarget {
public:
    Control();

    bool interactable = true;
    // Applied to the control and all that is on it.
    Color disabledTint{0.55f, 0.55f, 0.6f, 1};
    float pressedScale = 0.95f;
    float hoverScale = 1.02f;

    // Its own flag, and those of the groups around it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Arrange(Placement& placement) override;

protected:
    // A click that the control may act on.
    virtual void OnActivate() {}
    void OnDisable() override { pressed_ = hovered_ = false; }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace vorandel
