// What a visual draws with. It takes shapes in the node's own space, cuts them to the masks around the node, and at
// the end of the frame gathers into batches what of them can be seen.
#pragma once

#include <array>
#include <span>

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

    explicit Painter(TextureCache& textures) : textures_(textures) {}

    // For the renderer. `scale` is pixels of the target for each pixel of the picture.
    void BeginFrame(float scale);
    // `shade` multiplies the colours of what the placement draws, as a veil in front of it does.
    void Begin(const Placement& placement, Color shade = kWhite);
    void EndFrame(DrawList& list);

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
    void Fill(const TextureRegion& region, Rect rect, Rect uv, Color top, Color bottom, Blend blend = Blend::Normal);

private:
    using Polygon = std::vector<Corner>;

    // A convex polygon, ready for the target: in its pixels, with the texture's coordinates and premultiplied colours.
    struct Shape {
        std::size_t firstCorner, cornerCount;
        int texture;
        bool opaque;
        Rect hole;  // its own part that draws nothing
    };

    // An area that a shape hides of all the shapes before it.
    struct Cover {
        std::size_t shape;
        Rect area;
    };

    // Triangles of one texture, as they are gathered.
    struct Batch {
        int texture;
        bool opaque;
        Rect bounds;
        std::vector<Rect>
            shapes;  // the bounds of the first few, which later shapes mustn't overlap to join earlier ones
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        bool Covers(const Rect& rect) const;
    };

    Vec2 ToTarget(Vec2 inPicture) const;
    Rect WholePixelsOf(const Rect& inPicture) const;
    void Emit(const Shape& shape, const Polygon& polygon, std::span<const Cover> covers);
    void AppendFan(const Polygon& polygon, const Rect& bounds, int texture, bool opaque);

    TextureCache& textures_;
    float scale_ = 1;
    const Placement* placement_ = nullptr;
    Color tint_;
    float zoom_ = 1;
    std::vector<Shape> shapes_;
    std::vector<Cover> covers_;
    Polygon corners_, polygon_, scratch_;
    std::vector<Batch> batches_;  // the first `batchCount_` are this frame's; the others keep their memory for later
    std::size_t batchCount_ = 0;
};

inline constexpr Rect kWholeRegion{{0, 0}, {1, 1}};

}  // namespace vorandel
