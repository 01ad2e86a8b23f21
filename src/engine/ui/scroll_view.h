// Moves a larger content node behind its own rectangle, by dragging or by the wheel. Add a `Mask` to hide what is
// outside.
#pragma once

#include "engine/ui/pointer_target.h"

namespace vorandel {

class ScrollView final : public PointerTarget {
public:
    // Past its ends the content springs back, stops dead, or goes on.
    enum class Movement { Elastic, Clamped, Unrestricted };

    ScrollView();

    Node* content = nullptr;  // a direct child, with a size
    bool horizontal = false;
    bool vertical = false;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float wheelStep = 60;  // pixels a notch
    Vec2 velocity;

    // After the player or the inertia has moved the content; it carries the normalised position.
    Signal<Vec2> onValueChanged;

    // (0, 0) shows the content's lower left corner and (1, 1) its upper right. Content that fits reads 0 across and
    // 1 up, and stays at the top left.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float fraction);
    void SetVerticalNormalizedPosition(float fraction);

    bool IsDragging() const { return dragging_; }

private:
    void OnUpdate() override;
    void OnDisable() override { dragging_ = false; }
    void Drag(const PointerEvent& event);
    void Turn(Vec2 notches);
    void MoveTo(Vec2 position);

    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    // The content's positions within which it covers the view.
    Rect Limits() const;
    Vec2 Overshoot(Vec2 position) const;

    bool dragging_ = false;
    Vec2 dragOrigin_;
    Vec2 lastPosition_;
};

}  // namespace vorandel
