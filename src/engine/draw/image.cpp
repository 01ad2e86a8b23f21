/*
 * Places a sprite in its node's box, cuts each axis into border, middle and border, and fills the
 * up to nine parts between the cuts. Positions and texture fractions are kept side by side, so a
 * partial fill moves both together and crops the picture instead of squeezing it.
 */
#include "engine/draw/image.h"

#include "engine/draw/painter.h"

namespace vorandel {
namespace {

// The four lines that cut one axis into border, middle and border: where each is drawn and where it is in the picture.
struct Cuts {
    std::array<float, 4> position, fraction;

    Cuts(float low, float high, float lowBorder, float highBorder, float ownLength, float borderScale)
        : position{low, low + lowBorder * borderScale, high - highBorder * borderScale, high},
          fraction{0, lowBorder / ownLength, 1 - highBorder / ownLength, 1} {}

    // With positions 0, 10, 90, 100, fractions 0, 0.25, 0.75, 1 and an amount of 0.5, the third
    // cut moves to 50 at fraction 0.5 and the fourth joins it, leaving the last part empty.
    void KeepFirst(float amount) {
        const float end = Lerp(position[0], position[3], Clamp01(amount));
        for (int i = 1; i < 4; ++i) {
            if (position[i] <= end) continue;
            fraction[i] = Lerp(fraction[i - 1], fraction[i], (end - position[i - 1]) / (position[i] - position[i - 1]));
            position[i] = end;
        }
    }
};

}  // namespace

void Image::Paint(Painter& painter) {
    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    if (!shown || color.a <= 0) return;
    const Vec2 own = shown.size();
    const Vec2 box = node().size == Vec2{} ? own : node().size;
    const Vec2 size = keepAspect ? own * std::min(box.x / own.x, box.y / own.y) : box;
    // The node's origin is at its pivot, so the box's centre is offset from it.
    const Rect rect = Rect::Around(box * (Uniform(0.5f) - node().pivot), size);
    if (size.x <= 0 || size.y <= 0 || !painter.MayShow(rect)) return;

    const Insets border = shown.info().slice;
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    // Borders that don't fit shrink together, so that corners stay round.
    float scale = borderScale;
    if (borders.x > 0) scale = std::min(scale, size.x / borders.x);
    if (borders.y > 0) scale = std::min(scale, size.y / borders.y);

    Cuts across(rect.min.x, rect.max.x, border.left, border.right, own.x, scale);
    Cuts up(rect.min.y, rect.max.y, border.bottom, border.top, own.y, scale);
    if (fillAmount < 1) (fill == Fill::FromLeft ? across : up).KeepFirst(fillAmount);

    // With borders, the corners' scale decides the resolution, however far the middle is
    // stretched.
    const TextureRegion region = painter.RegionOf(shown, borders == Vec2{} ? size : own * scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{across.position[column], up.position[row]},
                            {across.position[column + 1], up.position[row + 1]}};
            // Without borders the outer parts are empty, and one quad remains.
            if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
            // Positions run upwards but the texture runs downwards, so the top row's fractions 0.8
            // to 1 become 0 to 0.2.
            const Rect uv{{across.fraction[column], 1 - up.fraction[row + 1]},
                          {across.fraction[column + 1], 1 - up.fraction[row]}};
            painter.Fill(region, part, uv, color, color, additive ? Blend::Additive : Blend::Normal);
        }
    }
}

}  // namespace vorandel
