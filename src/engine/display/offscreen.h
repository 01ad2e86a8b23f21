// Draws into a picture in memory, with no display: for screenshots, tests and machines without OpenGL. It has a
// rasteriser of its own because SDL's software one neither filters triangles nor survives large ones.
#pragma once

#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/render_target.h"

namespace vorandel {

class Offscreen final : public RenderTarget {
public:
    explicit Offscreen(float scale = 1) : scale_(scale) {}

    const Bitmap& picture() const { return picture_; }

    float Scale() const override { return scale_; }
    int AddTexture(int width, int height) override;
    void WriteTexture(int texture, int x, int y, const Bitmap& pixels) override;
    void DropTextures() override { textures_.clear(); }
    void DropTexture(int texture) override { textures_[texture] = {}; }
    void Draw(const DrawList& list) override;

private:
    void FillTriangle(const Bitmap& texture, const Vertex& a, const Vertex& b, const Vertex& c);

    float scale_;
    Bitmap picture_;
    std::vector<Bitmap> textures_;
};

}  // namespace vorandel
