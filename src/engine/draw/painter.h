// What a visual draws with. It takes shapes in the node's own space, cuts them to the masks around the node and
// gathers them into batches.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/draw/placement.h"
#include "engine/draw/texture_cache.h"

namespace vorandel {

// Additive light brightens what is beneath it.
enum class Blend { Normal, Additive };

class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;  // within the region: (0, 0) is its top left corner
        Color color;
    };
    using Quad = std::array<Corner, 4>;

    Painter(TextureCache& textures, DrawList& list, float scale) : textures_(textures), list_(list), scale_(scale) {}

    void Begin(const Placement& placement);

    const Transform& transform() const { return placement_->transform; }
    // Pixels of the target for each unit of the node's own space.
    float zoom() const { return zoom_; }
    // False when the rectangle is wholly outside the picture, so that its pixels needn't even be loaded.
    bool MayShow(const Rect& rect) const { return transform().Bounds(rect).Overlaps(kPictureRect); }
    TextureCache& textures() { return textures_; }

    // The sprite's pixels, fit for drawing it at that size.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 drawnSize);

    // The corners go round the quad, which must be convex.
    void Fill(const TextureRegion& region, const Quad& quad, Blend blend = Blend::Normal);
    void Fill(const TextureRegion& region, const Rect& rect, const Rect& uv, Color top, Color bottom,
              Blend blend = Blend::Normal);

private:
    void CutTo(const ClipArea& area);

    TextureCache& textures_;
    DrawList& list_;
    float scale_;
    const Placement* placement_ = nullptr;
    float zoom_ = 1;
    std::vector<Corner> polygon_, scratch_;
};

inline constexpr Rect kWholeRegion{{0, 0}, {1, 1}};

}  // namespace vorandel
