// Where a frame's triangles go: a window, or a picture in memory. All colours here are premultiplied by their alpha,
// which lets glows (colour without alpha) share a batch with everything else.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace vorandel {

struct Bitmap;

struct Vertex {
    Vec2 position;  // pixels of the target, y down
    Vec2 uv;
    std::uint8_t r, g, b, a;
};

struct DrawList {
    struct Batch {
        int texture;
        bool opaque;  // needs no blending
        int firstIndex;
        int indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    // Pixels of the target for each pixel of the picture.
    virtual float Scale() const = 0;

    // Textures are numbered from 0 in the order of their making.
    virtual int AddTexture(int width, int height) = 0;
    virtual void WriteTexture(int texture, int x, int y, const Bitmap& pixels) = 0;
    virtual void DropTextures() = 0;
    // Frees one; its number isn't given again.
    virtual void DropTexture(int texture) = 0;

    // Draws a whole frame over black.
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace vorandel
