// Draws a sprite over its node's rectangle, or at the sprite's own size on a node without one. A picture baked with a
// border is stretched as nine slices.
#pragma once

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/visual.h"

namespace vorandel {

class Image final : public Visual {
public:
    enum class Fill { FromLeft, FromBottom };

    explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)), color(tint) {}

    Sprite sprite;
    Sprite overrideSprite;  // shown in place of `sprite` while set, as by a pressed button
    Color color;
    bool additive = false;    // adds light: for glows and sparks
    bool keepAspect = false;  // fits inside the rectangle instead of stretching to it
    float borderScale = 1;    // of a nine-slice border
    float fillAmount = 1;     // the part that shows, for bars
    Fill fill = Fill::FromLeft;

    void Paint(Painter& painter) override;
};

}  // namespace vorandel
