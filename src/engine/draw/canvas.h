// The components that act on a whole subtree: a canvas gives it a layer, a group fades or locks it, a mask cuts it; and
// a veil, which darkens what is behind it.
#pragma once

#include "engine/scene/visual.h"

namespace vorandel {

// Disabling it hides the subtree, which goes on running. What has no canvas is at order 0; among canvases of one order
// the one enabled last is in front.
class Canvas final : public Visual {
public:
    explicit Canvas(int layerOrder = 0, bool blocks = false) : order(layerOrder), blocksInput(blocks) {}

    int order;
    bool blocksInput;  // while it shows, nothing behind it gets the pointer

    void Arrange(Placement& placement) override;

private:
    void OnEnable() override;

    std::int64_t shownAt_ = 0;
};

class CanvasGroup final : public Visual {
public:
    float alpha = 1;
    bool interactable = true;    // false disables the controls inside
    bool blocksRaycasts = true;  // false lets the pointer pass through to what is behind

    void Arrange(Placement& placement) override;
};

// Shows the node and its descendants only within the node's rectangle. A radius of half the side makes a circle.
class Mask final : public Visual {
public:
    explicit Mask(float radius = 0) : cornerRadius(radius) {}

    float cornerRadius;

    void Arrange(Placement& placement) override;
};

// Darkens the whole picture behind it as a colour laid over it would, but without a pixel of its own: the colours of
// what is drawn before it are multiplied instead. A colour can't be added that way, so its own light is taken as a
// share of that of the picture's lighter tones, which keeps their hue; the darkest parts come out a little darker. Its
// strength follows its node's fading.
class Veil final : public Visual {
public:
    explicit Veil(Color laidOver) : color(laidOver) {}

    Color color;

    Color ShadeBehind() const override;
};

}  // namespace vorandel
