// A control that reports a click.
#pragma once

#include "engine/draw/image.h"
#include "engine/ui/control.h"

namespace vorandel {

class Button final : public Control {
public:
    Signal<> onClick;

    // The face that takes the looks below, where they are given.
    Image* image = nullptr;
    Sprite pressedSprite;
    Sprite disabledSprite;

    void Arrange(Placement& placement) override {
        Control::Arrange(placement);
        if (image) image->overrideSprite = !IsInteractable() ? disabledSprite : IsPressed() ? pressedSprite : Sprite();
    }

private:
    void OnActivate() override { onClick.Emit(); }
};

}  // namespace vorandel
