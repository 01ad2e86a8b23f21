// A value from 0 to 1, set by pressing or dragging along the node's width.
#pragma once

#include "engine/draw/image.h"
#include "engine/ui/control.h"

namespace vorandel {

class Slider final : public Control {
public:
    Slider();

    Signal<float> onValueChanged;

    Image* fill = nullptr;   // shows the value as its fill amount
    Node* handle = nullptr;  // a child, moved along the width
    float padding = 0;       // at each end, where the handle doesn't go

    float value() const { return value_; }
    // Reports a change, whoever made it.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void Follow(const PointerEvent& event);

    float value_ = 0;
};

}  // namespace vorandel
