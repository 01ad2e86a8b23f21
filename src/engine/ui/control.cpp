/*
 * Pointer signals set the hover and press flags, which `Arrange` turns into a look, while
 * `IsInteractable` decides both whether a click counts and whether the control looks disabled.
 */
#include "engine/ui/control.h"

#include "engine/draw/canvas.h"
#include "engine/draw/placement.h"

namespace vorandel {

Control::Control() {
    onPointerEnter.Connect([this] { hovered_ = true; });
    onPointerExit.Connect([this] { hovered_ = false; });
    onPointerDown.Connect([this](const PointerEvent&) { pressed_ = true; });
    onPointerUp.Connect([this](const PointerEvent&) { pressed_ = false; });
    onPointerClick.Connect([this](const PointerEvent&) {
        if (IsInteractable()) OnActivate();
    });
}

// Walks from this node to the top of the tree: one enabled group that forbids interaction is
// enough, while a disabled group has no say.
bool Control::IsInteractable() const {
    for (const Node* around = &node(); around && interactable; around = around->parent()) {
        for (const Visual* visual : around->visuals()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(visual);
            if (group && group->enabled() && !group->interactable) return false;
        }
    }
    return interactable;
}

void Control::Arrange(Placement& placement) {
    // Needed because arranging goes on while the component is disabled.
    if (!enabled()) return;
    if (!IsInteractable()) {
        placement.tint = placement.tint * disabledTint;
    } else if (pressed_ || hovered_) {
        // Pressed wins over hovered, so a control that is both is scaled by 0.95, not 1.02, by
        // default.
        placement.transform =
            placement.transform * Transform::From({}, 0, Uniform(pressed_ ? pressedScale : hoverScale));
    }
}

}  // namespace vorandel
