/*
 * Keeps a value, a fill and a handle in step. Follow turns a pointer position into a value for
 * SetValue.
 */
#include "engine/ui/slider.h"

namespace vorandel {

Slider::Slider() {
    pressedScale = hoverScale = 1;
    onPointerDown.Connect(this, &Slider::Follow);
    onDrag.Connect(this, &Slider::Follow);
}

void Slider::SetValue(float value) {
    // Compared after clamping, so 1.5 on a full slider reports nothing.
    if (Clamp01(value) == value_) return;
    SetValueWithoutNotify(value);
    onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    const Rect rect = node().LocalRect();
    if (fill) fill->fillAmount = value_;
    if (handle) handle->position.x = Lerp(rect.min.x + padding, rect.max.x - padding, value_);
}

void Slider::Follow(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // With width 200 and padding 10, a press 55 from the left gives 45 / 180 = 0.25.
    SetValue((node().ToLocal(event.position).x - node().LocalRect().min.x - padding) / (node().size.x - 2 * padding));
}

}  // namespace vorandel
